#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "platform/runerror.h"
#include "scalefiles.h"

namespace gamutor {
class LibraryConnection;
}

// Scales read from other programs' files, weighed against the library and merged into it
// with the data pack import's rules: names compare as the merge compares them, and a name
// the library already has is never added again.
namespace gamutor::scaleimport {

enum class RowStatus {
    New,
    SameNotes, // a new name for notes the library holds under another name
    InLibrary, // "already in the library": never written
    Repeated, // the same name as an earlier row of this import: never written
};

struct PreviewRow {
    scalefiles::FileScale scale;
    QString fileName;
    QString notes; // the scale's notes from C, "C D E F G A B"
    RowStatus status = RowStatus::New;
    QString sameAs; // with SameNotes: the library's name for those notes

    bool importable() const { return status == RowStatus::New || status == RowStatus::SameNotes; }
    // "", "same notes as <name>", "already in the library" or "same name as a row above".
    QString statusText() const;
};

struct LibraryType {
    qint32 id = 0;
    QString name;
};

struct Preview {
    QVector<PreviewRow> rows;
    QStringList problems; // one sentence for each file that gave no scales
    QStringList fileNames; // the files that gave scales, in the order read
    QVector<LibraryType> types; // the library's scale types in ScaleTypeNo order
};

// The rows of the readings with their standing against the library on connection.
RunError BuildPreview(LibraryConnection& connection,
    const QVector<scalefiles::FileReading>& readings, Preview* preview);

// The type the new rows get: one of the library's, or one to make (a type of that name, as
// names compare, is taken instead when the library has one by the time of writing).
struct TypeChoice {
    std::optional<qint32> existingId;
    QString newName;
};

struct WriteResult {
    int added = 0;
    qint64 firstScaleId = -1; // the first added row's ScaleID; -1 when none was added
};

// Adds the scales whose names are not in the library yet, in their order, with Chord 0,
// StartNote "C" and Sort following the library's largest. One transaction on a connection
// of its own (the short connection text, resolved in the working folder): the library
// takes all of it or, on any error, none.
RunError WriteScales(
    const QVector<scalefiles::FileScale>& scales, const TypeChoice& type, WriteResult* result);

} // namespace gamutor::scaleimport
