/*
 * Counts the calls of the replaced global operator new and throws from a chosen call on; both new
 * forms share the counter in Allocate, whose blocks come from malloc, so every delete form hands
 * them to free.
 */
#include "FailingNew.h"

#include <cstdlib>
#include <new>

namespace {

int64_t g_failFrom = 0;  // 0: never
int64_t g_allocations = 0;

void* Allocate(std::size_t size) {
    ++g_allocations;
    if (g_failFrom > 0 && g_allocations >= g_failFrom) throw std::bad_alloc();
    // operator new must return a non-null pointer even for zero bytes, which malloc(0) need not
    // do.
    void* block = std::malloc(size > 0 ? size : 1);
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace

void FailNthAllocation(int64_t nth) {
    g_allocations = 0;
    g_failFrom = nth;
}

// The count is kept, so it can still be read after disarming.
void DisarmFailingNew() { g_failFrom = 0; }

int64_t AllocationsSinceArmed() { return g_allocations; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
