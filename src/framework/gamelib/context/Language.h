#pragma once

#include <cstdint>

// Held as a 32-bit integer, also in the save file.
enum class Language : int32_t { CN = 0, EN = 1 };
