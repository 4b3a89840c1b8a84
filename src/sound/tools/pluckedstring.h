#pragma once

#include <cstdint>
#include <vector>

namespace gamutor::samplegen {

inline constexpr int kSampleRate = 44100;

// Frequency of a MIDI note in equal temperament, A4 (69) = 440 Hz.
double MidiFrequency(int midiNote);

// One plucked guitar note: a string loop (Karplus-Strong, tuned with an all-pass, with a
// loss filter that lets the high partials die first), plucked near the bridge, two
// polarisations a hair apart, through a small guitar-body filter. Mono, full scale 1.0,
// `seconds` long with the last part faded out.
std::vector<double> PluckedNote(double frequency, double seconds, std::uint32_t seed);

// To 16-bit PCM with a common loudness across the range.
std::vector<std::int16_t> ToPcm16(const std::vector<double>& note);

} // namespace gamutor::samplegen
