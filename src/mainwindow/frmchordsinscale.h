#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QListView;
class QModelIndex;

namespace gamutor {

class frmGamutor;
class LibraryIndex;
class ScaleLineModel;

// The chords of the main window's scale in its key, or, when the main window shows a chord,
// the scales holding it. Not modal; follows every redraw of the main window.
class frmChordsInScale : public QWidget {
    Q_OBJECT
public:
    explicit frmChordsInScale(frmGamutor* main);
    ~frmChordsInScale() override;

    void followMainWindow();

private:
    void activated(const QModelIndex& index);

    QPointer<frmGamutor> m_main;
    QListView* m_list = nullptr;
    ScaleLineModel* m_model = nullptr;
};

} // namespace gamutor
