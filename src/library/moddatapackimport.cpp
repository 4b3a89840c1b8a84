#include "moddatapackimport.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/messageservice.h"
#include "platform/recordset.h"
#include "scalelibrary.h"

namespace gamutor::modDataPackImport {

namespace {

constexpr int kErrOverflow = 6;
constexpr int kErrTypeMismatch = 13;
constexpr int kErrInvalidUseOfNull = 94;
constexpr int kErrItemNotFound = 3265;

RunError queryError(const QSqlQuery& query)
{
    const QSqlError e = query.lastError();
    QString text = e.databaseText();
    if (text.isEmpty())
        text = e.text();
    if (text.isEmpty())
        text = QStringLiteral("The statement failed.");
    bool numeric = false;
    const int code = e.nativeErrorCode().toInt(&numeric);
    return {numeric && code != 0 ? code : kErrDatabase, text};
}

// A value for a whole-number field: whole numbers and numeric text are taken, fractions
// round to the nearest even integer as any conversion to a whole number does.
std::optional<qint64> toWhole(const QVariant& value, const QString& field, qint64 minimum, qint64 maximum,
                              RunError* error)
{
    auto overflow = [&] {
        *error = {kErrOverflow, QStringLiteral("Overflow (%1 %2)").arg(field, value.toString())};
        return std::nullopt;
    };
    double number = 0;
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const qlonglong whole = value.toLongLong(&ok);
        if (!ok || whole < minimum || whole > maximum)
            return overflow();
        return whole;
    }
    case QMetaType::Double:
        number = value.toDouble(&ok);
        break;
    case QMetaType::QString:
        number = value.toString().trimmed().toDouble(&ok);
        break;
    default:
        break;
    }
    if (!ok || !std::isfinite(number)) {
        *error = {kErrTypeMismatch, QStringLiteral("Type mismatch (%1 \"%2\")").arg(field, value.toString())};
        return std::nullopt;
    }
    const double rounded = std::nearbyint(number);
    if (rounded < double(minimum) || rounded > double(maximum))
        return overflow();
    return static_cast<qint64>(rounded);
}

// A pack's ScaleTypeID as a 32-bit integer.
std::optional<qint32> toLong(const QVariant& value, RunError* error)
{
    if (value.isNull()) {
        *error = {kErrInvalidUseOfNull, QStringLiteral("Invalid use of Null (ScaleTypeID)")};
        return std::nullopt;
    }
    const std::optional<qint64> whole = toWhole(value, QStringLiteral("ScaleTypeID"),
                                                std::numeric_limits<qint32>::min(),
                                                std::numeric_limits<qint32>::max(), error);
    if (!whole)
        return std::nullopt;
    return static_cast<qint32>(*whole);
}

// Pack field position and the library's name for every field both sides have, the
// identifier passed over: the library keeps its own.
struct CommonField {
    int packIndex;
    QString libraryName;
    bool whole;  // the library's field holds whole numbers
};

// The library's whole-number fields of a table, by name in upper case.
QSet<QString> wholeNumberFields(const QSqlDatabase& db, const QString& table)
{
    QSet<QString> names;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
    q.addBindValue(table);
    if (q.exec()) {
        while (q.next()) {
            if (q.value(1).toString().contains(QStringLiteral("INT"), Qt::CaseInsensitive))
                names.insert(q.value(0).toString().toUpper());
        }
    }
    return names;
}

QVector<CommonField> commonFields(const QSqlRecord& pack, const QSqlRecord& library, const QSet<QString>& whole,
                                  const QString& identifier)
{
    QVector<CommonField> common;
    for (int i = 0; i < pack.count(); ++i) {
        const QString name = pack.fieldName(i);
        // Ignoring case: the engine would otherwise write the identifier under another spelling.
        if (name.compare(identifier, Qt::CaseInsensitive) == 0 || !FieldExists(library, name))
            continue;
        const QString libraryName = library.field(library.indexOf(name)).name();
        common.push_back({i, libraryName, whole.contains(libraryName.toUpper())});
    }
    return common;
}

// The pack's value as the library's field stores it. The library's engine would keep text in
// a whole-number field, where the main window reads numbers: such a value is refused.
bool bindPackValue(QSqlQuery& statement, int position, const QVariant& value, const CommonField& field,
                   RunError* error)
{
    if (!field.whole || value.isNull()) {
        statement.bindValue(position, value);
        return true;
    }
    if (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty()) {
        statement.bindValue(position, QVariant());
        return true;
    }
    const std::optional<qint64> whole = toWhole(value, field.libraryName, std::numeric_limits<qint64>::min(),
                                                std::numeric_limits<qint64>::max(), error);
    if (!whole)
        return false;
    statement.bindValue(position, QVariant(qlonglong(*whole)));
    return true;
}

