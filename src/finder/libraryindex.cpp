#include "libraryindex.h"

#include "theory/notes.h"

namespace gamutor {

std::shared_ptr<const LibraryIndex> LibraryIndex::build(const Recordset& rows)
{
    auto index = std::make_shared<LibraryIndex>();
    index->m_stamp = rows.rowsStamp();
    const int nameColumn = rows.fieldIndex(QStringLiteral("ScaleName"));
    const int patternColumn = rows.fieldIndex(QStringLiteral("ScaleIntervals"));
    const int chordColumn = rows.fieldIndex(QStringLiteral("Chord"));
    const int sortColumn = rows.fieldIndex(QStringLiteral("Sort"));
    std::vector<theory::LibraryEntry> entries;
    if (rows.isOpen() && nameColumn >= 0 && patternColumn >= 0) {
        const std::shared_ptr<Recordset> walk = rows.clone();
        for (walk->moveFirst(); !walk->eof(); walk->moveNext()) {
            const QVariant& patternValue = walk->valueRef(patternColumn);
            if (patternValue.isNull())
                continue;
            // The main window's look-up trims the pattern; so does the index.
            std::string pattern = patternValue.toString().trimmed().toStdString();
            const std::optional<theory::PitchMask> mask = theory::MaskOfPattern(pattern);
            if (!mask)
                continue;
            theory::LibraryEntry entry;
            entry.name = walk->valueRef(nameColumn).toString().toStdString();
            entry.mask = *mask;
            entry.chord = chordColumn >= 0 && walk->valueRef(chordColumn).toBool();
            if (sortColumn >= 0) {
                bool ok = false;
                const double sort = walk->valueRef(sortColumn).toDouble(&ok);
                if (ok && !walk->valueRef(sortColumn).isNull())
                    entry.sort = sort;
            }
            const Recordset::Bookmark b = walk->bookmark();
            if (b >= static_cast<int>(index->m_entryOf.size()))
                index->m_entryOf.resize(static_cast<std::size_t>(b) + 1, -1);
            index->m_entryOf[static_cast<std::size_t>(b)] = static_cast<int>(entries.size());
            entries.push_back(std::move(entry));
            index->m_patterns.push_back(std::move(pattern));
            index->m_bookmarks.push_back(b);
        }
    }
    index->m_finder = theory::ScaleFinder(std::move(entries));
    return index;
}

int LibraryIndex::entryOf(Recordset::Bookmark b) const
{
    if (b < 0 || b >= static_cast<int>(m_entryOf.size()))
        return -1;
    return m_entryOf[static_cast<std::size_t>(b)];
}

std::string LibraryIndex::keyName(std::uint32_t e, int key, theory::Spelling spelling) const
{
    if (spelling == theory::Spelling::ByKey) {
        const std::vector<theory::SpelledNote> notes = theory::SpellScale(key, m_patterns[e],
            spelling, entry(e).chord ? theory::RowKind::Chord : theory::RowKind::Scale);
        if (!notes.empty())
            return notes.front().name();
    }
    return std::string(theory::kNoteNames[static_cast<std::size_t>(((key % 12) + 12) % 12)]);
}

} // namespace gamutor
