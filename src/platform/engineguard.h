#pragma once

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <functional>

struct sqlite3;

namespace gamutor {

// Bounds the statements of one connection while it reads a file from outside: no value
// longer than kMaxValueLength, no function a schema would run on its own, no change to
// the schema by the statements, and a question every tenth of a second, while any
// statement runs, whether to go on. Removed again when the guard ends.
class EngineGuard {
public:
    static constexpr int kMaxValueLength = 64 * 1024;

    // keepGoing answering false interrupts the running statement: it fails with
    // "interrupted". May be empty.
    EngineGuard(const QSqlDatabase& db, std::function<bool()> keepGoing);
    ~EngineGuard();
    EngineGuard(const EngineGuard&) = delete;
    EngineGuard& operator=(const EngineGuard&) = delete;

    // False when the connection is not one of the engine's, and nothing is bounded.
    bool isActive() const { return m_engine != nullptr; }
    // Whether a statement was interrupted because keepGoing said so.
    bool interrupted() const { return m_interrupted; }

    // The SQL function strip_controls(x): text without control and direction characters,
    // any other value as it is. Deterministic, and only for statements, never a schema.
    static bool addStripControlsFunction(const QSqlDatabase& db);

private:
    static int onProgress(void* guard);

    sqlite3* m_engine = nullptr;
    std::function<bool()> m_keepGoing;
    QElapsedTimer m_sinceAsked;
    int m_previousLength = 0;
    int m_previousDefensive = 0;
    int m_previousTrusted = 1;
    bool m_interrupted = false;
};

} // namespace gamutor
