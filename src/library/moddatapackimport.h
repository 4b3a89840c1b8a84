#pragma once

#include <QString>
#include <QStringList>

#include "platform/runerror.h"

class QSqlRecord;

namespace gamutor {
class Recordset;
}

// The merge of data packs into the scale library.
namespace gamutor::modDataPackImport {

// Merges one pack into the library named by the short connection text (the bare file
// name, found in the working folder), in one transaction: types by ScaleTypeID, then the
// scales whose names are not in the library yet. Reports the outcome in a message and
// never fails to its caller; a pack that fails leaves the library as it was.
void ImportDataPack(QString packPath);

// Whether the fields hold one of that name, ignoring letter case.
bool FieldExists(const QSqlRecord& fields, const QString& name);
bool FieldExists(const Recordset& fields, const QString& name);

// A scale name as the merge compares names (the library's NOCASE rule): two names are the
// same scale when their keys are equal.
QString ScaleNameKey(const QString& name);

// The names of the pack files in packFolder ("DataPack_*.mdb", ordinary files), in name
// order. A missing folder gives an empty list; a folder that cannot be read sets *error.
QStringList ListDataPacks(const QString& packFolder, RunError* error = nullptr);

} // namespace gamutor::modDataPackImport
