# The sources of the picture and icon readers, in one list for the library and for the fuzzer that
# builds them on its own with clang (tools/fuzz/picture_readers).
set(picture_file_sources
  colour_keyed_png.cpp
  drawing_chunks.cpp
  icon_bitmap.cpp
  icon_directory.cpp
  icon_file.cpp
  picture_file.cpp
  pixel_data_bound.cpp
  pixel_data_inflation.cpp
  png_chunks.cpp
  png_header.cpp
  png_screening.cpp
)
list(TRANSFORM picture_file_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
