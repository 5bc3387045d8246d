# cmake -DPROGRAMS="a;b" -P CheckLinksNoSdl.cmake: fails when a program needs SDL or libcurl at run
# time (its ldd lists a libSDL2* or libcurl* library). The foundation's test programs link neither.
if (NOT PROGRAMS)
    message(FATAL_ERROR "no programs to check")
endif()
foreach (program IN LISTS PROGRAMS)
    execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE libraries ERROR_VARIABLE errors
        RESULT_VARIABLE result)
    if (NOT result EQUAL 0)
        message(FATAL_ERROR "ldd ${program} failed: ${errors}")
    endif()
    string(REGEX MATCHALL "lib(SDL2[^ \t\n]*|curl[^ \t\n]*)" found "${libraries}")
    if (found)
        list(REMOVE_DUPLICATES found)
        message(FATAL_ERROR "${program} needs ${found}")
    endif()
    message(STATUS "${program}: no SDL, no libcurl")
endforeach()
