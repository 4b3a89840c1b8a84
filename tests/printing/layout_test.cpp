// The page placement rule and the word wrapping of printed text, without a printer.
#include <QtTest>

#include "platform/drawingsurface.h"
#include "printing/printpicturetosize.h"
#include "printing/wrappedtext.h"

using namespace gamutor;
namespace pp = gamutor::PrintPictureToSize;

namespace {

// Every character is 10 pixels wide and a text line 20 high, so widths can be worked out by hand.
class FixedPitchSurface : public DrawingSurface {
public:
    struct Drawn {
        QPoint at;
        QString text;
    };
    QVector<Drawn> drawn;

    void cls() override { drawn.clear(); }
    void drawLine(QPoint, QPoint, const QColor&, int) override { }
    void drawText(QPoint topLeft, const QString& text, const QFont&, const QColor&) override
    {
        drawn.append({ topLeft, text });
    }
    int textWidth(const QString& text, const QFont&) const override
    {
        return 10 * int(text.size());
    }
    int textHeight(const QString&, const QFont&) const override { return 20; }
};

int fixedPitch(const QString& s)
{
    return 10 * int(s.size());
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void placementFitsTheLimitingSide_data();
    void placementFitsTheLimitingSide();
    void offsetsRoundHalvesToEven_data();
    void offsetsRoundHalvesToEven();
    void impossiblePlacementsReportRunErrors_data();
    void impossiblePlacementsReportRunErrors();

    void wrapLines_data();
    void wrapLines();
    void longDescriptionPrintsAsLinesNoWiderThanTheBox();
    void wrappedLinesStartAtTheBoxLeftOneTextLineApart();
    void firstWordWiderThanTheBoxLeavesAnEmptyFirstLine();
};

void LayoutTest::placementFitsTheLimitingSide_data()
{
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // A page with a drawable area of 15000 x 10000 twips, 90 percent, 15 percent offsets.
    QTest::newRow("wide source: the width limits")
        << 1000.f << 500.f << 13.5f << 13500.f << 6750.f << 225 << 488;
    QTest::newRow("tall source: the height limits")
        << 500.f << 1000.f << 9.f << 4500.f << 9000.f << 1575 << 150;
}

void LayoutTest::placementFitsTheLimitingSide()
{
    QFETCH(float, w);
    QFETCH(float, h);
    QFETCH(float, r);
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(int, x);
    QFETCH(int, y);
    const pp::PagePlacement p = pp::PlacePicture(15000, 10000, w, h, 90, 15, 15);
    QVERIFY2(!p.error, qPrintable(p.error.numbered()));
    QCOMPARE(p.r, r);
    QCOMPARE(p.width, width);
    QCOMPARE(p.height, height);
    QCOMPARE(int(p.x), x);
    QCOMPARE(int(p.y), y);
}

void LayoutTest::offsetsRoundHalvesToEven_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // A 100 x 20 source at 50 percent of a 500 x 10000 page: r = 2.5, so 250 twips to spare
    // across and 9950 down.
    QTest::newRow("2.5 down to 2, 99.5 up to 100") << 1.f << 1.f << 2 << 100;
    QTest::newRow("7.5 up to 8, 298.5 down to 298") << 3.f << 3.f << 8 << 298;
    QTest::newRow("12.5 down to 12, 497.5 up to 498") << 5.f << 5.f << 12 << 498;
    QTest::newRow("all the spare space before it") << 100.f << 100.f << 250 << 9950;
}

void LayoutTest::offsetsRoundHalvesToEven()
{
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(int, x);
    QFETCH(int, y);
    const pp::PagePlacement p = pp::PlacePicture(500, 10000, 100, 20, 50, top, left);
    QVERIFY2(!p.error, qPrintable(p.error.numbered()));
    QCOMPARE(p.r, 2.5f);
    QCOMPARE(int(p.x), x);
    QCOMPARE(int(p.y), y);
}

