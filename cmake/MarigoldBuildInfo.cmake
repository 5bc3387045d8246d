# Build information compiled into the game: version, source revision, release phase, build date
# and compile-time symbols. A step of every build rewrites the generated source only when the
# version, revision, phase or symbols changed, so an unchanged tree rebuilds nothing.

set(MARIGOLD_PHASE "Development" CACHE STRING
    "Release phase recorded in the build: Development, Alpha, Beta, ReleaseCandidate or Release")
set_property(CACHE MARIGOLD_PHASE PROPERTY STRINGS Development Alpha Beta ReleaseCandidate Release)

# marigold_build_info(target): adds the generated build-information source to target.
function(marigold_build_info target)
    set(generated ${CMAKE_BINARY_DIR}/generated/BuildInfoAsset.cpp)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    set(symbols "MARIGOLD_DESKTOP")
    if (build_type)
        string(APPEND symbols ";MARIGOLD_BUILD_${build_type}")
    endif()
    if (MARIGOLD_SANITIZE)
        string(REPLACE "," ";SANITIZE_" sanitizers "SANITIZE_${MARIGOLD_SANITIZE}")
        string(TOUPPER "${sanitizers}" sanitizers)
        string(APPEND symbols ";${sanitizers}")
    endif()
    add_custom_target(${target}_build_info
        COMMAND ${CMAKE_COMMAND}
            -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DOUTPUT=${generated}
            -DVERSION=${PROJECT_VERSION}
            -DPHASE=${MARIGOLD_PHASE}
            "-DSYMBOLS=${symbols}"
            -P ${CMAKE_SOURCE_DIR}/cmake/WriteBuildInfo.cmake
        BYPRODUCTS ${generated}
        COMMENT "Checking the build information"
        VERBATIM)
    target_sources(${target} PRIVATE ${generated})
    add_dependencies(${target} ${target}_build_info)
endfunction()
