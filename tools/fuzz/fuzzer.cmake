# Included by each fuzzer's project: C++20 with clang, and add_fuzzer(NAME SOURCE...) for a
# libFuzzer binary under the address and undefined-behaviour sanitizers, any report fatal.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "libFuzzer needs clang++; configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

function(add_fuzzer name)
  set(sanitizers -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  add_executable(${name} ${ARGN})
  target_compile_options(${name} PRIVATE ${sanitizers} -g -O1)
  target_link_options(${name} PRIVATE ${sanitizers})
endfunction()
