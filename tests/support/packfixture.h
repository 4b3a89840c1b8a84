#pragma once

// Small library and pack files built by the tests and benchmarks of the search and the
// data pack import.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace packfixture {

struct Type {
    QVariant id;
    QVariant no;
    QVariant name;
};

struct Scale {
    QVariant name;
    QVariant typeId = 1;
    QVariant intervals = QStringLiteral("2212221");
    QVariant description = QVariant();
};

// A library-shaped file (the program's own schema) holding these rows; ScaleID runs 1, 2, ...
// in the order given. Returns the error text, empty on success.
QString makeLibrary(
    const QString& path, const QVector<Type>& types, const QVector<Scale>& scales, bool wal = true);

// Any database file: the statements run in order inside one transaction.
QString makeDatabase(const QString& path, const QStringList& statements);

// A library-shaped file with generated rows: types firstType .. firstType+types-1 and
// scales named prefix + number, spread over those types. Fast enough for 100,000 rows.
QString makeGenerated(const QString& path, int types, int scales, int firstType,
    const QString& prefix, bool wal = true);

// Every row of the query, each as its values in text form ("<null>" for a null value).
QVector<QStringList> rows(const QString& path, const QString& query);
// One value of the first row of the query, as text ("" when there is no row).
QString scalar(const QString& path, const QString& query);
// The rows of both tables, for "nothing changed" comparisons.
QVector<QStringList> dump(const QString& path);
// The file's bytes, hashed.
QByteArray fileHash(const QString& path);

} // namespace packfixture
