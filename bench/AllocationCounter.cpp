/*
 * Each wrapper adds one to a process-wide atomic counter and forwards to glibc's own __libc_ entry
 * point. Blocks still come from glibc's heap, so free needs no replacement; callers subtract two
 * readings of the counter.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

namespace {

std::atomic<long> allocations{0};

}  // namespace

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);

void* malloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
}

long benchAllocations() {
    return allocations.load();
}
