#include "finder.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace gamutor::theory {

namespace {

bool bySortThenName(const LibraryEntry& a, const LibraryEntry& b)
{
    // A missing sort number ranks last; equal rows keep the library's order (stable sort).
    const bool aHas = a.sort.has_value();
    const bool bHas = b.sort.has_value();
    if (aHas != bHas)
        return aHas;
    if (aHas && *a.sort != *b.sort)
        return *a.sort < *b.sort;
    return a.name < b.name;
}

} // namespace

ScaleFinder::ScaleFinder(std::vector<LibraryEntry> entries)
    : m_entries(std::move(entries))
{
    std::vector<std::uint32_t> order(m_entries.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
        return bySortThenName(m_entries[a], m_entries[b]);
    });
    for (std::uint32_t e : order) {
        if (m_entries[e].chord)
            m_chords.push_back(e);
    }
    m_ranked = order;
    std::stable_sort(m_ranked.begin(), m_ranked.end(), [this](std::uint32_t a, std::uint32_t b) {
        return NoteCount(m_entries[a].mask) < NoteCount(m_entries[b].mask);
    });
    m_counts.reserve(m_ranked.size());
    m_masks.reserve(m_ranked.size());
    m_isChord.reserve(m_ranked.size());
    for (std::uint32_t e : m_ranked) {
        m_counts.push_back(static_cast<std::uint8_t>(NoteCount(m_entries[e].mask)));
        m_masks.push_back(m_entries[e].mask);
        m_isChord.push_back(m_entries[e].chord ? 1 : 0);
    }
}

std::vector<FinderMatch> ScaleFinder::Find(PitchMask chosen, bool chordsToo) const
{
    std::vector<FinderMatch> matches;
    chosen &= kAllPitches;
    if (chosen == 0)
        return matches;
    const int wanted = NoteCount(chosen);
    // The chosen notes as seen from each key: a row holds them in key k when its notes on
    // C hold them moved down by k.
    PitchMask fromKey[12];
    for (int k = 0; k < 12; ++k)
        fromKey[k] = Transpose(chosen, -k);
    const std::size_t first = static_cast<std::size_t>(
        std::lower_bound(m_counts.begin(), m_counts.end(), wanted) - m_counts.begin());
    // At most one line per key: reserving that much only maps memory, never touches it,
    // and saves the copies of a growing vector when one note matches half a million times.
    matches.reserve((m_ranked.size() - first) * 12);
    for (std::size_t i = first; i < m_ranked.size(); ++i) {
        if (m_isChord[i] && !chordsToo)
            continue;
        const PitchMask mask = m_masks[i];
        const auto extra = static_cast<std::uint8_t>(m_counts[i] - wanted);
        for (int k = 0; k < 12; ++k) {
            if ((mask & fromKey[k]) == fromKey[k])
                matches.push_back({ m_ranked[i], static_cast<std::uint8_t>(k), extra });
        }
    }
    return matches;
}

std::vector<FinderMatch> ScaleFinder::ScalesForChord(PitchMask notes, int root) const
{
    std::vector<FinderMatch> matches = Find(notes, false);
    const int key = ((root % 12) + 12) % 12;
    std::stable_partition(
        matches.begin(), matches.end(), [key](const FinderMatch& m) { return m.key == key; });
    return matches;
}

std::optional<std::uint32_t> ScaleFinder::ChordRow(PitchMask notesOnC, std::string_view name) const
{
    std::optional<std::uint32_t> first;
    for (std::uint32_t e : m_chords) {
        if (m_entries[e].mask != (notesOnC & kAllPitches))
            continue;
        if (m_entries[e].name == name)
            return e;
        if (!first)
            first = e;
    }
    return first;
}

std::string MatchLine(const std::string& name, const std::string& keyName, int extra)
{
    std::string line = name + " in " + keyName + " \u00B7 ";
    line += extra == 0 ? std::string("exact") : "+" + std::to_string(extra);
    return line;
}

std::vector<ChordOfScale> ScaleFinder::ChordsOf(const std::vector<int>& scalePitches) const
{
    std::vector<ChordOfScale> chords;
    PitchMask scale = 0;
    for (int p : scalePitches)
        scale |= PitchBit(p);
    int degree = 0;
    for (int p : scalePitches) {
        ++degree;
        const int root = ((p % 12) + 12) % 12;
        for (std::uint32_t e : m_chords) {
            const PitchMask mask = m_entries[e].mask;
            if (mask != 0 && (Transpose(mask, root) & ~scale) == 0)
                chords.push_back({ degree, root, e });
        }
    }
    return chords;
}

} // namespace gamutor::theory
