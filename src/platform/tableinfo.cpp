#include "tableinfo.h"

#include <QSqlQuery>
#include <QVariant>

namespace gamutor {

QVector<ColumnInfo> TableColumns(
    const QSqlDatabase& db, const QString& table, const QString& schema)
{
    QVector<ColumnInfo> cols;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (schema.isEmpty()) {
        q.prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"));
        q.addBindValue(table);
    } else {
        q.prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?, ?)"));
        q.addBindValue(table);
        q.addBindValue(schema);
    }
    if (q.exec()) {
        while (q.next())
            cols.push_back({ q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() });
    }
    q.finish();
    return cols;
}

bool IsIntegerType(const QString& declared)
{
    return declared.contains(QStringLiteral("INT"), Qt::CaseInsensitive);
}

} // namespace gamutor
