#include "pluckedstring.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace gamutor::samplegen {

namespace {

constexpr double kPi = std::numbers::pi;

// Deterministic noise, so that the build always writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed)
        : m_state(seed * 2654435761u + 12345u)
    {
    }
    double next() // uniform in [-1, 1)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 23) - 1.0;
    }

private:
    std::uint32_t m_state;
};

// Phase delay in samples at w (radians per sample) of the one-pole loss filter.
double lossPhaseDelay(double a, double w)
{
    return std::atan2(a * std::sin(w), 1.0 - a * std::cos(w)) / w;
}

// Phase delay of the first-order all-pass (C + z^-1) / (1 + C z^-1).
double allpassPhaseDelay(double c, double w)
{
    const std::complex<double> z1 = std::polar(1.0, -w);
    return -std::arg((c + z1) / (1.0 + c * z1)) / w;
}

double lossMagnitude(double a, double w)
{
    return (1.0 - a) / std::sqrt(1.0 - 2.0 * a * std::cos(w) + a * a);
}

// The string: a delay line closed through a loss filter g(1-a)/(1-a z^-1) and a tuning
// all-pass, so that the loop lasts exactly one period at the fundamental.
class StringLoop {
public:
    // t60 is the time the fundamental takes to fall by 60 dB; t60High the same at `high` Hz.
    StringLoop(double frequency, double t60, double t60High, double high)
    {
        const double w0 = 2.0 * kPi * frequency / kSampleRate;
        const double wh = 2.0 * kPi * std::min(high, 0.45 * kSampleRate) / kSampleRate;
        // Loss per loop pass: 10^(-3 / (f0 * T60)) at each frequency.
        const double want = std::pow(10.0, -3.0 / (frequency * t60High) + 3.0 / (frequency * t60));
        double lo = 0.0, hi = 0.95;
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (lo + hi);
            (lossMagnitude(mid, wh) / lossMagnitude(mid, w0) > want ? lo : hi) = mid;
        }
        m_a = 0.5 * (lo + hi);
        m_g = std::pow(10.0, -3.0 / (frequency * t60)) / lossMagnitude(m_a, w0);

        const double period = kSampleRate / frequency - lossPhaseDelay(m_a, w0);
        m_length = std::max(2, int(std::floor(period - 0.5)));
        const double fraction = period - m_length;
        lo = -0.99, hi = 0.99;
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (lo + hi);
            (allpassPhaseDelay(mid, w0) > fraction ? lo : hi) = mid;
        }
        m_c = 0.5 * (lo + hi);
        m_line.assign(std::size_t(m_length), 0.0);
    }

    int length() const { return m_length; }
    void pluck(const std::vector<double>& shape, double level)
    {
        for (int i = 0; i < m_length; ++i)
            m_line[std::size_t(i)] = level * shape[std::size_t(i) % shape.size()];
    }

    double next()
    {
        const double out = m_line[std::size_t(m_pos)];
        m_lp = m_g * (1.0 - m_a) * out + m_a * m_lp;
        const double ap = m_c * m_lp + m_apIn - m_c * m_apOut;
        m_apIn = m_lp;
        m_apOut = ap;
        m_line[std::size_t(m_pos)] = ap;
        m_pos = (m_pos + 1) % m_length;
        return out;
    }

private:
    std::vector<double> m_line;
    int m_length = 2;
    int m_pos = 0;
    double m_a = 0.0, m_g = 1.0, m_c = 0.0;
    double m_lp = 0.0, m_apIn = 0.0, m_apOut = 0.0;
};

