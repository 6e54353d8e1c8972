# verdalo_web_page(<target> TITLE <text> ASSETS <folder[@path]>... [LATE_ASSETS <folder[@path]>...]
#                  [SHELL <html>] [PRE_JS <js>...] [OUTPUT_DIRECTORY <dir>])
#
# The browser page of a game's program (emcmake builds of the Verdalo tree; web/Emscripten.cmake
# includes this file): the program linked as index.html, index.js and index.wasm in OUTPUT_DIRECTORY
# (default <build>/pages/<target>), with
#   index.data       the first package, downloaded before the game starts: each ASSETS folder, at
#                    <path> in the page's files (default /assets, where the program looks);
#   index-late.data  when LATE_ASSETS are given, a second package (with index-late.js) that the page
#                    fetches once the game runs (web/late-package.js); a look-up of one of its files
#                    waits for it;
#   the page         SHELL (default web/kit-shell.html) with @VERDALO_PAGE_TITLE@ replaced by TITLE,
#                    and the scripts web/storage.js (the save folder kept in the browser's storage)
#                    and PRE_JS, the game's own, run before the program.
# A package is made again when its folder's content changes: a file <folder>.stamp beside it, when
# there, stands for that content (scripts/web.sh copies the folders anew each build and rewrites their
# stamps only when the content differs); without one, every file in the folder does.
set(VERDALO_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}/../web")
cmake_path(NORMAL_PATH VERDALO_WEB_DIR)

# "<folder>" or "<folder>@<path>": the folder, the path in the page, and what stands for its content.
function(_verdalo_web_package_entry entry out_folder out_path out_files)
    if(entry MATCHES "^(.*)@(/.*)$")
        set(folder "${CMAKE_MATCH_1}")
        set(mount "${CMAKE_MATCH_2}")
    else()
        set(folder "${entry}")
        set(mount "/assets")
    endif()
    if(NOT IS_DIRECTORY "${folder}")
        message(FATAL_ERROR "verdalo_web_page: no folder ${folder} (the assets of a native build, staged by "
                            "scripts/web.sh)")
    endif()
    if(EXISTS "${folder}.stamp")
        set(files "${folder}.stamp")
    else()
        file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${folder}/*")
    endif()
    set(${out_folder} "${folder}" PARENT_SCOPE)
    set(${out_path} "${mount}" PARENT_SCOPE)
    set(${out_files} "${files}" PARENT_SCOPE)
endfunction()

function(verdalo_web_page target)
    cmake_parse_arguments(PAGE "" "TITLE;SHELL;OUTPUT_DIRECTORY" "ASSETS;LATE_ASSETS;PRE_JS" ${ARGN})
    if(NOT PAGE_TITLE OR NOT PAGE_ASSETS)
        message(FATAL_ERROR "verdalo_web_page(${target}): TITLE and ASSETS are needed")
    endif()
    if(NOT PAGE_SHELL)
        set(PAGE_SHELL "${VERDALO_WEB_DIR}/kit-shell.html")
    endif()
    if(NOT PAGE_OUTPUT_DIRECTORY)
        set(PAGE_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/pages/${target}")
    endif()
    # The title goes into the page as written: a shell without the placeholder stays byte for byte.
    set(VERDALO_PAGE_TITLE "${PAGE_TITLE}")
    get_filename_component(shell_name "${PAGE_SHELL}" NAME)
    set(shell "${CMAKE_CURRENT_BINARY_DIR}/${target}-${shell_name}")
    configure_file("${PAGE_SHELL}" "${shell}" @ONLY)

    set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                                               RUNTIME_OUTPUT_DIRECTORY "${PAGE_OUTPUT_DIRECTORY}")
    set(scripts "${VERDALO_WEB_DIR}/storage.js" ${PAGE_PRE_JS})
    if(PAGE_LATE_ASSETS)
        list(APPEND scripts "${VERDALO_WEB_DIR}/late-package.js")
    endif()
    set(pre_js "")
    foreach(script IN LISTS scripts)
        list(APPEND pre_js "--pre-js=${script}")
    endforeach()
    set(preload "")
    set(package_files "")
    foreach(entry IN LISTS PAGE_ASSETS)
        _verdalo_web_package_entry("${entry}" folder mount files)
        list(APPEND preload "--preload-file=${folder}@${mount}")
        list(APPEND package_files ${files})
    endforeach()
    target_link_options(${target} PRIVATE
        -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -lidbfs.js
        # The game's loop blocks; asyncify lets it yield to the browser each frame and lets a save
        # wait for the browser's storage to take it.
        -sASYNCIFY
        # Asyncify instruments every function that might be on the stack when the game waits; code
        # that never calls back into the game (the C libraries, JSON, strings, streams, locales,
        # files, maps) never is: a third of the code's growth, left out.
        "-sASYNCIFY_REMOVE=@${VERDALO_WEB_DIR}/asyncify-remove.json"
        # SDL2 built outside emscripten's ports needs two helpers the port would add ('$' in a
        # flag does not survive Ninja: read from a file).
        "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${VERDALO_WEB_DIR}/sdl2-js-deps.json"
        -sMINIFY_HTML=0  # Debian's emcc 3.1.6 crashes in its HTML minifier
        "--shell-file=${shell}"
        ${pre_js}
        ${preload})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
        "${shell}" ${scripts} "${VERDALO_WEB_DIR}/sdl2-js-deps.json" "${VERDALO_WEB_DIR}/asyncify-remove.json"
        ${package_files})

    if(PAGE_LATE_ASSETS)
        # emcc's file packager, beside emcc (the toolchain's root).
        set(packager "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py")
        if(NOT EXISTS "${packager}")
            message(FATAL_ERROR "verdalo_web_page(${target}): no file packager at ${packager}")
        endif()
        find_program(VERDALO_WEB_PYTHON python3 REQUIRED)
        set(late "")
        set(late_files "")
        foreach(entry IN LISTS PAGE_LATE_ASSETS)
            _verdalo_web_package_entry("${entry}" folder mount files)
            list(APPEND late --preload "${folder}@${mount}")
            list(APPEND late_files ${files})
        endforeach()
        set(outputs "${PAGE_OUTPUT_DIRECTORY}/index-late.data" "${PAGE_OUTPUT_DIRECTORY}/index-late.js")
        add_custom_command(OUTPUT ${outputs}
            COMMAND ${CMAKE_COMMAND} -E make_directory "${PAGE_OUTPUT_DIRECTORY}"
            COMMAND ${VERDALO_WEB_PYTHON} "${packager}" index-late.data ${late} --js-output=index-late.js
                    --export-name=Module --no-node
            DEPENDS ${late_files}
            WORKING_DIRECTORY "${PAGE_OUTPUT_DIRECTORY}"
            COMMENT "Packing the pictures ${target}'s first screen does not show"
            VERBATIM)
        add_custom_target(${target}-late-package DEPENDS ${outputs})
        add_dependencies(${target} ${target}-late-package)
    endif()
endfunction()
