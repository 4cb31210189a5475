# GoogleTest and the test registration shared by every folder.
#
# Natively Debian's libgtest-dev is used. The cross build compiles GoogleTest from Debian's
# googletest source package, and every test executable runs under Wine through
# CMAKE_CROSSCOMPILING_EMULATOR, one ctest entry per executable (discovering single cases would
# start Wine once per case).
include(CTest)

# The sanitizer build leaves the benchmarks out: their figures mean nothing there.
option(HV_BENCHMARKS "Build the Google Benchmark benchmarks (native only)" ON)

if(WIN32)
    if(NOT TARGET gtest)
        set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
        add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    endif()
    set(HV_GTEST_MAIN gtest_main)
    set(HV_GMOCK gmock)
else()
    find_package(GTest REQUIRED)
    include(GoogleTest)
    set(HV_GTEST_MAIN GTest::gtest_main)
    set(HV_GMOCK GTest::gmock)
    find_package(benchmark QUIET)
endif()

# hv_add_test(NAME SOURCES ... [LIBS ...] [LABELS ...] [RESOURCE_LOCK ...] [TIMEOUT s])
# RESOURCE_LOCK serialises tests that share something global, such as the X display's keyboard.
function(hv_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS;RESOURCE_LOCK" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} ${HV_GTEST_MAIN} ${HV_GMOCK})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set(props)
    if(T_LABELS)
        list(APPEND props LABELS "${T_LABELS}")
    endif()
    if(T_RESOURCE_LOCK)
        list(APPEND props RESOURCE_LOCK "${T_RESOURCE_LOCK}")
    endif()
    if(T_TIMEOUT)
        list(APPEND props TIMEOUT ${T_TIMEOUT})
    endif()
    if(WIN32)
        add_test(NAME ${name} COMMAND ${name})
        if(props)
            set_tests_properties(${name} PROPERTIES ${props})
        endif()
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${props})
    endif()
endfunction()

# hv_add_benchmark(NAME SOURCES ... [LIBS ...]): native only; goals live here, never in tests.
function(hv_add_benchmark name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    if(WIN32 OR NOT benchmark_FOUND OR NOT HV_BENCHMARKS)
        return()
    endif()
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()
