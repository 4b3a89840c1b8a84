#include "scalelinemodel.h"

namespace gamutor {

void ScaleLineModel::setMatches(std::shared_ptr<const LibraryIndex> index,
    const std::vector<theory::FinderMatch>& matches, theory::Spelling spelling)
{
    beginResetModel();
    m_index = std::move(index);
    m_spelling = spelling;
    m_lines.clear();
    m_lines.reserve(matches.size());
    for (const theory::FinderMatch& m : matches)
        m_lines.push_back({ m.entry, m.key, m.extra, 0 });
    endResetModel();
}

void ScaleLineModel::setChords(std::shared_ptr<const LibraryIndex> index,
    const std::vector<theory::ChordOfScale>& chords, const std::array<std::string, 12>& rootNames)
{
    beginResetModel();
    m_index = std::move(index);
    m_rootNames = rootNames;
    m_lines.clear();
    m_lines.reserve(chords.size());
    for (const theory::ChordOfScale& c : chords) {
        m_lines.push_back(
            { c.entry, static_cast<std::uint8_t>(c.root), 0, static_cast<std::uint8_t>(c.degree) });
    }
    endResetModel();
}

void ScaleLineModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_index.reset();
    endResetModel();
}

QString ScaleLineModel::text(int row) const
{
    if (!m_index || row < 0 || row >= static_cast<int>(m_lines.size()))
        return QString();
    const Line& l = m_lines[static_cast<std::size_t>(row)];
    const std::string& name = m_index->entry(l.entry).name;
    if (l.degree == 0) {
        return QString::fromStdString(
            theory::MatchLine(name, m_index->keyName(l.entry, l.key, m_spelling), l.extra));
    }
    return QStringLiteral("%1 %2 %3")
        .arg(l.degree)
        .arg(QString::fromStdString(m_rootNames[l.key]), QString::fromStdString(name));
}

int ScaleLineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ScaleLineModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return QVariant();
    return text(index.row());
}

} // namespace gamutor
