# Warnings for the project's own targets; third-party headers are not affected.
function(drevane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wformat=2 -Werror)
endfunction()

# A test executable of the project, registered with CTest test by test.
function(drevane_test name)
  add_executable(${name} ${ARGN})
  drevane_warnings(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
