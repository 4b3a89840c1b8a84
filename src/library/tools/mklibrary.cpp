// Builds a fresh library file from the readable seed:
//   mklibrary scaletypes.tsv scales.tsv output.mdb
// Both files are UTF-8, tab-separated, with a header line. A malformed line or a duplicate
// name fails the whole build, and no library is written.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <QVariant>
#include <cstdio>
#include <optional>

#include "library/scalelibrary.h"

namespace {

struct Table {
    QString file;
    QVector<QStringList> rows;
    QVector<int> lines; // line number of each row, for messages
};

QStringList g_errors;

void report(const QString& file, int line, const QString& text)
{
    g_errors << QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(text);
}

std::optional<Table> readTable(const QString& path, const QStringList& header)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(path, 0, QStringLiteral("cannot be read: ") + file.errorString());
        return std::nullopt;
    }
    Table table;
    table.file = path;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    bool sawHeader = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (!sawHeader) {
            sawHeader = true;
            if (fields != header) {
                report(path, i + 1,
                    QStringLiteral("the header must be: ")
                        + header.join(QStringLiteral(" <tab> ")));
                return std::nullopt;
            }
            continue;
        }
        if (fields.size() != header.size()) {
            report(path, i + 1,
                QStringLiteral("%1 fields where %2 are expected")
                    .arg(fields.size())
                    .arg(header.size()));
            continue;
        }
        table.rows << fields;
        table.lines << i + 1;
    }
    if (!sawHeader)
        report(path, 1, QStringLiteral("the file is empty"));
    return table;
}

// A whole number, or a null value for an empty field when the field may be empty.
std::optional<QVariant> wholeNumber(const QString& text, bool mayBeEmpty)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return mayBeEmpty ? std::optional<QVariant>(QVariant()) : std::nullopt;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QVariant(n);
}

bool checkName(const Table& t, int r, const QString& name, const QString& what)
{
    if (name.isEmpty()) {
        report(t.file, t.lines[r], what + QStringLiteral(" is empty"));
        return false;
    }
    if (name != name.trimmed()) {
        report(t.file, t.lines[r],
            what + QStringLiteral(" '") + name + QStringLiteral("' has spaces at its ends"));
        return false;
    }
    return true;
}

