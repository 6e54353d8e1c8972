# verdalo_add_idle_game(<name> FOLDER <folder> SOURCES <files...> [ART <files...>] [FONT <file>]
#                       [TITLE <text>])
#
# A game on the Verdalo framework's kit, inside the Verdalo tree or in a project of its own after
# find_package(VerdaloFramework):
#   <name>-game    a library of SOURCES except main.cpp, linking VerdaloFramework::kit (what tests link);
#   <name>         the program, from main.cpp, beside the assets folder in the project's build folder;
#   <name>-assets  the pictures: ART's .cpp files make a generator <name>-art (linking
#                  VerdaloFramework::engine) run as `<name>-art <folder>` at build time, its other files
#                  (hand-made .png pictures) are copied; FONT is copied beside them. All of it lands in
#                  <build>/assets/<FOLDER>/, where the game finds it as "<FOLDER>/<name>".
# The program's target has the property VERDALO_ASSETS_ROOT, the assets folder its tests load from.
# In the Verdalo tree's browser build (emcmake, scripts/web.sh) <name> is instead the page
# (verdalo_web_page, title TITLE, default <name>): no generator runs, the pictures and font come from
# <VERDALO_WEB_KIT_ASSETS>/<FOLDER>, a native build's, and the page holds them at /assets/<FOLDER>.
function(verdalo_add_idle_game name)
    cmake_parse_arguments(GAME "" "FOLDER;FONT;TITLE" "SOURCES;ART" ${ARGN})
    if(EMSCRIPTEN AND NOT COMMAND verdalo_web_page)
        message(FATAL_ERROR "verdalo_add_idle_game(${name}): browser pages are made in the Verdalo tree only "
                            "(scripts/web.sh)")
    endif()
    if(NOT GAME_FOLDER OR NOT GAME_SOURCES)
        message(FATAL_ERROR "verdalo_add_idle_game(${name}): FOLDER and SOURCES are needed")
    endif()
    set(game_sources "")
    set(main_sources "")
    foreach(source IN LISTS GAME_SOURCES)
        get_filename_component(file "${source}" NAME)
        if(file STREQUAL "main.cpp")
            list(APPEND main_sources "${source}")
        else()
            list(APPEND game_sources "${source}")
        endif()
    endforeach()
    if(NOT main_sources)
        message(FATAL_ERROR "verdalo_add_idle_game(${name}): SOURCES has no main.cpp")
    endif()

    add_library(${name}-game STATIC ${game_sources})
    target_include_directories(${name}-game PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}-game PUBLIC VerdaloFramework::kit)
    add_executable(${name} ${main_sources})
    target_link_libraries(${name} PRIVATE ${name}-game)
    if(EMSCRIPTEN)
        if(NOT GAME_TITLE)
            set(GAME_TITLE "${name}")
        endif()
        verdalo_web_page(${name} TITLE "${GAME_TITLE}"
            ASSETS "${VERDALO_WEB_KIT_ASSETS}/${GAME_FOLDER}@/assets/${GAME_FOLDER}")
        return()
    endif()
    # Beside its assets folder, as the program looks for it.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
                                             VERDALO_ASSETS_ROOT ${PROJECT_BINARY_DIR}/assets)
    set(assets "${PROJECT_BINARY_DIR}/assets/${GAME_FOLDER}")

    set(art_sources "")
    set(pictures "")
    foreach(file IN LISTS GAME_ART)
        if(file MATCHES "\\.(cpp|cc|cxx)$")
            list(APPEND art_sources "${file}")
        else()
            list(APPEND pictures "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
        endif()
    endforeach()
    set(commands COMMAND ${CMAKE_COMMAND} -E make_directory ${assets})
    set(depends ${pictures})
    if(art_sources)
        add_executable(${name}-art ${art_sources})
        target_link_libraries(${name}-art PRIVATE VerdaloFramework::engine)
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:${name}-art>
             ${assets})
        list(APPEND depends ${name}-art)
    endif()
    if(pictures)
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pictures} ${assets})
    endif()
    if(GAME_FONT)
        if(NOT EXISTS "${GAME_FONT}")
            message(FATAL_ERROR "verdalo_add_idle_game(${name}): no font ${GAME_FONT}")
        endif()
        get_filename_component(font_name "${GAME_FONT}" NAME)
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GAME_FONT} ${assets}/${font_name})
        list(APPEND depends ${GAME_FONT})
    endif()
    set(stamp "${PROJECT_BINARY_DIR}/${name}-assets.stamp")
    add_custom_command(OUTPUT ${stamp} ${commands} COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                       DEPENDS ${depends} COMMENT "The pictures of ${name}" VERBATIM)
    add_custom_target(${name}-assets ALL DEPENDS ${stamp})
    add_dependencies(${name} ${name}-assets)
endfunction()
