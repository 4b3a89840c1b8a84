// The File menu's exports: the window as a PDF page or an image, the scale as MusicXML.
// They draw from the window's state and leave the window as it is on screen.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QLabel>
#include <QMenu>

#include "frmgamutor.h"
#include "library/scalelibrary.h"
#include "platform/datacontrol.h"
#include "platform/messageservice.h"
#include "platform/recordset.h"
#include "platform/userdialogs.h"
#include "printing/exportsettings.h"
#include "printing/musicxml.h"
#include "printing/pageexport.h"
#include "theory/notation.h"
#include "theory/practice.h"
#include "theory/scale.h"

namespace gamutor {

namespace {

enum class ImageType { Png, Svg };

// Asks where to write; the answer's path carries an extension of one of the filters.
std::optional<SaveAnswer> askWhere(QWidget* parent, const QString& caption, const QString& title,
    const QStringList& filters, const QStringList& extensions)
{
    SaveRequest request;
    request.caption = caption;
    request.filters = filters;
    request.addFilterSuffix = true;
    request.suggestedPath
        = QDir(ExportSettings::folder()).filePath(SuggestedFileName(title, extensions.first()));
    std::optional<SaveAnswer> answer = userDialogs().chooseFileToSave(parent, request);
    if (!answer || answer->path.isEmpty())
        return std::nullopt;
    // The file's own type wins over the filter; a name without one takes the filter's.
    const QString suffix = QFileInfo(answer->path).suffix().toLower();
    const int typed = int(extensions.indexOf(suffix));
    if (typed >= 0) {
        answer->filter = typed;
    } else {
        answer->filter = std::clamp(answer->filter, 0, int(extensions.size()) - 1);
        answer->path += QLatin1Char('.') + extensions.at(answer->filter);
    }
    // The whole-file write replaces what a link points to, not the link: the question
    // names that file.
    const QFileInfo chosen(answer->path);
    if (chosen.isSymLink()) {
        const QString target = QDir::toNativeSeparators(chosen.symLinkTarget());
        if (showMessage(
                QStringLiteral("\"%1\" is a link to \"%2\".\nReplace \"%2\" with the export?")
                    .arg(QDir::toNativeSeparators(answer->path), target),
                MessageIcon::Exclamation, MessageButtons::YesNo, kAppTitle, MessageButton::No)
            != MessageButton::Yes)
            return std::nullopt;
    }
    return answer;
}

void writeExport(const QString& path, const FileContent& content)
{
    if (const ExportFailure failure = WriteWholeFile(path, content)) {
        showMessage(failure.message(), MessageIcon::Exclamation);
        return;
    }
    ExportSettings::rememberFolderOf(path);
}

} // namespace

void frmGamutor::buildExportMenu()
{
    QAction* exitSeparator = nullptr;
    for (QAction* action : mFileMenu->actions())
        if (action->objectName() == QLatin1String("mFileExitSeparator"))
            exitSeparator = action;
    auto add = [this, exitSeparator](
                   const QString& name, const QString& caption, void (frmGamutor::*slot)()) {
        auto* action = new QAction(caption, mFileMenu);
        action->setObjectName(name);
        mFileMenu->insertAction(exitSeparator, action);
        connect(action, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    };
    add(QStringLiteral("mExportPdf"), QStringLiteral("Export PDF..."),
        &frmGamutor::mExportPdf_Click);
    add(QStringLiteral("mExportImage"), QStringLiteral("Export Image..."),
        &frmGamutor::mExportImage_Click);
    add(QStringLiteral("mExportMusicXml"), QStringLiteral("Export MusicXML..."),
        &frmGamutor::mExportMusicXml_Click);
}

void frmGamutor::mExportPdf_Click()
{
    const QString title = ExportTitle(Label1->text(), KeyName());
    const auto answer = askWhere(this, QStringLiteral("Export PDF"), title,
        { QStringLiteral("PDF document (*.pdf)") }, { QStringLiteral("pdf") });
    if (!answer)
        return;
    const QSize area = client->size();
    const int dpi = client->logicalDpiY();
    writeExport(answer->path, [&](QIODevice& device) {
        return WritePdfPage(device, title, area, dpi, ExportPageLayout(),
            [this](PageCanvas& canvas) { ComposePage(canvas, CaptionStyle::Printed); });
    });
}

void frmGamutor::mExportImage_Click()
{
    const QString title = ExportTitle(Label1->text(), KeyName());
    const auto answer = askWhere(this, QStringLiteral("Export Image"), title,
        { QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG image (*.svg)") },
        { QStringLiteral("png"), QStringLiteral("svg") });
    if (!answer)
        return;
    const auto type = ImageType(answer->filter);
    int scale = 1;
    if (type == ImageType::Png) {
        const std::optional<int> chosen = userDialogs().chooseImageScale(this, 2);
        if (!chosen)
            return;
        scale = std::clamp(*chosen, 1, 3);
    }
    const QSize area = client->size();
    const int dpi = client->logicalDpiY();
    const PageComposer compose
        = [this](PageCanvas& canvas) { ComposePage(canvas, CaptionStyle::AsOnScreen); };
    writeExport(answer->path, [&](QIODevice& device) {
        return type == ImageType::Png ? WritePngImage(device, area, dpi, scale, compose)
                                      : WriteSvgImage(device, title, area, dpi, compose);
    });
}

void frmGamutor::mExportMusicXml_Click()
{
    // What Listen plays: the current row's pattern from the key in force, spelled by key
    // whatever the screen shows, in the key signature of the row's parent key.
    Recordset* row = Data1 ? Data1->recordset() : nullptr;
    const QString pattern
        = row ? row->value(library::kColScaleIntervals).toString().trimmed() : QString();
    const QString name = row ? row->value(library::kColScaleName).toString().trimmed() : QString();
    const auto score = theory::ScoreOfScale(CNoteToNumber(KeyName()), pattern.toStdString(),
        theory::Spelling::ByKey, 4, rowKind(), spellingChoice().enharmonicKey, name.toStdString());
    if (!score) {
        showMessage(QStringLiteral("The scale has no step pattern to write as notes."),
            MessageIcon::Exclamation);
        return;
    }
    MusicXmlScore content;
    content.title = ExportTitle(Label1->text(), KeyName());
    content.description = lblScaleDescription->text();
    content.score = *score;
    // The tablature shows where Practice plays the octave; the notes move to its octave.
    if (const auto steps = theory::StepList(pattern.toStdString())) {
        const std::array<int, 6> open = fretboardView().tuning.open;
        if (const auto places
            = theory::PlaceScoreAsPractised(content.score, CNoteToNumber(KeyName()), *steps, open))
            content.tablature = MusicXmlTablature { open, *places };
    }

    const auto answer = askWhere(this, QStringLiteral("Export MusicXML"), content.title,
        { QStringLiteral("MusicXML score (*.musicxml)") }, { QStringLiteral("musicxml") });
    if (!answer)
        return;
    const QByteArray document = MusicXmlDocument(content);
    writeExport(answer->path, [&](QIODevice& device) {
        return device.write(document) == document.size() ? QString() : device.errorString();
    });
}

} // namespace gamutor
