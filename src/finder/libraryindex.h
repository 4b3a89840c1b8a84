#pragma once

// The library's rows as pitch-class masks, for the scale finder and the chords window.

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/recordset.h"
#include "theory/finder.h"
#include "theory/spelling.h"

namespace gamutor {

// One snapshot of the library's rows as a record source lists them, made once per change of
// the main window's rows (their rows stamp). Rows whose pattern builds no scale are left out.
// An index may be read over a connection of its own, later than the main window's cursor
// read its rows: its bookmarks are then the positions of its own read, and rowIn()/entryAt()
// find an entry's row in the cursor again by the row's ScaleID (by name and pattern where the
// source has no ScaleID).
class LibraryIndex {
public:
    // The rows of `rows` in its order; the cursor itself does not move. A set `stop` ends
    // the walk early (the index is then incomplete and only fit to be dropped).
    static std::shared_ptr<LibraryIndex> build(
        const Recordset& rows, const std::atomic<bool>* stop = nullptr);
    // The same over a connection of its own, on any thread: the rows of recordSource as the
    // library holds them now. An index of no rows when the library cannot be read.
    static std::shared_ptr<LibraryIndex> read(const QString& connectionText,
        const QString& recordSource, const std::atomic<bool>* stop = nullptr);

    // The main window's rows stamp this index was made for.
    Recordset::RowsStamp stamp() const { return m_stamp; }
    void setStamp(Recordset::RowsStamp stamp) { m_stamp = stamp; }
    // False for the empty stand-in shown until the first index arrives.
    bool ready() const { return m_ready; }
    void setReady(bool ready) { m_ready = ready; }
    const theory::ScaleFinder& finder() const { return m_finder; }
    const theory::LibraryEntry& entry(std::uint32_t e) const { return m_finder.entries()[e]; }
    const std::string& pattern(std::uint32_t e) const { return m_patterns[e]; }
    Recordset::Bookmark bookmark(std::uint32_t e) const { return m_bookmarks[e]; }
    // The entry of a bookmark; -1 for a row not in the index.
    int entryOf(Recordset::Bookmark b) const;
    std::size_t size() const { return m_patterns.size(); }

    // The row of entry e in `rows` (which may hold an older or newer read of the library);
    // -1 when rows lack it.
    Recordset::Bookmark rowIn(const Recordset& rows, std::uint32_t e) const;
    // The entry of the row at bookmark b of `rows`; -1 when the index lacks that row.
    int entryAt(const Recordset& rows, Recordset::Bookmark b) const;

    // The key's name for a row in that key: the program's name, or with ByKey the first
    // note of the row's own spelling.
    std::string keyName(std::uint32_t e, int key, theory::Spelling spelling) const;

private:
    bool sameRow(std::uint32_t e, const Recordset& at, int idColumn, int nameColumn,
        int patternColumn) const;

    Recordset::RowsStamp m_stamp;
    bool m_ready = true;
    std::vector<qint64> m_ids; // -1 where the source has no ScaleID
    std::unordered_map<qint64, std::uint32_t> m_entryOfId;
    theory::ScaleFinder m_finder;
    std::vector<std::string> m_patterns;
    std::vector<Recordset::Bookmark> m_bookmarks;
    std::vector<int> m_entryOf; // by bookmark
};

} // namespace gamutor
