#pragma once

#include <string>
#include <vector>

#include "gamelib/context/IFrontend.h"

namespace engine {
class Platform;
}

// The gameplay core's view of the platform: log lines "[tag] message" to the platform log.
// Lines whose message starts with "error: " or "warning: " go out at that level.
class EngineFrontend : public IFrontend {
public:
    explicit EngineFrontend(engine::Platform& platform) : platform(&platform) {}

    // Not offered by the game: fail with a not-implemented error.
    std::vector<std::string> fileGetChilePathNames(const std::string& folder) override;
    std::string fileGetContent(const std::string& file) override;
    void log(const std::string& logTag, const std::string& format) override;

private:
    engine::Platform* platform;
};
