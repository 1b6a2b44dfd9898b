#pragma once

namespace quillmoor
{

/** Turns a value that is set once per block into a signal without steps: a one-pole glide with a 4 Hz
    corner. It starts from 0; after reset() it jumps to its next target.
*/
struct ParameterSmoother
{
    void prepare (float sampleRate) noexcept;
    void reset() noexcept;
    void process (float target, float* output, int n) noexcept;

    float coeff = 0.0f;
    float current = 0.0f;

    /** -1 unless the next block is to jump. */
    int pendingSnap = -1;
};

} // namespace quillmoor
