// The temporary copy "picTemp" and the page it prints, on real picture boxes and a real PDF.
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "pdfpage.h"
#include "platform/picturebox.h"
#include "printing/printpicturetosize.h"

using namespace gamutor;
using namespace gamutor::testing;
namespace pp = gamutor::PrintPictureToSize;

namespace {

// A window with a picture box whose image is a black block on white, easy to find on a page.
struct Fixture {
    QWidget window;
    PictureBox* source = nullptr;

    explicit Fixture(QSize sourceSize)
    {
        window.setGeometry(50, 60, 400, 300);
        source = new PictureBox(&window);
        source->setGeometry(QRect(QPoint(10, 10), sourceSize));
        window.show();
        QImage block(sourceSize, QImage::Format_RGB32);
        block.fill(Qt::black);
        source->blit(block, QPoint(0, 0));
    }

    QList<PictureBox*> copies() const
    {
        return window.findChildren<PictureBox*>(pp::kCopyName, Qt::FindDirectChildrenOnly);
    }
};

void configurePdf(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
}

} // namespace

class PageTest : public QObject {
    Q_OBJECT
private slots:
    void printCopyLiesBesideTheWindowWithTheSourceImage();
    void removePrintCopyWithoutACopyDoesNothing();
    void pictureFillsNinetyPercentOfTheLimitingSide_data();
    void pictureFillsNinetyPercentOfTheLimitingSide();
    void failedScalingLeavesTheCopyForTheCallerToRemove();
    void printerThatCannotStartReportsAPrinterError();
};

void PageTest::printCopyLiesBesideTheWindowWithTheSourceImage()
{
    Fixture f(QSize(120, 80));
    f.source->drawLine(QPoint(0, 40), QPoint(119, 40), Qt::red, 1);
    QVERIFY(!pp::MakePrintCopy(f.window, *f.source));

    QCOMPARE(f.copies().size(), 1);
    PictureBox* copy = f.copies().first();
    QCOMPARE(pp::PrintCopy(), copy);
    QCOMPARE(copy->geometry(), QRect(f.window.x() + f.window.width(), 0, 120, 80));
    QVERIFY(copy->isVisibleTo(&f.window));
    QVERIFY(!f.window.rect().intersects(copy->geometry()));
    // The copy keeps the image as its own picture, independent of the source from now on.
    f.source->cls();
    const QImage kept = copy->picture().toImage();
    QCOMPARE(kept.size(), QSize(120, 80));
    QCOMPARE(QColor(kept.pixel(60, 40)), QColor(Qt::red));
    QCOMPARE(QColor(kept.pixel(60, 10)), QColor(Qt::black));

    pp::RemovePrintCopy(f.window, f.source);
    QVERIFY(f.copies().isEmpty());
    QVERIFY(!pp::PrintCopy());
}

void PageTest::removePrintCopyWithoutACopyDoesNothing()
{
    Fixture f(QSize(20, 20));
    const QObjectList before = f.window.children();
    pp::RemovePrintCopy(f.window, f.source);
    pp::RemovePrintCopy(f.window);
    QCOMPARE(f.window.children(), before);
    QVERIFY(f.source->isVisible());
}

void PageTest::pictureFillsNinetyPercentOfTheLimitingSide_data()
{
    QTest::addColumn<QSize>("sourceSize");
    QTest::addColumn<bool>("widthLimits");
    QTest::newRow("wide picture: 90 percent of the page width") << QSize(300, 100) << true;
    QTest::newRow("tall picture: 90 percent of the page height") << QSize(100, 300) << false;
}

void PageTest::pictureFillsNinetyPercentOfTheLimitingSide()
{
    QFETCH(QSize, sourceSize);
    QFETCH(bool, widthLimits);
    if (!HavePdfTools())
        QSKIP("pdftoppm and pdfinfo (poppler-utils) are needed to look at the page");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    Fixture f(sourceSize);
    QPrinter printer(QPrinter::HighResolution);
    configurePdf(printer, pdf);
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);

    const RunError error = pp::PrintPictureToPage(printer, f.window, *f.source, 90, 15, 15);
    QVERIFY2(!error, qPrintable(error.numbered()));
    QVERIFY(f.copies().isEmpty());

    QCOMPARE(PdfPageCount(pdf), 1);
    const QImage page = RenderPdfPage(pdf, dir.filePath(QStringLiteral("page")));
    QVERIFY(!page.isNull());
    QVERIFY(page.width() > page.height()); // landscape

    // At 72 dots per inch a pixel is a point, 20 twips.
    const QRect block = BoundsOf(page, IsDark);
    QVERIFY(!block.isNull());
    const double share
        = widthLimits ? block.width() / paint.width() : block.height() / paint.height();
    QVERIFY2(qAbs(share - 0.9) < 0.01, qPrintable(QString::number(share)));
    QVERIFY(qAbs(double(block.width()) / block.height()
                - double(sourceSize.width()) / sourceSize.height())
        < 0.05);
    // 15 parts of the spare space before the picture, 85 after it.
    const double spareLeft = block.left() - paint.left();
    const double spareRight = paint.right() - block.right();
    const double spareTop = block.top() - paint.top();
    const double spareBottom = paint.bottom() - block.bottom();
    const double spareX = spareLeft + spareRight, spareY = spareTop + spareBottom;
    QVERIFY2(qAbs(spareLeft - 0.15 * spareX) <= 2.0, qPrintable(QString::number(spareLeft)));
    QVERIFY2(qAbs(spareTop - 0.15 * spareY) <= 2.0, qPrintable(QString::number(spareTop)));
}

void PageTest::failedScalingLeavesTheCopyForTheCallerToRemove()
{
    QTemporaryDir dir;
    Fixture f(QSize(0, 50));
    QPrinter printer(QPrinter::HighResolution);
    configurePdf(printer, dir.filePath(QStringLiteral("none.pdf")));

    const RunError error = pp::PrintPictureToPage(printer, f.window, *f.source, 90, 15, 15);
    QCOMPARE(error.number, 11);
    QCOMPARE(f.copies().size(), 1);
    pp::RemovePrintCopy(f.window, f.source);
    QVERIFY(f.copies().isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.pdf"))));
}

void PageTest::printerThatCannotStartReportsAPrinterError()
{
    Fixture f(QSize(40, 20));
    QPrinter printer(QPrinter::HighResolution);
    configurePdf(printer, QStringLiteral("/nonexistent-folder/page.pdf"));

    const RunError error = pp::PrintPictureToPage(printer, f.window, *f.source, 90, 15, 15);
    QCOMPARE(error.number, 482);
    QCOMPARE(error.numbered(), QStringLiteral("482: Printer error"));
    pp::RemovePrintCopy(f.window, f.source);
    QVERIFY(f.copies().isEmpty());
}

QTEST_MAIN(PageTest)
#include "page_test.moc"
