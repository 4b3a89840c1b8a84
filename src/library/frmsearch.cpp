#include "frmsearch.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "likematch.h"
#include "platform/datacontrol.h"
#include "platform/messageservice.h"
#include "platform/recordset.h"

namespace gamutor {

namespace {

frmSearch* s_instance = nullptr;

const QString kWrapNotice = QStringLiteral("You have searched all the records once");

// Only spaces: the text box never holds other white space worth removing.
QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// The name in capitals, written into buffer: plain ASCII names, the usual case, take no
// allocation.
std::u16string_view upperCased(const QString& name, std::u16string& buffer)
{
    const char16_t* text = reinterpret_cast<const char16_t*>(name.utf16());
    const std::size_t size = std::size_t(name.size());
    buffer.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        const char16_t c = text[i];
        if (c >= 0x80) {
            const QString upper = name.toUpper();
            buffer.assign(
                reinterpret_cast<const char16_t*>(upper.utf16()), std::size_t(upper.size()));
            return buffer;
        }
        buffer[i] = c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
    }
    return buffer;
}

} // namespace

frmSearch::frmSearch(DataControl* data, QWidget* parent)
    : QDialog(parent)
    , m_data(data)
{
    setWindowTitle(QStringLiteral("Search"));
    setModal(true);

    lblSearch = new QLabel(QStringLiteral("Search"), this);
    txtSearch = new QLineEdit(this);
    lblSearch->setBuddy(txtSearch);
    lblHelp = new QLabel(
        QStringLiteral("Use terms that use wildcards like *Melodic in the text search"), this);
    lblHelp->setWordWrap(true);
    cmdSearch = new QPushButton(QStringLiteral("Search"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdSearch->setDefault(true);
    cmdCancel->setAutoDefault(false);
    lblMessage = new QLabel(this);
    lblMessage->setWordWrap(true);
    QPalette blue = lblMessage->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblMessage->setPalette(blue);

    auto* row = new QHBoxLayout;
    row->addWidget(lblSearch);
    row->addWidget(txtSearch, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSearch);
    buttons->addWidget(cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(lblHelp);
    column->addWidget(lblMessage);
    column->addLayout(buttons);
    setMinimumWidth(360);

    connect(cmdSearch, &QPushButton::clicked, this, &frmSearch::cmdSearch_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearch::cmdCancel_Click);
}

frmSearch::~frmSearch()
{
    if (s_instance == this)
        s_instance = nullptr;
}

frmSearch* frmSearch::Load(DataControl* data, QWidget* owner)
{
    if (!s_instance)
        s_instance = new frmSearch(data, owner);
    return s_instance;
}

frmSearch* frmSearch::instance()
{
    return s_instance;
}

void frmSearch::UnloadSearch()
{
    frmSearch* form = s_instance;
    if (!form)
        return;
    s_instance = nullptr;
    if (form->isVisible()) {
        // Still inside its modal loop: leave the loop first, delete once it has returned.
        form->hide();
        form->deleteLater();
    } else {
        delete form;
    }
}

void frmSearch::cmdCancel_Click()
{
    reject();
}

void frmSearch::reject()
{
    Cancelled = true;
    QDialog::reject();
}

void frmSearch::closeEvent(QCloseEvent* event)
{
    reject();
    event->ignore();
}

void frmSearch::cmdSearch_Click()
{
    lblMessage->clear();
    const QString text = trimSpaces(txtSearch->text()).toUpper();
    if (text.isEmpty())
        return;

    const std::u32string patternText
        = (QLatin1Char('*') + text + QLatin1Char('*')).toStdU32String();
    const std::optional<library::LikePattern> pattern = library::LikePattern::compile(patternText);
    if (!pattern) {
        showMessage(
            QStringLiteral("The search text is not a valid pattern."), MessageIcon::Exclamation);
        return;
    }

    Recordset* current = m_data ? m_data->recordset() : nullptr;
    if (!current || current->recordCount() == 0) {
        showMessage(QStringLiteral("No matches found."), MessageIcon::Information);
        return;
    }

    const std::shared_ptr<Recordset> clone = current->clone();
    if (current->bof() || current->eof()) {
        clone->moveFirst();
    } else {
        clone->setBookmark(current->bookmark());
        clone->moveNext();
        if (clone->eof())
            clone->moveFirst();
    }
    // The static cursor's rows do not change during a step, so the start row's bookmark
    // stands for its absolute position and is cheaper to compare.
    const Recordset::Bookmark start = clone->bookmark();
    const int nameColumn = clone->fieldIndex(QStringLiteral("ScaleName"));

    bool found = false;
    std::u16string buffer;
    for (;;) {
        const QVariant name = clone->value(nameColumn);
        if (!name.isNull()) {
            const bool matched = name.typeId() == QMetaType::QString
                ? pattern->matches(
                    upperCased(*static_cast<const QString*>(name.constData()), buffer))
                : pattern->matches(upperCased(name.toString(), buffer));
            if (matched) {
                found = true;
                break;
            }
        }
        clone->moveNext();
        if (clone->eof()) {
            lblMessage->setText(kWrapNotice);
            clone->moveFirst();
        }
        if (clone->bookmark() == start)
            break;
    }

    if (found) {
        current->setBookmark(clone->bookmark());
        m_data->rowMoved();
    } else {
        showMessage(QStringLiteral("No matches found."), MessageIcon::Information);
    }
}

} // namespace gamutor
