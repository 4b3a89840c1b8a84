#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pitchmask.h"

namespace gamutor::theory {

// One row of the library as the finder sees it: its notes built on C.
struct LibraryEntry {
    std::string name;
    PitchMask mask = 0;
    bool chord = false;
    std::optional<double> sort; // rows without a sort number rank after those with one
};

// A row in a key: "<name> in <key>", with `extra` notes beyond those asked for.
struct FinderMatch {
    std::uint32_t entry = 0; // index into the finder's entries
    std::uint8_t key = 0; // pitch number of the key
    std::uint8_t extra = 0;
};

// A result line: "<name> in <key> · exact", or " · +N" for N notes beyond those asked for.
std::string MatchLine(const std::string& name, const std::string& keyName, int extra);

// A chord of a scale: the chord row built on a degree of the scale.
struct ChordOfScale {
    int degree = 1; // 1 for the scale's first note, counted in the scale's own order
    int root = 0; // pitch number of the chord's root
    std::uint32_t entry = 0;
};

// The library's rows, ordered once so that a search is one pass over them: a row's extra
// notes depend on its note count alone, so rows sorted by note count, then the library's
// Sort, then name come out ranked.
class ScaleFinder {
public:
    ScaleFinder() = default;
    explicit ScaleFinder(std::vector<LibraryEntry> entries);

    const std::vector<LibraryEntry>& entries() const { return m_entries; }

    // Every row and key whose notes hold all of `chosen`: exact matches first, then fewest
    // extra notes, then Sort, then name, then key from C up. Nothing for no notes.
    std::vector<FinderMatch> Find(PitchMask chosen, bool chordsToo) const;

    // The chord rows built on each note of the scale (pitch classes in the scale's own
    // order) whose notes all lie in the scale: by degree, then Sort and name.
    std::vector<ChordOfScale> ChordsOf(const std::vector<int>& scalePitches) const;

    // The scale rows (not chords) holding the notes, ranked as Find ranks them.
    std::vector<FinderMatch> ScalesHolding(PitchMask notes) const { return Find(notes, false); }

    // The scale rows holding a chord's notes: those in the chord's root (a pitch number)
    // first, so that C7 finds Mixolydian in C before Major in F; each part ranked as Find.
    std::vector<FinderMatch> ScalesForChord(PitchMask notes, int root) const;

    // The chord row of these notes built on C: the one called `name` where there is one,
    // else the first by Sort, then name; nullopt when no chord row has these notes.
    std::optional<std::uint32_t> ChordRow(PitchMask notesOnC, std::string_view name) const;

private:
    std::vector<LibraryEntry> m_entries;
    std::vector<std::uint32_t> m_ranked; // every entry by note count, Sort, name
    std::vector<std::uint32_t> m_chords; // chord entries by Sort, name
    // The ranked entries' note counts, masks and chord flags side by side: a search reads
    // only these, in order.
    std::vector<std::uint8_t> m_counts;
    std::vector<PitchMask> m_masks;
    std::vector<std::uint8_t> m_isChord;
};

} // namespace gamutor::theory
