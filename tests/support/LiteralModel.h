/*
 * Turns a block of audio, in place, into a mix of the dry sound and the sound after sixteen
 * modulated allpass lines per channel. The thirteen settings first become per-sample control
 * curves, smoothed and then swept by two oscillators with random drift; both channels read these
 * same curves. Each channel then runs line after line, keeps the sound after every fourth line,
 * blends two neighbouring taps and delays either the dry or the wet side before mixing. State
 * carries over between blocks, so they must come in the order of the audio.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

/*  The sound of Ostra in its plainest form: one sample after another, with no thought of speed and no
    code shared with the product. The tests hold the engine against it and the benchmark times it.
*/
namespace literal
{

using Signal = std::vector<float>;
constexpr double pi = 3.14159265358979323846;

// The size caps the delay at about a second: a rate of 48000 gives 48002 slots and at most 48000
// samples of delay.
struct Ring
{
    explicit Ring (float rate) : sampleRate (rate), size ((int) rate + 2), samples ((size_t) size) {}

    // Folds an index by one lap at most, which covers the neighbours that the interpolators read
    // past either end.
    float& at (int i) { return samples[(size_t) (i >= size ? i - size : (i < 0 ? i + size : i))]; }

    float position (float seconds) const
    {
        const float d = seconds * sampleRate;
        // A negative delay counts as zero. With size 48002, write 10 and 48 samples of delay, 10 -
        // 48 = -38 wraps to 47964.
        const float pos = (float) write - (d < 0 ? 0 : std::min (d, (float) (size - 2)));
        return pos < 0 ? pos + (float) size : pos;
    }

    void advance() { write = write + 1 == size ? 0 : write + 1; }

    float sampleRate;
    int size, write = 0;
    Signal samples;
};

struct Line : Ring
{
    using Ring::Ring;

    float tick (float x, float seconds, float g)
    {
        // Feedback uses the delayed sample of the previous tick. Writing before reading lets a
        // zero delay return w itself.
        const float w = at (write) = x - g * last;
        const float pos = position (seconds);
        const int k = (int) pos;
        const float t = pos - (float) k, x0 = at (k - 1), x1 = at (k), x2 = at (k + 1), x3 = at (k + 2);
        // A cubic through four neighbours: t = 0 gives exactly x1, and t = 1 would give x2, so the
        // curve joins up between samples.
        last =
            (((0.5f * (x3 - x0) + 1.5f * (x1 - x2)) * t + (x0 - 2.5f * x1 + 2 * x2 - 0.5f * x3)) * t + 0.5f * (x2 - x0))
                * t
            + x1;
        advance();
        return w * g + last;
    }

    float last = 0;
};

/** Reads through allpass interpolators, so it clicks on delays just under a whole sample; the engine does not. */
struct PreDelay : Ring
{
    using Ring::Ring;

    float tick (float x, float seconds)
    {
        // Without this the heads would start at zero delay and reach the wanted one only as each
        // wraps.
        if (fresh)
            delay.fill (seconds);

        fresh = false;
        at (write) = x;
        float sum = 0;

        // The heads stay one phase unit apart and their weights add up to 1: phases 2.25, 1.25 and
        // 0.25 weigh 0.75, 0.25 and 0.
        for (size_t h = 0; h < 3; ++h)
        {
            const float pos = position (delay[h]);
            const int k = (int) pos;
            const float t = pos - (float) k, a = at (k), b = at (k - 1), p = phase[h];
            // Near t = 0 the factor nears 1 and the feedback would hardly decay, so b is taken
            // outright; near t = 1 only a is left.
            state[h] = t <= 0.000001f ? b : (t >= 0.999999f ? a : (1 - t) / (1 + t) * (b - state[h]) + a);
            sum += state[h] * (p >= 2 ? 3 - p : (p >= 1 ? p - 1 : 0));

            // A head takes a new delay only as its weight reaches 0, then stays silent for a third
            // of its cycle while its filter settles.
            if ((phase[h] += increment) >= 3)
                phase[h] -= 3, delay[h] = seconds;
        }

        advance();
        return sum;
    }

    bool fresh = true;
    float increment = 15 / sampleRate;
    std::array<float, 3> phase { 2, 1, 0 }, delay {}, state {};
};

struct Chaos
{
    static float draw() { return (float) (std::rand() % 32768) / 32767; }

    float tick (float frequency, float period)
    {
        value += slope;

        // The slope covers the share `amount` of the way to a new draw in one cycle. The phase
        // starts at 1, so the first tick draws at once.
        if ((phase += period * frequency) >= 1)
            phase -= 1, slope = (draw() - value) * frequency * amount * period;

        return value;
    }

    float amount, phase = 1, value = draw(), slope = 0;
};

struct Lfo
{
    explicit Lfo (float rate) : period (1 / rate)
    {
        for (size_t i = 0; i < table.size(); ++i)
            table[i] = std::sin (((float) i * 6.2831855f) * 0.00048828125f);
    }

    float tick (float frequency, float chaos)
    {
        const float a = rateChaos.tick (frequency, period), b = depthChaos.tick (frequency, period);
        // The factors map a whole cycle to about 2047 steps, which leaves room for entry k + 1.
        // Phase 0.5 gives about 1023.5, halfway between entries 1023 and 1024.
        const float index = (float) (phase * (2 * pi)) * 325.79016f;
        const auto k = (size_t) (int) index;
        const float sine = (table[k + 1] - table[k]) * (index - (float) (int) k) + table[k];

        // With chaos at 1 the speed wanders between 0.5 and 1.5 times the frequency.
        if ((phase += (frequency * chaos * (a - 0.5f) + frequency) * period) >= 1)
            phase -= 1;

        return (1 - chaos * 0.666f * b) * sine;
    }