int build(const QString& typesPath, const QString& scalesPath, const QString& outputPath)
{
    const auto types = readTable(typesPath,
        { QStringLiteral("ScaleTypeID"), QStringLiteral("ScaleTypeNo"),
            QStringLiteral("ScaleTypeName") });
    const auto scales = readTable(scalesPath,
        { QStringLiteral("ScaleName"), QStringLiteral("ScaleTypeID"),
            QStringLiteral("ScaleIntervals"), QStringLiteral("Chord"), QStringLiteral("Sort"),
            QStringLiteral("StartNote"), QStringLiteral("ScaleDescription") });
    if (!types || !scales)
        return 1;

    QVector<QVariantList> typeRows;
    QSet<qlonglong> typeIds;
    for (int r = 0; r < types->rows.size(); ++r) {
        const QStringList& f = types->rows[r];
        const auto id = wholeNumber(f[0], false);
        const auto no = wholeNumber(f[1], true);
        bool ok = true;
        if (!id) {
            report(types->file, types->lines[r],
                QStringLiteral("ScaleTypeID '%1' is not a whole number").arg(f[0]));
            ok = false;
        } else if (typeIds.contains(id->toLongLong())) {
            report(types->file, types->lines[r],
                QStringLiteral("ScaleTypeID %1 occurs twice").arg(f[0]));
            ok = false;
        }
        if (!no) {
            report(types->file, types->lines[r],
                QStringLiteral("ScaleTypeNo '%1' is not a whole number").arg(f[1]));
            ok = false;
        }
        ok = checkName(*types, r, f[2], QStringLiteral("ScaleTypeName")) && ok;
        if (!ok)
            continue;
        typeIds.insert(id->toLongLong());
        typeRows << QVariantList { *id, *no, f[2] };
    }

    QVector<QVariantList> scaleRows;
    QSet<QString> names;
    for (int r = 0; r < scales->rows.size(); ++r) {
        const QStringList& f = scales->rows[r];
        bool ok = checkName(*scales, r, f[0], QStringLiteral("ScaleName"));
        if (ok && names.contains(f[0].toCaseFolded())) {
            report(scales->file, scales->lines[r],
                QStringLiteral("the name '%1' occurs twice").arg(f[0]));
            ok = false;
        }
        const auto typeId = wholeNumber(f[1], false);
        if (!typeId) {
            report(scales->file, scales->lines[r],
                QStringLiteral("ScaleTypeID '%1' is not a whole number").arg(f[1]));
            ok = false;
        }
        const QString chord = f[3].trimmed();
        if (chord != QLatin1String("0") && chord != QLatin1String("1")) {
            report(scales->file, scales->lines[r],
                QStringLiteral("Chord '%1' is neither 0 nor 1").arg(f[3]));
            ok = false;
        }
        const auto sort = wholeNumber(f[4], true);
        if (!sort) {
            report(scales->file, scales->lines[r],
                QStringLiteral("Sort '%1' is not a whole number").arg(f[4]));
            ok = false;
        }
        if (!ok)
            continue;
        names.insert(f[0].toCaseFolded());
        const QVariant startNote = f[5].trimmed().isEmpty() ? QVariant() : QVariant(f[5].trimmed());
        const QVariant description
            = f[6].trimmed().isEmpty() ? QVariant() : QVariant(f[6].trimmed());
        scaleRows << QVariantList { f[0], *typeId, f[2].trimmed(), chord.toInt(), *sort, startNote,
            description };
    }

    if (!g_errors.isEmpty())
        return 1;

    // Written beside the output and renamed at the end, so a failure never leaves a library.
    const QString output = QFileInfo(outputPath).absoluteFilePath();
    QDir().mkpath(QFileInfo(output).absolutePath());
    const QString temporary = output + QStringLiteral(".building");
    for (const QString& suffix : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") })
        QFile::remove(temporary + suffix);
    gamutor::RunError e = gamutor::library::CreateLibraryFile(temporary);
    if (e) {
        g_errors << output + QStringLiteral(": ") + e.description;
        return 1;
    }
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mklibrary"));
        db.setDatabaseName(temporary);
        bool ok = db.open() && db.transaction();
        QSqlQuery q(db);
        if (ok) {
            ok = q.prepare(QStringLiteral("INSERT INTO ScaleTypes (ScaleTypeID, ScaleTypeNo, "
                                          "ScaleTypeName) VALUES (?, ?, ?)"));
            for (int i = 0; ok && i < typeRows.size(); ++i) {
                for (const QVariant& v : typeRows[i])
                    q.addBindValue(v);
                ok = q.exec();
            }
        }
        if (ok) {
            // In seed order, so the first seed row gets the first ScaleID and leads ScalesQuery.
            ok = q.prepare(QStringLiteral(
                "INSERT INTO Scales (ScaleName, ScaleTypeID, ScaleIntervals, Chord, Sort, "
                "StartNote, ScaleDescription) VALUES (?, ?, ?, ?, ?, ?, ?)"));
            for (int i = 0; ok && i < scaleRows.size(); ++i) {
                for (const QVariant& v : scaleRows[i])
                    q.addBindValue(v);
                ok = q.exec();
            }
        }
        if (!ok)
            g_errors << output + QStringLiteral(": ")
                    + (q.lastError().isValid() ? q.lastError() : db.lastError()).text();
        q.finish();
        if (ok && !db.commit()) {
            g_errors << output + QStringLiteral(": ") + db.lastError().text();
            ok = false;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("mklibrary"));
    if (!g_errors.isEmpty()) {
        QFile::remove(temporary);
        return 1;
    }
    QFile::remove(output);
    if (!QFile::rename(temporary, output)) {
        g_errors << output + QStringLiteral(": cannot be written");
        QFile::remove(temporary);
        return 1;
    }
    std::printf("%s: %lld scale types, %lld scales\n", qPrintable(output),
        qlonglong(typeRows.size()), qlonglong(scaleRows.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: mklibrary scaletypes.tsv scales.tsv output.mdb\n");
        return 2;
    }
    const int rc = build(args[1], args[2], args[3]);
    for (const QString& error : g_errors)
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return rc;
}
