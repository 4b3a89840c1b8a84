#pragma once

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <vector>

#include "moddatapackimport.h"
#include "platform/engineguard.h"

// What a data pack must be before it is merged, and the bounds a merge runs in: a pack
// is a file a user was given.
namespace gamutor::modDataPackImport {

// Refuses, with a message that says why, a pack that is the library's own file, whose
// Scales or ScaleTypes is a view, a virtual table or has generated or hidden columns, or
// that holds a step pattern of anything but digits or of more than 32 steps. The
// pack is attached to the library connection under schema.
RunError CheckPack(const QSqlDatabase& library, const QString& schema, const QString& packFile,
    const QString& libraryFile);

// Stands between a merge and its progress: bounds the connections it watches
// (EngineGuard), passes Cancel on while a single statement runs, and stops a merge that
// goes longer than the time budget without reporting progress.
class MergeGuard : public MergeProgress {
public:
    explicit MergeGuard(MergeProgress* progress);
    void watch(const QSqlDatabase& db);
    bool advance(qint64 done, qint64 total) override;
    bool stopRequested() const override;
    // Asked by the watched connections while one statement runs: false interrupts it.
    bool keepGoing();

    // The merge's error as the user reads it: Cancel as cancelled, an interrupted
    // statement as the budget it overran, a value over the length limit as such.
    RunError explain(const RunError& error) const;

    // For tests: the budget without progress, in milliseconds (60 s unless set).
    static void setTimeBudget(int milliseconds);
    static int timeBudget();

private:
    MergeProgress* m_progress;
    std::vector<std::unique_ptr<EngineGuard>> m_guards;
    QElapsedTimer m_sinceProgress;
    bool m_cancelled = false;
    bool m_overBudget = false;
};

// Takes control and direction characters out of the names and descriptions a merge
// added, once it has added them. A name that then equals one already in the library is
// dropped, as any scale of a known name is. Made inside the merge's transaction, before
// the scales are merged.
class ControlStripper {
public:
    explicit ControlStripper(const QSqlDatabase& library);
    RunError run();

private:
    QSqlDatabase m_library;
    qint64 m_lastBefore = 0;
    RunError m_error;
};

} // namespace gamutor::modDataPackImport
