// Giving freed memory back after a backlog: the call returns, the C runtime's heap
// is still sound and usable, and the process holds no more committed memory than
// before the call. How much Windows takes back is its heap's business (Wine's heap
// keeps more than Windows does), so the test holds only to "not more".

#include "MemoryRelease.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>
#include <malloc.h>

#include <memory>
#include <vector>

namespace {

SIZE_T committedBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&counters), sizeof counters);
    return counters.PrivateUsage;
}

} // namespace

TEST(MemoryReleaseContract, aBacklogsFreedBlocksAreGivenBackSafely)
{
    {
        // A backlog's worth of small blocks, as datagrams held in a queue are.
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 100000; ++i) {
            blocks.emplace_back(new char[600]);
            blocks.back()[0] = char(i);
        }
    }
    const SIZE_T before = committedBytes();
    MemoryRelease::releaseFreeMemory();
    EXPECT_LE(committedBytes(), before);
    EXPECT_EQ(_heapchk(), _HEAPOK);

    std::vector<std::unique_ptr<char[]>> again;
    for (int i = 0; i < 1000; ++i)
        again.emplace_back(new char[600]());
    EXPECT_EQ(again.back()[599], 0);
}
