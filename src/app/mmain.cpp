#include "mmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include "app/librarylocation.h"
#include "library/scalelibrary.h"
#include "mainwindow/frmgamutor.h"
#include "platform/datacontrol.h"
#include "platform/messageservice.h"
#include "platform/recordset.h"

namespace gamutor::mMain {

QString ProgramFolder;
QString DatabasePath;
bool ShowNoteNames = true;
std::unique_ptr<LibraryConnection> SharedConnection;

QString ApplicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

bool Main()
{
    SetWorkingFolder();
    DatabasePath = ApplicationFolder() + QDir::separator() + kLibraryFileName;
    ProgramFolder = ApplicationFolder();
    ShowNoteNames = true;
    if (!UseLibraryLocation(DecideLibraryLocation(ProgramFolder, UserDataFolder())))
        return false;
    StartApplication();
    return true;
}

void SetWorkingFolder()
{
    // No drive letters here: the program folder simply becomes the working folder, so that
    // the connection texts naming the bare library file find it.
    if (!QDir::setCurrent(ApplicationFolder()))
        showMessage(QStringLiteral("Error: Path not found"));
}

QString GetMappedDrive(const QString& path)
{
    Q_UNUSED(path);
    return {};
}

bool FontExists(const QString& name)
{
    const QStringList families = QFontDatabase::families();
    return families.contains(name, Qt::CaseInsensitive);
}

void StartApplication()
{
    // Every step goes on after a failure; the layout steps clear what the database steps
    // left, so a library that cannot be opened shows no message here (the staff's look-up
    // reports it).
    SharedConnection = std::make_unique<LibraryConnection>();
    SharedConnection->open(DatabasePath);

    auto* window = new frmGamutor();
    window->Form_Load();
    window->Data1->setConnectionString(library::FullConnectionText(DatabasePath));
    window->Data1->setConnectionString(SharedConnection->connectionString());
    window->Data1->refresh();
    window->PositionNotes();
    window->UpdateForm();
    window->show();
}

} // namespace gamutor::mMain
