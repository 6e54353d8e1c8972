#pragma once

#include <cstdint>

// A language, held as a 32-bit integer, also in the save file. The island's two have names here; a
// game declares the languages it speaks (GameLanguages.h) and may number more from 2 on.
enum class Language : int32_t { CN = 0, EN = 1 };
