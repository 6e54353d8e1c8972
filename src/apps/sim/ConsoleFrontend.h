#pragma once

#include <ostream>
#include <string>

#include "gamelib/context/IFrontend.h"

// The simulator's frontend: log lines "[tag] message" to the output when asked for; lines that
// report an error always reach the error stream.
class ConsoleFrontend : public IFrontend {
public:
    ConsoleFrontend(std::ostream& out, std::ostream& err, bool printLog)
        : out(&out), err(&err), printLog(printLog) {}

    std::vector<std::string> fileGetChilePathNames(const std::string&) override;
    std::string fileGetContent(const std::string&) override;
    void log(const std::string& logTag, const std::string& format) override;

private:
    std::ostream* out;
    std::ostream* err;
    bool printLog;
};
