#include "packfixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "librarybuilder.h"

namespace packfixture {

namespace {

using librarybuilder::withDatabase;

QString valueText(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

} // namespace

QString makeLibrary(
    const QString& path, const QVector<Type>& types, const QVector<Scale>& scales, bool wal)
{
    QVector<librarybuilder::TypeRow> typeRows;
    for (const Type& t : types)
        typeRows.push_back({ t.id, t.no, t.name });
    QVector<librarybuilder::ScaleRow> scaleRows;
    for (const Scale& s : scales) {
        librarybuilder::ScaleRow row;
        row.name = s.name;
        row.typeId = s.typeId;
        row.intervals = s.intervals;
        row.description = s.description;
        scaleRows.push_back(row);
    }
    return librarybuilder::buildLibrary(path, typeRows, scaleRows, wal);
}

QString makeDatabase(const QString& path, const QStringList& statements)
{
    return withDatabase(path, [&](QSqlDatabase& db) -> QString {
        if (!db.transaction())
            return db.lastError().text();
        QSqlQuery q(db);
        for (const QString& s : statements) {
            if (!q.exec(s)) {
                const QString error = s + QStringLiteral(": ") + q.lastError().text();
                q.finish();
                db.rollback();
                return error;
            }
        }
        q.finish();
        return db.commit() ? QString() : db.lastError().text();
    });
}

QString makeGenerated(
    const QString& path, int types, int scales, int firstType, const QString& prefix, bool wal)
{
    QVector<librarybuilder::TypeRow> typeRows;
    for (int i = 0; i < types; ++i)
        typeRows.push_back({ firstType + i, i, prefix + QStringLiteral(" type %1").arg(i) });
    static const char* const kPatterns[]
        = { "2212221", "2122212", "1222122", "2221221", "3223", "21211212" };
    QVector<librarybuilder::ScaleRow> scaleRows;
    scaleRows.reserve(scales);
    for (int i = 0; i < scales; ++i) {
        librarybuilder::ScaleRow row;
        row.name = prefix + QStringLiteral(" scale %1").arg(i);
        row.typeId = firstType + (types > 0 ? i % types : 0);
        row.description = QStringLiteral("Generated for a test");
        row.intervals = QString::fromLatin1(kPatterns[i % 6]);
        row.chord = i % 7 == 0 ? 1 : 0;
        row.sort = i;
        scaleRows.push_back(row);
    }
    return librarybuilder::buildLibrary(path, typeRows, scaleRows, wal);
}

QVector<QStringList> rows(const QString& path, const QString& query)
{
    QVector<QStringList> result;
    const QString error = withDatabase(path, [&](QSqlDatabase& db) -> QString {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(query))
            return q.lastError().text();
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << valueText(q.value(i));
            result << row;
        }
        return {};
    });
    if (!error.isEmpty())
        result = { { QStringLiteral("<error> ") + error } };
    return result;
}

QString scalar(const QString& path, const QString& query)
{
    const QVector<QStringList> r = rows(path, query);
    return r.isEmpty() || r.front().isEmpty() ? QString() : r.front().front();
}

QVector<QStringList> dump(const QString& path)
{
    return rows(path, QStringLiteral("SELECT 'type', * FROM ScaleTypes ORDER BY ScaleTypeID"))
        + rows(path, QStringLiteral("SELECT 'scale', * FROM Scales ORDER BY ScaleID"));
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

} // namespace packfixture