void LayoutTest::impossiblePlacementsReportRunErrors_data()
{
    QTest::addColumn<float>("pageWidth");
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("left");
    QTest::addColumn<int>("number");
    QTest::newRow("source of no width") << 15000.f << 0.f << 500.f << 15.f << 11;
    QTest::newRow("source of no height whose height limits") << 15000.f << 0.f << 0.f << 15.f << 11;
    QTest::newRow("offset past 32767 twips") << 1.0e6f << 1000.f << 10.f << 50.f << 6;
}

void LayoutTest::impossiblePlacementsReportRunErrors()
{
    QFETCH(float, pageWidth);
    QFETCH(float, w);
    QFETCH(float, h);
    QFETCH(float, left);
    QFETCH(int, number);
    const pp::PagePlacement p = pp::PlacePicture(pageWidth, 10000, w, h, 90, 15, left);
    QCOMPARE(p.error.number, number);
    QVERIFY(!p.error.description.isEmpty());
}

void LayoutTest::wrapLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits on one line") << "Two words" << 100 << QStringList { "Two words " };
    QTest::newRow("the trailing space counts")
        << "abcd efgh" << 90 << QStringList { "abcd ", "efgh " };
    QTest::newRow("exactly as wide as the box")
        << "abcd efgh" << 100 << QStringList { "abcd efgh " };
    QTest::newRow("first word wider than the box")
        << "Lydian-Dominant mode" << 100 << QStringList { "", "Lydian-Dominant ", "mode " };
    QTest::newRow("later word wider than the box")
        << "a Lydian-Dominant b" << 100 << QStringList { "a ", "Lydian-Dominant ", "b " };
    QTest::newRow("two spaces make an empty word") << "a  b" << 100 << QStringList { "a  b " };
    QTest::newRow("no text, no line") << "" << 100 << QStringList {};
}

void LayoutTest::wrapLines()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QCOMPARE(WrapLines(text, width, fixedPitch), lines);
}

void LayoutTest::longDescriptionPrintsAsLinesNoWiderThanTheBox()
{
    const QString description = QStringLiteral(
        "The major scale is the basis of western harmony: seven notes, whole and half steps in "
        "the order tone tone semitone tone tone tone semitone, from which every mode follows.");
    const int width = 250;
    const QStringList lines = WrapLines(description, width, fixedPitch);
    QVERIFY(lines.size() >= 4);
    for (const QString& line : lines) {
        QVERIFY2(fixedPitch(line) <= width, qPrintable(line));
        QVERIFY(line.endsWith(QLatin1Char(' ')));
    }
    // Nothing lost and no word cut: the lines put back together give the words in order.
    QCOMPARE(lines.join(QString()), description + QLatin1Char(' '));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString firstWordOfNext = lines[i + 1].section(QLatin1Char(' '), 0, 0);
        QVERIFY2(fixedPitch(lines[i] + firstWordOfNext + QLatin1Char(' ')) > width,
            qPrintable(lines[i]));
    }
}

void LayoutTest::wrappedLinesStartAtTheBoxLeftOneTextLineApart()
{
    FixedPitchSurface surface;
    DrawWrapped(
        surface, QStringLiteral("one two three four five six"), 16, 120, 100, QFont(), Qt::black);
    const QStringList expected { "one two ", "three ", "four five ", "six " };
    QCOMPARE(surface.drawn.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(surface.drawn[i].text, expected[i]);
        QCOMPARE(surface.drawn[i].at, QPoint(16, 120 + 20 * i));
    }
}

void LayoutTest::firstWordWiderThanTheBoxLeavesAnEmptyFirstLine()
{
    FixedPitchSurface surface;
    DrawWrapped(surface, QStringLiteral("Superlocrian scale"), 0, 10, 80, QFont(), Qt::black);
    // The empty first line takes its place: the long word stands on the second text line.
    QCOMPARE(surface.drawn.size(), 2);
    QCOMPARE(surface.drawn[0].text, QStringLiteral("Superlocrian "));
    QCOMPARE(surface.drawn[0].at, QPoint(0, 30));
    QCOMPARE(surface.drawn[1].text, QStringLiteral("scale "));
    QCOMPARE(surface.drawn[1].at, QPoint(0, 50));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
