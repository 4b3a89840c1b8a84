#include "frmchordsinscale.h"

#include <QListView>
#include <QVBoxLayout>

#include "frmgamutor.h"
#include "libraryindex.h"
#include "scalelinemodel.h"

namespace gamutor {

frmChordsInScale::frmChordsInScale(frmGamutor* main)
    : QWidget(main, Qt::Window)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmChordsInScale"));
    setWindowTitle(QStringLiteral("Chords In This Scale"));
    m_model = new ScaleLineModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("lstChords"));
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(m_model);
    connect(m_list, &QListView::activated, this, &frmChordsInScale::activated);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    resize(360, 420);
    connect(main, &frmGamutor::formUpdated, this, [this] {
        if (isVisible())
            followMainWindow();
    });
}

frmChordsInScale::~frmChordsInScale() = default;

void frmChordsInScale::followMainWindow()
{
    if (!m_main)
        return;
    const std::shared_ptr<const LibraryIndex> index = m_main->ScaleIndex();
    const int entry = index->entryOf(m_main->CurrentBookmark());
    const int key = m_main->KeyNumber();
    const theory::Spelling spelling = m_main->spelling();
    const bool chord = entry >= 0 && index->entry(std::uint32_t(entry)).chord;
    setWindowTitle(
        chord ? QStringLiteral("Scales For This Chord") : QStringLiteral("Chords In This Scale"));
    if (entry < 0) {
        m_model->clear();
        return;
    }
    const auto e = std::uint32_t(entry);
    if (chord) {
        const theory::PitchMask notes = theory::Transpose(index->entry(e).mask, key);
        m_model->setMatches(index, index->finder().ScalesHolding(notes), spelling);
    } else {
        const std::string& pattern = index->pattern(e);
        m_model->setChords(index, index->finder().ChordsOf(theory::ScalePitchClasses(pattern, key)),
            theory::NamesByPitchClass(key, pattern, spelling));
    }
}

void frmChordsInScale::activated(const QModelIndex& index)
{
    const LibraryIndex* rows = m_model->rows();
    if (!m_main || !index.isValid() || !rows)
        return;
    const ScaleLineModel::Line line = m_model->line(index.row());
    m_main->ShowRowInKey(rows->bookmark(line.entry), line.key);
}

} // namespace gamutor
