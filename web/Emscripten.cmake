# The browser build (emcmake cmake ... through scripts/web.sh): exceptions on, and the page that
# wraps the game. The libraries come from a prefix of static WebAssembly builds.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Optimised for size, across files: the code is most of what the page downloads before the menu.
add_compile_options(-Oz -flto)
add_link_options(-Oz -flto)

set(VERDALO_WEB_ASSETS "" CACHE PATH "Assets folder of a native build (the generator is a build-time tool)")
set(VERDALO_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}")

# Turns the game executable into index.html, .js, .wasm and .data.
function(verdalo_web_page target)
    if(NOT IS_DIRECTORY "${VERDALO_WEB_ASSETS}")
        message(FATAL_ERROR "VERDALO_WEB_ASSETS must name the assets folder of a native build")
    endif()
    set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html")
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
        "--shell-file=${VERDALO_WEB_DIR}/shell.html"
        "--pre-js=${VERDALO_WEB_DIR}/pre.js"
        "--preload-file=${VERDALO_WEB_ASSETS}@/assets")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
        "${VERDALO_WEB_DIR}/shell.html" "${VERDALO_WEB_DIR}/pre.js" "${VERDALO_WEB_DIR}/sdl2-js-deps.json"
        "${VERDALO_WEB_DIR}/asyncify-remove.json")
    # scripts/web.sh stamps the assets' content beside them.
    if(EXISTS "${VERDALO_WEB_ASSETS}.stamp")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${VERDALO_WEB_ASSETS}.stamp")
    endif()
endfunction()
