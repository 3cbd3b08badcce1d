#pragma once
// Allocation failures on demand, for the program of this folder: it replaces
// the global operator new, so the main native suite keeps the sanitizer's.
#include <cstdint>

// From now on, the `nth` call of operator new (1: the next) throws
// std::bad_alloc, and so do all after it until DisarmFailingNew.
void FailNthAllocation(int64_t nth);
void DisarmFailingNew();
// Calls of operator new since the last FailNthAllocation.
int64_t AllocationsSinceArmed();
