#pragma once

// The library's rows as pitch-class masks, for the scale finder and the chords window.

#include <memory>
#include <string>
#include <vector>

#include "platform/recordset.h"
#include "theory/finder.h"
#include "theory/spelling.h"

namespace gamutor {

// One snapshot of the rows a cursor shows, made once per change of its rows (its rows
// stamp). Rows whose pattern builds no scale are left out.
class LibraryIndex {
public:
    // The rows of `rows` in its order; the cursor itself does not move.
    static std::shared_ptr<const LibraryIndex> build(const Recordset& rows);

    Recordset::RowsStamp stamp() const { return m_stamp; }
    const theory::ScaleFinder& finder() const { return m_finder; }
    const theory::LibraryEntry& entry(std::uint32_t e) const { return m_finder.entries()[e]; }
    const std::string& pattern(std::uint32_t e) const { return m_patterns[e]; }
    Recordset::Bookmark bookmark(std::uint32_t e) const { return m_bookmarks[e]; }
    // The entry of a bookmark; -1 for a row not in the index.
    int entryOf(Recordset::Bookmark b) const;
    std::size_t size() const { return m_patterns.size(); }

    // The key's name for a row in that key: the program's name, or with ByKey the first
    // note of the row's own spelling.
    std::string keyName(std::uint32_t e, int key, theory::Spelling spelling) const;

private:
    Recordset::RowsStamp m_stamp;
    theory::ScaleFinder m_finder;
    std::vector<std::string> m_patterns;
    std::vector<Recordset::Bookmark> m_bookmarks;
    std::vector<int> m_entryOf; // by bookmark
};

} // namespace gamutor
