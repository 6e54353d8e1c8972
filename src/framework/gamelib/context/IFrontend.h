#pragma once

#include <string>
#include <vector>

// Host services used by the gameplay core and the save handlers; the core only logs.
class IFrontend {
public:
    virtual ~IFrontend() = default;
    virtual std::vector<std::string> fileGetChilePathNames(const std::string& folder) = 0;
    virtual std::string fileGetContent(const std::string& file) = 0;
    // One log line made of a tag and a message, written as "[tag] message".
    virtual void log(const std::string& logTag, const std::string& format) = 0;
};
