#include "gamelib/save/file/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Module.verdaloFlush (web/storage.js, in every game's page) queues the copy behind any copy still running.
EM_ASYNC_JS(int, verdaloFlushStorage, (), {
    return await new Promise(
        function(resolve) { Module.verdaloFlush(function(err) { resolve(err ? 0 : 1); }); });
});

bool BrowserStorage::flush(std::string& error) {
    if (verdaloFlushStorage() != 0) return true;
    error = "the browser's storage did not take it (the page's console has the browser's reason)";
    return false;
}
#else
bool BrowserStorage::flush(std::string&) {
    return true;
}
#endif
