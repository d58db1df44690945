#pragma once
// Heap allocations counted for the benchmarks' allocation goals: a program linked with
// this replaces the global operator new (and delete) by a counting form over malloc.
// Counting is a relaxed atomic increment, so it hardly changes what is timed.

#include <cstddef>

namespace bench {

// Allocations made through operator new since the program started.
std::size_t Allocations();

}  // namespace bench
