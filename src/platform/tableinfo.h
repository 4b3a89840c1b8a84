#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace gamutor {

struct ColumnInfo {
    QString name;
    QString type; // as declared
    int pk = 0; // position in the primary key, 0 when not part of it
};

// The columns of a table in their order, empty when it has none or the query fails. An
// empty schema looks the table up in SQLite's own order (main, temp, then attached files).
QVector<ColumnInfo> TableColumns(
    const QSqlDatabase& db, const QString& table, const QString& schema = QString());

// A declared type holding whole numbers, by SQLite's affinity rule ("INT" anywhere in it).
bool IsIntegerType(const QString& declared);

} // namespace gamutor
