// Scales from scale files weighed against a real library file and merged into it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "library/scaleimport.h"
#include "packfixture.h"
#include "platform/libraryconnection.h"

using namespace gamutor;
using namespace gamutor::scaleimport;
using gamutor::scalefiles::FileReading;
using gamutor::scalefiles::FileScale;
using packfixture::Scale;
using packfixture::Type;

namespace {

QString scaleList()
{
    return qEnvironmentVariable("GAMUTOR_SCALE_LIST");
}

FileReading reading(const QString& file, const QVector<FileScale>& scales)
{
    return { file, scales, {} };
}

} // namespace

class ScaleImportTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir* m_dir = nullptr;
    QString m_previousFolder;

    QString library() const { return m_dir->filePath(QStringLiteral("GamutorDB97.mdb")); }

    void useSeedLibrary()
    {
        const QString seed = qEnvironmentVariable("GAMUTOR_SEED_LIBRARY");
        QVERIFY2(QFile::exists(seed), "GAMUTOR_SEED_LIBRARY names the default library");
        QVERIFY(QFile::copy(seed, library()));
        QVERIFY(QFile(library()).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }

    void useSmallLibrary()
    {
        QCOMPARE(
            packfixture::makeLibrary(library(), { { 1, 1, "Major Modes" }, { 2, 2, "Triads" } },
                { { "Major", 1, "2212221" }, { "Major Triad", 2, "43" } }),
            QString());
    }

    Preview previewOf(const QVector<FileReading>& readings)
    {
        Preview preview;
        LibraryConnection connection;
        RunError error = connection.open(library());
        if (!error)
            error = BuildPreview(connection, readings, &preview);
        [&] { QCOMPARE(error.description, QString()); }();
        return preview;
    }

    static QVector<FileScale> importable(const Preview& preview)
    {
        QVector<FileScale> scales;
        for (const PreviewRow& row : preview.rows) {
            if (row.importable())
                scales << row.scale;
        }
        return scales;
    }

    QString scalar(const QString& query) const { return packfixture::scalar(library(), query); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_previousFolder = QDir::currentPath();
        // The merge opens the library by its bare name, in the working folder.
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }
    void cleanup()
    {
        QDir::setCurrent(m_previousFolder);
        delete m_dir;
        m_dir = nullptr;
    }

    void realScaleListMergesIntoTheDefaultLibraryOnce()
    {
        if (!QFile::exists(scaleList())) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("the tuxguitar scale list could not be had");
            QSKIP("no tuxguitar scale list (fetch_scale_list.sh could not get it)");
        }
        useSeedLibrary();
        const int before = scalar("SELECT count(*) FROM Scales").toInt();
        const Preview preview = previewOf({ scalefiles::LoadScaleFile(scaleList()) });
        QCOMPARE(preview.rows.size(), 275);
        QCOMPARE(preview.fileNames, QStringList { "scales.xml" });
        QHash<RowStatus, int> counts;
        QHash<QString, const PreviewRow*> byName;
        for (const PreviewRow& row : preview.rows) {
            counts[row.status] += 1;
            byName.insert(row.scale.name, &row);
        }
        // Counted apart from the program, from the file's keys and the seed's patterns.
        QCOMPARE(counts.value(RowStatus::New), 94);
        QCOMPARE(counts.value(RowStatus::SameNotes), 153);
        QCOMPARE(counts.value(RowStatus::InLibrary), 28);
        QCOMPARE(counts.value(RowStatus::Repeated), 0);
        QCOMPARE(byName.value("Major")->statusText(), QStringLiteral("already in the library"));
        QCOMPARE(byName.value("Minor")->statusText(), QStringLiteral("same notes as Aeolian"));
        QCOMPARE(byName.value("Pentatonic Minor")->statusText(),
            QStringLiteral("same notes as Minor Pentatonic"));
        QCOMPARE(byName.value("Pentatonic Minor")->notes, QStringLiteral("C D# F G A#"));
        QCOMPARE(preview.types.size(), 27);

        WriteResult result;
        QCOMPARE(
            WriteScales(importable(preview), { std::nullopt, "Imported" }, &result).description,
            QString());
        QCOMPARE(result.added, 94 + 153);
        QCOMPARE(scalar("SELECT count(*) FROM Scales").toInt(), before + 247);
        QCOMPARE(scalar("SELECT min(ScaleID) FROM Scales WHERE ScaleTypeID = 28"),
            QString::number(result.firstScaleId));
        QCOMPARE(packfixture::rows(library(), "SELECT * FROM ScaleTypes WHERE ScaleTypeID = 28"),
            (QVector<QStringList> { { "28", "28", "Imported" } }));
        // Each row as stored, with Sort going on from the library's largest.
        QCOMPARE(packfixture::rows(library(),
                     "SELECT ScaleTypeID, ScaleDescription, StartNote, ScaleIntervals, Chord, Sort "
                     "FROM Scales WHERE ScaleName = 'Pentatonic Minor'"),
            (QVector<QStringList> {
                { "28", "Imported from scales.xml.", "C", "32232", "0", "4150" } }));
        QCOMPARE(scalar("SELECT ScaleName FROM Scales WHERE ScaleID = "
                     + QString::number(result.firstScaleId)),
            QStringLiteral("Pentatonic Major"));

        // A second import of the same file adds nothing, and finds the type it made.
        const QVector<QStringList> after = packfixture::dump(library());
        const Preview again = previewOf({ scalefiles::LoadScaleFile(scaleList()) });
        QVERIFY(importable(again).isEmpty());
        QVector<FileScale> everything;
        for (const PreviewRow& row : again.rows)
            everything << row.scale;
        QCOMPARE(
            WriteScales(everything, { std::nullopt, "imported" }, &result).description, QString());
        QCOMPARE(result.added, 0);
        QCOMPARE(result.firstScaleId, -1);
        QCOMPARE(packfixture::dump(library()), after);
    }

    void namesCompareAsTheMergeComparesThem()
    {
        useSmallLibrary();
        const Preview preview = previewOf({
            reading("a.xml",
                { { "MAJOR", "2212221", "" }, { "Ionian", "2212221", "" }, { "Power", "75", "" } }),
            { "bad.scl", {}, "bad.scl, line 2: the count of pitches \"x\" is not a whole number." },
            reading("b.scl", { { "ionian", "2212221", "" } }),
        });
        QStringList standings;
        for (const PreviewRow& row : preview.rows)
            standings << row.fileName + ": " + row.scale.name + " " + row.notes + " / "
                    + row.statusText();
        QCOMPARE(standings,
            (QStringList { "a.xml: MAJOR C D E F G A B / already in the library",
                "a.xml: Ionian C D E F G A B / same notes as Major", "a.xml: Power C G / ",
                "b.scl: ionian C D E F G A B / same name as a row above" }));
        QCOMPARE(preview.problems,
            QStringList { "bad.scl, line 2: the count of pitches \"x\" is not a whole number." });
        QCOMPARE(preview.fileNames, (QStringList { "a.xml", "b.scl" }));

        // Written as given, a name twice is added once and a library name not at all.
        WriteResult result;
        QVector<FileScale> all;
        for (const PreviewRow& row : preview.rows)
            all << row.scale;
        QCOMPARE(WriteScales(all, { 2, {} }, &result).description, QString());
        QCOMPARE(result.added, 2);
        QCOMPARE(packfixture::rows(
                     library(), "SELECT ScaleName, ScaleTypeID FROM Scales ORDER BY ScaleID"),
            (QVector<QStringList> {
                { "Major", "1" }, { "Major Triad", "2" }, { "Ionian", "2" }, { "Power", "2" } }));
        QCOMPARE(scalar("SELECT count(*) FROM ScaleTypes"), QStringLiteral("2"));
    }

    void aFailedWriteLeavesTheLibraryAsItWas()
    {
        useSmallLibrary();
        QCOMPARE(packfixture::makeDatabase(library(),
                     { "CREATE TRIGGER refuse BEFORE INSERT ON Scales WHEN NEW.ScaleName = "
                       "'Poison' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END" }),
            QString());
        const QVector<QStringList> before = packfixture::dump(library());
        WriteResult result;
        const RunError error = WriteScales(
            { { "First", "75", "" }, { "Second", "435", "" }, { "Poison", "34", "" } },
            { std::nullopt, "Fresh" }, &result);
        QVERIFY2(error.description.contains("refused by the test"), qPrintable(error.description));
        QCOMPARE(result.added, 0);
        QCOMPARE(packfixture::dump(library()), before);
        QCOMPARE(scalar("PRAGMA integrity_check"), QStringLiteral("ok"));

        QVERIFY(QFile::remove(library()));
        const RunError missing = WriteScales({ { "First", "75", "" } }, { 1, {} }, &result);
        QVERIFY2(
            missing.description.startsWith("Could not find file"), qPrintable(missing.description));
        QVERIFY(!QFile::exists(library()));
    }
};

QTEST_GUILESS_MAIN(ScaleImportTest)
#include "scaleimport_test.moc"
