#pragma once

#include <cstdint>

namespace boardtest {

// Counts the heap allocations made through operator new while a scope is open. The test binary
// replaces the global allocation functions; counting is off outside a scope.
class AllocationScope {
public:
    AllocationScope();
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

    std::int64_t count() const;

private:
    std::int64_t start;
};

}  // namespace boardtest
