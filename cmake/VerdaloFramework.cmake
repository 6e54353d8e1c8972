# The framework as a library other code uses: every target under the name VerdaloFramework::<name>,
# and its headers under "verdalo/" (#include "verdalo/enginecore/kit/StandardGame.h"), so that a game's
# own folders named engine/ or gamelib/ cannot shadow them. Inside the tree "verdalo/<name>" are links
# in the build folder to the source folders; an install copies the headers there (VerdaloFrameworkInstall).

# The framework's targets and the names they go by.
set(VERDALO_FRAMEWORK_TARGETS
    engine:engine framework_gamelib:gamelib framework_gamelib_save_file:save_file
    framework_gamelib_kit:gamelib_kit framework_enginecore:enginecore framework_enginecore_boards:boards
    framework_enginecore_controls:controls framework_enginecore_entities:entities
    framework_enginecore_screens:screens framework_enginecore_kit:kit headless_engine:headless
    headless_kit:headless_kit)
# The header folders and their names under "verdalo/".
set(VERDALO_FRAMEWORK_HEADERS
    engine:src/engine gamelib:src/framework/gamelib enginecore:src/framework/enginecore support:tests/support)

set(VERDALO_NAMESPACED_INCLUDE "${PROJECT_BINARY_DIR}/include")
file(MAKE_DIRECTORY "${VERDALO_NAMESPACED_INCLUDE}/verdalo")
foreach(pair IN LISTS VERDALO_FRAMEWORK_HEADERS)
    string(REPLACE ":" ";" parts "${pair}")
    list(GET parts 0 name)
    list(GET parts 1 folder)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${VERDALO_NAMESPACED_INCLUDE}/verdalo/${name}" SYMBOLIC)
endforeach()

# After the targets exist: their namespaced names.
function(verdalo_framework_aliases)
    foreach(pair IN LISTS VERDALO_FRAMEWORK_TARGETS)
        string(REPLACE ":" ";" parts "${pair}")
        list(GET parts 0 target)
        list(GET parts 1 name)
        if(TARGET ${target} AND NOT TARGET VerdaloFramework::${name})
            add_library(VerdaloFramework::${name} ALIAS ${target})
            set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
        endif()
    endforeach()
endfunction()
