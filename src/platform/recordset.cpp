#include "recordset.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <optional>

#include "tableinfo.h"

namespace gamutor {

namespace {

constexpr int kBof = -1;
constexpr int kEof = -2;
constexpr int kErrNoCurrentRecord = 3021;
constexpr int kErrItemNotFound = 3265;
constexpr int kErrTypeMismatch = 13;

const QString kDefaultProvider = QStringLiteral("Microsoft.Jet.OLEDB.4.0");

RunError dbError(const QSqlError& e)
{
    const QString text = e.text().trimmed();
    return { kErrDatabase,
        text.isEmpty() ? QStringLiteral("The database engine reported an error.") : text };
}

RunError noCurrentRecord()
{
    return { kErrNoCurrentRecord,
        QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                       "Requested operation requires a current record.") };
}

RunError itemNotFound()
{
    return { kErrItemNotFound,
        QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                       "name or ordinal.") };
}

QString quoteIdentifier(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\""))
        + QLatin1Char('"');
}

QString nextConnectionName()
{
    static int counter = 0;
    return QStringLiteral("gamutor-library-%1").arg(++counter);
}

// The value of one setting of a connection text. A value runs to the next ";Name=" or the
// end, so a path holding a semicolon still reads whole.
QString connectionValue(const QString& connectionText, const QString& key)
{
    static const QRegularExpression setting(
        QStringLiteral(
            "(?:^|;)\\s*([A-Za-z][A-Za-z ]*?)\\s*=(.*?)(?=;\\s*[A-Za-z][A-Za-z ]*=|;?\\s*$)"),
        QRegularExpression::DotMatchesEverythingOption);
    auto it = setting.globalMatch(connectionText);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = m.captured(2).trimmed();
        if (value.size() >= 2
            && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                || (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

struct HeaderCheck {
    QString problem; // empty when the file looks like a library
    bool wal = false;
};

quint32 bigEndian(const QByteArray& b, int at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<quint8>(b[at + i]);
    return v;
}

// Looks at the file before the engine does: the engine would take an empty file for an
// empty database and the switch to WAL would then write into it.
HeaderCheck checkHeader(const QString& path)
{
    HeaderCheck result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem
            = QStringLiteral("Could not open file '%1': %2.").arg(path, file.errorString());
        return result;
    }
    const QByteArray header = file.read(100);
    const qint64 size = file.size();
    static const char kMagic[] = "SQLite format 3"; // followed by a zero byte
    if (header.size() < 100 || std::memcmp(header.constData(), kMagic, sizeof kMagic) != 0) {
        result.problem = QStringLiteral("Unrecognized database format '%1'.").arg(path);
        return result;
    }
    result.wal = header[18] == 2 && header[19] == 2;
    quint32 pageSize = bigEndian(header, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    const quint32 pageCount = bigEndian(header, 28, 4);
    const bool countValid = pageCount != 0 && bigEndian(header, 24, 4) == bigEndian(header, 92, 4);
    // A WAL file may legitimately be mid-checkpoint; the size says little there.
    if (!result.wal && countValid && size < qint64(pageSize) * pageCount)
        result.problem = QStringLiteral("The database file '%1' is damaged (truncated).").arg(path);
    return result;
}

// "ScaleTypeID" -> "Scale Type ID", for messages about a field.
QString fieldLabel(const QString& name)
{
    QString out;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (i > 0 && c.isUpper()) {
            const bool afterLower = name[i - 1].isLower() || name[i - 1].isDigit();
            const bool beforeLower
                = i + 1 < name.size() && name[i + 1].isLower() && name[i - 1].isUpper();
            if (afterLower || beforeLower)
                out += QLatin1Char(' ');
        }
        out += c;
    }
    return out;
}

// The value as the column stores it, or nullopt when it cannot be stored there.
std::optional<QVariant> storedForm(const QVariant& v, bool integer)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    if (!integer) {
        if (v.typeId() == QMetaType::Bool)
            return QVariant(v.toBool() ? 1 : 0);
        return v;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        return QVariant(qlonglong(v.toBool() ? 1 : 0));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QVariant(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (d == double(qlonglong(d)))
            return QVariant(qlonglong(d));
        return std::nullopt;
    }
    default:
        break;
    }
    const QString text = v.toString().trimmed();
    if (text.isEmpty())
        return QVariant();
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QVariant(n);
}

} // namespace

// ---------------------------------------------------------------------------------------
// LibraryConnection

