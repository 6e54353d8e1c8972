# The browser build (emcmake cmake ... through scripts/web.sh): exceptions on, and the page that
# wraps a game (verdalo_web_page). The libraries come from a prefix of static WebAssembly builds.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Optimised for size, across files: the code is most of what the page downloads before the menu.
add_compile_options(-Oz -flto)
add_link_options(-Oz -flto)

set(VERDALO_WEB_ASSETS "" CACHE PATH
    "The island's first package: the assets folder of a native build (the generator is a build-time tool), staged")
set(VERDALO_WEB_LATE_ASSETS "" CACHE PATH "The island's second package, fetched after its menu shows, staged")
set(VERDALO_WEB_KIT_ASSETS "" CACHE PATH
    "The folders of the games on the kit (one per game, as a native build's assets), staged")

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/VerdaloWebPage.cmake)
