#pragma once

#include <QString>

class QWidget;

// Opening the program's help file.
namespace gamutor::modHTMLHelp {

inline const QString kHelpFileName = QStringLiteral("GMHELP.chm");

// The program folder, a separator unless it already ends with one, and the file name.
QString HelpFilePath(const QString& programFolder);

// A path naming a share by its server ("\\server\share", "//server/share").
bool IsNetworkPath(const QString& path);

// The help engine: shows the default topic of the help file at path in the help window of
// owner (created on first use, reused and raised afterwards). Returns the help window, or
// nullptr when nothing could be shown.
QWidget* HtmlHelp(QWidget* owner, const QString& path);

// The Help command: checks the file and where it lies, opens it, and reports a failure to
// the user. True when a help window came up.
bool OpenHelp(const QString& programFolder, QWidget* owner);

} // namespace gamutor::modHTMLHelp