LibraryConnection::LibraryConnection() = default;

LibraryConnection::~LibraryConnection()
{
    close();
}

QString LibraryConnection::dataSource(const QString& connectionText)
{
    const QString text = connectionText.trimmed();
    if (!text.contains(QLatin1Char('=')))
        return text;
    return connectionValue(text, QStringLiteral("Data Source"));
}

RunError LibraryConnection::describe(const QSqlError& e) const
{
    RunError error = dbError(e);
    if (!m_path.isEmpty()
        && (e.nativeErrorCode() == QLatin1String("11")
            || error.description.contains(QStringLiteral("malformed"))))
        error.description = QStringLiteral("The database file '%1' is damaged (%2).")
                                .arg(m_path, e.databaseText());
    else if (!m_path.isEmpty()
        && (e.nativeErrorCode() == QLatin1String("26")
            || error.description.contains(QStringLiteral("not a database"))))
        error.description = QStringLiteral("Unrecognized database format '%1'.").arg(m_path);
    return error;
}

RunError LibraryConnection::exec(const QString& statement)
{
    QSqlQuery q(database());
    if (!q.exec(statement))
        return dbError(q.lastError());
    return {};
}

RunError LibraryConnection::open(const QString& connectionText, bool readOnly)
{
    close();
    const QString source = dataSource(connectionText);
    if (source.isEmpty())
        return { kErrDatabase, QStringLiteral("The connection text names no data source.") };
    const QString path = QFileInfo(source).absoluteFilePath();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return { kErrDatabase, QStringLiteral("Could not find file '%1'.").arg(path) };
    const HeaderCheck header = checkHeader(path);
    if (!header.problem.isEmpty())
        return { kErrDatabase, header.problem };

    const QString name = nextConnectionName();
    RunError error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // The URI form with mode=rw (or ro) keeps the engine from creating a missing file.
        QUrl url = QUrl::fromLocalFile(path);
        url.setQuery(readOnly ? QStringLiteral("mode=ro") : QStringLiteral("mode=rw"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        QString options = QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000");
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) {
            error = dbError(db.lastError());
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
                error = dbError(q.lastError());
            q.finish();
            // An unfinished read on one connection would block commits on another in the
            // rollback journal; WAL lets readers and one writer proceed together.
            if (!error && !readOnly && !header.wal) {
                QSqlQuery wal(db);
                wal.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
                wal.finish();
            }
        }
        if (error)
            db.close();
    }
    if (error) {
        QSqlDatabase::removeDatabase(name);
        if (error.description.contains(QStringLiteral("not a database")))
            error.description = QStringLiteral("Unrecognized database format '%1'.").arg(path);
        return error;
    }
    m_name = name;
    m_path = path;
    m_readOnly = readOnly;
    m_inTransaction = false;
    QString provider = connectionValue(connectionText, QStringLiteral("Provider"));
    if (provider.isEmpty())
        provider = kDefaultProvider;
    m_connectionText
        = QStringLiteral("Provider=%1;Data Source=%2;Mode=%3;Persist Security Info=False")
              .arg(provider, path,
                  readOnly ? QStringLiteral("Read|Share Deny None")
                           : QStringLiteral("ReadWrite|Share Deny None"));
    return {};
}

