# On Windows the prefix stands for "C:/Program Files/Common Files", and cpack zips what goes there.
# Elsewhere it stands for the home folder of whoever installs.
set(product_folder "${OSTRA_MAKER}/${PROJECT_NAME}")

if(WIN32)
    install(DIRECTORY "${PROJECT_BINARY_DIR}/Ostra.vst3" DESTINATION VST3)
else()
    if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
        set(CMAKE_INSTALL_PREFIX "\$ENV{HOME}" CACHE STRING "The home folder to install into" FORCE)
    endif()

    install(DIRECTORY "${PROJECT_BINARY_DIR}/Ostra.vst3" DESTINATION .vst3 USE_SOURCE_PERMISSIONS)

    # Everything else goes to the data folder, found as the plug-in finds it.
    install(CODE [[
        if("$ENV{XDG_DATA_HOME}" MATCHES "^/")
            set(CMAKE_INSTALL_PREFIX "$ENV{XDG_DATA_HOME}")
        else()
            string(APPEND CMAKE_INSTALL_PREFIX "/.local/share")
        endif()]])
endif()

install(DIRECTORY resources/presets/Factory DESTINATION "${product_folder}/Presets")
install(DIRECTORY DESTINATION "${product_folder}/Presets/User")

function(ostra_install_licence name file)
    install(FILES "${file}" DESTINATION "${product_folder}/Licences" RENAME "${name}.txt")
endfunction()

ostra_install_licence(Cantarell resources/Cantarell-LICENSE.txt)
ostra_install_licence(VST3-SDK "${JUCE_MODULES_DIR}/juce_audio_processors/format_types/VST3_SDK/LICENSE.txt")

if(JUCE_FOUND)
    ostra_install_licence(JUCE /usr/share/doc/juce-modules-source/copyright)

    if(OSTRA_CROSS_LIBRARIES)
        ostra_install_licence(libpng "${OSTRA_CROSS_LIBRARIES}/licences/libpng.txt")
        ostra_install_licence(libjpeg "${OSTRA_CROSS_LIBRARIES}/licences/libjpeg-turbo.txt")
        ostra_install_licence(zlib /usr/share/doc/libz-mingw-w64-dev/copyright)
    endif()
else()
    ostra_install_licence(JUCE "${juce_SOURCE_DIR}/LICENSE.md")
    ostra_install_licence(libpng "${JUCE_MODULES_DIR}/juce_graphics/image_formats/pnglib/LICENSE")
    ostra_install_licence(libjpeg "${JUCE_MODULES_DIR}/juce_graphics/image_formats/jpglib/README")
    ostra_install_licence(zlib "${JUCE_MODULES_DIR}/juce_core/zip/zlib/README")
endif()

if(OSTRA_CROSS_LIBRARIES)
    ostra_install_licence(MinGW-w64 /usr/share/doc/mingw-w64-common/copyright)
    ostra_install_licence(GCC-runtime /usr/share/doc/gcc-mingw-w64-base/copyright)
endif()

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_VENDOR "${OSTRA_MAKER}")
    set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-Windows")
    set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    include(CPack)
endif()
