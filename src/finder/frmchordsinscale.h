#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "theory/spelling.h"

class QComboBox;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;

namespace gamutor {

class Host;
class LibraryIndex;
class ScaleLineModel;
class ScaleRows;

// Tools ▸ "Chords In This Scale": the harmony of the scale the main window showed when the
// window was opened (its triads, its sevenths, or every chord of the library on its
// letters); and Tools ▸ "Scales For This Chord": the scales holding a chord, those on its
// root first. Not modal. The window keeps to the row and key it was opened for while the
// main window previews its lines, until it is opened again.
class frmChordsInScale : public QWidget {
    Q_OBJECT
public:
    enum class Kind { ChordsOfScale, ScalesForChord };
    // The chooser's choices, in its order.
    enum class Show { Triads, Sevenths, AllChords };

    frmChordsInScale(ScaleRows& rows, Kind kind);
    ~frmChordsInScale() override;

    // Takes the main window's row and key as the window's own and lists for them.
    void openOnMainWindow();

private:
    void fill();
    void fillChordsOfScale(std::uint32_t entry);
    void fillScalesForChord(std::uint32_t entry);
    void libraryOrSpellingMayHaveChanged();
    // The bookmark of the window's row among rows read again; -1 when it is gone.
    int sameRowIn(const LibraryIndex& rows) const;
    // The bookmark in rows of the host's row at hostRow; -1 when rows lack it.
    int bookmarkIn(const LibraryIndex& rows, int hostRow) const;
    void showLine(const QModelIndex& index);
    void backToRow();

    ScaleRows& m_rows;
    Host& m_host;
    // Cleared once the host's window begins to go: nothing is asked of it after that.
    QPointer<QWidget> m_hostWindow;
    Kind m_kind;
    QLabel* m_for = nullptr;
    QLabel* m_showLabel = nullptr;
    QComboBox* m_show = nullptr;
    QListView* m_list = nullptr;
    QPushButton* m_back = nullptr;
    ScaleLineModel* m_model = nullptr;

    // The row and key the window was opened for, and the rows and spelling it lists with.
    std::shared_ptr<const LibraryIndex> m_index;
    int m_bookmark = -1; // among m_index's rows
    int m_openedOn = -1; // the host's row, found once the first rows come
    int m_key = 0;
    theory::Spelling m_spelling = theory::Spelling::Sharps;
    // The choice for seven-note scales, kept while a scale of another size shows "All Chords".
    Show m_chosen = Show::Triads;
};

} // namespace gamutor
