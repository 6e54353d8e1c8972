#pragma once

#include <cstdint>
#include <string>

// When the save on disk was written, and which save that was (the digest of its bytes).
struct SaveTimeRecord {
    int64_t savedAtUtcMillis = 0;
    std::string saveDigest;
};
