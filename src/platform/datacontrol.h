#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "recordset.h"

class QLabel;
class QLineEdit;
class QCheckBox;
class QToolButton;

namespace gamutor {

// The navigation bar over a cursor (Data1 on the main window, datPrimaryRS in the
// editor): first, previous, next and last buttons that stop at the ends, a caption, and
// controls bound to fields that follow the current row.
class DataControl : public QWidget {
    Q_OBJECT
public:
    explicit DataControl(QWidget* parent = nullptr);
    ~DataControl() override;

    void setConnectionString(const QString& text);
    QString connectionString() const;
    void setRecordSource(const QString& source);
    QString recordSource() const;
    void setCaption(const QString& caption);
    QString caption() const;

    // Reopens the record source and stands on the first row; closes the cursor when the
    // connection string is empty. The error is returned, not shown.
    RunError refresh();
    // Closes the cursor (the Install command lets go of the library this way).
    void closeRecordset();

    // The current cursor, or nullptr when closed.
    Recordset* recordset() const;

    // Bound controls. A label's onChange runs when its text actually changes (a label's
    // change handler); a line edit writes typed text into the cursor's edit buffer.
    void bindLabel(QLabel* label, const QString& field, std::function<void()> onChange = {});
    void bindLineEdit(QLineEdit* edit, const QString& field);
    void bindCheckBox(QCheckBox* box, const QString& field);

    // Navigation that stops at the ends, as the buttons do.
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();
    // After the cursor was moved directly (a search hit, a delete), re-show bound controls.
    void rowMoved();

signals:
    void currentRowChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace gamutor
