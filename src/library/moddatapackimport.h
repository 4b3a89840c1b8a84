#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/runerror.h"

class QSqlRecord;

namespace gamutor {
class LibraryConnection;
}

// The merge of data packs into the scale library.
namespace gamutor::modDataPackImport {

// Told how far a merge has come; answering false stops it, and the merge then rolls back.
// The merge may run on a worker thread: both calls come from the thread that merges.
class MergeProgress {
public:
    virtual ~MergeProgress() = default;
    // done of total rows of the pack's Scales examined so far.
    virtual bool advance(qint64 done, qint64 total) = 0;
    // Whether a stop has been asked for since the last advance; cheap and callable from
    // inside the engine (a progress handler of the merge's connection), so that a long
    // statement can end early.
    virtual bool stopRequested() const { return false; }
};

enum class ImportOutcome { Imported, Failed, Cancelled };

struct MergeResult {
    ImportOutcome outcome = ImportOutcome::Imported;
    RunError error; // with Failed
};

// The merge of ImportDataPack without its message, on connections of its own opened on the
// calling thread, so that it can run on a worker thread.
MergeResult MergeDataPack(const QString& packPath, MergeProgress* progress = nullptr);

// The message ImportDataPack shows for a merge's result (on the window's thread).
void ReportDataPack(const QString& packPath, const MergeResult& result);

// Merges one pack into the library named by the short connection text (the bare file
// name, found in the working folder), in one transaction: types by ScaleTypeID, then the
// scales whose names are not in the library yet. Reports the outcome in a message and
// never fails to its caller; a pack that fails or is cancelled leaves the library as it was.
ImportOutcome ImportDataPack(QString packPath, MergeProgress* progress = nullptr);

// Runs work inside one transaction of the library connection: committed when work
// succeeds, rolled back (library unchanged) when it fails or the commit does.
RunError InOneTransaction(LibraryConnection& library, const std::function<RunError()>& work);

// Whether the fields hold one of that name, ignoring letter case.
bool FieldExists(const QSqlRecord& fields, const QString& name);

// The names of the pack files in packFolder ("DataPack_*.mdb", ordinary files), in name
// order. A missing folder gives an empty list; a folder that cannot be read sets *error.
QStringList ListDataPacks(const QString& packFolder, RunError* error = nullptr);

} // namespace gamutor::modDataPackImport
