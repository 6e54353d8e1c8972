/*
 * Sends gameplay log lines to the platform at a level chosen from the message's prefix; the two
 * file calls always throw.
 */
#include "enginecore/EngineFrontend.h"

#include <stdexcept>

#include "engine/platform/Platform.h"
#include "gamelib/portable/PortableFeatures.h"

std::vector<std::string> EngineFrontend::fileGetChilePathNames(const std::string&) {
    throw std::logic_error("EngineFrontend: fileGetChilePathNames is not implemented");
}

std::string EngineFrontend::fileGetContent(const std::string&) {
    throw std::logic_error("EngineFrontend: fileGetContent is not implemented");
}

void EngineFrontend::log(const std::string& logTag, const std::string& format) {
    const std::string line = PortableFeatures::stringFormat("[{0}] {1}", logTag, format);
    // rfind from position 0 matches only at the start: "error: x" is logged as an error, "an
    // error: x" as a plain line. The message is tested, since the built line starts with "[".
    if (format.rfind("error: ", 0) == 0) {
        platform->logError(line);
    } else if (format.rfind("warning: ", 0) == 0) {
        platform->logWarning(line);
    } else {
        platform->log(line);
    }
}
