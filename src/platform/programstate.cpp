#include "programstate.h"

#include <QFontDatabase>

#include "recordset.h"

namespace gamutor::mMain {

QString ProgramFolder;
QString DatabasePath;
bool ShowNoteNames = true;
std::unique_ptr<LibraryConnection> SharedConnection;

bool FontExists(const QString& name)
{
    const QStringList families = QFontDatabase::families();
    return families.contains(name, Qt::CaseInsensitive);
}

} // namespace gamutor::mMain
