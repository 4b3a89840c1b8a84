#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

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
    // A write the engine refused for want of room or of write access, told as the library
    // file that cannot be written and why; any other error as it is.
    RunError named(RunError error) const;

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

} // namespace gamutor
