// The merge of one data pack into a real library file in a temporary program folder.
#include <QDir>
#include <QFile>
#include <QSqlField>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include "library/moddatapackimport.h"
#include "library/scalelibrary.h"
#include "messagerecorder.h"
#include "packfixture.h"
#include "platform/messageservice.h"
#include "platform/recordset.h"

using namespace gamutor;
using packfixture::Scale;
using packfixture::Type;

class ImportTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir* m_dir = nullptr;
    QString m_previousFolder;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString library() const { return path(QStringLiteral("GamutorDB97.mdb")); }
    QStringList scaleNames() const
    {
        QStringList names;
        for (const QStringList& row : packfixture::rows(
                 library(), QStringLiteral("SELECT ScaleName FROM Scales ORDER BY ScaleID")))
            names << row.front();
        return names;
    }
    void makeLibrary(const QVector<Type>& types, const QVector<Scale>& scales)
    {
        QCOMPARE(packfixture::makeLibrary(library(), types, scales), QString());
    }
    QString makePack(const QString& name, const QVector<Type>& types, const QVector<Scale>& scales)
    {
        const QString p = path(name);
        const QString error = packfixture::makeLibrary(p, types, scales, false);
        if (!error.isEmpty())
            qWarning() << error;
        return p;
    }
    static QString imported(const QString& pack)
    {
        return QStringLiteral("Imported data pack: \r\n") + pack;
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_previousFolder = QDir::currentPath();
        // The import names the library by its bare file name, found in the working folder.
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }
    void cleanup()
    {
        QDir::setCurrent(m_previousFolder);
        delete m_dir;
        m_dir = nullptr;
    }

    void existingTypeTakesPackValuesAndNewTypeKeepsPackId()
    {
        makeLibrary({ { 1, 1, "Major modes" }, { 2, 2, "Minor modes" } }, { { "Major", 1 } });
        const QString pack = makePack("DataPack_Types.mdb",
            { { 1, 10, "Church modes" }, { 77, 7, "Exotic" } }, { { "Hirajoshi", 77, "41414" } });
        ScopedMessageRecorder recorder;
        modDataPackImport::ImportDataPack(pack);

        QCOMPARE(recorder->texts(), QStringList { imported(pack) });
        QCOMPARE(recorder->recorded().front().icon, MessageIcon::Information);
        QCOMPARE(recorder->recorded().front().title, kAppTitle);
        const QVector<QStringList> types
            = packfixture::rows(library(), "SELECT * FROM ScaleTypes ORDER BY ScaleTypeID");
        const QVector<QStringList> expected { { "1", "10", "Church modes" },
            { "2", "2", "Minor modes" }, { "77", "7", "Exotic" } };
        QCOMPARE(types, expected);
        // The pack's own new type makes its scale reachable through the joined query.
        QCOMPARE(packfixture::scalar(library(),
                     "SELECT ScaleTypeName FROM ScalesQuery WHERE ScaleName = 'Hirajoshi'"),
            QString("Exotic"));
    }

    void typeIdTwiceInOnePackLeavesItsLastRow()
    {
        makeLibrary({ { 1, 1, "Major modes" } }, {});
        const QString pack = makePack("DataPack_Twice.mdb", {}, {});
        QCOMPARE(
            packfixture::makeDatabase(pack,
                { "DROP TABLE ScaleTypes",
                    "CREATE TABLE ScaleTypes (ScaleTypeID INTEGER, ScaleTypeNo INTEGER, "
                    "ScaleTypeName TEXT)",
                    "INSERT INTO ScaleTypes VALUES (5, 1, 'First name'), (5, 2, 'Last name')" }),
            QString());
        ScopedMessageRecorder recorder;
        modDataPackImport::ImportDataPack(pack);
        QCOMPARE(recorder->texts(), QStringList { imported(pack) });
        const QVector<QStringList> expected { { "1", "1", "Major modes" },
            { "5", "2", "Last name" } };
        QCOMPARE(packfixture::rows(library(), "SELECT * FROM ScaleTypes ORDER BY ScaleTypeID"),
            expected);
    }

    void scalesAreAddedOnlyWhenNoScaleHasTheirName_data()
    {
        QTest::addColumn<QStringList>("libraryNames");
        QTest::addColumn<QStringList>("packNames");
        QTest::addColumn<QStringList>("namesAfter");
        QTest::newRow("new name added") << QStringList { "Major" } << QStringList { "Dorian" }
                                        << QStringList { "Major", "Dorian" };
        QTest::newRow("same name skipped")
            << QStringList { "Major" } << QStringList { "Major" } << QStringList { "Major" };
        QTest::newRow("other letter case skipped")
            << QStringList { "Harmonic Minor" } << QStringList { "HARMONIC minor" }
            << QStringList { "Harmonic Minor" };
        QTest::newRow("apostrophe matched")
            << QStringList { "Bird's Eye" } << QStringList { "bird's eye" }
            << QStringList { "Bird's Eye" };
        QTest::newRow("apostrophe added")
            << QStringList { "Major" } << QStringList { "Player's Scale" }
            << QStringList { "Major", "Player's Scale" };
        QTest::newRow("quote trick is only a name")
            << QStringList { "Major" } << QStringList { "x' OR '1'='1" }
            << QStringList { "Major", "x' OR '1'='1" };
        QTest::newRow("name twice in one pack added once")
            << QStringList { "Major" } << QStringList { "Twin", "twin", "Twin" }
            << QStringList { "Major", "Twin" };
        QTest::newRow("spaces count") << QStringList { "Major" } << QStringList { "Major " }
                                      << QStringList { "Major", "Major " };
    }
    void scalesAreAddedOnlyWhenNoScaleHasTheirName()
    {
        QFETCH(QStringList, libraryNames);
        QFETCH(QStringList, packNames);
        QFETCH(QStringList, namesAfter);
        QVector<Scale> libraryScales;
        for (const QString& n : libraryNames)
            libraryScales << Scale { n, 1, "2212221", "library" };
        QVector<Scale> packScales;
        for (const QString& n : packNames)
            packScales << Scale { n, 1, "2122212", "pack" };
        makeLibrary({ { 1, 1, "Modes" } }, libraryScales);
        const QString pack = makePack("DataPack_Names.mdb", { { 1, 1, "Modes" } }, packScales);

        ScopedMessageRecorder recorder;
        modDataPackImport::ImportDataPack(pack);
        QCOMPARE(recorder->texts(), QStringList { imported(pack) });
        QCOMPARE(scaleNames(), namesAfter);
        // A scale already there is not changed by the pack.
        QCOMPARE(packfixture::scalar(library(),
                     "SELECT count(*) FROM Scales WHERE ScaleDescription = 'library' "
                     "AND ScaleIntervals = '2212221'"),
            QString::number(libraryNames.size()));
    }

    // A pack whose values are stored as they are merges in set-based statements; one value
    // that needs converting sends the whole pack through the row by row merge. Both take the
    // same rows. "*" in a pack stands for enough filler rows to begin a new stretch of the merge.
    void bothMergePathsTakeTheSameRows_data()
    {
        QTest::addColumn<QVariantList>("libraryNames");
        QTest::addColumn<QVariantList>("packNames");
        QTest::addColumn<QStringList>("taken");
        const QVariant null;
        QTest::newRow("first of each name in pack order")
            << QVariantList { "Major" } << QVariantList { "b", "A", "major", "a", "B", "c" }
            << QStringList { "b", "A", "c" };
        QTest::newRow("null names all kept")
            << QVariantList { "Major", null } << QVariantList { null, "x", null }
            << QStringList { "<null>", "x", "<null>" };
        QTest::newRow("null names after an empty name skipped")
            << QVariantList { "Major" } << QVariantList { null, "", null, "" }
            << QStringList { "<null>", "" };
        QTest::newRow("null names skipped when the library has an empty name")
            << QVariantList { "" } << QVariantList { null, "y", null } << QStringList { "y" };
        QTest::newRow("name twice across stretches")
            << QVariantList { "Major" } << QVariantList { "Twin", "*", "TWIN", "Other" }
            << QStringList { "Twin", "*", "Other" };
        QTest::newRow("library name met in a later stretch")
            << QVariantList { "Major" } << QVariantList { "*", "MAJOR", "Late" }
            << QStringList { "*", "Late" };
    }
    void bothMergePathsTakeTheSameRows()
    {
        QFETCH(QVariantList, libraryNames);
        QFETCH(QVariantList, packNames);
        QFETCH(QStringList, taken);
        constexpr int kFiller = 20000;
        auto literal = [](const QVariant& v) {
            return v.isNull() ? QStringLiteral("NULL")
                              : "'" + v.toString().replace("'", "''") + "'";
        };
        // The last row's Sort is text in the second pack: its merge converts it to 1.
        auto makeNamesPack = [&](const QString& name, const QString& lastSort) {
            QStringList statements {
                "CREATE TABLE ScaleTypes (ScaleTypeID INTEGER, ScaleTypeNo INTEGER, "
                "ScaleTypeName TEXT)",
                "INSERT INTO ScaleTypes VALUES (1, 1, 'Modes')",
                "CREATE TABLE Scales (ScaleID INTEGER PRIMARY KEY, ScaleName TEXT, ScaleTypeID, "
                "ScaleIntervals TEXT, Sort)",
            };
            for (int i = 0; i < packNames.size(); ++i) {
                const QString sort = i + 1 == packNames.size() ? lastSort : QString::number(i);
                if (packNames[i] == QVariant("*"))
                    statements << QStringLiteral(
                        "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k "
                        "< %1) INSERT INTO Scales (ScaleName, ScaleTypeID, ScaleIntervals, Sort) "
                        "SELECT 'Filler ' || k, 1, '2212221', %2 FROM n")
                                      .arg(kFiller)
                                      .arg(sort);
                else
                    statements << QStringLiteral("INSERT INTO Scales (ScaleName, ScaleTypeID, "
                                                 "ScaleIntervals, Sort) VALUES (%1, 1, "
                                                 "'2212221', %2)")
                                      .arg(literal(packNames[i]), sort);
            }
            const QString pack = path(name);
            return packfixture::makeDatabase(pack, statements).isEmpty() ? pack : QString();
        };
        const QString bySet = makeNamesPack("DataPack_Set.mdb", "1");
        const QString byRow = makeNamesPack("DataPack_Row.mdb", "'1'");
        QVERIFY(!bySet.isEmpty() && !byRow.isEmpty());

        QStringList expected;
        for (const QVariant& n : libraryNames)
            expected << (n.isNull() ? "<null>" : n.toString());
        for (const QString& n : taken) {
            if (n != "*")
                expected << n;
            for (int k = 1; n == "*" && k <= kFiller; ++k)
                expected << QStringLiteral("Filler %1").arg(k);
        }
        QVector<QVector<QStringList>> results;
        for (const QString& pack : { bySet, byRow }) {
            QVector<Scale> libraryScales;
            for (const QVariant& n : libraryNames)
                libraryScales << Scale { n, 1 };
            QFile::remove(library());
            makeLibrary({ { 1, 1, "Modes" } }, libraryScales);
            ScopedMessageRecorder recorder;
            modDataPackImport::ImportDataPack(pack);
            QCOMPARE(recorder->texts(), QStringList { imported(pack) });
            QCOMPARE(scaleNames(), expected);
            results << packfixture::rows(library(),
                "SELECT ScaleID, ScaleName, ScaleTypeID, ScaleIntervals, Sort, typeof(Sort) "
                "FROM Scales ORDER BY ScaleID");
        }
        QCOMPARE(results[0], results[1]);
    }

    void cancelledMergeLeavesTheLibraryAsItWas_data()
    {
        QTest::addColumn<QString>("sortValue");
        QTest::addColumn<qint64>("stopAt");
        QTest::addColumn<QList<qint64>>("reported");
        // Whole numbers as they are: set-based statements; as text: row by row.
        QTest::newRow("set-based, at once") << "k" << qint64(0) << QList<qint64> { 0 };
        QTest::newRow("set-based, after a stretch")
            << "k" << qint64(20000) << QList<qint64> { 0, 20000 };
        QTest::newRow("row by row, after a stretch")
            << "CAST(k AS TEXT)" << qint64(20000) << QList<qint64> { 0, 20000 };
    }
    void cancelledMergeLeavesTheLibraryAsItWas()
    {
        QFETCH(QString, sortValue);
        QFETCH(qint64, stopAt);
        QFETCH(QList<qint64>, reported);
        struct StopAt : modDataPackImport::MergeProgress {
            qint64 stopAt = 0;
            QList<qint64> done;
            qint64 total = 0;
            bool advance(qint64 rows, qint64 of) override
            {
                done << rows;
                total = of;
                return rows < stopAt;
            }
        } progress;
        progress.stopAt = stopAt;
        makeLibrary({ { 1, 1, "Modes" } }, { { "Major", 1 } });
        const QString pack = path("DataPack_Large.mdb");
        QCOMPARE(packfixture::makeDatabase(pack,
                     { "CREATE TABLE ScaleTypes (ScaleTypeID INTEGER, ScaleTypeName TEXT)",
                         "INSERT INTO ScaleTypes VALUES (1, 'Renamed'), (2, 'New')",
                         "CREATE TABLE Scales (ScaleName TEXT, ScaleTypeID INTEGER, Sort)",
                         "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k "
                         "< 30000) INSERT INTO Scales SELECT 'Large ' || k, 2, "
                             + sortValue + " FROM n" }),
            QString());
        const QVector<QStringList> before = packfixture::dump(library());
        ScopedMessageRecorder recorder;
        QCOMPARE(modDataPackImport::ImportDataPack(pack, &progress),
            modDataPackImport::ImportOutcome::Cancelled);
        QCOMPARE(recorder->texts(),
            QStringList { "Import of DataPack_Large.mdb cancelled; the library is unchanged." });
        QCOMPARE(progress.done, reported);
        QCOMPARE(progress.total, qint64(30000));
        QCOMPARE(packfixture::dump(library()), before);
    }

    // A library made by another tool holds the tables and the view, with whatever indexes
    // that tool made.
    void mergeMakesTheIndexesItLooksUpBy_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("the program's own library") << QStringList {} << QStringList {};
        QTest::newRow("no index on the names")
            << QStringList { "DROP INDEX ScalesByName" } << QStringList { "ScalesByName" };
        QTest::newRow("names indexed with letter case") << QStringList { "DROP INDEX ScalesByName",
            "CREATE INDEX NamesExactly ON Scales (ScaleName)" }
                                                        << QStringList { "ScalesByName" };
        QTest::newRow("names indexed only in part") << QStringList { "DROP INDEX ScalesByName",
            "CREATE INDEX SomeNames ON Scales (ScaleName COLLATE NOCASE) WHERE Chord = 1" }
                                                    << QStringList { "ScalesByName" };
        QTest::newRow("names second in an index") << QStringList { "DROP INDEX ScalesByName",
            "CREATE INDEX TypeThenName ON Scales (ScaleTypeID, ScaleName COLLATE NOCASE)" }
                                                  << QStringList { "ScalesByName" };
        QTest::newRow("the usual index name taken by another index")
            << QStringList { "DROP INDEX ScalesByName", "DROP INDEX ScalesByType",
                   "CREATE INDEX ScalesByName ON Scales (ScaleTypeID)" }
            << QStringList { "ScalesByName2" };
        QTest::newRow("names indexed under another name, in other letters") << QStringList {
            "DROP INDEX ScalesByName", "CREATE INDEX ByName ON Scales (scalename COLLATE nocase)"
        } << QStringList {};
        QTest::newRow("types without a primary key")
            << QStringList { "DROP VIEW ScalesQuery", "ALTER TABLE ScaleTypes RENAME TO Old",
                   "CREATE TABLE ScaleTypes (ScaleTypeID INTEGER, ScaleTypeNo INTEGER, "
                   "ScaleTypeName TEXT)",
                   "INSERT INTO ScaleTypes SELECT * FROM Old", "DROP TABLE Old" }
            << QStringList { "ScaleTypesByID" };
    }
    void mergeMakesTheIndexesItLooksUpBy()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, added);
        makeLibrary({ { 1, 1, "Modes" } }, { { "Major", 1 }, { "Dorian", 1, "2122212" } });
        QCOMPARE(packfixture::makeDatabase(library(), changes), QString());
        const QString indexes = QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                               "'index' AND sql IS NOT NULL ORDER BY name");
        QStringList expected;
        for (const QStringList& row : packfixture::rows(library(), indexes))
            expected << row.front();
        expected << added;
        expected.sort();
        const QString pack = makePack("DataPack_Names.mdb", { { 2, 2, "More" } },
            { { "MAJOR", 2 }, { "Phrygian", 2, "1222122" }, { "phrygian", 2 } });

        ScopedMessageRecorder recorder;
        QCOMPARE(
            modDataPackImport::ImportDataPack(pack), modDataPackImport::ImportOutcome::Imported);
        QCOMPARE(recorder->texts(), QStringList { imported(pack) });
        QStringList names;
        for (const QStringList& row : packfixture::rows(library(), indexes))
            names << row.front();
        names.sort();
        QCOMPARE(names, expected);
        QCOMPARE(scaleNames(), (QStringList { "Major", "Dorian", "Phrygian" }));
        QCOMPARE(packfixture::scalar(library(), "PRAGMA integrity_check"), QString("ok"));
    }

    void cancelledMergeLeavesALibraryWithoutTheIndexByteForByte()
    {
        makeLibrary({ { 1, 1, "Modes" } }, { { "Major", 1 } });
        QCOMPARE(packfixture::makeDatabase(library(), { "DROP INDEX ScalesByName" }), QString());
        const QString pack = path("DataPack_Large.mdb");
        QCOMPARE(packfixture::makeGenerated(pack, 2, 30000, 1, "Large", false), QString());
        struct StopLate : modDataPackImport::MergeProgress {
            bool advance(qint64 done, qint64) override { return done < 20000; }
        } progress;
        const QByteArray before = packfixture::fileHash(library());
        ScopedMessageRecorder recorder;
        QCOMPARE(modDataPackImport::ImportDataPack(pack, &progress),
            modDataPackImport::ImportOutcome::Cancelled);
        QCOMPARE(packfixture::fileHash(library()), before);
        QCOMPARE(packfixture::scalar(
                     library(), "SELECT count(*) FROM sqlite_master WHERE name = 'ScalesByName'"),
            QString("0"));
    }

    void addedScaleGetsNewIdAndKeepsItsTypeEvenWhenTheTypeIsNowhere()
    {
        makeLibrary({ { 1, 1, "Modes" } }, { { "Major", 1 } });
        const QString pack = makePack("DataPack_Orphan.mdb", {}, { { "Orphan", 999, "3223" } });
        // The pack's row has ScaleID 1 too, as the library's Major has.
        QCOMPARE(packfixture::scalar(pack, "SELECT ScaleID FROM Scales"), QString("1"));
        ScopedMessageRecorder recorder;
        modDataPackImport::ImportDataPack(pack);
        QCOMPARE(recorder->texts(), QStringList { imported(pack) });
        const QVector<QStringList> expected { { "1", "Major", "1" }, { "2", "Orphan", "999" } };
        QCOMPARE(packfixture::rows(library(),
                     "SELECT ScaleID, ScaleName, ScaleTypeID FROM Scales ORDER BY ScaleID"),
            expected);
        // The joined query leaves it out, as it does any scale without its type.
        QCOMPARE(packfixture::scalar(
                     library(), "SELECT count(*) FROM ScalesQuery WHERE ScaleName = 'Orphan'"),
            QString("0"));
    }

    void fieldsOnOneSideOnlyArePassedOver()
    {
        makeLibrary({ { 1, 1, "Modes" } }, {});
        const QString pack = path("DataPack_Shape.mdb");
        QCOMPARE(
            packfixture::makeDatabase(pack,
                { "CREATE TABLE ScaleTypes (scaletypeid TEXT, SCALETYPENAME TEXT, Colour TEXT)",
                    "CREATE TABLE Scales (scaleid INTEGER, scalename TEXT, ScaleTypeID INTEGER, "
                    "SCALEINTERVALS TEXT, Comments TEXT)",
                    "INSERT INTO ScaleTypes VALUES ('1', 'Church modes', 'red'), (' 8 ', "
                    "'Pentatonic', 'blue')",
                    "INSERT INTO Scales VALUES (1, 'Yo', 8, '23232', 'a comment')" }),
            QString());
        ScopedMessageRecorder recorder;
        modDataPackImport::ImportDataPack(pack);
        QCOMPARE(recorder->texts(), QStringList { imported(pack) });
        // Fields the pack lacks keep the library's defaults; the pack's extra fields go nowhere.
        const QVector<QStringList> types { { "1", "1", "Church modes" },
            { "8", "<null>", "Pentatonic" } };
        QCOMPARE(
            packfixture::rows(library(), "SELECT * FROM ScaleTypes ORDER BY ScaleTypeID"), types);
        const QVector<QStringList> scales { { "1", "Yo", "8", "<null>", "<null>", "23232", "0",
            "<null>" } };
        QCOMPARE(packfixture::rows(library(), "SELECT * FROM Scales"), scales);
    }

    void wholeNumbersGivenAsTextOrFractionsAreStoredAsNumbersInPackOrder()
    {
        makeLibrary({ { 1, 1, "Modes" } }, {});
        const QString pack = path("DataPack_Numbers.mdb");
        QCOMPARE(
            packfixture::makeDatabase(pack,
                { "CREATE TABLE ScaleTypes (ScaleTypeID, ScaleTypeName TEXT)",
                    "INSERT INTO ScaleTypes VALUES (2.5, 'Rounds to even'), ('7', 'From text')",
                    "CREATE TABLE Scales (ScaleName TEXT, ScaleTypeID, Chord, Sort)",
                    "INSERT INTO Scales VALUES ('A', 1, 0, 1), ('B', ' 12 ', '1', 2.0), ('C', 2, "
                    "1, ''), "
                    "('D', 3.5, 0, 4), ('E', 1, 0, 5)" }),
            QString());
        ScopedMessageRecorder recorder;
        modDataPackImport::ImportDataPack(pack);
        QCOMPARE(recorder->texts(), QStringList { imported(pack) });
        const QVector<QStringList> types { { "1", "Modes" }, { "2", "Rounds to even" },
            { "7", "From text" } };
        QCOMPARE(packfixture::rows(
                     library(), "SELECT ScaleTypeID, ScaleTypeName FROM ScaleTypes ORDER BY 1"),
            types);
        const QVector<QStringList> scales { { "1", "A", "1", "0", "1", "integer" },
            { "2", "B", "12", "1", "2", "integer" }, { "3", "C", "2", "1", "<null>", "integer" },
            { "4", "D", "4", "0", "4", "integer" }, { "5", "E", "1", "0", "5", "integer" } };
        QCOMPARE(packfixture::rows(library(),
                     "SELECT ScaleID, ScaleName, ScaleTypeID, Chord, Sort, "
                     "typeof(ScaleTypeID) FROM Scales ORDER BY ScaleID"),
            scales);
    }

    void packInWriteAheadModeIsMergedAndLeftUnchanged()
    {
        makeLibrary({ { 1, 1, "Modes" } }, { { "Major", 1 } });
        const QString pack = path("DataPack_Wal.mdb");
        QCOMPARE(packfixture::makeLibrary(
                     pack, { { 2, 2, "Blues" } }, { { "Blues", 2, "32113" } }, true),
            QString());
        const QByteArray packBefore = packfixture::fileHash(pack);
        ScopedMessageRecorder recorder;
        modDataPackImport::ImportDataPack(pack);
        QCOMPARE(recorder->texts(), QStringList { imported(pack) });
        QCOMPARE(scaleNames(), (QStringList { "Major", "Blues" }));
        QCOMPARE(packfixture::fileHash(pack), packBefore);
    }

    void failingPackLeavesLibraryAsItWasWithOneMessage_data()
    {
        QTest::addColumn<QString>("packName");
        QTest::addColumn<QStringList>("packStatements"); // empty: the file is written as text
        QTest::addColumn<QByteArray>("fileText");
        QTest::addColumn<QString>("reason");
        const QStringList goodTypes { "CREATE TABLE ScaleTypes (ScaleTypeID INTEGER, ScaleTypeNo "
                                      "INTEGER, ScaleTypeName TEXT)",
            "INSERT INTO ScaleTypes VALUES (1, 9, 'Renamed'), (50, 5, 'New type')" };
        const QString scalesTable = "CREATE TABLE Scales (ScaleID INTEGER, ScaleName TEXT, "
                                    "ScaleTypeID INTEGER, ScaleIntervals TEXT)";
        QTest::newRow("broken second table")
            << "DataPack_NoScales.mdb" << goodTypes << QByteArray() << "no such table";
        QTest::newRow("no types table")
            << "DataPack_NoTypes.mdb"
            << QStringList { scalesTable, "INSERT INTO Scales VALUES (1, 'New', 1, '12')" }
            << QByteArray() << "no such table";
        QTest::newRow("type id not a number")
            << "DataPack_BadId.mdb"
            << QStringList { goodTypes[0],
                   "INSERT INTO ScaleTypes VALUES (60, 6, 'Fine'), ('six', 6, 'Bad')", scalesTable }
            << QByteArray() << "Type mismatch";
        QTest::newRow("type id missing")
            << "DataPack_NullId.mdb"
            << QStringList { goodTypes[0], "INSERT INTO ScaleTypes VALUES (NULL, 6, 'No id')",
                   scalesTable }
            << QByteArray() << "Invalid use of Null";
        QTest::newRow("scale the library refuses")
            << "DataPack_Refused.mdb"
            << QStringList { goodTypes[0], "CREATE TABLE Scales (ScaleName TEXT, ScaleTypeID TEXT)",
                   "INSERT INTO Scales VALUES ('Fine', 1), ('Refused', 'not a type')" }
            << QByteArray() << "Type mismatch (ScaleTypeID";
        QTest::newRow("not a database")
            << "DataPack_Text.mdb" << QStringList() << QByteArray("just some notes\n")
            << "Unrecognized database format";
        QTest::newRow("empty file") << "DataPack_Empty.mdb" << QStringList() << QByteArray() << "";
        QTest::newRow("missing file")
            << "DataPack_Missing.mdb" << QStringList() << QByteArray("<none>") << "";
    }
    void failingPackLeavesLibraryAsItWasWithOneMessage()
    {
        QFETCH(QString, packName);
        QFETCH(QStringList, packStatements);
        QFETCH(QByteArray, fileText);
        QFETCH(QString, reason);
        makeLibrary({ { 1, 1, "Modes" } }, { { "Major", 1 }, { "Dorian", 1 } });
        const QString pack = path(packName);
        if (!packStatements.isEmpty()) {
            QCOMPARE(packfixture::makeDatabase(pack, packStatements), QString());
        } else if (fileText != "<none>") {
            QFile file(pack);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fileText);
        }
        const QVector<QStringList> before = packfixture::dump(library());
        const QByteArray packBefore = packfixture::fileHash(pack);

        ScopedMessageRecorder recorder;
        modDataPackImport::ImportDataPack(pack);

        QCOMPARE(recorder->recorded().size(), 1);
        const Message& message = recorder->recorded().front();
        QVERIFY2(
            message.text.startsWith("Error importing " + pack + "\r\n"), qPrintable(message.text));
        QVERIFY2(message.text.size() > QString("Error importing " + pack + "\r\n").size(),
            "a description follows");
        QVERIFY2(message.text.contains(reason), qPrintable(message.text));
        QCOMPARE(message.icon, MessageIcon::Critical);
        QCOMPARE(packfixture::dump(library()), before);
        QCOMPARE(packfixture::fileHash(pack), packBefore);
        QCOMPARE(packfixture::scalar(library(), "PRAGMA integrity_check"), QString("ok"));
    }

    void nextPackStillMergesAfterABrokenOne()
    {
        makeLibrary({ { 1, 1, "Modes" } }, { { "Major", 1 } });
        const QString broken = path("DataPack_A.mdb");
        QCOMPARE(packfixture::makeDatabase(broken,
                     { "CREATE TABLE ScaleTypes (ScaleTypeID INTEGER, ScaleTypeName TEXT)",
                         "INSERT INTO ScaleTypes VALUES (40, 'From the broken pack')" }),
            QString());
        const QString good = makePack(
            "DataPack_B.mdb", { { 41, 1, "From the good pack" } }, { { "Kumoi", 41, "21432" } });

        ScopedMessageRecorder recorder;
        modDataPackImport::ImportDataPack(broken);
        modDataPackImport::ImportDataPack(good);
        QCOMPARE(recorder->texts().size(), 2);
        QVERIFY(recorder->texts()[0].startsWith("Error importing " + broken + "\r\n"));
        QCOMPARE(recorder->texts()[1], imported(good));
        QCOMPARE(packfixture::scalar(library(), "SELECT group_concat(ScaleTypeID) FROM ScaleTypes"),
            QString("1,41"));
        QCOMPARE(scaleNames(), (QStringList { "Major", "Kumoi" }));
    }

    void installingTwiceAddsNothingAndLeavesThePackUnchanged()
    {
        makeLibrary({ { 1, 1, "Modes" } }, { { "Major", 1 } });
        const QString pack
            = makePack("DataPack_Again.mdb", { { 1, 1, "Modes" }, { 3, 3, "Blues" } },
                { { "Blues", 3, "32113" }, { "Major", 1, "2212221" } });
        const QByteArray packBefore = packfixture::fileHash(pack);
        ScopedMessageRecorder recorder;
        modDataPackImport::ImportDataPack(pack);
        const QVector<QStringList> afterFirst = packfixture::dump(library());
        modDataPackImport::ImportDataPack(pack);
        QCOMPARE(recorder->texts(), (QStringList { imported(pack), imported(pack) }));
        QCOMPARE(packfixture::dump(library()), afterFirst);
        QCOMPARE(scaleNames(), (QStringList { "Major", "Blues" }));
        QCOMPARE(packfixture::fileHash(pack), packBefore);
    }

    void mergeRunsWhileOtherConnectionsHoldTheLibrary()
    {
        makeLibrary({ { 1, 1, "Modes" } }, { { "Major", 1 } });
        const QString pack = makePack(
            "DataPack_Shared.mdb", { { 1, 1, "Modes" } }, { { "Lydian", 1, "2221221" } });
        // As the shared connection and an open editor do during an Install.
        LibraryConnection shared;
        QVERIFY(!shared.open(library::kShortConnectionText));
        RunError error;
        auto editor
            = Recordset::open(library::kEditorConnectionText, library::kEditorRecordSource, &error);
        QVERIFY2(!error, qPrintable(error.description));
        ScopedMessageRecorder recorder;
        modDataPackImport::ImportDataPack(pack);
        QCOMPARE(recorder->texts(), QStringList { imported(pack) });
        QCOMPARE(scaleNames(), (QStringList { "Major", "Lydian" }));
    }

    void fieldExistsIgnoresLetterCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("same spelling") << "ScaleName" << true;
        QTest::newRow("other case") << "SCALENAME" << true;
        QTest::newRow("absent") << "Colour" << false;
        QTest::newRow("empty") << "" << false;
    }
    void fieldExistsIgnoresLetterCase()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QSqlRecord record;
        record.append(QSqlField("ScaleID"));
        record.append(QSqlField("ScaleName"));
        QCOMPARE(modDataPackImport::FieldExists(record, name), exists);
    }

    void packFilesAreListedInNameOrder()
    {
        const QDir folder(path("DataPacks"));
        QVERIFY(QDir().mkpath(folder.path()));
        for (const char* name :
            { "DataPack_b.mdb", "DataPack_a.mdb", "DataPack_.mdb", "DataPack_b.mdb.bak",
                "Other.mdb", "datapack_c.mdb", "DataPack_d.MDB", "XDataPack_e.mdb" }) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(folder.mkdir("DataPack_folder.mdb"));
        RunError error;
        QCOMPARE(modDataPackImport::ListDataPacks(folder.path() + "/", &error),
            (QStringList { "DataPack_.mdb", "DataPack_a.mdb", "DataPack_b.mdb" }));
        QVERIFY(!error);
    }

    void missingPackFolderGivesNoPacksAndNoError()
    {
        RunError error;
        QCOMPARE(modDataPackImport::ListDataPacks(path("DataPacks") + "/", &error), QStringList());
        QVERIFY(!error);
    }

    void unreadablePackFolderIsAnError()
    {
        // A link to itself: the folder cannot be opened, whoever runs the test.
        QVERIFY(QFile::link(path("DataPacks"), path("DataPacks")));
        RunError error;
        QCOMPARE(modDataPackImport::ListDataPacks(path("DataPacks") + "/", &error), QStringList());
        QVERIFY(error);
        QVERIFY2(error.description.contains(path("DataPacks")), qPrintable(error.description));
    }
};

QTEST_GUILESS_MAIN(ImportTest)
#include "import_test.moc"
