// The readers of scale lists and Scala files: bytes in, rows or one message out.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cmath>
#include <sys/stat.h>
#include <thread>

#include "library/scalefiles.h"

using namespace gamutor::scalefiles;

namespace {

// The list taken from the tuxguitar package; skipped when it could not be had, except in CI.
QString realScaleList()
{
    const QString path = qEnvironmentVariable("GAMUTOR_SCALE_LIST");
    if (!path.isEmpty() && QFile::exists(path))
        return path;
    return {};
}

QByteArray edo19()
{
    QByteArray text = "19-tone equal temperament\n19\n";
    for (int k = 1; k <= 19; ++k)
        text += QByteArray::number(k * 1200.0 / 19, 'f', 3) + '\n';
    return text;
}

} // namespace

class ScaleFilesTest : public QObject {
    Q_OBJECT

private slots:
    void scalaFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("intervals");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("problem");

        QTest::newRow("cents") << "major.scl"
                               << QByteArray("Major in cents\n7\n200.0\n400.0\n500.0\n700.0\n"
                                             "900.0\n1100.0\n1200.0\n")
                               << "Major in cents"
                               << "2212221"
                               << "Imported from major.scl: Major in cents"
                               << "";
        QTest::newRow("control and direction characters")
            << "evil.scl"
            << QByteArray("Bell\x07 \x1b[2J\xe2\x80\xaeroniM\xe2\x80\xac\xc2\x9b "
                          "\xe2\x81\xa6x\xe2\x81\xa9\x00z\n5\n300.0\n500.0\n700.0\n"
                          "1000.0\n1200.0\n",
                   68)
            << "Bell [2JroniM xz"
            << "32232"
            << "Imported from evil.scl: Bell [2JroniM xz"
            << "";
        // 9/8 = 203.9, 4/3 = 498.0, 3/2 = 702.0, 16/9 = 996.1 cents; "2" is the ratio 2/1.
        QTest::newRow("ratios") << "pyth.scl"
                                << QByteArray("Pythagorean pentatonic\n5\n9/8\n4/3\n3/2\n16/9\n2\n")
                                << "Pythagorean pentatonic"
                                << "23232"
                                << "Imported from pyth.scl: Pythagorean pentatonic"
                                << "";
        QTest::newRow("comments and line ends")
            << "triad.scl"
            << QByteArray("! triad.scl\r\n!\r\n  Major triad  \r\n! how many:\r\n 3 notes\r\n"
                          "!\r\n400.000 major third\r\n\r\n3/2 fifth\r\n! the octave\r\n2/1\r\n")
            << "Major triad"
            << "435"
            << "Imported from triad.scl: Major triad"
            << "";
        QTest::newRow("3-cent deviations are taken")
            << "wobbly.scl"
            << QByteArray("Twelve, a little off\n12\n103.0\n197.0\n303.0\n397.0\n503.0\n"
                          "597.0\n703.0\n797.0\n903.0\n997.0\n1103.0\n1200.0\n")
            << "Twelve, a little off"
            << "111111111111"
            << "Imported from wobbly.scl: Twelve, a little off"
            << "";
        QTest::newRow("empty description line")
            << "blank.scl" << QByteArray("!\n\n2\n700.0\n2/1\n") << "blank"
            << "75"
            << "Imported from blank.scl."
            << "";
        QTest::newRow("19-tone file is skipped")
            << "edo19.scl" << edo19() << ""
            << ""
            << ""
            << "edo19.scl: 18 of 19 pitches are not within 5 cents of a semitone.";
        // 5/4 is 386.3 cents, 13.7 from a semitone.
        QTest::newRow("just third") << "just.scl" << QByteArray("Just\n3\n5/4\n3/2\n2/1\n") << ""
                                    << ""
                                    << ""
                                    << "just.scl: 1 of 3 pitches are not within 5 cents of a "
                                       "semitone.";
        QTest::newRow("missing octave")
            << "noct.scl" << QByteArray("No octave\n3\n400.0\n700.0\n1100.0\n") << ""
            << ""
            << ""
            << "noct.scl: the last pitch, 1100 cents, is not the octave.";
        QTest::newRow("pitches out of order")
            << "order.scl" << QByteArray("Order\n3\n700.0\n400.0\n1200.0\n") << ""
            << ""
            << ""
            << "order.scl: the pitches do not rise within the octave.";
        QTest::newRow("garbage")
            << "garbage.scl" << QByteArray("PK\x03\x04\x14\x00\x06\nbinary junk\xff\n", 21) << ""
            << ""
            << ""
            << "garbage.scl, line 2: the count of pitches \"binary\" is not a whole number.";
        QTest::newRow("a word for a pitch")
            << "word.scl" << QByteArray("Word\n3\n100.0\n! fine\nabc\n2/1\n") << ""
            << ""
            << ""
            << "word.scl, line 5: \"abc\" is not a pitch in cents or a ratio.";
        QTest::newRow("zero denominator")
            << "zero.scl" << QByteArray("Zero\n2\n3/0\n2/1\n") << ""
            << ""
            << ""
            << "zero.scl, line 3: \"3/0\" is not a pitch in cents or a ratio.";
        QTest::newRow("too few pitches")
            << "short.scl" << QByteArray("Short\n5\n200.0\n400.0\n") << ""
            << ""
            << ""
            << "short.scl, line 4: the file ends after 2 of its 5 pitches.";
        QTest::newRow("empty file") << "empty.scl" << QByteArray() << ""
                                    << ""
                                    << ""
                                    << "empty.scl, line 1: the file ends before the count of "
                                       "pitches.";
        QTest::newRow("Latin-1 description")
            << "latin.scl" << QByteArray("Gamme \xe9trange\n2\n700.0\n1200.0\n")
            << "Gamme \u00e9trange"
            << "75"
            << "Imported from latin.scl: Gamme \u00e9trange"
            << "";
        QTest::newRow("octave alone")
            << "one.scl" << QByteArray("Octave\n1\n2/1\n") << ""
            << ""
            << ""
            << "one.scl: two neighbouring pitches lie more than 9 semitones apart, which a step "
               "pattern cannot hold.";
    }

    void scalaFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, intervals);
        QFETCH(QString, description);
        QFETCH(QString, problem);
        const FileReading reading = ReadScaleFile(bytes, fileName);
        QCOMPARE(reading.fileName, fileName);
        QCOMPARE(reading.problem, problem);
        if (!problem.isEmpty()) {
            QVERIFY(reading.scales.isEmpty());
            return;
        }
        QCOMPARE(reading.scales.size(), 1);
        QCOMPARE(reading.scales[0].name, name);
        QCOMPARE(reading.scales[0].intervals, intervals);
        QCOMPARE(reading.scales[0].description, description);
    }

    void scaleList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows"); // name|intervals each
        QTest::addColumn<QString>("problemStart");

        QTest::newRow("names and keys")
            << QByteArray("<?xml version=\"1.0\"?>\n<scales>\n"
                          "\t<scale name=\"Major Scale\" keys=\"1,3,5,6,8,10,12\" />\n"
                          "\t<scale name=\"Scale of Odd\" keys=\" 8, 1,5 ,1,\"/>\n"
                          "\t<scale name=\"C &amp; E Scale \" keys=\"1,5\"></scale>\n</scales>\n")
            << QStringList { "Major|2212221", "Scale of Odd|435", "C & E|48" } << "";
        QTest::newRow("direction characters and C1 controls")
            << QByteArray("<scales><scale name=\"\xe2\x80\xae Lydian\xc2\x85\xe2\x81\xa7 "
                          "Scale\" keys=\"1,3,5,7,8,10,12\"/></scales>")
            << QStringList { "Lydian|2221221" } << "";
        QTest::newRow("malformed file")
            << QByteArray("<scales>\n<scale name=\"A\" keys=\"1,5,8\"/>\n<scale name=\"B\" "
                          "keys=\"1,4\">\n</scales>\n")
            << QStringList() << "list.xml, line 4: ";
        QTest::newRow("key above 12")
            << QByteArray("<scales>\n<scale name=\"A\" keys=\"1,5,8\"/>\n<scale name=\"Wide\" "
                          "keys=\"1,5,13\"/>\n</scales>\n")
            << QStringList() << "list.xml, line 3: the key 13 of \"Wide\" is outside 1 to 12.";
        QTest::newRow("key 0") << QByteArray("<scales><scale name=\"Z\" keys=\"0,1,5\"/></scales>")
                               << QStringList()
                               << "list.xml, line 1: the key 0 of \"Z\" is outside 1 to 12.";
        QTest::newRow("key not a number")
            << QByteArray("<scales>\n\n<scale name=\"N\" keys=\"1,five\"/></scales>")
            << QStringList() << "list.xml, line 3: the key \"five\" of \"N\" is not a number.";
        QTest::newRow("no root") << QByteArray("<scales><scale name=\"R\" keys=\"3,5\"/></scales>")
                                 << QStringList()
                                 << "list.xml, line 1: the keys of \"R\" leave out its root";
        QTest::newRow("gap over 9")
            << QByteArray("<scales><scale name=\"G\" keys=\"1,12\"/></scales>") << QStringList()
            << "list.xml, line 1: the keys of \"G\" leave a gap of more than 9 semitones";
        QTest::newRow("no name") << QByteArray("<scales><scale keys=\"1,5\"/></scales>")
                                 << QStringList() << "list.xml, line 1: a scale has no name.";
        QTest::newRow("other document")
            << QByteArray("<html><scale name=\"A\" keys=\"1,5\"/></html>") << QStringList()
            << "list.xml, line 1: the file is not a scale list";
        QTest::newRow("no scales")
            << QByteArray("<scales/>") << QStringList() << "list.xml: the file holds no scales.";
        QTest::newRow("empty file") << QByteArray() << QStringList() << "list.xml, line 1: ";
    }

    void scaleList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QFETCH(QString, problemStart);
        const FileReading reading = ReadScaleFile(bytes, QStringLiteral("list.xml"));
        QVERIFY2(problemStart.isEmpty() ? reading.problem.isEmpty()
                                        : reading.problem.startsWith(problemStart),
            qPrintable(reading.problem));
        QStringList read;
        for (const FileScale& s : reading.scales) {
            read << s.name + QLatin1Char('|') + s.intervals;
            QCOMPARE(s.description, QStringLiteral("Imported from list.xml."));
        }
        QCOMPARE(read, rows);
    }

    void otherFilesAndUnreadableFilesGiveAMessage()
    {
        QCOMPARE(ReadScaleFile("x", QStringLiteral("notes.txt")).problem,
            QStringLiteral("notes.txt: only scale lists (.xml) and Scala files (.scl) can be "
                           "imported."));
        const FileReading missing = LoadScaleFile(QStringLiteral("/nonexistent/gone.scl"));
        QVERIFY2(missing.problem.startsWith(QStringLiteral("gone.scl: the file cannot be read: ")),
            qPrintable(missing.problem));
        // A file name is shown as it is, whatever it holds.
        QCOMPARE(ReadScaleFile("Odd\n2\n100.0\n1100.0\n", QStringLiteral("50%2 %1.scl")).problem,
            QStringLiteral("50%2 %1.scl: the last pitch, 1100 cents, is not the octave."));
        QCOMPARE(ReadScaleFile("Odd\n2\n150.0\n1200.0\n", QStringLiteral("%3%2.scl")).problem,
            QStringLiteral("%3%2.scl: 1 of 2 pitches are not within 5 cents of a semitone."));
        QCOMPARE(ReadScaleFile("<scales>\n<x", QStringLiteral("%2%3.xml")).problem.left(16),
            QStringLiteral("%2%3.xml, line 2"));
        // The ending decides in any letter case.
        QCOMPARE(
            ReadScaleFile("Fifth\n2\n3/2\n2/1\n", QStringLiteral("FIFTH.SCL")).scales.size(), 1);
    }

    // Things that are not ordinary files, named as scale files: refused at once, without
    // waiting for a writer or reading without end.
    void specialFilesAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        QTest::newRow("pipe") << "fifo"
                              << "x.scl: the file is not an ordinary file.";
        QTest::newRow("link to /dev/zero") << "zero"
                                           << "x.scl: the file is not an ordinary file.";
        QTest::newRow("link to /dev/urandom") << "urandom"
                                              << "x.scl: the file is not an ordinary file.";
        QTest::newRow("folder") << "folder"
                                << "x.scl: the file is not an ordinary file.";
        QTest::newRow("one byte past 64 MiB") << "large"
                                              << "x.scl: the file is too large to be a scale file.";
    }
    void specialFilesAreRefusedAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath("x.scl");
        const QByteArray name = QFile::encodeName(path);
        if (kind == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else if (kind == "urandom")
            QVERIFY(QFile::link("/dev/urandom", path));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else {
            QFile large(path);
            QVERIFY(large.open(QIODevice::WriteOnly));
            QVERIFY(large.resize(64 * 1024 * 1024 + 1));
        }
        std::atomic<bool> done = false;
        std::thread deadline([&done] {
            for (int i = 0; i < 600 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!done)
                qFatal("Reading a special file did not end within 60 s");
        });
        const FileReading reading = LoadScaleFile(path);
        done = true;
        deadline.join();
        QCOMPARE(reading.problem, problem);
        QVERIFY(reading.scales.isEmpty());
    }

    void realScaleListGivesEveryScaleWithPatternsFromItsKeys()
    {
        const QString path = realScaleList();
        if (path.isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("the tuxguitar scale list could not be had");
            QSKIP("no tuxguitar scale list (fetch_scale_list.sh could not get it)");
        }
        const FileReading reading = LoadScaleFile(path);
        QCOMPARE(reading.problem, QString());
        QCOMPARE(reading.fileName, QStringLiteral("scales.xml"));
        QCOMPARE(reading.scales.size(), 275);
        QHash<QString, QString> patterns;
        for (const FileScale& s : reading.scales) {
            QVERIFY2(!s.name.endsWith(QLatin1String(" Scale")), qPrintable(s.name));
            int sum = 0;
            for (QChar c : s.intervals)
                sum += c.digitValue();
            QCOMPARE(sum, 12);
            QCOMPARE(s.description, QStringLiteral("Imported from scales.xml."));
            patterns.insert(s.name, s.intervals);
        }
        // Worked out by hand: keys 1,3,5,6,8,10,12 are 0 2 4 5 7 9 11 semitones, steps
        // 2 2 1 2 2 2 and 1 back to the octave.
        QCOMPARE(patterns.value("Major"), QStringLiteral("2212221"));
        // 1,4,6,8,11: 0 3 5 7 10, steps 3 2 2 3 and 2.
        QCOMPARE(patterns.value("Pentatonic Minor"), QStringLiteral("32232"));
        // 1,2,4,8,9: 0 1 3 7 8, steps 1 2 4 1 and 4.
        QCOMPARE(patterns.value("Balinese"), QStringLiteral("12414"));
    }
};

QTEST_GUILESS_MAIN(ScaleFilesTest)
#include "scalefiles_test.moc"
