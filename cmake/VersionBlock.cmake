if(WIN32)
    enable_language(RC)
    set(version_block "${PROJECT_BINARY_DIR}/VersionBlock.rc")
    configure_file(resources/VersionBlock.rc.in "${version_block}" @ONLY)

    # JUCE 7.0.9 gives the module a version block of its own making, which ours replaces; 7.0.5 gives it none.
    if(TARGET Ostra_rc_lib)
        set_target_properties(Ostra_rc_lib PROPERTIES SOURCES "${version_block}")
    else()
        target_sources(Ostra_VST3 PRIVATE "${version_block}")
    endif()
endif()
