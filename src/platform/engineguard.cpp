#include "engineguard.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

#include "plaintext.h"

namespace gamutor {

namespace {

// Virtual machine steps between two looks at the clock: cheap next to the steps themselves.
constexpr int kStepsPerCheck = 10000;
constexpr qint64 kAskEveryMs = 100;

sqlite3* engineOf(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
        ? *static_cast<sqlite3* const*>(handle.constData())
        : nullptr;
}

void stripControls(sqlite3_context* context, int, sqlite3_value** values)
{
    sqlite3_value* value = values[0];
    if (sqlite3_value_type(value) != SQLITE_TEXT) {
        sqlite3_result_value(context, value);
        return;
    }
    // Bytes, not the text up to its first zero: a zero inside the value is stripped too.
    const auto* text = static_cast<const char16_t*>(sqlite3_value_text16(value));
    const int bytes = sqlite3_value_bytes16(value);
    const QString original = QString::fromUtf16(text, bytes / 2);
    if (!HasControlCharacters(original)) {
        sqlite3_result_value(context, value);
        return;
    }
    const QString clean = StripControlCharacters(original);
    sqlite3_result_text16(context, clean.utf16(), int(clean.size() * 2), SQLITE_TRANSIENT);
}

} // namespace

EngineGuard::EngineGuard(const QSqlDatabase& db, std::function<bool()> keepGoing)
    : m_engine(engineOf(db))
    , m_keepGoing(std::move(keepGoing))
{
    if (!m_engine)
        return;
    m_previousLength = sqlite3_limit(m_engine, SQLITE_LIMIT_LENGTH, kMaxValueLength);
    sqlite3_db_config(m_engine, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m_engine, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    m_sinceAsked.start();
    sqlite3_progress_handler(m_engine, kStepsPerCheck, &EngineGuard::onProgress, this);
}

EngineGuard::~EngineGuard()
{
    if (!m_engine)
        return;
    sqlite3_progress_handler(m_engine, 0, nullptr, nullptr);
    sqlite3_limit(m_engine, SQLITE_LIMIT_LENGTH, m_previousLength);
    sqlite3_db_config(m_engine, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    sqlite3_db_config(m_engine, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 1, nullptr);
}

int EngineGuard::onProgress(void* context)
{
    auto* guard = static_cast<EngineGuard*>(context);
    if (!guard->m_keepGoing || guard->m_sinceAsked.elapsed() < kAskEveryMs)
        return 0;
    guard->m_sinceAsked.restart();
    if (guard->m_keepGoing())
        return 0;
    guard->m_interrupted = true;
    return 1;
}

bool EngineGuard::addStripControlsFunction(const QSqlDatabase& db)
{
    sqlite3* engine = engineOf(db);
    return engine
        && sqlite3_create_function_v2(engine, "strip_controls", 1,
               SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr, &stripControls,
               nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

} // namespace gamutor
