# Cross builds get the libraries that Debian does not ship for MinGW from scripts/cross-libraries.
if(MINGW AND CMAKE_CROSSCOMPILING)
    set(OSTRA_CROSS_LIBRARIES "${PROJECT_BINARY_DIR}/libraries")

    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/cross-libraries" "${OSTRA_CROSS_LIBRARIES}"
        COMMAND_ERROR_IS_FATAL ANY)

    list(PREPEND CMAKE_FIND_ROOT_PATH "${OSTRA_CROSS_LIBRARIES}")
    list(PREPEND CMAKE_PREFIX_PATH "${OSTRA_CROSS_LIBRARIES}")
endif()
