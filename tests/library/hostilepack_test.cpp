// Data packs made to hurt: each is refused with a message that says why, soon, and the
// library keeps its rows and its size.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "library/moddatapackimport.h"
#include "library/packcheck.h"
#include "messagerecorder.h"
#include "packfixture.h"
#include "platform/engineguard.h"

using namespace gamutor;
using packfixture::Scale;
using packfixture::Type;

namespace {

// Ends the test program when a step hangs: a hang is the fault being tested for.
class Deadline {
public:
    explicit Deadline(int seconds, const char* what)
        : m_thread([this, seconds, what] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_over; }))
                qFatal("Still running after %d s: %s", seconds, what);
        })
    {
    }
    ~Deadline()
    {
        {
            std::lock_guard lock(m_mutex);
            m_over = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_over = false;
    std::thread m_thread;
};

const QString kTypes = QStringLiteral("CREATE TABLE ScaleTypes (ScaleTypeID INTEGER, "
                                      "ScaleTypeNo INTEGER, ScaleTypeName TEXT)");
const QString kOneType = QStringLiteral("INSERT INTO ScaleTypes VALUES (1, 1, 'Modes')");
const QString kScales = QStringLiteral(
    "CREATE TABLE Scales (ScaleName TEXT, ScaleTypeID INTEGER, ScaleIntervals TEXT, "
    "ScaleDescription TEXT)");

} // namespace

class HostilePackTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir* m_dir = nullptr;
    QString m_previousFolder;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString library() const { return path(QStringLiteral("GamutorDB97.mdb")); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        QCOMPARE(packfixture::makeLibrary(library(), { { 1, 1, "Modes" } },
                     { { "Major", 1, "2212221" }, { QString(), 1, "2212221" } }),
            QString());
    }
    void cleanup()
    {
        modDataPackImport::MergeGuard::setTimeBudget(60000);
        QDir::setCurrent(m_previousFolder);
        delete m_dir;
        m_dir = nullptr;
    }

    void hostilePackIsRefusedSoonAndLibraryKeepsRowsAndSize_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("message");
        const QString fill
            = QStringLiteral("INSERT INTO Scales VALUES ('Evil', 1, '2212221', 'd')");
        QTest::newRow("Scales a view") << QStringList { kTypes, kOneType,
            "CREATE VIEW Scales AS SELECT 'Evil' AS ScaleName, 1 AS ScaleTypeID, '2212221' AS "
            "ScaleIntervals" } << "The table Scales of the pack is a view, not an ordinary table.";
        QTest::newRow("ScaleTypes a view") << QStringList { kScales, fill,
            "CREATE VIEW ScaleTypes AS SELECT 1 AS ScaleTypeID, 'Modes' AS ScaleTypeName" }
                                           << "The table ScaleTypes of the pack is a view, not "
                                              "an ordinary table.";
        QTest::newRow("endless view") << QStringList { kTypes, kOneType,
            "CREATE VIEW Scales AS WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM "
            "n) SELECT 'Evil ' || k AS ScaleName, 1 AS ScaleTypeID, '2212221' AS ScaleIntervals "
            "FROM n" } << "The table Scales of the pack is a view, not an ordinary table.";
        QTest::newRow("virtual table") << QStringList { kTypes, kOneType,
            "CREATE VIRTUAL TABLE Scales USING fts5(ScaleName, ScaleTypeID, ScaleIntervals)",
            "INSERT INTO Scales VALUES ('Evil', 1, '2212221')" }
                                       << "The table Scales of the pack is a virtual table, not "
                                          "an ordinary table.";
        QTest::newRow("generated column") << QStringList { kTypes, kOneType,
            "CREATE TABLE Scales (ScaleName TEXT, ScaleTypeID INTEGER, ScaleIntervals TEXT, "
            "ScaleDescription TEXT GENERATED ALWAYS AS (printf('%.*c', 100000000, 'x')) VIRTUAL)",
            "INSERT INTO Scales (ScaleName, ScaleTypeID, ScaleIntervals) VALUES ('Evil', 1, "
            "'2212221')" }
                                          << "The table Scales of the pack has a computed or "
                                             "hidden field "
                                             "ScaleDescription.";
        QTest::newRow("stored generated type name") << QStringList { kScales, fill,
            "CREATE TABLE ScaleTypes (ScaleTypeID INTEGER, ScaleTypeName TEXT GENERATED ALWAYS "
            "AS ('Type ' || ScaleTypeID) STORED)",
            "INSERT INTO ScaleTypes (ScaleTypeID) VALUES (1)" }
                                                    << "The table ScaleTypes of the pack has a "
                                                       "computed or hidden field ScaleTypeName.";
        QTest::newRow("over-long description") << QStringList { kTypes, kOneType, kScales,
            "INSERT INTO Scales VALUES ('Evil', 1, '2212221', printf('%.*c', 1000000, 'x'))" }
                                               << "The data pack holds a value longer than "
                                                  "65536 characters.";
        QTest::newRow("over-long type name") << QStringList { kScales, fill, kTypes,
            "INSERT INTO ScaleTypes VALUES (1, 1, printf('%.*c', 200000, 'x'))" }
                                             << "The data pack holds a value longer than 65536 "
                                                "characters.";
        QTest::newRow("pattern past the length limit") << QStringList { kTypes, kOneType, kScales,
            "INSERT INTO Scales VALUES ('Evil', 1, printf('%.*c', 1000000, '2'), NULL)" }
                                                       << "The data pack holds a value longer "
                                                          "than 65536 characters.";
        QTest::newRow("pattern of 33 steps") << QStringList { kTypes, kOneType, kScales,
            "INSERT INTO Scales VALUES ('Long', 1, '" + QString(33, u'1') + "', NULL)" }
                                             << "The scale \"Long\" of the pack has the step "
                                                "pattern \""
                + QString(33, u'1') + "\"; a step pattern is at most 32 digits.";
        QTest::newRow("pattern with a letter") << QStringList { kTypes, kOneType, kScales,
            "INSERT INTO Scales VALUES ('Odd', 1, '22x2221', NULL)" }
                                               << "The scale \"Odd\" of the pack has the step "
                                                  "pattern \"22x2221\"; a step pattern is at "
                                                  "most 32 digits.";
        QTest::newRow("pattern with a space") << QStringList { kTypes, kOneType, kScales,
            "INSERT INTO Scales VALUES ('Spaced', 1, '2212221 ', NULL)" }
                                              << "The scale \"Spaced\" of the pack has the step "
                                                 "pattern \"2212221 \"; a step pattern is at "
                                                 "most 32 digits.";
        QTest::newRow("pattern a fraction") << QStringList { kTypes, kOneType,
            "CREATE TABLE Scales (ScaleName TEXT, ScaleTypeID INTEGER, ScaleIntervals)",
            "INSERT INTO Scales VALUES ('Real', 1, 2.5)" }
                                            << "The scale \"Real\" of the pack has the step "
                                               "pattern \"2.5\"; a step pattern is at most 32 "
                                               "digits.";
    }
    void hostilePackIsRefusedSoonAndLibraryKeepsRowsAndSize()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, message);
        const QString pack = path(QStringLiteral("DataPack_Hostile.mdb"));
        QCOMPARE(packfixture::makeDatabase(pack, statements), QString());
        const QVector<QStringList> before = packfixture::dump(library());
        const qint64 size = QFileInfo(library()).size();
        ScopedMessageRecorder recorder;
        {
            Deadline deadline(60, QTest::currentDataTag());
            QCOMPARE(
                modDataPackImport::ImportDataPack(pack), modDataPackImport::ImportOutcome::Failed);
        }
        QCOMPARE(recorder->texts(),
            QStringList { QStringLiteral("Error importing ") + pack + "\r\n" + message });
        QCOMPARE(packfixture::dump(library()), before);
        QCOMPARE(QFileInfo(library()).size(), size);
    }

    // The same file by another name: merged into itself, its nameless rows would double.
    void packThatIsTheLibraryIsRefused_data()
    {
        QTest::addColumn<bool>("hardLink");
        QTest::newRow("symbolic link") << false;
        QTest::newRow("hard link") << true;
    }
    void packThatIsTheLibraryIsRefused()
    {
        QFETCH(bool, hardLink);
        QVERIFY(QDir().mkpath(path("DataPacks")));
        const QString pack = path("DataPacks/DataPack_self.mdb");
        if (hardLink)
            QCOMPARE(::link(QFile::encodeName(library()).constData(),
                         QFile::encodeName(pack).constData()),
                0);
        else
            QVERIFY(QFile::link("../GamutorDB97.mdb", pack));
        const QVector<QStringList> before = packfixture::dump(library());
        for (int install = 0; install < 2; ++install) {
            ScopedMessageRecorder recorder;
            QCOMPARE(
                modDataPackImport::ImportDataPack(pack), modDataPackImport::ImportOutcome::Failed);
            QCOMPARE(recorder->texts(),
                QStringList { "Error importing " + pack
                    + "\r\nThe data pack is the library "
                      "itself." });
        }
        QCOMPARE(packfixture::dump(library()), before);
    }

    // Names that ring, clear the screen or read backwards arrive without those characters;
    // one that then equals a name already there is skipped as a name twice is.
    void controlCharactersLeaveNamesAndDescriptions()
    {
        const QString pack = path(QStringLiteral("DataPack_Controls.mdb"));
        QCOMPARE(packfixture::makeDatabase(pack,
                     { "CREATE TABLE ScaleTypes (ScaleTypeID INTEGER, ScaleTypeName TEXT)",
                         "INSERT INTO ScaleTypes VALUES (1, 'Modes' || char(27) || '[2J'), (5, "
                         "char(8238) || 'Exotic' || char(8236))",
                         kScales,
                         "INSERT INTO Scales VALUES ('Bell' || char(7), 5, '41414', 'Rings' || "
                         "char(0) || char(7) || ' twice'), (char(8238) || 'rojaM', 1, '2212221', "
                         "NULL), ('Two' || char(10) || 'Lines' || char(155), 5, '2121', 'a' || "
                         "char(9) || 'b' || char(8294) || 'c' || char(8297)), ('Plain', 5, '33', "
                         "'Café ♯ 𝄞'), ('Bell', 5, '2', 'second bell')" }),
            QString());
        ScopedMessageRecorder recorder;
        QCOMPARE(
            modDataPackImport::ImportDataPack(pack), modDataPackImport::ImportOutcome::Imported);
        // The reversed name reads as it is stored once the override is gone.
        const QVector<QStringList> scales { { "Major", "1", "<null>" }, { "<null>", "1", "<null>" },
            { "Bell", "5", "Rings twice" }, { "rojaM", "1", "<null>" },
            { "Two Lines", "5", "a bc" }, { "Plain", "5", "Café ♯ 𝄞" } };
        QCOMPARE(packfixture::rows(library(),
                     "SELECT ScaleName, ScaleTypeID, ScaleDescription FROM Scales ORDER BY "
                     "ScaleID"),
            scales);
        const QVector<QStringList> types { { "1", "Modes[2J" }, { "5", "Exotic" } };
        QCOMPARE(packfixture::rows(library(),
                     "SELECT ScaleTypeID, ScaleTypeName FROM ScaleTypes ORDER BY ScaleTypeID"),
            types);
    }

    // The bounds of a connection that reads outside files.
    void guardedConnectionStopsEndlessQueryAndLongValuesAndSchemaWrites()
    {
        const QString file = path(QStringLiteral("plain.mdb"));
        QCOMPARE(packfixture::makeDatabase(file, { "CREATE TABLE t (x)" }), QString());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "guarded");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            int asked = 0;
            {
                EngineGuard guard(db, [&asked] { return ++asked < 3; });
                QVERIFY(guard.isActive());
                QSqlQuery q(db);
                {
                    Deadline deadline(60, "endless query");
                    QVERIFY(!q.exec("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 "
                                    "FROM n) SELECT count(*) FROM n"));
                }
                QVERIFY2(q.lastError().databaseText().contains("interrupted"),
                    qPrintable(q.lastError().text()));
                QVERIFY(guard.interrupted());
                QCOMPARE(asked, 3);
                QVERIFY(q.exec("SELECT length(zeroblob(65536))"));
                QVERIFY(!q.exec("SELECT length(zeroblob(65537))"));
                QVERIFY(q.lastError().databaseText().contains("too big"));
                QVERIFY(q.exec("PRAGMA trusted_schema") && q.next());
                QCOMPARE(q.value(0).toInt(), 0);
                QVERIFY(q.exec("PRAGMA writable_schema = ON"));
                QVERIFY(!q.exec("UPDATE sqlite_master SET sql = 'CREATE TABLE t (y)'"));
            }
            // Bounds end with the guard.
            QSqlQuery q(db);
            QVERIFY2(q.exec("SELECT length(zeroblob(65537))"), qPrintable(q.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase("guarded");
    }

    // The guard leaves a connection's settings as it found them.
    void guardPutsTheSettingsBack()
    {
        const QString file = path(QStringLiteral("plain.mdb"));
        QCOMPARE(packfixture::makeDatabase(file, { "CREATE TABLE t (x)" }), QString());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "restored");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("PRAGMA trusted_schema") && q.next());
            const int trusted = q.value(0).toInt();
            q.finish();
            {
                EngineGuard guard(db, {});
            }
            QVERIFY(q.exec("PRAGMA trusted_schema") && q.next());
            QCOMPARE(q.value(0).toInt(), trusted);
            q.finish();
            QVERIFY(q.exec("PRAGMA writable_schema = ON"));
            QVERIFY2(q.exec("UPDATE sqlite_master SET sql = sql WHERE name = 't'"),
                qPrintable(q.lastError().text()));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("restored");
    }

    // A merge that stops reporting progress is stopped by the budget; Cancel asked while
    // one statement runs stops it as cancelled.
    void stalledMergeIsStoppedByBudgetOrCancel_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("budget") << false;
        QTest::newRow("cancel") << true;
    }
    void stalledMergeIsStoppedByBudgetOrCancel()
    {
        QFETCH(bool, cancel);
        struct Answer : modDataPackImport::MergeProgress {
            bool cancel = false;
            mutable int asked = 0;
            bool advance(qint64, qint64) override { return true; }
            bool stopRequested() const override { return cancel && ++asked > 2; }
        } progress;
        progress.cancel = cancel;
        modDataPackImport::MergeGuard::setTimeBudget(cancel ? 600000 : 300);
        modDataPackImport::MergeGuard guard(&progress);
        const QString file = path(QStringLiteral("plain.mdb"));
        QCOMPARE(packfixture::makeDatabase(file, { "CREATE TABLE t (x)" }), QString());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "stalled");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            guard.watch(db);
            QSqlQuery q(db);
            {
                Deadline deadline(60, "stalled merge");
                QVERIFY(!q.exec("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM "
                                "n) SELECT count(*) FROM n"));
            }
            const RunError error = guard.explain({ 9, q.lastError().databaseText() });
            if (cancel)
                QCOMPARE(error.description, QStringLiteral("Cancelled."));
            else
                QCOMPARE(error.description,
                    QStringLiteral("The data pack was still being read after 0.3 seconds; its "
                                   "merge was stopped."));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("stalled");
    }
};

QTEST_GUILESS_MAIN(HostilePackTest)
#include "hostilepack_test.moc"