// The library's field names of a table, read from an empty result of "SELECT *".
RunError libraryFields(const QSqlDatabase& db, const QString& table, QSqlRecord* fields)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" LIMIT 0")))
        return queryError(query);
    *fields = query.record();
    return {};
}

RunError openPackTable(QSqlQuery& query, const QString& table)
{
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM ") + table))
        return queryError(query);
    return {};
}

bool prepare(QSqlQuery& query, const QString& text, RunError* error)
{
    if (query.prepare(text))
        return true;
    *error = queryError(query);
    return false;
}

RunError mergeTypes(const QSqlDatabase& library, const QSqlDatabase& pack)
{
    QSqlQuery packRows(pack);
    if (RunError e = openPackTable(packRows, QStringLiteral("ScaleTypes")))
        return e;
    QSqlRecord libraryRecord;
    if (RunError e = libraryFields(library, QStringLiteral("ScaleTypes"), &libraryRecord))
        return e;
    const QSqlRecord packRecord = packRows.record();
    const int idIndex = packRecord.indexOf(QStringLiteral("ScaleTypeID"));
    if (idIndex < 0)
        return {kErrItemNotFound, QStringLiteral("The table ScaleTypes of the pack has no field ScaleTypeID.")};

    const QSqlDriver* driver = library.driver();
    auto quoted = [driver](const QString& name) { return driver->escapeIdentifier(name, QSqlDriver::FieldName); };
    const QVector<CommonField> common = commonFields(
        packRecord, libraryRecord, wholeNumberFields(library, QStringLiteral("ScaleTypes")), QStringLiteral("ScaleTypeID"));
    const QString idName = quoted(libraryRecord.field(libraryRecord.indexOf(QStringLiteral("ScaleTypeID"))).name());

    QStringList assignments;
    QStringList columns{idName};
    QStringList marks{QStringLiteral("?")};
    for (const CommonField& f : common) {
        assignments << quoted(f.libraryName) + QStringLiteral(" = ?");
        columns << quoted(f.libraryName);
        marks << QStringLiteral("?");
    }

    RunError error;
    QSqlQuery find(library);
    QSqlQuery update(library);
    QSqlQuery insert(library);
    if (!prepare(find, QStringLiteral("SELECT 1 FROM ScaleTypes WHERE ") + idName + QStringLiteral(" = ? LIMIT 1"), &error))
        return error;
    if (!common.isEmpty()
        && !prepare(update, QStringLiteral("UPDATE ScaleTypes SET ") + assignments.join(QStringLiteral(", "))
                                + QStringLiteral(" WHERE ") + idName + QStringLiteral(" = ?"),
                    &error))
        return error;
    if (!prepare(insert, QStringLiteral("INSERT INTO ScaleTypes (") + columns.join(QStringLiteral(", "))
                             + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
                 &error))
        return error;

    while (packRows.next()) {
        const std::optional<qint32> id = toLong(packRows.value(idIndex), &error);
        if (!id)
            return error;
        find.bindValue(0, *id);
        if (!find.exec())
            return queryError(find);
        const bool exists = find.next();
        find.finish();
        if (exists) {
            if (common.isEmpty())
                continue;
            int position = 0;
            for (const CommonField& f : common) {
                if (!bindPackValue(update, position++, packRows.value(f.packIndex), f, &error))
                    return error;
            }
            update.bindValue(position, *id);
            if (!update.exec())
                return queryError(update);
        } else {
            int position = 0;
            insert.bindValue(position++, *id);
            for (const CommonField& f : common) {
                if (!bindPackValue(insert, position++, packRows.value(f.packIndex), f, &error))
                    return error;
            }
            if (!insert.exec())
                return queryError(insert);
        }
    }
    if (packRows.lastError().isValid())
        return queryError(packRows);
    return {};
}