void LibraryConnection::close()
{
    if (m_name.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (m_inTransaction && db.isOpen()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("ROLLBACK"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
    m_path.clear();
    m_connectionText.clear();
    m_inTransaction = false;
}

bool LibraryConnection::isOpen() const
{
    return !m_name.isEmpty();
}

QString LibraryConnection::connectionString() const
{
    return m_connectionText;
}

QSqlDatabase LibraryConnection::database() const
{
    if (m_name.isEmpty())
        return {};
    return QSqlDatabase::database(m_name, false);
}

RunError LibraryConnection::beginTrans()
{
    if (!isOpen())
        return { kErrDatabase, QStringLiteral("The connection is not open.") };
    if (m_inTransaction)
        return { kErrDatabase,
            QStringLiteral("A transaction is already open on this connection.") };
    // IMMEDIATE takes the write lock now (waiting out the busy timeout), so a transaction
    // that reads before it writes cannot fail halfway on a stale snapshot.
    RunError e = exec(m_readOnly ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    if (!e)
        m_inTransaction = true;
    return e;
}

RunError LibraryConnection::commitTrans()
{
    if (!m_inTransaction)
        return { kErrDatabase, QStringLiteral("No transaction is open on this connection.") };
    RunError e = exec(QStringLiteral("COMMIT"));
    if (e) {
        exec(QStringLiteral("ROLLBACK"));
        m_inTransaction = false;
        return e;
    }
    m_inTransaction = false;
    return {};
}

RunError LibraryConnection::rollbackTrans()
{
    if (!m_inTransaction)
        return { kErrDatabase, QStringLiteral("No transaction is open on this connection.") };
    m_inTransaction = false;
    return exec(QStringLiteral("ROLLBACK"));
}

// ---------------------------------------------------------------------------------------
// Recordset

namespace {

struct Row {
    QVector<QVariant> values;
    QVector<QVariant> original;
    QVector<bool> changed;
    bool added = false;
    bool deleted = false;

    bool anyChanged() const
    {
        return std::find(changed.begin(), changed.end(), true) != changed.end();
    }
    bool pending() const { return !deleted && (added || anyChanged()); }
};

// A table the rows write to. The primary table (index 0) is keyed by a field of its own;
// the joined type table by the primary's foreign key field.
struct WriteTable {
    QString name;
    QString keyColumn;
    int keyField = -1;
    bool neverWriteKey = false; // the library assigns it
};

struct FieldOrigin {
    int table = -1;
    QString column;
    bool integer = false;
};

// Name (as stored) and type ("table", "view") of a schema object, or empty.
std::pair<QString, QString> schemaObject(const QSqlDatabase& db, const QString& name)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT name, type, sql FROM sqlite_master WHERE name = ? COLLATE "
                             "NOCASE AND type IN ('table', 'view')"));
    q.addBindValue(name);
    std::pair<QString, QString> result;
    if (q.exec() && q.next())
        result = { q.value(0).toString(), q.value(1).toString() };
    q.finish();
    return result;
}

bool tableHasAutoIncrement(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ? AND type = 'table'"));
    q.addBindValue(table);
    bool result = false;
    if (q.exec() && q.next())
        result
            = q.value(0).toString().contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive);
    q.finish();
    return result;
}

int columnIndex(const QVector<ColumnInfo>& cols, const QString& name)
{
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

quint64 nextSerial()
{
    static quint64 serial = 0;
    return ++serial;
}

struct RecordData {
    std::unique_ptr<LibraryConnection> owned;
    LibraryConnection* connection = nullptr;
    QStringList names;
    QVector<Row> rows;
    quint64 version = 0;
    // Bumped whenever a field's value changes, so readers that keep derived copies of the
    // rows can tell they are stale.
    quint64 edits = 0;
    // Tells one reading of the rows from another, even at the same address.
    const quint64 serial = nextSerial();
    QVector<FieldOrigin> origin;
    QVector<WriteTable> tables;

    int fieldIndex(const QString& name) const
    {
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};

struct Recordset::Impl {
    std::shared_ptr<RecordData> data;
    std::function<bool(const Recordset&)> filter;
    QVector<int> visible; // row indexes, ascending
    quint64 builtVersion = 0;
    bool built = false;
};

namespace {

// Works out which base table and column each field of the source is written to.
void planWrites(RecordData& data, const QString& baseTable)
{
    const QSqlDatabase db = data.connection->database();
    data.origin = QVector<FieldOrigin>(data.names.size());
    if (!baseTable.isEmpty()) {
        const QVector<ColumnInfo> cols = TableColumns(db, baseTable);
        int pkCount = 0;
        QString keyColumn;
        for (const ColumnInfo& c : cols) {
            if (c.pk > 0) {
                ++pkCount;
                keyColumn = c.name;
            }
        }
        for (int f = 0; f < data.names.size(); ++f) {
            const int c = columnIndex(cols, data.names[f]);
            if (c >= 0)
                data.origin[f] = { 0, cols[c].name, IsIntegerType(cols[c].type) };
        }
        if (pkCount != 1)
            return; // no single key: the rows cannot be told apart, so they stay read-only
        WriteTable t { baseTable, keyColumn, data.fieldIndex(keyColumn),
            tableHasAutoIncrement(db, baseTable) };
        if (t.keyField < 0) {
            data.origin.fill(FieldOrigin());
            return;
        }
        data.tables.push_back(t);
        return;
    }
    // The joined scale sources: Scales keyed by ScaleID, the type's own columns written to
    // the ScaleTypes row of the row's ScaleTypeID.
    const int scaleId = data.fieldIndex(QStringLiteral("ScaleID"));
    if (scaleId < 0)
        return;
    const QVector<ColumnInfo> scales = TableColumns(db, QStringLiteral("Scales"));
    const QVector<ColumnInfo> types = TableColumns(db, QStringLiteral("ScaleTypes"));
    if (scales.isEmpty())
        return;
    data.tables.push_back({ QStringLiteral("Scales"), QStringLiteral("ScaleID"), scaleId, true });
    const int typeId = data.fieldIndex(QStringLiteral("ScaleTypeID"));
    if (typeId >= 0 && !types.isEmpty())
        data.tables.push_back(
            { QStringLiteral("ScaleTypes"), QStringLiteral("ScaleTypeID"), typeId, false });
    for (int f = 0; f < data.names.size(); ++f) {
        int c = columnIndex(scales, data.names[f]);
        if (c >= 0) {
            data.origin[f] = { 0, scales[c].name, IsIntegerType(scales[c].type) };
            continue;
        }
        c = columnIndex(types, data.names[f]);
        if (c >= 0 && data.tables.size() > 1)
            data.origin[f] = { 1, types[c].name, IsIntegerType(types[c].type) };
    }
}

RunError load(RecordData& data, const QString& recordSource)
{
    const QSqlDatabase db = data.connection->database();
    const QString source = recordSource.trimmed();
    static const QRegularExpression bareName(QStringLiteral("^\\[?\"?(\\w+)\"?\\]?$"));
    static const QRegularExpression selectAll(
        QStringLiteral("^SELECT\\s+\\*\\s+FROM\\s+\\[?\"?(\\w+)\"?\\]?\\s*;?$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression distinctRow(
        QStringLiteral("\\bDISTINCTROW\\b"), QRegularExpression::CaseInsensitiveOption);
    QString sql;
    QString baseTable;
    QRegularExpressionMatch m = bareName.match(source);
    if (m.hasMatch()) {
        const auto object = schemaObject(db, m.captured(1));
        if (object.second == QLatin1String("table"))
            baseTable = object.first;
        sql = QStringLiteral("SELECT * FROM ") + quoteIdentifier(m.captured(1));
    } else {
        m = selectAll.match(source);
        if (m.hasMatch()) {
            const auto object = schemaObject(db, m.captured(1));
            if (object.second == QLatin1String("table"))
                baseTable = object.first;
        }
        // A word of the old engine's dialect that SQLite does not know; the join gives
        // distinct rows without it.
        sql = QString(source).replace(distinctRow, QString());
    }

    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        return data.connection->describe(q.lastError());
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        data.names.push_back(record.fieldName(i));
    const int n = data.names.size();
    while (q.next()) {
        Row row;
        row.values.resize(n);
        for (int i = 0; i < n; ++i)
            if (!q.isNull(i))
                row.values[i] = q.value(i);
        row.original = row.values;
        row.changed = QVector<bool>(n, false);
        data.rows.push_back(std::move(row));
    }
    const QSqlError readError = q.lastError();
    q.finish();
    if (readError.isValid())
        return data.connection->describe(readError);
    planWrites(data, baseTable);
    return {};
}

} // namespace

std::shared_ptr<Recordset> Recordset::open(
    const QString& connectionText, const QString& recordSource, RunError* error)
{
    auto connection = std::make_unique<LibraryConnection>();
    RunError e = connection->open(connectionText);
    if (e) {
        if (error)
            *error = e;
        return nullptr;
    }
    auto rs = open(*connection, recordSource, error);
    if (rs)
        rs->d->data->owned = std::move(connection);
    return rs;
}

std::shared_ptr<Recordset> Recordset::open(
    LibraryConnection& connection, const QString& recordSource, RunError* error)
{
    if (error)
        *error = {};
    if (!connection.isOpen()) {
        if (error)
            *error = { kErrDatabase, QStringLiteral("The connection is not open.") };
        return nullptr;
    }
    auto data = std::make_shared<RecordData>();
    data->connection = &connection;
    RunError e = load(*data, recordSource);
    if (e) {
        if (error)
            *error = e;
        return nullptr;
    }
    auto rs = std::make_shared<Recordset>();
    rs->d = std::make_shared<Impl>();
    rs->d->data = std::move(data);
    rs->moveFirst();
    return rs;
}

bool Recordset::isOpen() const
{
    return d && d->data;
}

void Recordset::close()
{
    d.reset();
    m_current = kBof;
}

int Recordset::fieldCount() const
{
    return isOpen() ? d->data->names.size() : 0;
}

QString Recordset::fieldName(int column) const
{
    if (!isOpen() || column < 0 || column >= d->data->names.size())
        return {};
    return d->data->names[column];
}

int Recordset::fieldIndex(const QString& name) const
{
    return isOpen() ? d->data->fieldIndex(name) : -1;
}

const QVariant& Recordset::valueRef(int column) const
{
    static const QVariant none;
    if (!isOpen() || m_current < 0 || m_current >= d->data->rows.size())
        return none;
    const Row& row = d->data->rows[m_current];
    if (row.deleted || column < 0 || column >= row.values.size())
        return none;
    return row.values[column];
}

Recordset::RowsStamp Recordset::rowsStamp() const
{
    if (!isOpen())
        return {};
    return { d->data->serial, d->data->version, d->data->edits };
}

QVariant Recordset::value(int column) const
{
    return valueRef(column);
}

QVariant Recordset::value(const QString& name) const
{
    return value(fieldIndex(name));
}

RunError Recordset::setValue(int column, const QVariant& value)
{
    if (!isOpen() || m_current < 0 || m_current >= d->data->rows.size()
        || d->data->rows[m_current].deleted)
        return noCurrentRecord();
    Row& row = d->data->rows[m_current];
    if (column < 0 || column >= row.values.size())
        return itemNotFound();
    row.values[column] = value;
    row.changed[column] = true;
    ++d->data->edits;
    return {};
}

RunError Recordset::setValue(const QString& name, const QVariant& value)
{
    return setValue(fieldIndex(name), value);
}

// Rebuilds the visible rows when rows were added or deleted or the filter changed.
void Recordset::sync() const
{
    Impl& impl = *d;
    if (impl.built && impl.builtVersion == impl.data->version)
        return;
    impl.visible.clear();
    Recordset probe;
    if (impl.filter) {
        probe.d = std::make_shared<Impl>();
        probe.d->data = impl.data;
    }
    const QVector<Row>& rows = impl.data->rows;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].deleted)
            continue;
        if (impl.filter) {
            probe.m_current = i;
            if (!impl.filter(probe))
                continue;
        }
        impl.visible.push_back(i);
    }
    impl.builtVersion = impl.data->version;
    impl.built = true;
}

bool Recordset::bof() const
{
    if (!isOpen())
        return true;
    sync();
    return m_current == kBof || d->visible.isEmpty();
}

bool Recordset::eof() const
{
    if (!isOpen())
        return true;
    sync();
    return m_current == kEof || d->visible.isEmpty();
}

void Recordset::moveFirst()
{
    if (!isOpen())
        return;
    sync();
    m_current = d->visible.isEmpty() ? kEof : d->visible.first();
}

void Recordset::moveLast()
{
    if (!isOpen())
        return;
    sync();
    m_current = d->visible.isEmpty() ? kEof : d->visible.last();
}

void Recordset::moveNext()
{
    if (!isOpen() || m_current == kEof)
        return;
    sync();
    if (m_current == kBof) {
        moveFirst();
        return;
    }
    // The visible rows ascend without repeats, so where row k stands at place k every row
    // before it is visible and the next one stands at place k + 1: no search needed.
    const QVector<int>& visible = d->visible;
    if (m_current < visible.size() && visible[m_current] == m_current) {
        m_current = m_current + 1 < visible.size() ? visible[m_current + 1] : kEof;
        return;
    }
    const auto it = std::upper_bound(visible.begin(), visible.end(), m_current);
    m_current = it == visible.end() ? kEof : *it;
}

void Recordset::movePrevious()
{
    if (!isOpen() || m_current == kBof)
        return;
    sync();
    if (m_current == kEof) {
        m_current = d->visible.isEmpty() ? kBof : d->visible.last();
        return;
    }
    const auto it = std::lower_bound(d->visible.begin(), d->visible.end(), m_current);
    m_current = it == d->visible.begin() ? kBof : *(it - 1);
}

int Recordset::recordCount() const
{
    if (!isOpen())
        return 0;
    sync();
    return d->visible.size();
}

int Recordset::absolutePosition() const
{
    if (!isOpen() || m_current < 0)
        return -1;
    sync();
    const auto it = std::lower_bound(d->visible.begin(), d->visible.end(), m_current);
    if (it == d->visible.end() || *it != m_current)
        return -1;
    return int(it - d->visible.begin()) + 1;
}

Recordset::Bookmark Recordset::bookmark() const
{
    return m_current >= 0 ? m_current : -1;
}

void Recordset::setBookmark(Bookmark b)
{
    if (!isOpen() || b < 0 || b >= d->data->rows.size() || d->data->rows[b].deleted)
        return;
    m_current = b;
}

std::shared_ptr<Recordset> Recordset::clone() const
{
    if (!isOpen())
        return nullptr;
    auto c = std::make_shared<Recordset>();
    c->d = std::make_shared<Impl>();
    c->d->data = d->data;
    c->moveFirst();
    return c;
}

void Recordset::setFilter(std::function<bool(const Recordset&)> predicate)
{
    if (!isOpen())
        return;
    d->filter = std::move(predicate);
    d->built = false;
    moveFirst();
}

RunError Recordset::setFilter(const QString& criteria)
{
    if (!isOpen())
        return { kErrDatabase, QStringLiteral("The recordset is not open.") };
    static const QRegularExpression form(QStringLiteral("^\\s*\\[?(\\w+)\\]?\\s*=\\s*(.*?)\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = form.match(criteria);
    if (!m.hasMatch())
        return { kErrDatabase, QStringLiteral("The filter '%1' cannot be read.").arg(criteria) };
    const int column = fieldIndex(m.captured(1));
    if (column < 0)
        return itemNotFound();
    QString operand = m.captured(2);
    if (operand.size() >= 2 && operand.startsWith(QLatin1Char('\''))
        && operand.endsWith(QLatin1Char('\''))) {
        const QString text
            = operand.mid(1, operand.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        setFilter([column, text](const Recordset& rs) {
            const QVariant v = rs.value(column);
            return v.isValid() && !v.isNull()
                && v.toString().compare(text, Qt::CaseInsensitive) == 0;
        });
        return {};
    }
    bool ok = false;
    const double number = operand.toDouble(&ok);
    if (!ok)
        return { kErrTypeMismatch,
            QStringLiteral("Data type mismatch in the filter '%1'.").arg(criteria) };
    setFilter([column, number](const Recordset& rs) {
        const QVariant v = rs.value(column);
        bool isNumber = false;
        const double d = v.toDouble(&isNumber);
        return isNumber && d == number;
    });
    return {};
}

void Recordset::clearFilter()
{
    setFilter(std::function<bool(const Recordset&)>());
}

RunError Recordset::addNew()
{
    if (!isOpen())
        return { kErrDatabase, QStringLiteral("The recordset is not open.") };
    RecordData& data = *d->data;
    Row row;
    row.values.resize(data.names.size());
    row.original = row.values;
    row.changed = QVector<bool>(data.names.size(), false);
    row.added = true;
    data.rows.push_back(std::move(row));
    ++data.version;
    m_current = data.rows.size() - 1;
    return {};
}

RunError Recordset::deleteCurrent()
{
    if (!isOpen() || m_current < 0 || m_current >= d->data->rows.size()
        || d->data->rows[m_current].deleted)
        return noCurrentRecord();
    RecordData& data = *d->data;
    Row& row = data.rows[m_current];
    if (!row.added) {
        if (data.tables.isEmpty())
            return { kErrDatabase, QStringLiteral("This record source cannot be changed.") };
        const WriteTable& t = data.tables.first();
        QSqlQuery q(data.connection->database());
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(quoteIdentifier(t.name), quoteIdentifier(t.keyColumn)));
        q.addBindValue(row.original[t.keyField]);
        if (!q.exec())
            return dbError(q.lastError());
    }
    row.deleted = true;
    ++data.version;
    return {};
}

bool Recordset::hasPendingChanges() const
{
    if (!isOpen())
        return false;
    for (const Row& row : d->data->rows)
        if (row.pending())
            return true;
    return false;
}

void Recordset::cancelBatch()
{
    if (!isOpen())
        return;
    for (Row& row : d->data->rows) {
        if (row.added && !row.deleted) {
            row.deleted = true;
        } else if (!row.added) {
            row.values = row.original;
            row.changed.fill(false);
        }
    }
    ++d->data->version;
    if (m_current >= 0 && d->data->rows[m_current].deleted)
        moveFirst();
}

RunError Recordset::updateBatch()
{
    if (!isOpen())
        return { kErrDatabase, QStringLiteral("The recordset is not open.") };
    RecordData& data = *d->data;
    QVector<int> pending;
    for (int i = 0; i < data.rows.size(); ++i)
        if (data.rows[i].pending())
            pending.push_back(i);
    if (pending.isEmpty())
        return {};
    if (data.tables.isEmpty())
        return { kErrDatabase, QStringLiteral("This record source cannot be changed.") };
    if (data.connection->isReadOnly())
        return { kErrDatabase,
            QStringLiteral("The library was opened read-only and cannot be changed.") };

    // Every value is checked before anything is written, so a refused value leaves the
    // library as it was.
    const int n = data.names.size();
    QVector<QVector<QVariant>> stored(pending.size());
    for (int p = 0; p < pending.size(); ++p) {
        const Row& row = data.rows[pending[p]];
        stored[p].resize(n);
        for (int f = 0; f < n; ++f) {
            const FieldOrigin& o = data.origin[f];
            if (!row.changed[f]) {
                stored[p][f] = row.values[f];
                continue;
            }
            if (o.table < 0)
                return { kErrDatabase,
                    QStringLiteral("The field '%1' cannot be changed.").arg(data.names[f]) };
            const WriteTable& t = data.tables[o.table];
            if (o.table == 0 && f == t.keyField && (t.neverWriteKey || !row.added))
                return { kErrDatabase,
                    QStringLiteral("The field '%1' cannot be changed.").arg(data.names[f]) };
            const std::optional<QVariant> v = storedForm(row.values[f], o.integer);
            if (!v)
                return { kErrTypeMismatch,
                    QStringLiteral("%1 must be a whole number.").arg(fieldLabel(data.names[f])) };
            stored[p][f] = *v;
        }
    }

    LibraryConnection& connection = *data.connection;
    const bool nested = connection.inTransaction();
    const QSqlDatabase db = connection.database();
    auto run = [&](const QString& statement) {
        QSqlQuery q(db);
        return q.exec(statement) ? RunError() : dbError(q.lastError());
    };
    RunError e = run(
        nested ? QStringLiteral("SAVEPOINT gamutor_batch") : QStringLiteral("BEGIN IMMEDIATE"));
    if (e)
        return e;
    auto rollback = [&]() {
        if (nested) {
            run(QStringLiteral("ROLLBACK TO gamutor_batch"));
            run(QStringLiteral("RELEASE gamutor_batch"));
        } else {
            run(QStringLiteral("ROLLBACK"));
        }
    };

    // Values read back from the library (assigned keys, the type of a changed type id).
    QVector<QVector<QVariant>> readBack = stored;
    for (int p = 0; p < pending.size(); ++p) {
        const Row& row = data.rows[pending[p]];
        QVector<QVariant>& values = readBack[p];
        const WriteTable& primary = data.tables[0];
        QStringList columns;
        QVector<QVariant> binds;
        for (int f = 0; f < n; ++f) {
            if (data.origin[f].table != 0)
                continue;
            // Columns an added row leaves unset take the library's defaults.
            if (!row.changed[f])
                continue;
            if (f == primary.keyField && (!row.added || primary.neverWriteKey))
                continue;
            columns << data.origin[f].column;
            binds << values[f];
        }
        QSqlQuery q(db);
        if (row.added) {
            if (columns.isEmpty()) {
                q.prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES")
                              .arg(quoteIdentifier(primary.name)));
            } else {
                QStringList quoted, marks;
                for (const QString& c : columns) {
                    quoted << quoteIdentifier(c);
                    marks << QStringLiteral("?");
                }
                q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(quoteIdentifier(primary.name), quoted.join(QStringLiteral(", ")),
                                  marks.join(QStringLiteral(", "))));
            }
            for (const QVariant& b : binds)
                q.addBindValue(b);
            if (!q.exec()) {
                e = dbError(q.lastError());
                rollback();
                return e;
            }
            if (primary.neverWriteKey || !values[primary.keyField].isValid())
                values[primary.keyField] = q.lastInsertId();
            // Read the stored row back, so the cursor shows the defaults it was given.
            QStringList own;
            QVector<int> ownFields;
            for (int f = 0; f < n; ++f) {
                if (data.origin[f].table == 0) {
                    own << quoteIdentifier(data.origin[f].column);
                    ownFields << f;
                }
            }
            QSqlQuery back(db);
            back.setForwardOnly(true);
            back.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                             .arg(own.join(QStringLiteral(", ")), quoteIdentifier(primary.name),
                                 quoteIdentifier(primary.keyColumn)));
            back.addBindValue(values[primary.keyField]);
            if (back.exec() && back.next()) {
                for (int k = 0; k < ownFields.size(); ++k)
                    values[ownFields[k]] = back.isNull(k) ? QVariant() : back.value(k);
            }
            back.finish();
        } else if (!columns.isEmpty()) {
            QStringList sets;
            for (const QString& c : columns)
                sets << quoteIdentifier(c) + QStringLiteral(" = ?");
            q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                          .arg(quoteIdentifier(primary.name), sets.join(QStringLiteral(", ")),
                              quoteIdentifier(primary.keyColumn)));
            for (const QVariant& b : binds)
                q.addBindValue(b);
            q.addBindValue(row.original[primary.keyField]);
            if (!q.exec()) {
                e = dbError(q.lastError());
                rollback();
                return e;
            }
            if (q.numRowsAffected() == 0) {
                rollback();
                return { kErrDatabase,
                    QStringLiteral("Row cannot be located for updating. Some values may "
                                   "have been changed since it was last read.") };
            }
        }

        if (data.tables.size() < 2)
            continue;
        // The joined type: write its edited columns to the type row of the row's type id
        // (adding that row when there is none), then read back the columns not edited.
        const WriteTable& types = data.tables[1];
        const QVariant typeId = values[types.keyField];
        QStringList typeColumns;
        QVector<QVariant> typeBinds;
        QVector<int> unedited;
        for (int f = 0; f < n; ++f) {
            if (data.origin[f].table != 1)
                continue;
            if (row.changed[f]) {
                typeColumns << data.origin[f].column;
                typeBinds << values[f];
            } else {
                unedited << f;
            }
        }
        if (!typeColumns.isEmpty()) {
            if (!typeId.isValid()) {
                rollback();
                return { kErrDatabase,
                    QStringLiteral("%1 must be given to change the scale type.")
                        .arg(fieldLabel(data.names[types.keyField])) };
            }
            QStringList sets;
            for (const QString& c : typeColumns)
                sets << quoteIdentifier(c) + QStringLiteral(" = ?");
            QSqlQuery u(db);
            u.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                          .arg(quoteIdentifier(types.name), sets.join(QStringLiteral(", ")),
                              quoteIdentifier(types.keyColumn)));
            for (const QVariant& b : typeBinds)
                u.addBindValue(b);
            u.addBindValue(typeId);
            if (!u.exec()) {
                e = dbError(u.lastError());
                rollback();
                return e;
            }
            if (u.numRowsAffected() == 0) {
                QStringList quoted { quoteIdentifier(types.keyColumn) },
                    marks { QStringLiteral("?") };
                for (const QString& c : typeColumns) {
                    quoted << quoteIdentifier(c);
                    marks << QStringLiteral("?");
                }
                QSqlQuery ins(db);
                ins.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(quoteIdentifier(types.name), quoted.join(QStringLiteral(", ")),
                                    marks.join(QStringLiteral(", "))));
                ins.addBindValue(typeId);
                for (const QVariant& b : typeBinds)
                    ins.addBindValue(b);
                if (!ins.exec()) {
                    e = dbError(ins.lastError());
                    rollback();
                    return e;
                }
            }
        }
        if (!unedited.isEmpty() && (row.added || row.changed[types.keyField])) {
            QStringList cols;
            for (int f : unedited)
                cols << quoteIdentifier(data.origin[f].column);
            QSqlQuery s(db);
            s.setForwardOnly(true);
            s.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                          .arg(cols.join(QStringLiteral(", ")), quoteIdentifier(types.name),
                              quoteIdentifier(types.keyColumn)));
            s.addBindValue(typeId);
            if (!s.exec()) {
                e = dbError(s.lastError());
                rollback();
                return e;
            }
            const bool found = s.next();
            for (int k = 0; k < unedited.size(); ++k)
                values[unedited[k]] = found && !s.isNull(k) ? s.value(k) : QVariant();
            s.finish();
        }
    }

    e = run(nested ? QStringLiteral("RELEASE gamutor_batch") : QStringLiteral("COMMIT"));
    if (e) {
        rollback();
        return e;
    }
    for (int p = 0; p < pending.size(); ++p) {
        Row& row = data.rows[pending[p]];
        row.values = readBack[p];
        ++data.edits;
        row.original = row.values;
        row.changed.fill(false);
        row.added = false;
    }
    return {};
}

} // namespace gamutor
