#pragma once
// Counts every heap object of the program, the library's included: include
// it in the one source file of a benchmark program, which then reads
// `bench::liveAllocations` to show that a run does not grow.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> liveAllocations{0};

}  // namespace bench

void* operator new(std::size_t size) {
    void* memory = std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    ++bench::liveAllocations;
    return memory;
}
void operator delete(void* memory) noexcept {
    if (!memory) return;
    --bench::liveAllocations;
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
