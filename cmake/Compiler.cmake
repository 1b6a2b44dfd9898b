set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(MSVC)
    set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
    set(OSTRA_OWN_CODE_OPTIONS /W4 /WX /utf-8 /fp:precise)
else()
    # The sound is defined to the bit, so no operation may be fused or reordered. Promising that nobody
    # traps on floating-point flags changes no result, and lets GCC vectorise loops that hold a clamp.
    set(OSTRA_OWN_CODE_OPTIONS
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror -ffp-contract=off -fno-trapping-math)
endif()

if(OSTRA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

# Adds sources of our own to a target. The options go on the files, because JUCE compiles its
# sources into the same targets.
function(ostra_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS "${OSTRA_OWN_CODE_OPTIONS}")
endfunction()
