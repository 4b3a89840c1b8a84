#include "exportdialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QRegularExpression>

namespace gamutor {

namespace {

// "PNG image (*.png)" gives "png".
QString suffixOf(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

class ToolkitDialogs : public ExportDialogs {
public:
    std::optional<SaveAnswer> chooseFile(QWidget* parent, const SaveRequest& request) override
    {
        QFileDialog dialog(parent, request.caption);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(request.filters);
        const QFileInfo suggested(request.suggestedPath);
        dialog.setDirectory(suggested.absolutePath());
        dialog.selectFile(suggested.fileName());
        // The dialog adds the chosen type's extension itself, before it asks about
        // replacing a file of that name.
        dialog.setDefaultSuffix(suffixOf(request.filters.value(0)));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return SaveAnswer { dialog.selectedFiles().constFirst(),
            int(std::max<qsizetype>(0, request.filters.indexOf(dialog.selectedNameFilter()))) };
    }

    std::optional<int> chooseScale(QWidget* parent, int suggested) override
    {
        const QStringList sizes = { QStringLiteral("1 \u00D7 the window"),
            QStringLiteral("2 \u00D7 the window"), QStringLiteral("3 \u00D7 the window") };
        bool ok = false;
        const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Export Image"),
            QStringLiteral("Image size:"), sizes, std::clamp(suggested, 1, 3) - 1, false, &ok);
        if (!ok)
            return std::nullopt;
        return int(sizes.indexOf(chosen)) + 1;
    }
};

std::unique_ptr<ExportDialogs>& current()
{
    static std::unique_ptr<ExportDialogs> dialogs = std::make_unique<ToolkitDialogs>();
    return dialogs;
}

} // namespace

ExportDialogs& exportDialogs()
{
    return *current();
}

std::unique_ptr<ExportDialogs> setExportDialogs(std::unique_ptr<ExportDialogs> dialogs)
{
    std::unique_ptr<ExportDialogs> previous = std::move(current());
    current() = dialogs ? std::move(dialogs) : std::make_unique<ToolkitDialogs>();
    return previous;
}

} // namespace gamutor
