# discover_tests(TARGET [gtest_discover_tests options...]): gtest_discover_tests, with the test
# binary listed when ctest starts instead of right after it is built, and with a listing limit far
# beyond what a loaded machine needs, so a busy machine can neither fail the build nor drop tests.
include(GoogleTest)

function(discover_tests target)
  gtest_discover_tests(${target} ${ARGN} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300)
endfunction()
