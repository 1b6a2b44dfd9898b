/*
 * Counts what one thread asks of the allocator while an action runs, and can make a chosen request
 * fail. The wrapped functions ask admit() first, then either call the real allocator or report
 * failure; watch() switches this on around an action and returns the tally. With it the tests show
 * that playing allocates nothing and that a failed preparation leaves the input unchanged.
 */
#include "support/Noise.h"
#include "support/ProcessorAccess.h"

#include <gtest/gtest.h>

using namespace support;

namespace
{
/** What this thread asks of the allocator. The linker sends every request through here. */
struct Requests
{
    int count = 0;
    size_t bytes = 0;

    /** The number of the request to refuse, counted from 1. */
    int refuse = 0;
};

// Not atomic, because admit() touches it just on the watched thread. The thread's ID is atomic
// because other threads read it whenever they allocate.
Requests requests;
std::atomic<juce::Thread::ThreadID> watchedThread { nullptr };

bool admit (size_t bytes)
{
    if (watchedThread != juce::Thread::getCurrentThreadId())
        return true;

    requests.bytes += bytes;
    // The count goes up before the comparison, so the first request is number 1 and a refuse of 0
    // matches none.
    return ++requests.count != requests.refuse;
}

template <typename Action>
Requests watch (Action action, int refuse = 0)
{
    requests = { 0, 0, refuse };
    watchedThread = juce::Thread::getCurrentThreadId();
    action();
    watchedThread = nullptr;
    return requests;
}
} // namespace

// clang-format off
extern "C"
{
void* __real_malloc (size_t);
void* __real_calloc (size_t, size_t);
void* __real_realloc (void*, size_t);

void* __wrap_malloc (size_t n)               { return admit (n) ? __real_malloc (n) : nullptr; }
void* __wrap_calloc (size_t n, size_t each)  { return admit (n * each) ? __real_calloc (n, each) : nullptr; }
void* __wrap_realloc (void* block, size_t n) { return admit (n) ? __real_realloc (block, n) : nullptr; }

#if JUCE_LINUX
void* __real__Znwm (size_t);
void* __real__Znam (size_t);

// These are the mangled names of operator new and new[], which must throw on failure where malloc
// returns null.
void* __wrap__Znwm (size_t n)                { return admit (n) ? __real__Znwm (n) : throw std::bad_alloc(); }
void* __wrap__Znam (size_t n)                { return admit (n) ? __real__Znam (n) : throw std::bad_alloc(); }
#endif
}
// clang-format on

TEST (Allocation, OnlyPreparationAllocatesAndItStaysWithinEightMegabytes)
{
    Processor processor;
    const auto preparation = watch ([&] { processor.prepareToPlay (48000.0, 512); });

    // That is 6912000 bytes, so the total has to lie between this and 8000000.
    EXPECT_GT (preparation.bytes, 36u * 48000u * sizeof (float));
    EXPECT_LE (preparation.bytes, 8000000u);

    auto sound = noise (2, 2000);
    juce::MidiBuffer midi;
    set (processor, { { "LFO1Chaos", 1.0f }, { "LFO2ScaleDepth", 50.0f }, { "PreDelay", 20.0f } });

    const auto playing = watch (
        [&]
        {
            processor.processBlock (sound, midi);
            processor.reset();
            processor.processBlock (sound, midi);
        });

    EXPECT_EQ (playing.count, 0);
}

TEST (Allocation, WhicheverAllocationFailsTheInputPassesThrough)
{
    Processor processor;
    const auto prepare = [&] { processor.prepareToPlay (8000.0, 64); };
    const auto input = noise (2, 64);
    const auto total = watch (prepare).count;
    ASSERT_GT (total, 0);

    // The last round refuses a request that never comes. With a total of 10, rounds 1 to 10 must
    // pass the input through, and round 11 must change it, which shows that the processor
    // recovers.
    for (int refuse = 1; refuse <= total + 1; ++refuse)
    {
        watch (prepare, refuse);
        processor.reset();

        auto sound = input;
        juce::MidiBuffer midi;
        processor.processBlock (sound, midi);

        EXPECT_EQ (largestDifference (sound, input) == 0.0f, refuse <= total) << "allocation " << refuse;
    }
}
