#pragma once

// Heap allocations of the whole process so far (malloc, calloc and realloc, SDL's included), counted
// by the bench executable's own malloc family, which wins over libc's.
long benchAllocations();
