# Helpers that turn a folder into a target. Sources are found by glob, so adding a file to a
# folder adds it to the build; CONFIGURE_DEPENDS re-runs the glob on every build.

function(marigold_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if (MARIGOLD_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Lists the .cpp files under DIR, leaving out the sub-folders named in EXCLUDE.
function(marigold_collect out dir)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    foreach (sub IN LISTS ARG_EXCLUDE)
        list(FILTER found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${sub}/")
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# marigold_library(name DIR folder [EXCLUDE sub...] [DEPS target...] [INCLUDE folder...])
# A static library of the folder's sources; a folder without sources yet gives an interface
# library, so the layers above can already link it.
function(marigold_library name)
    cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;DEPS;INCLUDE" ${ARGN})
    marigold_collect(sources ${ARG_DIR} EXCLUDE ${ARG_EXCLUDE})
    if (sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
        marigold_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_link_libraries(${name} ${scope} ${ARG_DEPS})
    target_include_directories(${name} ${scope} ${ARG_INCLUDE})
endfunction()

# The libraries of the game a test program links, as the shared globals reset (tests/support/
# Globals.cpp) names them: from the library a program is built on.
function(marigold_test_libraries out dep)
    if (dep STREQUAL "marigold_shared")
        set(libraries SHARED)
    elseif (dep STREQUAL "marigold_json")
        set(libraries SHARED JSON)
    elseif (dep STREQUAL "marigold_storage")
        set(libraries SHARED JSON STORAGE)
    elseif (dep STREQUAL "marigold_engine")
        set(libraries SHARED JSON STORAGE ENGINE)
    elseif (dep STREQUAL "marigold_utils")
        set(libraries SHARED JSON STORAGE ENGINE UTILS)
    elseif (dep MATCHES "^marigold_(simulation|user|plugins)$")
        set(libraries SHARED JSON STORAGE ENGINE UTILS ECONOMY)
    elseif (dep STREQUAL "marigold_ui")
        set(libraries SHARED JSON STORAGE ENGINE UTILS ECONOMY UI)
    elseif (dep STREQUAL "marigold_port")
        set(libraries SHARED JSON STORAGE ENGINE UTILS ECONOMY UI PORT)
    else()
        set(libraries SHARED JSON STORAGE ENGINE UTILS ECONOMY UI PORT SCENEUI)
    endif()
    list(TRANSFORM libraries PREPEND MARIGOLD_TEST_)
    set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# marigold_test(name DIR folder [EXCLUDE sub...] [DEPS target...])
# One GoogleTest program per folder, each test registered with ctest. Each program compiles the
# shared globals reset for the libraries it links (its first DEPS entry and everything below).
function(marigold_test name)
    cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;DEPS" ${ARGN})
    marigold_collect(sources ${ARG_DIR} EXCLUDE ${ARG_EXCLUDE})
    if (NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} marigold_test_support)
    list(GET ARG_DEPS 0 base)
    marigold_test_libraries(libraries ${base})
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/Globals.cpp)
    target_compile_definitions(${name} PRIVATE ${libraries})
    marigold_warnings(${name})
    # Test code is mostly assertion macros: line tables are enough for its stack traces, and a
    # lighter optimisation halves its compile time while the libraries it tests stay optimised.
    target_compile_options(${name} PRIVATE -g1 $<$<CONFIG:RelWithDebInfo>:-O1>)
    # The ctest names are the test names (every parameterised case names itself), never the
    # bytes of a parameter, so they stay the same from build to build.
    gtest_discover_tests(${name}
        NO_PRETTY_VALUES
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "MARIGOLD_SOURCE_DIR=${CMAKE_SOURCE_DIR}" LABELS ${name})
endfunction()

# marigold_bench(name DIR folder [DEPS target...]): one Google Benchmark program per area.
function(marigold_bench name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    marigold_collect(sources ${ARG_DIR})
    if (NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
    marigold_warnings(${name})
endfunction()
