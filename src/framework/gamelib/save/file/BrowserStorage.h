#pragma once

#include <string>

// In a browser the save folder lives in memory and reaches the browser's own storage only when
// copied there; a save is not kept until that copy succeeds. On the desktop the file system is
// durable by itself and there is nothing to do.
namespace BrowserStorage {

// Copies the save folder to the browser's storage and waits for it. False, with the reason in
// `error`, when the browser refused it.
bool flush(std::string& error);

}  // namespace BrowserStorage
