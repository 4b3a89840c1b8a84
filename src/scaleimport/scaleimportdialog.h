#pragma once

#include <QDialog>
#include <QVector>

#include "library/scaleimport.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTableWidget;

namespace gamutor {

// The rows a scale file import would add, before anything is written: each scale with its
// notes from C, its step pattern and its standing against the library. Rows can be
// unticked; the combo box picks the type the new rows get.
class ScaleImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScaleImportDialog(const scaleimport::Preview& preview, QWidget* parent = nullptr);

    // The ticked rows, as indexes into the preview's rows, in their order.
    QVector<int> tickedRows() const;
    scaleimport::TypeChoice typeChoice() const;

    // The default of the type box: a new type of this name, or the library's type of it.
    static inline const QString kDefaultTypeName = QStringLiteral("Imported");

private:
    void fillTypes(const scaleimport::Preview& preview);
    void updateImportButton();

    QTableWidget* m_table = nullptr;
    QComboBox* m_types = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace gamutor