RunError mergeScales(const QSqlDatabase& library, const QSqlDatabase& pack)
{
    QSqlQuery packRows(pack);
    if (RunError e = openPackTable(packRows, QStringLiteral("Scales")))
        return e;
    QSqlRecord libraryRecord;
    if (RunError e = libraryFields(library, QStringLiteral("Scales"), &libraryRecord))
        return e;
    const QSqlRecord packRecord = packRows.record();
    const int nameIndex = packRecord.indexOf(QStringLiteral("ScaleName"));
    if (nameIndex < 0)
        return {kErrItemNotFound, QStringLiteral("The table Scales of the pack has no field ScaleName.")};
    if (!FieldExists(libraryRecord, QStringLiteral("ScaleName")))
        return {kErrItemNotFound, QStringLiteral("The table Scales of the library has no field ScaleName.")};

    const QSqlDriver* driver = library.driver();
    auto quoted = [driver](const QString& name) { return driver->escapeIdentifier(name, QSqlDriver::FieldName); };
    const QVector<CommonField> common = commonFields(
        packRecord, libraryRecord, wholeNumberFields(library, QStringLiteral("Scales")), QStringLiteral("ScaleID"));

    QStringList columns;
    QStringList marks;
    for (const CommonField& f : common) {
        columns << quoted(f.libraryName);
        marks << QStringLiteral("?");
    }

    RunError error;
    QSqlQuery find(library);
    QSqlQuery insert(library);
    // Names compare ignoring letter case; the library's index on ScaleName answers this.
    if (!prepare(find, QStringLiteral("SELECT 1 FROM Scales WHERE ScaleName = ? COLLATE NOCASE LIMIT 1"), &error))
        return error;
    const QString insertText = columns.isEmpty()
                                   ? QStringLiteral("INSERT INTO Scales DEFAULT VALUES")
                                   : QStringLiteral("INSERT INTO Scales (") + columns.join(QStringLiteral(", "))
                                         + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", "))
                                         + QLatin1Char(')');
    if (!prepare(insert, insertText, &error))
        return error;

    while (packRows.next()) {
        const QVariant name = packRows.value(nameIndex);
        find.bindValue(0, name.isNull() ? QString(QLatin1String("")) : name.toString());
        if (!find.exec())
            return queryError(find);
        const bool exists = find.next();
        find.finish();
        if (exists)
            continue;
        int position = 0;
        for (const CommonField& f : common) {
            if (!bindPackValue(insert, position++, packRows.value(f.packIndex), f, &error))
                return error;
        }
        if (!insert.exec())
            return queryError(insert);
    }
    if (packRows.lastError().isValid())
        return queryError(packRows);
    return {};
}

RunError merge(LibraryConnection& library, LibraryConnection& pack)
{
    if (RunError e = mergeTypes(library.database(), pack.database()))
        return e;
    return mergeScales(library.database(), pack.database());
}

}  // namespace

bool FieldExists(const QSqlRecord& fields, const QString& name)
{
    for (int i = 0; i < fields.count(); ++i) {
        if (fields.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool FieldExists(const Recordset& fields, const QString& name) { return fields.fieldExists(name); }

void ImportDataPack(QString packPath)
{
    LibraryConnection library;
    LibraryConnection pack;
    RunError error = library.open(library::kShortConnectionText);
    if (!error)
        error = pack.open(library::PackConnectionText(packPath), true);
    if (!error)
        error = library.beginTrans();
    if (!error)
        error = merge(library, pack);
    if (!error)
        error = library.commitTrans();

    if (error) {
        if (library.isOpen())
            library.rollbackTrans();
        showMessage(QStringLiteral("Error importing ") + packPath + QStringLiteral("\r\n") + error.description,
                    MessageIcon::Critical);
    } else {
        showMessage(QStringLiteral("Imported data pack: \r\n") + packPath, MessageIcon::Information);
    }
    pack.close();
    library.close();
}

QStringList ListDataPacks(const QString& packFolder, RunError* error)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(packFolder.toStdU16String());
    auto failed = [&](const std::error_code& ec) {
        if (error) {
            *error = {ec.value(), QStringLiteral("The data pack folder ") + packFolder
                                      + QStringLiteral(" cannot be read: ")
                                      + QString::fromLocal8Bit(ec.message().c_str())};
        }
        return QStringList();
    };
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (status.type() == fs::file_type::not_found || ec == std::errc::not_a_directory)
        return {};
    if (ec)
        return failed(ec);
    if (!fs::is_directory(status))
        return {};

    QStringList names;
    fs::directory_iterator it(folder, ec);
    const fs::directory_iterator end;
    for (; !ec && it != end; it.increment(ec)) {
        const QString name = QString::fromStdU16String(it->path().filename().u16string());
        if (!name.startsWith(QLatin1String("DataPack_")) || !name.endsWith(QLatin1String(".mdb")))
            continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        names << name;
    }
    if (ec)
        return failed(ec);
    names.sort();
    return names;
}

}  // namespace gamutor::modDataPackImport
