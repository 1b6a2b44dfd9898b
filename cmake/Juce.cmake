if(NOT OSTRA_FETCH_JUCE)
    find_package(JUCE CONFIG QUIET)
endif()

if(JUCE_FOUND)
    # Debian strips the copies of these libraries that JUCE otherwise brings along.
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    set(OSTRA_JUCE_LIBRARIES PNG::PNG JPEG::JPEG ZLIB::ZLIB)
else()
    include(FetchContent)

    # Naming a folder without a CMakeLists.txt leaves it to us to add JUCE, without its install rules.
    FetchContent_Declare(JUCE
        GIT_REPOSITORY https://github.com/juce-framework/JUCE.git
        GIT_TAG 7.0.9
        GIT_SHALLOW TRUE
        SOURCE_SUBDIR docs)
    FetchContent_MakeAvailable(JUCE)
    add_subdirectory("${juce_SOURCE_DIR}" "${juce_BINARY_DIR}" EXCLUDE_FROM_ALL)
endif()

# Compiles JUCE modules into a static library. Whatever links the library sees JUCE's headers with the
# same settings, and does not compile JUCE again.
function(ostra_link_juce target)
    target_link_libraries(${target} PRIVATE ${ARGN} ${OSTRA_JUCE_LIBRARIES})
    target_include_directories(${target} SYSTEM PUBLIC "${JUCE_MODULES_DIR}")

    target_compile_definitions(${target} PUBLIC
        JUCE_DISABLE_JUCE_VERSION_PRINTING=1
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_USE_CURL=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_WEB_BROWSER=0
        $<$<CONFIG:Debug>:JUCE_LOG_ASSERTIONS=1>)
endfunction()

# Links a program of ours to a library made with ostra_link_juce().
function(ostra_link_juce_library program library)
    target_link_libraries(${program} PRIVATE ${library})
    target_compile_definitions(${program} PRIVATE $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
endfunction()
