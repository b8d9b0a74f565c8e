# discover_tests(TARGET [gtest_discover_tests options...]): gtest_discover_tests, with the test
# binary listed when ctest starts instead of right after it is built, and with a listing limit far
# beyond what a loaded machine needs, so a busy machine can neither fail the build nor drop tests.
include(GoogleTest)

function(discover_tests target)
  # Each argument is forwarded whole: a list value such as "A=1;B=2" stays one argument.
  set(forwarded)
  math(EXPR last "${ARGC} - 1")
  foreach(index RANGE 1 ${last})
    string(REPLACE ";" "\\;" argument "${ARGV${index}}")
    list(APPEND forwarded "${argument}")
  endforeach()
  gtest_discover_tests(${target} ${forwarded} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300)
endfunction()
