# install() and export() of the framework (VERDALO_FRAMEWORK_ONLY builds): static libraries, headers
# under include/verdalo/ (their own includes rewritten to "verdalo/..."), and a package configuration,
# so that another project writes find_package(VerdaloFramework) and links VerdaloFramework::kit.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(targets "")
foreach(pair IN LISTS VERDALO_FRAMEWORK_TARGETS)
    string(REPLACE ":" ";" parts "${pair}")
    list(GET parts 0 target)
    list(GET parts 1 name)
    list(APPEND targets ${target})
    # Installed beside other libraries: each file says whose it is.
    set_target_properties(${target} PROPERTIES OUTPUT_NAME verdalo_${name})
endforeach()
set(config_folder "${CMAKE_INSTALL_LIBDIR}/cmake/VerdaloFramework")

install(TARGETS ${targets} EXPORT VerdaloFrameworkTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT VerdaloFrameworkTargets NAMESPACE VerdaloFramework:: DESTINATION ${config_folder})
# The same targets from this build folder, without installing (CMAKE_PREFIX_PATH=<this build>).
export(EXPORT VerdaloFrameworkTargets NAMESPACE VerdaloFramework::
       FILE "${PROJECT_BINARY_DIR}/VerdaloFrameworkTargets.cmake")

configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/VerdaloFrameworkConfig.cmake.in"
                              "${PROJECT_BINARY_DIR}/VerdaloFrameworkConfig.cmake" INSTALL_DESTINATION ${config_folder})
write_basic_package_version_file("${PROJECT_BINARY_DIR}/VerdaloFrameworkConfigVersion.cmake"
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/VerdaloFrameworkConfig.cmake"
              "${PROJECT_BINARY_DIR}/VerdaloFrameworkConfigVersion.cmake"
              "${PROJECT_SOURCE_DIR}/cmake/VerdaloIdleGame.cmake"
        DESTINATION ${config_folder})

install(CODE "
    set(VERDALO_SOURCE \"${PROJECT_SOURCE_DIR}\")
    set(VERDALO_FRAMEWORK_HEADERS \"${VERDALO_FRAMEWORK_HEADERS}\")
    set(VERDALO_INCLUDE_DESTINATION \"${CMAKE_INSTALL_INCLUDEDIR}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/InstallHeaders.cmake\")
")
