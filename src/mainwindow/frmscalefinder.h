#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "theory/pitchmask.h"
#include "theory/spelling.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QStackedWidget;
class QToolButton;

namespace gamutor {

class frmGamutor;
class LibraryIndex;
class ScaleLineModel;

// The scale finder: notes in, every library row and key holding them out. Not modal; a
// click on a fretboard position of the main window toggles its note while it is open.
class frmScaleFinder : public QWidget {
    Q_OBJECT
public:
    explicit frmScaleFinder(frmGamutor* main);
    ~frmScaleFinder() override;

    theory::PitchMask chosen() const { return m_chosen; }
    // Adds the note when it is not chosen, removes it when it is.
    void toggleNote(int pitch);
    // Searches again when the library's rows or the spelling changed since the last search.
    void followMainWindow();

private:
    void notesTyped();
    void setChosen(theory::PitchMask mask, bool rewriteText);
    void search();
    void activated(const QModelIndex& index);

    QPointer<frmGamutor> m_main;
    QLineEdit* m_notes = nullptr;
    QLabel* m_message = nullptr;
    std::array<QToolButton*, 12> m_toggles {};
    QCheckBox* m_chordsToo = nullptr;
    QStackedWidget* m_results = nullptr;
    QListView* m_list = nullptr;
    QLabel* m_none = nullptr;
    ScaleLineModel* m_model = nullptr;

    theory::PitchMask m_chosen = 0;
    std::shared_ptr<const LibraryIndex> m_index;
    theory::Spelling m_spelling = theory::Spelling::Sharps;
};

} // namespace gamutor
