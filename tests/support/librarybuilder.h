#pragma once

// Scale library files built by the tests and benchmarks: the program's own schema, holding
// the rows a test gives. The fixtures of each test folder keep their own data sets over this.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

#include "library/scalelibrary.h"

namespace librarybuilder {

struct TypeRow {
    QVariant id;
    QVariant no;
    QVariant name;
};

// A null value stores NULL; the defaults are the columns' own defaults.
struct ScaleRow {
    QVariant name;
    QVariant typeId;
    QVariant description;
    QVariant startNote;
    QVariant intervals;
    QVariant chord = 0;
    QVariant sort;
};

// Runs work on a short connection of its own to path, closed and removed afterwards; returns
// work's error text, or the reason the file did not open.
inline QString withDatabase(const QString& path, const std::function<QString(QSqlDatabase&)>& work,
    const QString& connectOptions = {})
{
    static int counter = 0;
    const QString name = QStringLiteral("librarybuilder-%1").arg(++counter);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!connectOptions.isEmpty())
            db.setConnectOptions(connectOptions);
        if (!db.open())
            error = db.lastError().text();
        else
            error = work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

// Inserts the rows inside one transaction: all of them, or none and the first error's text.
inline QString insertRows(
    QSqlDatabase& db, const QVector<TypeRow>& types, const QVector<ScaleRow>& scales)
{
    if (!db.transaction())
        return db.lastError().text();
    const QString error = [&]() -> QString {
        QSqlQuery type(db);
        type.prepare(QStringLiteral("INSERT INTO ScaleTypes (ScaleTypeID, ScaleTypeNo, "
                                    "ScaleTypeName) VALUES (?, ?, ?)"));
        for (const TypeRow& t : types) {
            type.bindValue(0, t.id);
            type.bindValue(1, t.no);
            type.bindValue(2, t.name);
            if (!type.exec())
                return type.lastError().text();
        }
        QSqlQuery scale(db);
        scale.prepare(QStringLiteral("INSERT INTO Scales (ScaleName, ScaleTypeID, "
                                     "ScaleDescription, StartNote, ScaleIntervals, Chord, Sort) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (const ScaleRow& s : scales) {
            scale.bindValue(0, s.name);
            scale.bindValue(1, s.typeId);
            scale.bindValue(2, s.description);
            scale.bindValue(3, s.startNote);
            scale.bindValue(4, s.intervals);
            scale.bindValue(5, s.chord);
            scale.bindValue(6, s.sort);
            if (!scale.exec())
                return scale.lastError().text();
        }
        return {};
    }();
    if (!error.isEmpty()) {
        db.rollback();
        return error;
    }
    return db.commit() ? QString() : db.lastError().text();
}

// Creates a library file at path and writes the rows into it; ScaleID runs 1, 2, ... in the
// order given. Returns the error text, empty on success.
inline QString buildLibrary(const QString& path, const QVector<TypeRow>& types,
    const QVector<ScaleRow>& scales, bool wal = true)
{
    if (const gamutor::RunError e = gamutor::library::CreateLibraryFile(path, wal))
        return e.description;
    return withDatabase(path, [&](QSqlDatabase& db) { return insertRows(db, types, scales); });
}

} // namespace librarybuilder
