#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "library/scalelibrary.h"
#include "libraryfixture.h"
#include "platform/datacontrol.h"

using gamutor::DataControl;
namespace library = gamutor::library;

class DataControlTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    static QToolButton* button(DataControl& dc, const QString& name)
    {
        for (QToolButton* b : dc.findChildren<QToolButton*>())
            if (b->accessibleName() == name)
                return b;
        return nullptr;
    }

    void openOn(DataControl& dc, const QString& source = library::kScalesQuery)
    {
        dc.setConnectionString(library::FullConnectionText(m_path));
        dc.setRecordSource(source);
        const gamutor::RunError e = dc.refresh();
        QVERIFY2(!e, qPrintable(e.description));
    }

private slots:
    void init()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("GamutorDB97.mdb")));
        m_path = fixture::makeLibrary(m_dir.path());
        QVERIFY(!m_path.isEmpty());
    }

    void buttonsStopAtBothEnds()
    {
        DataControl dc;
        dc.setCaption(QStringLiteral(" Scales"));
        QLabel name;
        dc.bindLabel(&name, QStringLiteral("ScaleName"));
        openOn(dc);
        dc.show();
        for (const char* n : { "First", "Previous", "Next", "Last" })
            QVERIFY2(button(dc, QString::fromLatin1(n)), n);
        QCOMPARE(name.text(), QStringLiteral("Major"));

        QTest::mouseClick(button(dc, QStringLiteral("Previous")), Qt::LeftButton);
        QCOMPARE(name.text(), QStringLiteral("Major"));
        QCOMPARE(dc.recordset()->absolutePosition(), 1);

        QTest::mouseClick(button(dc, QStringLiteral("Next")), Qt::LeftButton);
        QCOMPARE(name.text(), QStringLiteral("Dorian"));

        QTest::mouseClick(button(dc, QStringLiteral("Last")), Qt::LeftButton);
        QCOMPARE(name.text(), QStringLiteral("Padded"));
        QTest::mouseClick(button(dc, QStringLiteral("Next")), Qt::LeftButton);
        QCOMPARE(name.text(), QStringLiteral("Padded"));
        QVERIFY(!dc.recordset()->eof());
        QCOMPARE(dc.recordset()->absolutePosition(), fixture::kQueryCount);

        QTest::mouseClick(button(dc, QStringLiteral("First")), Qt::LeftButton);
        QCOMPARE(name.text(), QStringLiteral("Major"));
        QCOMPARE(dc.caption(), QStringLiteral(" Scales"));
    }

    void refreshStandsOnTheFirstRowAndShowsNewRows()
    {
        DataControl dc;
        QLabel name;
        dc.bindLabel(&name, QStringLiteral("ScaleName"));
        openOn(dc);
        dc.moveLast();
        fixture::scalar(m_path, "UPDATE Scales SET ScaleName = 'Ionian' WHERE ScaleID = 1");
        QSignalSpy moved(&dc, &DataControl::currentRowChanged);
        QVERIFY(!dc.refresh());
        QCOMPARE(moved.count(), 1);
        QCOMPARE(name.text(), QStringLiteral("Ionian"));
        QCOMPARE(dc.recordset()->absolutePosition(), 1);
    }

    void labelChangeHandlerRunsOnlyWhenTheTextChanges()
    {
        DataControl dc;
        QLabel type;
        QLabel name;
        int changes = 0;
        QString nameSeen;
        dc.bindLabel(&type, QStringLiteral("ScaleTypeName"), [&] {
            ++changes;
            nameSeen = name.text();
        });
        dc.bindLabel(&name, QStringLiteral("ScaleName"));
        openOn(dc);
        QCOMPARE(changes, 1);
        // The handler sees every bound control on the new row already.
        QCOMPARE(nameSeen, QStringLiteral("Major"));
        dc.moveNext(); // Dorian: same type
        QCOMPARE(changes, 1);
        dc.moveNext(); // Natural Minor: another type
        QCOMPARE(changes, 2);
        dc.moveFirst();
        dc.movePrevious(); // stays on the first row: no change
        QCOMPARE(changes, 3);
        QCOMPARE(type.text(), QStringLiteral("Major Modes"));
    }

    void lineEditWritesWhatIsTypedButNotWhatRowMovesShow()
    {
        DataControl dc;
        QLineEdit pattern;
        QLineEdit id;
        dc.bindLineEdit(&pattern, QStringLiteral("ScaleIntervals"));
        dc.bindLineEdit(&id, QStringLiteral("ScaleID"));
        openOn(dc, library::kEditorRecordSource);
        QCOMPARE(pattern.text(), QStringLiteral("2212221"));
        QCOMPARE(id.text(), QStringLiteral("1"));
        dc.moveNext();
        dc.moveLast();
        dc.moveFirst();
        QVERIFY(!dc.recordset()->hasPendingChanges());

        pattern.clear();
        QTest::keyClicks(&pattern, QStringLiteral("2221221"));
        QVERIFY(dc.recordset()->hasPendingChanges());
        QCOMPARE(dc.recordset()->value(QStringLiteral("ScaleIntervals")).toString(),
            QStringLiteral("2221221"));
        dc.moveNext();
        QCOMPARE(pattern.text(), QStringLiteral("2122212"));
        dc.moveFirst();
        // The edit is kept in the cursor until the batch is stored.
        QCOMPARE(pattern.text(), QStringLiteral("2221221"));
        QVERIFY(!dc.recordset()->updateBatch());
        QCOMPARE(fixture::scalar(m_path, "SELECT ScaleIntervals FROM Scales WHERE ScaleID = 1")
                     .toString(),
            QStringLiteral("2221221"));
        QCOMPARE(
            fixture::scalar(m_path, "SELECT count(*) FROM Scales WHERE ScaleIntervals = '2221221'")
                .toInt(),
            1);
    }

    void nullFieldsShowAsEmptyText()
    {
        DataControl dc;
        QLineEdit pattern;
        QLabel label;
        dc.bindLineEdit(&pattern, QStringLiteral("ScaleIntervals"));
        dc.bindLabel(&label, QStringLiteral("ScaleIntervals"));
        openOn(dc);
        dc.moveLast();
        dc.movePrevious(); // Null Pattern
        QCOMPARE(dc.recordset()->value(1).toString(), QStringLiteral("Null Pattern"));
        QCOMPARE(pattern.text(), QString());
        QCOMPARE(label.text(), QString());
        QVERIFY(!dc.recordset()->hasPendingChanges());
    }

    void checkBoxFollowsAndWritesChord()
    {
        DataControl dc;
        QCheckBox chord;
        dc.bindCheckBox(&chord, QStringLiteral("Chord"));
        openOn(dc, library::kEditorRecordSource);
        QVERIFY(!chord.isChecked());
        dc.moveLast(); // Padded is a chord
        QVERIFY(chord.isChecked());
        QVERIFY(!dc.recordset()->hasPendingChanges());
        dc.moveFirst();
        chord.click();
        QVERIFY(!dc.recordset()->updateBatch());
        QCOMPARE(fixture::scalar(m_path, "SELECT Chord FROM Scales WHERE ScaleID = 1").toInt(), 1);
    }

    void missingLibraryLeavesEmptyControls()
    {
        QTemporaryDir empty;
        const QString path = empty.filePath(QStringLiteral("GamutorDB97.mdb"));
        DataControl dc;
        QLabel name;
        name.setText(QStringLiteral("old"));
        int changes = 0;
        dc.bindLabel(&name, QStringLiteral("ScaleName"), [&] { ++changes; });
        dc.setConnectionString(library::FullConnectionText(path));
        dc.setRecordSource(library::kScalesQuery);
        const gamutor::RunError e = dc.refresh();
        QCOMPARE(e.description, QStringLiteral("Could not find file '%1'.").arg(path));
        QVERIFY(!dc.recordset());
        QCOMPARE(name.text(), QString());
        dc.moveNext();
        dc.moveLast();
        QCOMPARE(name.text(), QString());
        QVERIFY(!QFile::exists(path));
    }

    void emptyConnectionStringCloses()
    {
        DataControl dc;
        QLabel name;
        dc.bindLabel(&name, QStringLiteral("ScaleName"));
        openOn(dc);
        QVERIFY(dc.recordset());
        dc.setConnectionString(QString());
        QVERIFY(!dc.refresh());
        QVERIFY(!dc.recordset());
        QCOMPARE(name.text(), QString());
        openOn(dc);
        dc.closeRecordset();
        QVERIFY(!dc.recordset());
        QCOMPARE(name.text(), QString());
    }

    void navigationBarShowsItsCaption()
    {
        DataControl dc;
        dc.setCaption(QStringLiteral(" Scales"));
        dc.resize(240, 24);
        dc.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dc));
        const QImage image = dc.grab().toImage();
        QVERIFY(!image.isNull());
        // Something is drawn besides the background: the glyphs of the four buttons.
        const QRgb background = image.pixel(image.width() / 2, image.height() - 2);
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += image.pixel(x, y) != background;
        QVERIFY(differing > 50);
        QVERIFY(
            button(dc, QStringLiteral("First"))->x() < button(dc, QStringLiteral("Previous"))->x());
        QVERIFY(button(dc, QStringLiteral("Next"))->x() < button(dc, QStringLiteral("Last"))->x());
    }
};

QTEST_MAIN(DataControlTest)
#include "datacontrol_test.moc"
