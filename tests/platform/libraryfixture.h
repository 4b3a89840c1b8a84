#pragma once

// A small library file built in a temporary folder, with the rows the tests lean on.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include "library/scalelibrary.h"

namespace fixture {

struct ScaleRow {
    const char* name;
    int typeId;
    const char* pattern; // nullptr stores a null pattern
    int chord;
};

// ScaleIDs 1..7 in this order. "Orphan Scale" has a type that does not exist.
inline const ScaleRow kScales[] = {
    { "Major", 1, "2212221", 0 },
    { "Dorian", 1, "2122212", 0 },
    { "Natural Minor", 2, "2122122", 0 },
    { "Rock 'n' Roll", 2, "3223", 0 },
    { "Orphan Scale", 99, "33222", 0 },
    { "Null Pattern", 2, nullptr, 0 },
    { "Padded", 3, "  2212221  ", 1 },
};
inline constexpr int kScaleCount = 7;
inline constexpr int kQueryCount = 6; // all but the orphan

// Runs a statement on its own short connection; returns the first column of the first row.
inline QVariant scalar(const QString& path, const QString& sql, const QVariantList& binds = {})
{
    static int counter = 0;
    const QString name = QStringLiteral("fixture-%1").arg(++counter);
    QVariant result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(sql);
            for (const QVariant& b : binds)
                q.addBindValue(b);
            if (!q.exec())
                result = QStringLiteral("ERROR: ") + q.lastError().text();
            else if (q.next())
                result = q.value(0);
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// Creates <dir>/GamutorDB97.mdb with three types and the scales above; returns its path.
inline QString makeLibrary(
    const QString& dir, const QString& fileName = QStringLiteral("GamutorDB97.mdb"))
{
    const QString path = QDir(dir).filePath(fileName);
    if (gamutor::library::CreateLibraryFile(path))
        return {};
    const QString name = QStringLiteral("fixture-make");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral(
            "INSERT INTO ScaleTypes VALUES (1, 10, 'Major Modes'), (2, 20, 'Minor Scales'), "
            "(3, 30, 'Chords')"));
        q.prepare(QStringLiteral(
            "INSERT INTO Scales (ScaleName, ScaleTypeID, ScaleDescription, StartNote, "
            "ScaleIntervals, Chord, Sort) VALUES (?, ?, ?, 'C', ?, ?, ?)"));
        int sort = 0;
        for (const ScaleRow& s : kScales) {
            q.addBindValue(QString::fromUtf8(s.name));
            q.addBindValue(s.typeId);
            q.addBindValue(QStringLiteral("About ") + QString::fromUtf8(s.name));
            q.addBindValue(s.pattern ? QVariant(QString::fromUtf8(s.pattern)) : QVariant());
            q.addBindValue(s.chord);
            q.addBindValue(++sort);
            q.exec();
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return path;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fixture
