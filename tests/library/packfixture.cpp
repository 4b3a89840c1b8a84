#include "packfixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

#include "library/scalelibrary.h"

namespace packfixture {

namespace {

// Runs work on a plain connection to path and returns its error text.
QString withDatabase(const QString& path, const std::function<QString(QSqlDatabase&)>& work)
{
    static int counter = 0;
    const QString name = QStringLiteral("packfixture-%1").arg(++counter);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            error = db.lastError().text();
        else
            error = work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

QString inTransaction(QSqlDatabase& db, const std::function<QString(QSqlDatabase&)>& work)
{
    if (!db.transaction())
        return db.lastError().text();
    const QString error = work(db);
    if (!error.isEmpty()) {
        db.rollback();
        return error;
    }
    return db.commit() ? QString() : db.lastError().text();
}

QString insertRows(QSqlDatabase& db, const QVector<Type>& types, const QVector<Scale>& scales)
{
    QSqlQuery type(db);
    type.prepare(QStringLiteral(
        "INSERT INTO ScaleTypes (ScaleTypeID, ScaleTypeNo, ScaleTypeName) VALUES (?, ?, ?)"));
    for (const Type& t : types) {
        type.bindValue(0, t.id);
        type.bindValue(1, t.no);
        type.bindValue(2, t.name);
        if (!type.exec())
            return type.lastError().text();
    }
    QSqlQuery scale(db);
    scale.prepare(QStringLiteral("INSERT INTO Scales (ScaleName, ScaleTypeID, ScaleIntervals, "
                                 "ScaleDescription) VALUES (?, ?, ?, ?)"));
    for (const Scale& s : scales) {
        scale.bindValue(0, s.name);
        scale.bindValue(1, s.typeId);
        scale.bindValue(2, s.intervals);
        scale.bindValue(3, s.description);
        if (!scale.exec())
            return scale.lastError().text();
    }
    return {};
}

QString valueText(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

} // namespace

QString makeLibrary(
    const QString& path, const QVector<Type>& types, const QVector<Scale>& scales, bool wal)
{
    if (gamutor::RunError e = gamutor::library::CreateLibraryFile(path, wal))
        return e.description;
    return withDatabase(path, [&](QSqlDatabase& db) {
        return inTransaction(db, [&](QSqlDatabase& d) { return insertRows(d, types, scales); });
    });
}

QString makeDatabase(const QString& path, const QStringList& statements)
{
    return withDatabase(path, [&](QSqlDatabase& db) {
        return inTransaction(db, [&](QSqlDatabase& d) -> QString {
            QSqlQuery q(d);
            for (const QString& s : statements) {
                if (!q.exec(s))
                    return s + QStringLiteral(": ") + q.lastError().text();
            }
            return {};
        });
    });
}

QString makeGenerated(
    const QString& path, int types, int scales, int firstType, const QString& prefix, bool wal)
{
    if (gamutor::RunError e = gamutor::library::CreateLibraryFile(path, wal))
        return e.description;
    return withDatabase(path, [&](QSqlDatabase& db) {
        return inTransaction(db, [&](QSqlDatabase& d) -> QString {
            QSqlQuery type(d);
            type.prepare(QStringLiteral("INSERT INTO ScaleTypes VALUES (?, ?, ?)"));
            for (int i = 0; i < types; ++i) {
                type.bindValue(0, firstType + i);
                type.bindValue(1, i);
                type.bindValue(2, prefix + QStringLiteral(" type %1").arg(i));
                if (!type.exec())
                    return type.lastError().text();
            }
            QSqlQuery scale(d);
            scale.prepare(
                QStringLiteral("INSERT INTO Scales (ScaleName, ScaleTypeID, ScaleDescription, "
                               "ScaleIntervals, Chord, Sort) VALUES (?, ?, ?, ?, ?, ?)"));
            static const char* const kPatterns[]
                = { "2212221", "2122212", "1222122", "2221221", "3223", "21211212" };
            for (int i = 0; i < scales; ++i) {
                scale.bindValue(0, prefix + QStringLiteral(" scale %1").arg(i));
                scale.bindValue(1, firstType + (types > 0 ? i % types : 0));
                scale.bindValue(2, QStringLiteral("Generated for a test"));
                scale.bindValue(3, QString::fromLatin1(kPatterns[i % 6]));
                scale.bindValue(4, i % 7 == 0 ? 1 : 0);
                scale.bindValue(5, i);
                if (!scale.exec())
                    return scale.lastError().text();
            }
            return {};
        });
    });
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