    float period, phase = 0;
    Chaos rateChaos { 1.0f }, depthChaos { 0.5f };
    std::array<float, 2048> table;
};

class Model
{
public:
    /** The thirteen parameters in their order and their own units. */
    using Values = std::array<float, 13>;

    // The copies of one Lfo start with equal random values and part at their first draws.
    // `controls` must be declared before the members that copy controls[0] for their size.
    Model (float rate, int maxBlock)
        : coeff ((float) (1 - std::exp (-2 * pi / (0.25f * rate)))),
          lfos (2, Lfo (rate)),
          lines (32, Line (rate)),
          preDelays (4, PreDelay (rate)),
          controls (13, Signal ((size_t) maxBlock)),
          taps (4, controls[0]),
          wet (controls[0]),
          times (controls[0])
    {
    }

    void reset()
    {
        snap = true;

        for (auto& lfo : lfos)
            lfo.phase = 0;

        for (auto& line : lines)
            line.last = 0, std::fill (line.samples.begin(), line.samples.end(), 0.0f);

        // A new object sets `fresh` again, so the heads jump to the next delay.
        for (auto& preDelay : preDelays)
            preDelay = PreDelay (preDelay.sampleRate);
    }

    // Needs a length of at most maxBlock and no more than two outputs; a lone input is copied to
    // the second channel first.
    void process (Values values, float* const* channels, int inputs, int outputs, int length)
    {
        const auto n = (size_t) length;

        if (inputs < outputs)
            std::copy_n (channels[0], n, channels[1]);

        makeControls (values, n);

        for (size_t side = 0; side < (size_t) outputs; ++side)
            processChannel (side, channels[side], n);
    }

private:
    // clang-format off
    enum { dimension, scale, expansion, resonance, rate1, chaos1, depth1, rate2, chaos2, scaleDepth, expansionDepth, time, mix };
    // clang-format on

    void makeControls (Values values, size_t n)
    {
        constexpr Values units { 0.01f, 0.01f, 1.0f / 180, 0.0055f, 1, 1, 0.01f, 1, 1, 0.01f, 0.01f, 0.001f, 0.01f };
        auto& c = controls;

        // A time other than zero is at least one unit long: 0.3 becomes 1 and -0.3 becomes -1.
        if (values[time] != 0)
            values[time] = values[time] > 0 ? std::max (values[time], 1.0f) : std::min (values[time], -1.0f);

        for (size_t k = 0; k < 13; ++k)
        {
            const float target = values[k] * units[k];

            // `current` keeps the smoothed value without modulation, so the sweeps added below
            // never feed back into the glide.
            if (snap || current[k] == target)
                std::fill_n (c[k].begin(), n, current[k] = target);
            else
                for (size_t i = 0; i < n; ++i)
                    c[k][i] = current[k] = (target - current[k]) * coeff + current[k];
        }

        snap = false;

        for (size_t i = 0; i < n; ++i)
        {
            const float one = lfos[0].tick (c[rate1][i], c[chaos1][i]), two = lfos[1].tick (c[rate2][i], c[chaos2][i]);
            // This range keeps the tap index in processChannel valid: 2.5 with a full sweep of 2
            // is held at 4.
            c[dimension][i] = std::clamp (one * 2 * c[depth1][i] + c[dimension][i], 1.0f, 4.0f);
            c[scale][i] = std::max ((two * 0.5f + 0.5f) * 0.15f * c[scaleDepth][i] + c[scale][i], 0.0f);
            c[expansion][i] = std::clamp (two * 0.666f * c[expansionDepth][i] + c[expansion][i], -1.0f, 1.0f);
        }
    }

    void processChannel (size_t side, float* samples, size_t n)
    {
        constexpr int primes[] = { 53, 79, 107, 139, 173, 199, 239, 271, 311, 349, 383, 421, 457, 491, 541, 577 };
        const auto& c = controls;
        std::copy_n (samples, n, wet.begin());

        for (size_t k = 0; k < 16; ++k)
        {
            const float base = (float) (primes[k] * 1.0e-5), sign = (k + side) % 2 == 0 ? 1.0f : -1.0f;
            auto& line = lines[side * 16 + k];

            for (size_t i = 0; i < n; ++i)
                times[i] = (9 * c[scale][i] + 1) * base + sign * (0.005f * c[expansion][i]);

            for (size_t i = 0; i < n; ++i)
                wet[i] = line.tick (wet[i], times[i], c[resonance][i]);

            if (k % 4 == 3)
                std::copy_n (wet.begin(), n, taps[k / 4].begin());
        }

        for (size_t i = 0; i < n; ++i)
        {
            // 2.25 blends 0.75 of the tap after eight lines with 0.25 of the one after twelve. At
            // 4 the min keeps the second index in range, with weight 0.
            const int j = (int) c[dimension][i];
            const float f = c[dimension][i] - (float) j;
            const float tapped = (1 - f) * taps[(size_t) j - 1][i] + f * taps[(size_t) std::min (j, 3)][i];

            // The signs are opposite, so a positive time delays the wet sound and a negative one
            // the dry sound.
            samples[i] = (1 - c[mix][i]) * preDelays[side].tick (samples[i], -c[time][i])
                         + preDelays[2 + side].tick (tapped, c[time][i]) * c[mix][i];
        }
    }

    bool snap = false;
    float coeff;
    Values current {};
    std::vector<Lfo> lfos;
    std::vector<Line> lines;
    std::vector<PreDelay> preDelays;
    std::vector<Signal> controls, taps;
    Signal wet, times;
};

} // namespace literal
