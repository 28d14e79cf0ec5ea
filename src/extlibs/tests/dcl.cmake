# Test-only CMake of the implode compression (included by ../CMakeLists.txt).

set(DCL_CORE_SOURCES
  "${CMAKE_CURRENT_SOURCE_DIR}/clsCompresorPkwareCodes.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/clsCompresorPkwareImplode.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/clsCompresorPkwareExplode.cpp")

# The independent decoders and the reference encoder the cross-check needs.
if(NOT STORM_INCLUDE_DIR OR NOT STORM_LIBRARY OR NOT DYNAMITE_INCLUDE_DIR OR NOT DYNAMITE_LIBRARY)
  message(FATAL_ERROR "The compression tests need libstorm-dev and libdynamite-dev (scripts/setup.sh installs them).")
endif()
target_include_directories(extlibs_tests PRIVATE "${STORM_INCLUDE_DIR}" "${DYNAMITE_INCLUDE_DIR}")
target_link_libraries(extlibs_tests PRIVATE "${STORM_LIBRARY}" "${DYNAMITE_LIBRARY}")

# The hostile-input cases (and the round trips) once more, with the coder
# compiled under AddressSanitizer and UBSan: an out-of-range read or write,
# or undefined behaviour, fails the test instead of passing unseen. The core
# has no Qt, so the program is the core and GoogleTest's own main.
add_executable(extlibs_CompressionSanitizedTest
  "${CMAKE_CURRENT_SOURCE_DIR}/tests/CompressionHostileTest.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/tests/CompressionCoreTest.cpp"
  ${DCL_CORE_SOURCES})
target_include_directories(extlibs_CompressionSanitizedTest PRIVATE "${CMAKE_SOURCE_DIR}/src")
target_compile_options(extlibs_CompressionSanitizedTest PRIVATE
  -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
target_link_options(extlibs_CompressionSanitizedTest PRIVATE -fsanitize=address,undefined)
target_link_libraries(extlibs_CompressionSanitizedTest PRIVATE PkgConfig::SQLITE3 GTest::gtest_main)
gtest_discover_tests(extlibs_CompressionSanitizedTest
  DISCOVERY_MODE PRE_TEST TEST_PREFIX "sanitized."
  PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1")

# libFuzzer target for explode (and the round trip through implode). Only
# clang has libFuzzer, so GCC builds skip it; run it by hand, for example
#   build/src/extlibs/extlibs_explode_fuzz -max_total_time=300 corpus/
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(extlibs_explode_fuzz "${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/ExplodeFuzz.cpp" ${DCL_CORE_SOURCES})
  target_include_directories(extlibs_explode_fuzz PRIVATE "${CMAKE_SOURCE_DIR}/src")
  target_compile_options(extlibs_explode_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer)
  target_link_options(extlibs_explode_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
