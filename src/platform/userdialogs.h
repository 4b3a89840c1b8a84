#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPrinter;
class QUrl;
class QWidget;

namespace gamutor {

// Files to open: the dialog starts in folder and shows the files of filter.
struct OpenRequest {
    QString caption;
    QString folder;
    QString filter; // "Scale files (*.xml *.scl)"
};

// A file to write: the dialog starts in the suggested path's folder with its name chosen.
struct SaveRequest {
    QString caption;
    QString suggestedPath; // the folder last used and the suggested name
    QStringList filters; // "PNG image (*.png)"; the first is selected
    // The dialog adds the chosen filter's extension to a name typed without one, before it
    // asks about replacing a file of that name.
    bool addFilterSuffix = false;
};

struct SaveAnswer {
    QString path;
    int filter = 0; // the filter chosen, by index
};

// Every question the program asks the user other than a message box (those go to
// MessageService): files to open, a file to save, an image's scale, the print set-up, and a
// link handed to the desktop. Production shows the toolkit's dialogs; tests install a
// stand-in that answers from a script, so that nothing waits for a person.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // The files chosen; empty when the user cancels.
    virtual QStringList chooseFilesToOpen(QWidget* parent, const OpenRequest& request) = 0;
    // nullopt when the user cancels.
    virtual std::optional<SaveAnswer> chooseFileToSave(QWidget* parent, const SaveRequest& request)
        = 0;
    // A PNG's size as a multiple of the window's, 1 to 3; nullopt when the user cancels.
    virtual std::optional<int> chooseImageScale(QWidget* parent, int suggested) = 0;
    // Lets the user choose and set up the printer that then receives the page; false when
    // they cancel.
    virtual bool setUpPrinter(QPrinter& printer, QWidget* parent) = 0;
    // Hands a link or a folder to the desktop (browser, file manager); false when nothing
    // took it.
    virtual bool openUrl(const QUrl& url) = 0;
};

// The dialogs in force; never null: the toolkit's until others are installed.
UserDialogs& userDialogs();
// Installs dialogs (nullptr brings the toolkit's back); returns the previous ones.
std::unique_ptr<UserDialogs> setUserDialogs(std::unique_ptr<UserDialogs> dialogs);

} // namespace gamutor
