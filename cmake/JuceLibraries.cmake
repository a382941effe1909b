# JUCE is compiled exactly once, into two static libraries:
#   pellidor_juce_core - juce_core, juce_events, juce_data_structures (no GUI)
#   pellidor_juce_gui  - juce_graphics, juce_gui_basics, on top of the core one
# Every JUCE_* setting lives here, and both libraries re-export their include
# directories and definitions so each target of the project sees the same
# configuration.

set(PELLIDOR_JUCE_CONFIG
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_DISABLE_JUCE_VERSION_PRINTING=1)

add_library(pellidor_juce_core STATIC)
target_link_libraries(pellidor_juce_core
    PRIVATE
        juce::juce_core
        juce::juce_events
        juce::juce_data_structures
    PUBLIC
        juce::juce_recommended_config_flags)
target_compile_definitions(pellidor_juce_core
    PUBLIC ${PELLIDOR_JUCE_CONFIG}
    INTERFACE $<TARGET_PROPERTY:pellidor_juce_core,COMPILE_DEFINITIONS>)
target_include_directories(pellidor_juce_core
    INTERFACE $<TARGET_PROPERTY:pellidor_juce_core,INCLUDE_DIRECTORIES>)
target_link_libraries(pellidor_juce_core INTERFACE z rt dl pthread)
set_target_properties(pellidor_juce_core PROPERTIES POSITION_INDEPENDENT_CODE ON)

if(PELLIDOR_BUILD_GUI)
    # The GUI modules are compiled from their own unity sources only, so that the
    # core modules they depend on are not compiled a second time.
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(PELLIDOR_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
    # Debian's JUCE decodes images with the system libpng and libjpeg.
    pkg_check_modules(PELLIDOR_IMAGE_CODECS REQUIRED IMPORTED_TARGET libpng libjpeg)

    add_library(pellidor_juce_gui STATIC
        ${JUCE_MODULES_DIR}/juce_graphics/juce_graphics.cpp
        ${JUCE_MODULES_DIR}/juce_gui_basics/juce_gui_basics.cpp)
    target_compile_definitions(pellidor_juce_gui
        PUBLIC
            JUCE_MODULE_AVAILABLE_juce_graphics=1
            JUCE_MODULE_AVAILABLE_juce_gui_basics=1)
    target_link_libraries(pellidor_juce_gui
        PUBLIC pellidor_juce_core PkgConfig::PELLIDOR_FREETYPE PkgConfig::PELLIDOR_IMAGE_CODECS)
    target_compile_features(pellidor_juce_gui PUBLIC cxx_std_17)
    set_target_properties(pellidor_juce_gui PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()
