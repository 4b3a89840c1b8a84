#pragma once

// The insides of Recordset, shared by the files that make it up: the rows as read, the
// edits kept over them, and where each field is written.
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "recordset.h"

struct sqlite3_stmt;

namespace gamutor {

RunError dbError(const QSqlError& e);
RunError noCurrentRecord();
RunError itemNotFound();
QString quoteIdentifier(QString name);

// The rows of a result as read, kept compact: a kind and a 64-bit payload per field, texts
// in shared pools in the engine's UTF-8, a text that repeats in a column stored once. 310,000 rows
// of the scale query take about a tenth of the memory the same rows take as QVariants.
class ReadRows {
public:
    explicit ReadRows(int columns = 0);
    ReadRows(ReadRows&&) noexcept;
    ReadRows& operator=(ReadRows&&) noexcept;
    ~ReadRows();

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    // Appends the statement's current row.
    void append(sqlite3_stmt* statement);
    // A null field gives an invalid QVariant; whole numbers come as qlonglong.
    QVariant value(int row, int column) const;

private:
    enum Kind : quint8 { Null, Integer, Real, Text, LongText, Blob };
    static constexpr int kBlockRows = 4096;
    struct Block {
        std::unique_ptr<quint64[]> payload;
        std::unique_ptr<quint8[]> kind;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view v) const
        {
            return std::hash<std::string_view> {}(v);
        }
    };
    struct ColumnTexts {
        bool interning = true;
        std::unordered_map<std::string, quint64, TextHash, std::equal_to<>> seen;
    };

    quint64 storeText(int column, std::string_view text);
    QString text(quint64 payload) const;

    int m_columns = 0;
    int m_rows = 0;
    std::vector<Block> m_blocks;
    std::vector<std::string> m_pools; // UTF-8, as the engine keeps texts
    std::vector<QString> m_longTexts;
    std::vector<QByteArray> m_blobs;
    std::vector<ColumnTexts> m_texts;
};

// A row's values once it was edited or added; rows never touched have none.
struct RowEdit {
    QVector<QVariant> values;
    QVector<QVariant> original;
    QVector<bool> changed;

    bool anyChanged() const;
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

struct RecordData {
    RecordData();
    ~RecordData();
    RecordData(const RecordData&) = delete;
    RecordData& operator=(const RecordData&) = delete;

    std::unique_ptr<LibraryConnection> owned;
    LibraryConnection* connection = nullptr;
    QStringList names;
    ReadRows read;
    // The statement of the rows not read yet; null once every row is read. While it is
    // open its read transaction keeps the rows to come as they stood at the first read.
    sqlite3_stmt* unread = nullptr;
    // Read rows first, then added ones.
    int rowCount = 0;
    std::vector<quint8> flags; // kAdded, kDeleted per row
    std::unordered_map<int, RowEdit> edited;
    quint64 version = 0;
    // Bumped whenever a field's value changes, so readers that keep derived copies of the
    // rows can tell they are stale.
    quint64 edits = 0;
    // Tells one reading of the rows from another, even at the same address.
    const quint64 serial;
    QVector<FieldOrigin> origin;
    QVector<WriteTable> tables;

    static constexpr quint8 kAdded = 1;
    static constexpr quint8 kDeleted = 2;

    int fieldIndex(const QString& name) const;
    bool isDeleted(int row) const { return flags[std::size_t(row)] & kDeleted; }
    bool isAdded(int row) const { return flags[std::size_t(row)] & kAdded; }
    bool isPending(int row) const;
    QVariant value(int row, int column) const;
    // The value as last read or stored, before pending edits.
    QVariant originalValue(int row, int column) const;
    // The edited value of a row, or nullptr when the row keeps its values as read.
    const QVariant* editedValue(int row, int column) const;
    // The row's edit, made from its values as read on first use.
    RowEdit& edit(int row);
    int addRow();

    static constexpr int kReadAhead = 4096;
    // Reads rows until there are at least rows of them (all when -1) or none are left.
    // Returns the engine's code of a failed step, 0 otherwise; what was read stays.
    int readRows(int rows);
    void readMore() { readRows(read.rows() + kReadAhead); }
    // Every row read and the statement done, as writes on the connection need.
    void readAll() { readRows(-1); }
};

struct Recordset::Impl {
    std::shared_ptr<RecordData> data;
    QVector<int> visible; // row indexes, ascending
    quint64 builtVersion = 0;
    int builtRows = 0;
    bool built = false;
    // The current row's values as valueRef hands them out, one slot per field.
    QVector<QVariant> shown;
    QVector<int> shownRow;
};

// Reads the record source's first rows (all of them unless lazy) and works out where each
// field is written.
RunError loadRecords(RecordData& data, const QString& recordSource, bool lazy);

} // namespace gamutor
