#include "dsp/ParameterSmoother.h"

#include "dsp/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace quillmoor
{

void ParameterSmoother::prepare (float sampleRate) noexcept
{
    coeff = (float) (1.0 - std::exp (-twoPi / (double) (0.25f * sampleRate)));
}

void ParameterSmoother::reset() noexcept
{
    pendingSnap = 0;
}

void ParameterSmoother::process (float target, float* output, int n) noexcept
{
    if (pendingSnap != -1)
    {
        current = target;
        pendingSnap = -1;
    }

    const auto glide = [target, rate = coeff] (float from) { return (target - from) * rate + from; };
    auto value = current;

    // In single precision a glide comes to rest just short of its target, so rest is what to test for.
    if (glide (value) == value)
    {
        std::fill_n (output, n, value);
        return;
    }

    for (int i = 0; i < n; ++i)
        output[i] = value = glide (value);

    current = value;
}

} // namespace quillmoor
