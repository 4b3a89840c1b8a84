// The exports' file rules on their own: suggested names, the paper by locale, whole-file
// writes and the MusicXML document read back with an XML reader.
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "printing/musicxml.h"
#include "printing/pageexport.h"

using namespace gamutor;

class ExportFilesTest : public QObject {
    Q_OBJECT
private slots:
    void suggestedNameReplacesWhatAFileNameCannotHold_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Major in C#"
                               << "Major in C#.pdf";
        QTest::newRow("separators and reserved punctuation") << "AC/DC: Riff? <1|2> \"live\" *\\"
                                                             << "AC-DC- Riff- -1-2- -live- --.pdf";
        QTest::newRow("control characters")
            << QStringLiteral("Tab\there\nnow") << "Tab-here-now.pdf";
        QTest::newRow("surrounding dots and spaces") << " Mode... "
                                                     << "Mode.pdf";
        QTest::newRow("no scale") << " in C"
                                  << "in C.pdf";
        QTest::newRow("nothing left") << " . "
                                      << "Scale.pdf";
    }
    void suggestedNameReplacesWhatAFileNameCannotHold()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(SuggestedFileName(title, QStringLiteral("pdf")), name);
    }

    void paperFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        QTest::newRow("en_US") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("fr_CA") << "fr_CA" << int(QPageSize::Letter);
        QTest::newRow("es_MX") << "es_MX" << int(QPageSize::Letter);
        QTest::newRow("en_GB") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("de_DE") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("C") << "C" << int(QPageSize::A4);
    }
    void paperFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, paper);
        QCOMPARE(int(PaperForLocale(QLocale(locale))), paper);
        const QPageLayout layout = ExportPageLayout(QLocale(locale));
        QCOMPARE(layout.orientation(), QPageLayout::Landscape);
        QCOMPARE(int(layout.pageSize().id()), paper);
    }

    void aFailedWriteLeavesTheOldFileAndNoOther()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("kept.svg"));
        QVERIFY(!WriteWholeFile(path, [](QIODevice& d) {
            d.write("old");
            return QString();
        }));
        const ExportFailure failure = WriteWholeFile(path, [](QIODevice& d) {
            d.write("half of a new file");
            return QStringLiteral("the drawing failed");
        });
        QVERIFY(failure);
        QCOMPARE(failure.message(),
            QStringLiteral("Could not export \"%1\": the drawing failed.")
                .arg(QDir::toNativeSeparators(path)));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "kept.svg" });
    }

    // The title read back by an XML reader is the name as given, with no element of its own.
    void svgTitleIsTheNameAsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "Major in C"
                               << "Major in C";
        QTest::newRow("closing the title for a script")
            << "Evil</title><script>alert(1)</script><title>x"
            << "Evil</title><script>alert(1)</script><title>x";
        QTest::newRow("ampersand and an entity") << "Rock & Roll &amp; &lt;b&gt;"
                                                 << "Rock & Roll &amp; &lt;b&gt;";
        QTest::newRow("quotes") << "\"Bebop\" 'Major'"
                                << "\"Bebop\" 'Major'";
        QTest::newRow("markup") << "<b>Bold</b><img src=\"/dev/zero\"/>"
                                << "<b>Bold</b><img src=\"/dev/zero\"/>";
        QTest::newRow("a CDATA end") << "]]><script>x</script>"
                                     << "]]><script>x</script>";
        QTest::newRow("control characters")
            << QStringLiteral("Bell\x07 \x1b[2J\u202Erojam") << "Bell [2Jrojam";
        QTest::newRow("music signs") << QStringLiteral("C\u266F Lydian \U0001D11E")
                                     << QStringLiteral("C\u266F Lydian \U0001D11E");
    }
    void svgTitleIsTheNameAsText()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QCOMPARE(WriteSvgImage(buffer, name, QSize(40, 30), 96, [](PageCanvas&) {}), QString());
        QXmlStreamReader xml(buffer.data());
        QStringList titles;
        QStringList elements;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            elements << xml.name().toString();
            if (xml.name() == QLatin1String("title"))
                titles << xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(titles, QStringList { title });
        QVERIFY(!elements.contains(QLatin1String("script")));
        QVERIFY(!elements.contains(QLatin1String("img")));
    }

    void musicXmlIsAPartwiseScoreForOneGuitar()
    {
        MusicXmlScore content;
        content.title = QStringLiteral("Minor Pentatonic in A & <friends>");
        content.description = QString(30, QLatin1Char('w')).append(QStringLiteral(" ")).repeated(5);
        content.score = *theory::ScoreOfScale(9, "32232", theory::Spelling::Sharps);
        const QByteArray document = MusicXmlDocument(content);

        QXmlStreamReader xml(document);
        QStringList path;
        QString version, partName, workTitle, clefChange, beats;
        QStringList credits, steps, octaves;
        int measures = 0, rests = 0;
        bool key = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement)
                path.removeLast();
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QString name = xml.name().toString();
            path.append(name);
            if (name == QLatin1String("score-partwise"))
                version = xml.attributes().value(QLatin1String("version")).toString();
            auto text = [&] {
                path.removeLast();
                return xml.readElementText();
            };
            if (name == QLatin1String("part-name"))
                partName = text();
            else if (name == QLatin1String("work-title"))
                workTitle = text();
            else if (name == QLatin1String("credit-words"))
                credits.append(text());
            else if (name == QLatin1String("clef-octave-change"))
                clefChange = text();
            else if (name == QLatin1String("beats"))
                beats = text();
            else if (name == QLatin1String("step"))
                steps.append(text());
            else if (name == QLatin1String("octave"))
                octaves.append(text());
            else if (name == QLatin1String("measure"))
                ++measures;
            else if (name == QLatin1String("rest"))
                ++rests;
            else if (name == QLatin1String("key"))
                key = true;
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(version, QStringLiteral("4.0"));
        QCOMPARE(partName, QStringLiteral("Guitar"));
        QCOMPARE(workTitle, content.title);
        QCOMPARE(credits.value(0), content.title);
        // The description in lines a page can hold.
        const QStringList lines = credits.value(1).split('\n');
        QVERIFY(lines.size() >= 2);
        for (const QString& line : lines)
            QVERIFY(line.size() <= 80);
        QCOMPARE(lines.join(' '), content.description.simplified());
        QCOMPARE(clefChange, QStringLiteral("-1"));
        QCOMPARE(beats, QStringLiteral("4"));
        QCOMPARE(steps, (QStringList { "A", "C", "D", "E", "G", "A" }));
        QCOMPARE(octaves, (QStringList { "3", "4", "4", "4", "4", "4" }));
        QCOMPARE(measures, 2);
        QCOMPARE(rests, 1);
        QVERIFY(!key);
    }
};

QTEST_GUILESS_MAIN(ExportFilesTest)
#include "export_files_test.moc"
