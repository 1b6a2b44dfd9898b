#include "dsp/SineTable.h"

#include "dsp/MathConstants.h"

#include <cmath>

namespace quillmoor
{

SineTable::SineTable() noexcept
{
    for (int i = 0; i < size; ++i)
        sinTable[i] = std::sin (((float) i * (float) twoPi) * (1.0f / (float) size));
}

} // namespace quillmoor
