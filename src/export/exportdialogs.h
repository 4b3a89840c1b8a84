#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace gamutor {

// What an export asks of its save dialog.
struct SaveRequest {
    QString caption;
    QString suggestedPath; // the folder last used and the suggested name
    QStringList filters; // "PNG image (*.png)"; the first is selected
};

struct SaveAnswer {
    QString path;
    int filter = 0; // the filter chosen, by index
};

// The questions an export asks: where to write, and how large an image. Production shows
// the toolkit's dialogs; tests install a stand-in so that nothing waits for a person.
class ExportDialogs {
public:
    virtual ~ExportDialogs() = default;
    // nullopt when the user cancels.
    virtual std::optional<SaveAnswer> chooseFile(QWidget* parent, const SaveRequest& request) = 0;
    // The PNG's size as a multiple of the window's, 1 to 3; nullopt when the user cancels.
    virtual std::optional<int> chooseScale(QWidget* parent, int suggested) = 0;
};

// The dialogs in force; never null.
ExportDialogs& exportDialogs();
// Installs dialogs (nullptr brings the toolkit's back); returns the previous ones.
std::unique_ptr<ExportDialogs> setExportDialogs(std::unique_ptr<ExportDialogs> dialogs);

} // namespace gamutor
