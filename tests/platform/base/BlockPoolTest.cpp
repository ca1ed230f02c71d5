#include <gtest/gtest.h>

#include <memory>
#include <thread>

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
