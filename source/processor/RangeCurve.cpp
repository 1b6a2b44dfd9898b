/*
 * Turns a RangeCurve into the two functions that map a value to a proportion and back. Both rest
 * on bend(), one with the curve's power and the other with its reciprocal, so that each undoes the
 * other.
 */
#include "processor/RangeCurve.h"

#include <algorithm>
#include <cmath>

namespace quillmoor
{
namespace
{
struct Shape
{
    float power;
    bool bipolar;
};

// In the order of RangeCurve.
constexpr Shape shapes[] = { { 1.0f, false }, { 2.0f, false }, { 2.0f, true }, { 3.0f, false }, { 3.0f, true } };

/** Bends a proportion by a power, measured from 0 or, if bipolar, outwards from one half. */
float bend (float proportion, float power, bool bipolar) noexcept
{
    if (power == 1.0f)
        return std::clamp (proportion, 0.0f, 1.0f);

    if (! bipolar)
        return std::clamp (std::pow (proportion, power), 0.0f, 1.0f);

    // With a power of 2, 0.75 lies 0.5 from the centre, which bends to 0.25 and gives 0.625;
    // likewise 0.25 gives 0.375.
    const auto centred = 2.0f * proportion - 1.0f;
    const auto distance = std::clamp (std::pow (std::abs (centred), power), 0.0f, 1.0f);
    return 0.5f + (centred < 0.0f ? -0.5f : 0.5f) * distance;
}
} // namespace

CurveFunction makeTo0to1Function (RangeCurve curve)
{
    // Needs start below end, since the length of the range is the divisor.
    return [shape = shapes[(int) curve]] (float start, float end, float value)
    { return bend ((std::clamp (value, start, end) - start) / (end - start), 1.0f / shape.power, shape.bipolar); };
}

CurveFunction makeFrom0to1Function (RangeCurve curve)
{
    return [shape = shapes[(int) curve]] (float start, float end, float normalised)
    { return start + (end - start) * bend (normalised, shape.power, shape.bipolar); };
}

} // namespace quillmoor
