/*
 * Supports timing runs with a median, fresh database copies, a merge done in SQL and a reading of
 * peak memory. The merge opens its own named connection, attaches the pack read-only and runs a
 * list of statements in order, stopping at the first that fails. Its result is an error text,
 * empty on success.
 */
#include "mergesupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>
#include <algorithm>

namespace mergesupport {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // An even count averages the middle pair: 1, 2, 3, 10 gives 2.5. The vector must not be empty.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool copyFresh(const QString& from, const QString& to)
{
    // The empty suffix removes the database itself, since QFile::copy won't overwrite an existing
    // file. A leftover -wal could otherwise be replayed into the new copy.
    for (const QString& suffix : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") })
        QFile::remove(to + suffix);
    return QFile::copy(from, to);
}

QString mergeByStatement(const QString& libraryPath, const QString& packPath, bool makeNameIndex)
{
    QString error;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("statement"));
        db.setDatabaseName(libraryPath);
        // Lets ATTACH read the pack's name as a URI, without which mode=ro would have no effect.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            QUrl pack = QUrl::fromLocalFile(packPath);
            pack.setQuery(QStringLiteral("mode=ro"));
            QStringList statements {
                QStringLiteral("ATTACH DATABASE '%1' AS pack")
                    .arg(pack.toString(QUrl::FullyEncoded)),
                QStringLiteral("BEGIN IMMEDIATE"),
            };
            if (makeNameIndex)
                statements << QStringLiteral(
                    "CREATE INDEX main.ScalesByName ON Scales (ScaleName COLLATE NOCASE)");
            // WHERE true keeps SQLite from parsing ON CONFLICT as a join's ON clause. Types go
            // first, so the scales' type identifiers have rows to refer to. DETACH must wait until
            // COMMIT has ended the transaction.
            statements << QStringList {
                QStringLiteral(
                    "INSERT INTO ScaleTypes (ScaleTypeID, ScaleTypeNo, ScaleTypeName) "
                    "SELECT ScaleTypeID, ScaleTypeNo, ScaleTypeName FROM pack.ScaleTypes WHERE "
                    "true "
                    "ON CONFLICT (ScaleTypeID) DO UPDATE SET ScaleTypeNo = excluded.ScaleTypeNo, "
                    "ScaleTypeName = excluded.ScaleTypeName"),
                QStringLiteral(
                    "INSERT INTO Scales (ScaleName, ScaleTypeID, ScaleDescription, StartNote, "
                    "ScaleIntervals, Chord, Sort) "
                    "SELECT p.ScaleName, p.ScaleTypeID, p.ScaleDescription, p.StartNote, "
                    "p.ScaleIntervals, p.Chord, p.Sort FROM pack.Scales AS p "
                    "WHERE NOT EXISTS (SELECT 1 FROM main.Scales AS s "
                    "WHERE s.ScaleName = p.ScaleName COLLATE NOCASE)"),
                QStringLiteral("COMMIT"),
                QStringLiteral("DETACH DATABASE pack"),
            };
            // A failure before COMMIT leaves the transaction open, and closing the connection
            // rolls it back.
            for (const QString& s : statements) {
                if (!q.exec(s)) {
                    error = s.left(40) + QStringLiteral(": ") + q.lastError().text();
                    break;
                }
            }
        }
        db.close();
    }
    // Outside the block because db and q must be destroyed before the connection's name is
    // removed.
    QSqlDatabase::removeDatabase(QStringLiteral("statement"));
    return error;
}

double peakMemoryMb()
{
    // VmHWM, not getrusage: the latter keeps the peak of the process that started this
    // one across exec.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The value is in kB: "VmHWM: 20480 kB" gives 20.0.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

} // namespace mergesupport
