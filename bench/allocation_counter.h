#pragma once
// The benchmarks' allocation count: a counting replacement of the global allocator. Include it from
// exactly one source of a benchmark executable; `allocations` counts every operator new since start.
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
// Called on every allocation while set (the story benchmark's --trace-allocations records stacks here).
void (*allocation_watch)() = nullptr;
}  // namespace

// Counting replacements of the global allocator (malloc/free underneath, so the pairs match).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (allocation_watch) allocation_watch();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
