#include "aboutdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/messageservice.h"
#include "platform/programstate.h"
#include "platform/userdialogs.h"

namespace gamutor {

namespace {

QLabel* pathLabel(const QString& name, const QString& path, QWidget* parent)
{
    auto* label = new QLabel(QDir::toNativeSeparators(path), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Gamutor"));

    auto* title = new QLabel(QStringLiteral("Gamutor ") + QStringLiteral(GAMUTOR_VERSION), this);
    title->setObjectName(QStringLiteral("lblVersion"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Program folder:"),
        pathLabel(QStringLiteral("lblProgramFolder"), mMain::ProgramFolder, this));
    form->addRow(QStringLiteral("Library in use:"),
        pathLabel(QStringLiteral("lblLibrary"), mMain::DatabasePath, this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* open
        = buttons->addButton(QStringLiteral("Open Library Folder"), QDialogButtonBox::ActionRole);
    open->setObjectName(QStringLiteral("cmdOpenLibraryFolder"));
    connect(open, &QPushButton::clicked, this, &AboutDialog::openLibraryFolder);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("Scales and chords for guitar."), this));
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void AboutDialog::openLibraryFolder()
{
    const QString folder = QFileInfo(mMain::DatabasePath).absolutePath();
    if (!userDialogs().openUrl(QUrl::fromLocalFile(folder))) {
        showMessage(QStringLiteral("The folder ") + QDir::toNativeSeparators(folder)
                + QStringLiteral(" could not be opened in a file manager."),
            MessageIcon::Exclamation);
    }
}

QAction* AddAboutItem(QWidget* window, QMenu* help)
{
    auto* action = new QAction(QStringLiteral("About Gamutor"), help);
    action->setObjectName(QStringLiteral("mAbout"));
    QObject::connect(action, &QAction::triggered, window, [window] {
        AboutDialog dialog(window);
        dialog.exec();
    });
    return action;
}

} // namespace gamutor
