#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "libraryconnection.h"
#include "runerror.h"

namespace gamutor {

// A static client-side cursor: the rows of a record source as they stood when it opened,
// read into memory as the cursor reaches them and kept compact until a row is edited.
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

    RunError addNew(); // new empty row, current, stored by updateBatch()
    RunError deleteCurrent(); // deletes from the library at once
    RunError updateBatch(); // stores every pending edit and added row
    void cancelBatch(); // drops every pending edit and added row
    bool hasPendingChanges() const;

    struct Impl;

private:
    // Over an owned connection the rows are read as the cursor reaches them, all of them
    // from the snapshot the first read began; over a caller's connection all at once.
    static std::shared_ptr<Recordset> openOver(std::unique_ptr<LibraryConnection> owned,
        LibraryConnection& connection, const QString& recordSource, RunError* error);
    void sync() const;

    std::shared_ptr<Impl> d;
    int m_current = -1;
};

} // namespace gamutor