// A biquad in direct form I with the usual cookbook designs.
class Biquad {
public:
    static Biquad bandPass(double f, double q) // 0 dB at the peak
    {
        const double w = 2.0 * kPi * f / kSampleRate, alpha = std::sin(w) / (2.0 * q);
        return Biquad(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * std::cos(w), 1.0 - alpha);
    }
    static Biquad highPass(double f, double q)
    {
        const double w = 2.0 * kPi * f / kSampleRate, alpha = std::sin(w) / (2.0 * q),
                     c = std::cos(w);
        return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Biquad lowPass(double f, double q)
    {
        const double w = 2.0 * kPi * f / kSampleRate, alpha = std::sin(w) / (2.0 * q),
                     c = std::cos(w);
        return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    double process(double x)
    {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : m_b0(b0 / a0)
        , m_b1(b1 / a0)
        , m_b2(b2 / a0)
        , m_a1(a1 / a0)
        , m_a2(a2 / a0)
    {
    }
    double m_b0, m_b1, m_b2, m_a1, m_a2;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// The air and top-plate resonances of a small-bodied acoustic guitar, with their weights.
struct Resonance {
    double frequency, q, gain;
};
constexpr Resonance kBody[] = { { 102.0, 9.0, 0.55 }, { 205.0, 11.0, 0.45 }, { 395.0, 7.0, 0.25 },
    { 820.0, 5.0, 0.12 }, { 2600.0, 3.0, 0.08 } };

} // namespace

double MidiFrequency(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::vector<double> PluckedNote(double frequency, double seconds, std::uint32_t seed)
{
    const auto total = std::size_t(seconds * kSampleRate);
    // Low strings ring longer than high ones; the upper partials die away much sooner.
    const double t60 = 4.0 * std::pow(frequency / 82.4, -0.25);
    const double high = std::max(3000.0, 4.0 * frequency);
    StringLoop horizontal(frequency, t60, 0.6, high);
    StringLoop vertical(frequency * 1.0004, t60 * 1.4, 0.8, high);

    // The pluck, built from its partials: a pick's bright 1/k^0.85 slope, shaped by the
    // notches of plucking about a seventh of the string away from the bridge (not full
    // notches: a pick is not a point), with random phases so that no partial is lost.
    Noise noise(seed);
    const int n = horizontal.length();
    std::vector<double> shape(static_cast<std::size_t>(n), 0.0);
    const int partials = std::max(1, std::min(n / 2, int(10000.0 / frequency)));
    for (int k = 1; k <= partials; ++k) {
        const double amplitude
            = std::pow(double(k), -0.85) * (0.15 + std::abs(std::sin(kPi * k * 0.14)));
        const double phase = kPi * (noise.next() + 1.0);
        for (int i = 0; i < n; ++i)
            shape[std::size_t(i)] += amplitude * std::sin(2.0 * kPi * k * i / n + phase);
    }
    horizontal.pluck(shape, 1.0);
    vertical.pluck(shape, 0.35);

    std::vector<Biquad> body;
    for (const auto& r : kBody)
        body.push_back(Biquad::bandPass(r.frequency, r.q));
    Biquad rumble = Biquad::highPass(55.0, 0.707);
    Biquad air = Biquad::lowPass(7500.0, 0.707);

    std::vector<double> out(total);
    const auto fadeIn = std::size_t(0.003 * kSampleRate);
    const auto fadeOut = std::size_t(0.2 * kSampleRate);
    for (std::size_t i = 0; i < total; ++i) {
        const double s = horizontal.next() + vertical.next();
        double y = s;
        for (std::size_t k = 0; k < body.size(); ++k)
            y += kBody[k].gain * body[k].process(s);
        y = air.process(rumble.process(y));
        if (i < fadeIn)
            y *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(fadeIn));
        if (i + fadeOut >= total) {
            const double t = double(total - i) / double(fadeOut);
            y *= 0.5 - 0.5 * std::cos(kPi * t);
        }
        out[i] = y;
    }
    return out;
}

std::vector<std::int16_t> ToPcm16(const std::vector<double>& note)
{
    // The same loudness over the first 0.4 s for every note, with headroom for the peak.
    const std::size_t window = std::min<std::size_t>(note.size(), std::size_t(0.4 * kSampleRate));
    double energy = 0.0, peak = 0.0;
    for (std::size_t i = 0; i < window; ++i)
        energy += note[i] * note[i];
    for (double v : note)
        peak = std::max(peak, std::abs(v));
    const double rms = window ? std::sqrt(energy / double(window)) : 0.0;
    double gain = rms > 0.0 ? 0.13 / rms : 1.0;
    if (peak * gain > 0.89)
        gain = 0.89 / peak;
    std::vector<std::int16_t> out(note.size());
    for (std::size_t i = 0; i < note.size(); ++i)
        out[i] = std::int16_t(std::lround(std::clamp(note[i] * gain, -1.0, 1.0) * 32767.0));
    return out;
}

} // namespace gamutor::samplegen
