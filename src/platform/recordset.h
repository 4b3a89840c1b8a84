#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "runerror.h"

namespace gamutor {

// One connection to a library file, named by a connection text such as
// "Provider=...;Data Source=GamutorDB97.mdb;Mode=...". Only "Data Source=" is read: a bare
// file name resolves against the working folder. Opening never creates a file; the
// library runs in WAL mode with a busy timeout, so several connections share one file.
class LibraryConnection {
public:
    LibraryConnection();
    ~LibraryConnection();
    LibraryConnection(const LibraryConnection&) = delete;
    LibraryConnection& operator=(const LibraryConnection&) = delete;

    // readOnly opens a pack so that its file is never changed.
    RunError open(const QString& connectionText, bool readOnly = false);
    void close();
    bool isOpen() const;
    // The engine's complete form of the connection text once open.
    QString connectionString() const;
    QSqlDatabase database() const; // the Qt handle, for queries with bound parameters

    RunError beginTrans();
    RunError commitTrans();
    RunError rollbackTrans();
    bool inTransaction() const { return m_inTransaction; }
    bool isReadOnly() const { return m_readOnly; }
    // Absolute path of the open file ("" when closed).
    QString filePath() const { return m_path; }

    // An engine error as this connection reports it: damage to the file names the file.
    RunError describe(const QSqlError& error) const;

    // File path named by a connection text ("" when it names none).
    static QString dataSource(const QString& connectionText);

private:
    RunError exec(const QString& statement);

    QString m_name;
    QString m_connectionText;
    QString m_path;
    bool m_readOnly = false;
    bool m_inTransaction = false;
};

// A static client-side cursor: the rows of a record source read once into memory.
// Positions run 0 .. recordCount()-1; bof()/eof() stand before the first or after the last.
// Writes are kept pending on the rows until updateBatch() stores them, each field in the
// table it came from (for the joined scale sources: Scales by ScaleID, ScaleTypes by the
// row's ScaleTypeID).
class Recordset {
public:
    using Bookmark = int;

    // recordSource: a table or view name ("ScalesQuery", "Scales") or a query text
    // (the editor's join). The connection stays owned by the recordset.
    static std::shared_ptr<Recordset> open(
        const QString& connectionText, const QString& recordSource, RunError* error = nullptr);
    // Over a connection the caller keeps open for the recordset's lifetime, so that several
    // recordsets write inside one transaction of that connection.
    static std::shared_ptr<Recordset> open(
        LibraryConnection& connection, const QString& recordSource, RunError* error = nullptr);

    bool isOpen() const;
    void close();

    int fieldCount() const;
    QString fieldName(int column) const;
    int fieldIndex(const QString& name) const; // ignores letter case; -1 when absent
    bool fieldExists(const QString& name) const { return fieldIndex(name) >= 0; }

    // Current row's field; an invalid QVariant when there is no current row or no such field.
    QVariant value(int column) const;
    // The same without a copy; valid until the cursor moves or its rows change.
    const QVariant& valueRef(int column) const;

    // Equal stamps mean the same rows with the same values (clones share them).
    struct RowsStamp {
        quint64 serial = 0;
        quint64 version = 0;
        quint64 edits = 0;
        bool operator==(const RowsStamp&) const = default;
    };
    RowsStamp rowsStamp() const;
    QVariant value(const QString& name) const;
    RunError setValue(int column, const QVariant& value);
    RunError setValue(const QString& name, const QVariant& value);

    bool bof() const;
    bool eof() const;
    void moveFirst();
    void moveLast();
    void moveNext(); // past the last row gives eof()
    void movePrevious(); // before the first row gives bof()
    int recordCount() const;
    int absolutePosition() const; // 1-based; -1 at bof/eof
    Bookmark bookmark() const;
    void setBookmark(Bookmark b);

    // A second cursor over the same rows; a bookmark read on one positions the other.
    std::shared_ptr<Recordset> clone() const;

    // Restricts the visible rows to those the predicate accepts; clearFilter() undoes it.
    void setFilter(std::function<bool(const Recordset&)> predicate);
    // A criteria text "Field=number" or "Field='text'" (a quote inside doubled); text
    // compares ignoring letter case, as the library does.
    RunError setFilter(const QString& criteria);
    void clearFilter();

    RunError addNew(); // new empty row, current, stored by updateBatch()
    RunError deleteCurrent(); // deletes from the library at once
    RunError updateBatch(); // stores every pending edit and added row
    void cancelBatch(); // drops every pending edit and added row
    bool hasPendingChanges() const;

    struct Impl;

private:
    void sync() const;

    std::shared_ptr<Impl> d;
    int m_current = -1;
};

} // namespace gamutor
