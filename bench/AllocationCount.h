// Counts the benchmark program's heap allocations.
#pragma once

#include <cstddef>

namespace yard {

/// Calls of `operator new` on this thread so far.
std::size_t AllocationCount();

}  // namespace yard
