#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "library/scalelibrary.h"
#include "libraryfixture.h"
#include "platform/recordset.h"
#include "theory/scale.h"

using gamutor::LibraryConnection;
using gamutor::Recordset;
namespace library = gamutor::library;

class ScaleLibraryTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    static QString env(const char* name) { return qEnvironmentVariable(name); }

    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

private slots:
    void initTestCase()
    {
        m_path = fixture::makeLibrary(m_dir.path());
        QVERIFY(!m_path.isEmpty());
    }

    void lookUpFindsPatternByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QVariant>("pattern");
        QTest::newRow("plain") << "Major" << true << QVariant(QStringLiteral("2212221"));
        QTest::newRow("other letter case")
            << "nATURAL mINOR" << true << QVariant(QStringLiteral("2122122"));
        QTest::newRow("apostrophe") << "Rock 'n' Roll" << true << QVariant(QStringLiteral("3223"));
        QTest::newRow("type missing from the library")
            << "Orphan Scale" << true << QVariant(QStringLiteral("33222"));
        QTest::newRow("spaces trimmed") << "Padded" << true << QVariant(QStringLiteral("2212221"));
        QTest::newRow("null pattern") << "Null Pattern" << true << QVariant();
        QTest::newRow("unknown") << "Lydian" << false << QVariant();
        QTest::newRow("quote injection") << "x' OR '1'='1" << false << QVariant();
        QTest::newRow("empty name") << "" << false << QVariant();
    }
    void lookUpFindsPatternByName()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        QFETCH(QVariant, pattern);
        LibraryConnection c;
        QVERIFY(!c.open(library::FullConnectionText(m_path)));
        const library::IntervalsLookup l = library::LookUpScaleIntervals(c, name);
        QVERIFY2(!l.error, qPrintable(l.error.description));
        QCOMPARE(l.found, found);
        QCOMPARE(l.pattern.isNull(), pattern.isNull());
        if (!pattern.isNull())
            QCOMPARE(l.pattern.toString(), pattern.toString());
    }

    void orphanIsFoundByNameButAbsentFromTheQuery()
    {
        auto rs = Recordset::open(library::FullConnectionText(m_path), library::kScalesQuery);
        QVERIFY(rs);
        QStringList names;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            names << rs->value(QStringLiteral("ScaleName")).toString();
        QVERIFY(!names.isEmpty());
        QVERIFY(!names.contains(QStringLiteral("Orphan Scale"), Qt::CaseInsensitive));
        LibraryConnection c;
        QVERIFY(!c.open(m_path));
        QVERIFY(library::LookUpScaleIntervals(c, QStringLiteral("Orphan Scale")).found);
    }

    void majorLooksUpAsSevenSteps()
    {
        LibraryConnection c;
        QVERIFY(!c.open(m_path));
        const library::IntervalsLookup l
            = library::LookUpScaleIntervals(c, QStringLiteral("major"));
        const auto steps = gamutor::theory::StepList(l.pattern.toString().toStdString());
        QVERIFY(steps);
        QCOMPARE(*steps, (std::vector<std::int16_t> { 2, 2, 1, 2, 2, 2, 1 }));
    }

    void firstOfTwoRowsOfOneNameIsTaken()
    {
        const QString path = fixture::makeLibrary(m_dir.path(), QStringLiteral("twice.mdb"));
        fixture::scalar(path,
            "INSERT INTO Scales (ScaleName, ScaleTypeID, ScaleIntervals) VALUES ('MAJOR', 1, "
            "'1111111111')");
        LibraryConnection c;
        QVERIFY(!c.open(path));
        QCOMPARE(library::LookUpScaleIntervals(c, QStringLiteral("Major")).pattern.toString(),
            QStringLiteral("2212221"));
    }

    void lookUpOnAClosedConnectionReportsAnError()
    {
        LibraryConnection c;
        const library::IntervalsLookup l
            = library::LookUpScaleIntervals(c, QStringLiteral("Major"));
        QVERIFY(l.error);
        QVERIFY(!l.found);
    }

    void connectionTextsNameThePath()
    {
        QCOMPARE(library::FullConnectionText(QStringLiteral("/opt/gamutor/GamutorDB97.mdb")),
            QStringLiteral(
                "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/gamutor/GamutorDB97.mdb;"
                "Mode=ReadWrite|Share Deny None;Persist Security Info=False"));
        QCOMPARE(library::PackConnectionText(QStringLiteral("/p/DataPacks/DataPack_1.mdb")),
            QStringLiteral(
                "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/p/DataPacks/DataPack_1.mdb"));
    }

    void createdLibraryHasTheQueryShape()
    {
        const QString path = m_dir.filePath(QStringLiteral("new.mdb"));
        QVERIFY(!library::CreateLibraryFile(path));
        auto rs = Recordset::open(path, library::kScalesQuery);
        QVERIFY(rs);
        QCOMPARE(rs->fieldCount(), 10);
        QCOMPARE(rs->fieldName(library::kColScaleTypeID), QStringLiteral("ScaleTypeID"));
        QCOMPARE(rs->fieldName(library::kColScaleIntervals), QStringLiteral("ScaleIntervals"));
        QCOMPARE(rs->fieldName(library::kColScaleTypeName), QStringLiteral("ScaleTypeName"));
        QVERIFY(rs->eof());
        // Creating over an existing file is refused and leaves it alone.
        const QByteArray before = fixture::fileBytes(m_path);
        QVERIFY(library::CreateLibraryFile(m_path));
        QCOMPARE(fixture::fileBytes(m_path), before);
    }

    void seedLibraryStartsWithMajor()
    {
        const QString seed = env("GAMUTOR_SEED_LIBRARY");
        if (seed.isEmpty())
            QSKIP("GAMUTOR_SEED_LIBRARY is not set (run through ctest)");
        auto rs = Recordset::open(library::FullConnectionText(seed), library::kScalesQuery);
        QVERIFY(rs);
        QCOMPARE(rs->value(1).toString(), QStringLiteral("Major"));
        QCOMPARE(rs->value(library::kColScaleIntervals).toString(), QStringLiteral("2212221"));
        QVERIFY(rs->recordCount() > 1);
        const QString installed
            = QDir(env("GAMUTOR_PROGRAM_DIR")).filePath(QStringLiteral("GamutorDB97.mdb"));
        QVERIFY2(QFile::exists(installed), qPrintable(installed));
    }

    void installNeverOverwritesALibrary()
    {
        const QString script = env("GAMUTOR_INSTALL_LIBRARY_SCRIPT");
        const QString seed = env("GAMUTOR_SEED_LIBRARY");
        if (script.isEmpty() || seed.isEmpty())
            QSKIP("the install script is known only under ctest");
        QTemporaryDir program;
        const QString target = program.filePath(QStringLiteral("GamutorDB97.mdb"));
        auto install = [&] {
            return QProcess::execute(QStringLiteral("cmake"),
                { QStringLiteral("-DSOURCE=") + seed, QStringLiteral("-DDESTINATION=") + target,
                    QStringLiteral("-P"), script });
        };
        QCOMPARE(install(), 0);
        QCOMPARE(fixture::fileBytes(target), fixture::fileBytes(seed));
        const QByteArray users = fixture::fileBytes(m_path);
        QFile::remove(target);
        QVERIFY(QFile::copy(m_path, target));
        QCOMPARE(install(), 0);
        QCOMPARE(fixture::fileBytes(target), users);
    }

    void builderRefusesABrokenSeed_data()
    {
        QTest::addColumn<QByteArray>("types");
        QTest::addColumn<QByteArray>("scales");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("complaint");
        const QByteArray typesOk = "ScaleTypeID\tScaleTypeNo\tScaleTypeName\n1\t1\tMajor Modes\n";
        const QByteArray header
            = "ScaleName\tScaleTypeID\tScaleIntervals\tChord\tSort\tStartNote\tScaleDescription\n";
        const QByteArray major = "Major\t1\t2212221\t0\t1\tC\tBright.\n";
        QTest::newRow("good") << typesOk
                              << header + major
                + "Dorian\t1\t2122212\t0\t\t\tMinor with a raised sixth.\r\n"
                              << true << QString();
        QTest::newRow("duplicate name")
            << typesOk << header + major + "MAJOR\t1\t2212221\t0\t2\tC\tAgain.\n"
            << false << QStringLiteral("occurs twice");
        QTest::newRow("missing field")
            << typesOk << header + major + "Dorian\t1\t2122212\t0\t2\tC\n"
            << false << QStringLiteral("7 are expected");
        QTest::newRow("type id not a number")
            << typesOk << header + "Major\tone\t2212221\t0\t1\tC\tBright.\n"
            << false << QStringLiteral("ScaleTypeID");
        QTest::newRow("chord not 0 or 1")
            << typesOk << header + "Major\t1\t2212221\tyes\t1\tC\tBright.\n"
            << false << QStringLiteral("Chord");
        QTest::newRow("wrong header")
            << typesOk << "Name\tType\n" + major << false << QStringLiteral("header");
        QTest::newRow("duplicate type id")
            << typesOk + "1\t2\tMinor\n"
            << header + major << false << QStringLiteral("occurs twice");
        QTest::newRow("empty name") << typesOk << header + "\t1\t2212221\t0\t1\tC\tNothing.\n"
                                    << false << QStringLiteral("empty");
    }
    void builderRefusesABrokenSeed()
    {
        QFETCH(QByteArray, types);
        QFETCH(QByteArray, scales);
        QFETCH(bool, accepted);
        QFETCH(QString, complaint);
        const QString tool = env("GAMUTOR_MKLIBRARY");
        if (tool.isEmpty())
            QSKIP("GAMUTOR_MKLIBRARY is not set (run through ctest)");
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("scaletypes.tsv"), types));
        QVERIFY(writeFile(dir.filePath("scales.tsv"), scales));
        const QString output = dir.filePath(QStringLiteral("out/GamutorDB97.mdb"));
        QProcess p;
        p.start(tool, { dir.filePath("scaletypes.tsv"), dir.filePath("scales.tsv"), output });
        QVERIFY(p.waitForFinished(30000));
        const QString errors = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode() == 0, accepted);
        QCOMPARE(QFile::exists(output), accepted);
        if (!accepted) {
            QVERIFY2(errors.contains(complaint), qPrintable(errors));
            QVERIFY2(errors.contains(QStringLiteral(".tsv:")), qPrintable(errors));
            return;
        }
        auto rs = Recordset::open(output, library::kScalesQuery);
        QVERIFY(rs);
        QCOMPARE(rs->recordCount(), 2);
        QCOMPARE(rs->value(1).toString(), QStringLiteral("Major"));
        rs->moveNext();
        QVERIFY(!rs->value(QStringLiteral("Sort")).isValid());
        QVERIFY(!rs->value(QStringLiteral("StartNote")).isValid());
    }
};

QTEST_GUILESS_MAIN(ScaleLibraryTest)
#include "scalelibrary_test.moc"
