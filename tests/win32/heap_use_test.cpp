// The counts of heap bytes that the random session prints and judges heap
// leaks by: each must see a block whichever allocator made it.
#include "heap_use.h"
#include "program_heap.h"

#include <gtest/gtest.h>

namespace {

TEST(HeapUse, SeesTheBlocksOfEveryAllocator) {
    EXPECT_EQ(HeapCountingFault(), "");
}

TEST(HeapUse, TheProgramsOwnBlocksAreCountedAsTheyComeAndGo) {
    const TProgramHeap counted;
    EXPECT_EQ(counted.CountingFault(), "");
}

}  // namespace
