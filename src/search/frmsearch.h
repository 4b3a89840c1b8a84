#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gamutor {

class DataControl;
class Recordset;

// The modal search window: finds the next scale whose name matches a wildcard pattern
// and moves the main window's cursor to it.
class frmSearch : public QDialog {
    Q_OBJECT
public:
    // data: the cursor the search moves (the main window's Data1).
    explicit frmSearch(DataControl* data, QWidget* parent = nullptr);
    ~frmSearch() override;

    // Loads the single instance over owner (the main window) and its cursor data, or
    // returns the one already loaded.
    static frmSearch* Load(DataControl* data, QWidget* owner);
    // The loaded instance, or nullptr.
    static frmSearch* instance();
    // Unloads the window when it is loaded; the main window calls this when it closes.
    static void UnloadSearch();

    // True once the user has dismissed the window (Cancel, close box, Esc, Alt+F4).
    bool Cancelled = false;

    void cmdSearch_Click();
    void cmdCancel_Click();

    QLabel* lblSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QLabel* lblHelp = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblMessage = nullptr;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct NameIndex;
    const NameIndex& names(const Recordset& rows);

    DataControl* m_data;
    // The upper-cased names by bookmark, kept while the window is loaded so that repeated
    // steps over a large library do not convert every name again.
    std::unique_ptr<NameIndex> m_names;
};

} // namespace gamutor
