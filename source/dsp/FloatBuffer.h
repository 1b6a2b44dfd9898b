#pragma once

#include <cstdlib>
#include <memory>

namespace quillmoor
{

/** A block of floats that is released with its owner and cannot be copied. It converts to a plain
    pointer, which is null while nothing is allocated.
*/
class FloatBuffer
{
public:
    /** Replaces the block with `count` uninitialised floats. Returns false, holding nothing, if that
        count is not positive or there is no memory for it.
    */
    bool allocate (int count) noexcept
    {
        release();

        if (count > 0)
            block.reset (static_cast<float*> (std::malloc (sizeof (float) * (size_t) count)));

        return block != nullptr;
    }

    void release() noexcept { block.reset(); }

    float* data() const noexcept { return block.get(); }
    operator float*() const noexcept { return data(); }

private:
    struct Free
    {
        void operator() (float* floats) const noexcept { std::free (floats); }
    };

    std::unique_ptr<float, Free> block;
};

} // namespace quillmoor
