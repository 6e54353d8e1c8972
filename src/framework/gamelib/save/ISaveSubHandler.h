#pragma once

// The common base of the save sub-handler interfaces, so that the save handler can ask one
// object which of them it implements.
class ISaveSubHandler {
public:
    virtual ~ISaveSubHandler() = default;
};
