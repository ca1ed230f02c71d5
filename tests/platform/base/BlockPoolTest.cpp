#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/base/BlockPool.h"
#include "platform/base/CParms.h"

// Freed blocks come back for the next allocation of their size; a thread's
// blocks are returned to the C heap when it ends (the leak checker of the
// sanitizer build sees any that are not), and parameters made in one thread
// may be dropped in another.
TEST(BlockPool, BlocksAreReusedPerThreadAndReturnedWhenItEnds)
{
    using Pool = tavrin::BlockPool<48>;
    void* first = Pool::Take();
    Pool::Give(first);
    void* again = Pool::Take();
    EXPECT_EQ(first, again);
    Pool::Give(again);

    std::unique_ptr<CParms> handedOver;
    std::thread worker([&handedOver] {
        CParms many;
        for (int i = 0; i < 20000; ++i)
            many.Add(L"p" + CString(std::to_wstring(i)), i, L"pooled", 2);
        CParms copy(many);
        ASSERT_EQ(copy.GetValue(L"p19999"), L"19999");
        many.RemoveAll(); // more blocks than a thread keeps
        handedOver.reset(new CParms(copy));
    });
    worker.join();
    ASSERT_EQ(handedOver->GetCount(), 20000);
    EXPECT_EQ(handedOver->GetValue(L"p123"), L"123");
    handedOver->SetValue(L"p123", L"changed");
    EXPECT_EQ(handedOver->GetValue(L"p123"), L"changed");
    handedOver.reset();
}

#if defined(TAVRIN_POOL_ASAN)
#include <sanitizer/lsan_interface.h>

// The sanitizer runtime's own (GCC ships no header declaring it): true while
// p is a live allocation.
extern "C" int __sanitizer_get_ownership(const volatile void* p);

// A leak check made while the thread lives (libFuzzer's after each input)
// cannot see the blocks a pool keeps behind the first: after
// ReleasePooledBlocks the pools hold none and the check finds nothing, and
// the pools keep blocks again afterwards.
TEST(BlockPool, ReleasedBlocksLeaveNothingForALiveLeakCheck)
{
    std::vector<void*> blocks;
    for (int i = 0; i < 100; ++i) blocks.push_back(tavrin::BlockPool<80>::Take());
    {
        CParms list;
        for (int i = 0; i < 100; ++i) list.Add(L"p" + CString(std::to_wstring(i)), i, L"pooled", 2);
        CParms copy(list);
        copy.SetValue(L"p1", L"changed");
    }
    for (void* p : blocks) tavrin::BlockPool<80>::Give(p);
    for (void* p : blocks) EXPECT_TRUE(__sanitizer_get_ownership(p)); // kept, not freed

    tavrin::ReleasePooledBlocks();
    for (void* p : blocks) EXPECT_FALSE(__sanitizer_get_ownership(p));
    blocks.clear();
    blocks.shrink_to_fit();
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);

    void* again = tavrin::BlockPool<80>::Take();
    tavrin::BlockPool<80>::Give(again);
    EXPECT_EQ(tavrin::BlockPool<80>::Take(), again);
    tavrin::BlockPool<80>::Give(again);
}
#endif
