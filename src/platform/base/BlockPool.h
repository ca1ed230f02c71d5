#pragma once
// Freed blocks of one size kept per thread for the next allocation of that
// size. A component's calculation makes and drops parameter lists of a
// hundred parameters for every bar group; freed in bursts, they overflow the
// C heap's own small caches and every free and the allocations after it take
// its slow path. Bounded per thread; blocks kept are poisoned for the address
// sanitizer, so a use after free is still reported.
//
// The leak checker does not follow pointers stored in poisoned memory, so a
// check made while a thread lives (libFuzzer's after each input) reports the
// kept blocks behind the first of each pool as leaked. ReleasePooledBlocks
// returns them to the C heap first; a check at exit needs nothing, the
// thread's end empties its pools before it.
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TAVRIN_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIN_POOL_ASAN 1
#endif
#endif

#if defined(TAVRIN_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#define TAVRIN_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define TAVRIN_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define TAVRIN_POOL_POISON(p, n) ((void)(p), (void)(n))
#define TAVRIN_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace tavrin {

namespace pool_detail {
// The emptying operations of the pools the calling thread has kept blocks in.
struct UsedPools
{
    static constexpr std::size_t kMax = 64;
    void (*empty[kMax])();
    std::size_t count;
};
inline UsedPools& ThreadPools()
{
    static thread_local UsedPools pools{};
    return pools;
}
} // namespace pool_detail

// Returns every block the calling thread's pools keep to the C heap; the
// pools go on keeping blocks afterwards.
inline void ReleasePooledBlocks()
{
    pool_detail::UsedPools& used = pool_detail::ThreadPools();
    for (std::size_t i = 0; i < used.count; ++i) used.empty[i]();
}

template <std::size_t Size>
class BlockPool
{
    static_assert(Size >= sizeof(void*), "a kept block holds the link to the next");

public:
    static void* Take()
    {
        Kept& k = kept;
        if (Link* b = k.head) {
            TAVRIN_POOL_UNPOISON(b, Size);
            k.head = b->next;
            --k.count;
            return b;
        }
        if (void* p = std::malloc(Size)) return p;
        throw std::bad_alloc();
    }

    static void Give(void* p)
    {
        if (!p) return;
        Kept& k = kept;
        if (!k.watched) {
            // Made on first use, so that the thread's end empties the pool.
            (void)&reaper;
            k.watched = true;
            pool_detail::UsedPools& used = pool_detail::ThreadPools();
            // Only a handful of block sizes are pooled; one past the table
            // is still emptied when its thread ends.
            if (used.count < pool_detail::UsedPools::kMax) used.empty[used.count++] = &Empty;
        }
        if (k.ended || k.count >= kKeep) {
            std::free(p);
            return;
        }
        Link* b = static_cast<Link*>(p);
        b->next = k.head;
        k.head = b;
        ++k.count;
        TAVRIN_POOL_POISON(b, Size);
    }

private:
    // Enough for the lists of a few components at once.
    static constexpr std::size_t kKeep = 16384;
    struct Link
    {
        Link* next;
    };
    // Plain data, never destroyed: blocks freed while the thread's other
    // objects are destroyed (after the pool was emptied) go to the C heap.
    struct Kept
    {
        Link* head;
        std::size_t count;
        bool watched;
        bool ended;
    };
    static void Empty()
    {
        Kept& k = kept;
        while (Link* b = k.head) {
            TAVRIN_POOL_UNPOISON(b, Size);
            k.head = b->next;
            std::free(b);
        }
        k.count = 0;
    }
    struct Reaper
    {
        ~Reaper()
        {
            Empty();
            kept.ended = true;
        }
    };
    static thread_local Kept kept;
    static thread_local Reaper reaper;
};

template <std::size_t Size>
thread_local typename BlockPool<Size>::Kept BlockPool<Size>::kept{};
template <std::size_t Size>
thread_local typename BlockPool<Size>::Reaper BlockPool<Size>::reaper;

// A standard allocator over the pool, for single objects (such as the block
// std::allocate_shared makes); arrays go to the C heap.
template <typename T>
struct PoolAllocator
{
    using value_type = T;
    PoolAllocator() = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        if (n == 1) return static_cast<T*>(BlockPool<sizeof(T)>::Take());
        if (void* p = std::malloc(n * sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n == 1)
            BlockPool<sizeof(T)>::Give(p);
        else
            std::free(p);
    }
    template <typename U>
    bool operator==(const PoolAllocator<U>&) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const PoolAllocator<U>&) const noexcept
    {
        return false;
    }
};

} // namespace tavrin
