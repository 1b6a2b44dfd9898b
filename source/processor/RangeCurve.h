#pragma once

#include <functional>

namespace quillmoor
{

/** How a parameter's range is laid over the 0 to 1 of a host's automation. The powers give finer steps
    near the start of the range, their bipolar forms near its centre.
*/
enum class RangeCurve
{
    linear,
    squared,
    bipolarSquared,
    cubed,
    bipolarCubed
};

using CurveFunction = std::function<float (float start, float end, float valueToRemap)>;

CurveFunction makeTo0to1Function (RangeCurve curve);
CurveFunction makeFrom0to1Function (RangeCurve curve);

} // namespace quillmoor
