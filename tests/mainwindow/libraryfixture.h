#pragma once

// A scale library built by the test in a temporary program folder, and the main window
// started over it the way the program starts.

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <vector>

#include "app/mmain.h"
#include "library/scalelibrary.h"
#include "mainwindow/frmgamutor.h"
#include "platform/recordset.h"

namespace gamutor::testing {

struct ScaleRow {
    QString name;
    QVariant intervals; // a null QVariant of type QString stores NULL
    int typeId = 1;
    QString description;
};

inline std::vector<ScaleRow> standardScales()
{
    return {
        { QStringLiteral("Major"), QStringLiteral("2212221"), 1,
            QStringLiteral("The bright seven-note scale most Western melodies are built on.") },
        { QStringLiteral("Major Triad"), QStringLiteral("435"), 2,
            QStringLiteral("Root, major third and fifth.") },
        { QStringLiteral("Empty Pattern"), QStringLiteral(""), 1, QString() },
        { QStringLiteral("Spaced Pattern"), QStringLiteral("22 12221"), 1, QString() },
        { QStringLiteral("Chromatic"), QStringLiteral("111111111111"), 3,
            QStringLiteral("All twelve notes.") },
        { QStringLiteral("Null Pattern"), QVariant(QMetaType::fromType<QString>()), 1, QString() },
    };
}

// Creates <folder>/GamutorDB97.mdb holding the rows; types 1 "Major Modes", 2 "Triads",
// 3 "Symmetric".
inline QString createLibrary(const QString& folder, const std::vector<ScaleRow>& rows)
{
    const QString path = folder + QDir::separator() + mMain::kLibraryFileName;
    const RunError created = library::CreateLibraryFile(path);
    if (created)
        return created.description;
    QString problem;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        if (!db.open())
            return db.lastError().text();
        QSqlQuery q(db);
        const std::vector<std::pair<int, QString>> types = { { 1, QStringLiteral("Major Modes") },
            { 2, QStringLiteral("Triads") }, { 3, QStringLiteral("Symmetric") } };
        for (const auto& [id, name] : types) {
            q.prepare(QStringLiteral("INSERT INTO ScaleTypes (ScaleTypeID, ScaleTypeNo, "
                                     "ScaleTypeName) VALUES (?, ?, ?)"));
            q.addBindValue(id);
            q.addBindValue(id);
            q.addBindValue(name);
            if (!q.exec())
                problem = q.lastError().text();
        }
        int sort = 0;
        for (const ScaleRow& row : rows) {
            q.prepare(QStringLiteral(
                "INSERT INTO Scales (ScaleName, ScaleTypeID, ScaleDescription, StartNote, "
                "ScaleIntervals, Chord, Sort) VALUES (?, ?, ?, 'C', ?, 0, ?)"));
            q.addBindValue(row.name);
            q.addBindValue(row.typeId);
            q.addBindValue(row.description);
            q.addBindValue(row.intervals);
            q.addBindValue(++sort);
            if (!q.exec())
                problem = q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return problem;
}

// Points the program at folder (as Main does for the program's own folder) and starts it.
inline frmGamutor* startProgramIn(const QString& folder)
{
    QDir::setCurrent(folder);
    mMain::ProgramFolder = folder;
    mMain::DatabasePath = folder + QDir::separator() + mMain::kLibraryFileName;
    mMain::ShowNoteNames = true;
    mMain::StartApplication();
    return frmGamutor::instance();
}

inline void stopProgram()
{
    delete frmGamutor::instance();
    mMain::SharedConnection.reset();
}

} // namespace gamutor::testing
