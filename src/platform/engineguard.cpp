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

// The UTF-8 forms of what StripControlCharacters removes: C0 and DEL, C1 (C2 80-9F), and
// the overrides and isolates (E2 80 AA-AE, E2 81 A6-A9). Most values have none, and are
// passed on without being converted.
bool mayHoldControls(const unsigned char* text, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        const unsigned char c = text[i];
        if (c < 0x20 || c == 0x7f)
            return true;
        if (c == 0xc2 && i + 1 < bytes && text[i + 1] >= 0x80 && text[i + 1] <= 0x9f)
            return true;
        if (c == 0xe2 && i + 2 < bytes
            && ((text[i + 1] == 0x80 && text[i + 2] >= 0xaa && text[i + 2] <= 0xae)
                || (text[i + 1] == 0x81 && text[i + 2] >= 0xa6 && text[i + 2] <= 0xa9)))
            return true;
    }
    return false;
}

void stripControls(sqlite3_context* context, int, sqlite3_value** values)
{
    sqlite3_value* value = values[0];
    if (sqlite3_value_type(value) != SQLITE_TEXT) {
        sqlite3_result_value(context, value);
        return;
    }
    // Bytes, not the text up to its first zero: a zero inside the value is stripped too.
    const auto* utf8 = sqlite3_value_text(value);
    if (!mayHoldControls(utf8, sqlite3_value_bytes(value))) {
        sqlite3_result_value(context, value);
        return;
    }
    const QString original
        = QString::fromUtf8(reinterpret_cast<const char*>(utf8), sqlite3_value_bytes(value));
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
    // A negative value only reads the setting.
    sqlite3_db_config(m_engine, SQLITE_DBCONFIG_DEFENSIVE, -1, &m_previousDefensive);
    sqlite3_db_config(m_engine, SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &m_previousTrusted);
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
    sqlite3_db_config(m_engine, SQLITE_DBCONFIG_DEFENSIVE, m_previousDefensive, nullptr);
    sqlite3_db_config(m_engine, SQLITE_DBCONFIG_TRUSTED_SCHEMA, m_previousTrusted, nullptr);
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
