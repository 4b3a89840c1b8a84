// The toolkit's dialogs behind UserDialogs, driven offscreen as a person would: where each
// starts, what it offers, and what its answer and its cancel give back.
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "platform/userdialogs.h"

using namespace gamutor;

namespace {

// Runs act on the next modal dialog from the event loop it runs; true once it ran.
class NextDialog : public QObject {
public:
    explicit NextDialog(std::function<void(QDialog*)> act)
        : m_act(std::move(act))
    {
        m_poll.setInterval(0);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            m_poll.stop();
            seen = true;
            m_act(dialog);
        });
        m_poll.start();
    }
    bool seen = false;

private:
    std::function<void(QDialog*)> m_act;
    QTimer m_poll;
};

class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

} // namespace

class UserDialogsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QWidget m_parent;
    QString folder() const { return QDir(m_dir.path()).absolutePath(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The toolkit's own widgets, which a test can drive, rather than a desktop's.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void openGivesTheChosenFilesOrNothing_data()
    {
        QTest::addColumn<QString>("choose"); // empty: cancel
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a file chosen")
            << QStringLiteral("modes.scl") << QStringList { QStringLiteral("modes.scl") };
        QTest::newRow("cancelled") << QString() << QStringList();
    }
    void openGivesTheChosenFilesOrNothing()
    {
        QFETCH(QString, choose);
        QFETCH(QStringList, expected);
        QFile file(QDir(folder()).filePath(QStringLiteral("modes.scl")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString title, start;
        QStringList filters;
        NextDialog answer([&](QDialog* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            start = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            if (choose.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(choose);
            modal->accept();
        });
        const QStringList files = userDialogs().chooseFilesToOpen(&m_parent,
            { QStringLiteral("Import Scales"), folder(),
                QStringLiteral("Scale files (*.xml *.scl)") });
        QVERIFY(answer.seen);
        QCOMPARE(title, QStringLiteral("Import Scales"));
        QCOMPARE(start, folder());
        QCOMPARE(filters, QStringList { QStringLiteral("Scale files (*.xml *.scl)") });
        QStringList wanted;
        for (const QString& name : expected)
            wanted << QDir(folder()).filePath(name);
        QCOMPARE(files, wanted);
    }

    void saveStartsOnTheSuggestionAndAddsTheFiltersSuffix_data()
    {
        QTest::addColumn<bool>("addSuffix");
        QTest::addColumn<int>("filterSteps"); // Down presses in the file type box
        QTest::addColumn<QString>("typed"); // empty: cancel
        QTest::addColumn<QString>("expected"); // empty: no answer
        QTest::addColumn<int>("expectedFilter");
        QTest::newRow("the first filter's suffix")
            << true << 0 << QStringLiteral("riff") << QStringLiteral("riff.png") << 0;
        QTest::newRow("the second filter's suffix")
            << true << 1 << QStringLiteral("riff") << QStringLiteral("riff.svg") << 1;
        QTest::newRow("a typed suffix stays")
            << true << 0 << QStringLiteral("riff.svg") << QStringLiteral("riff.svg") << 0;
        QTest::newRow("no suffix asked for")
            << false << 0 << QStringLiteral("riff") << QStringLiteral("riff") << 0;
        QTest::newRow("cancelled") << true << 0 << QString() << QString() << 0;
    }
    void saveStartsOnTheSuggestionAndAddsTheFiltersSuffix()
    {
        QFETCH(bool, addSuffix);
        QFETCH(int, filterSteps);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(int, expectedFilter);
        const QStringList offered
            = { QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG image (*.svg)") };
        QString title, start, suggestedName;
        bool saving = false;
        NextDialog answer([&](QDialog* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            start = dialog->directory().absolutePath();
            saving = dialog->acceptMode() == QFileDialog::AcceptSave;
            suggestedName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            for (int k = 0; k < filterSteps; ++k)
                QTest::keyClick(types, Qt::Key_Down);
            dialog->selectFile(typed);
            modal->accept();
        });
        SaveRequest request;
        request.caption = QStringLiteral("Export Image");
        request.suggestedPath = QDir(folder()).filePath(QStringLiteral("Major in C.png"));
        request.filters = offered;
        request.addFilterSuffix = addSuffix;
        const std::optional<SaveAnswer> chosen = userDialogs().chooseFileToSave(&m_parent, request);
        QVERIFY(answer.seen);
        QCOMPARE(title, QStringLiteral("Export Image"));
        QCOMPARE(start, folder());
        QVERIFY(saving);
        QCOMPARE(suggestedName, QStringLiteral("Major in C.png"));
        if (expected.isEmpty()) {
            QVERIFY(!chosen);
            return;
        }
        QVERIFY(chosen);
        QCOMPARE(chosen->path, QDir(folder()).filePath(expected));
        QCOMPARE(chosen->filter, expectedFilter);
    }

    void scaleOffersOneToThreeTimesTheWindow_data()
    {
        QTest::addColumn<int>("suggested");
        QTest::addColumn<QString>("preselected");
        QTest::addColumn<int>("pick"); // -1: cancel
        QTest::addColumn<int>("expected"); // 0: no answer
        QTest::newRow("the suggestion taken")
            << 2 << QStringLiteral("2 \u00D7 the window") << 1 << 2;
        QTest::newRow("three chosen") << 2 << QStringLiteral("2 \u00D7 the window") << 2 << 3;
        QTest::newRow("a suggestion too large")
            << 5 << QStringLiteral("3 \u00D7 the window") << 0 << 1;
        QTest::newRow("cancelled") << 1 << QStringLiteral("1 \u00D7 the window") << -1 << 0;
    }
    void scaleOffersOneToThreeTimesTheWindow()
    {
        QFETCH(int, suggested);
        QFETCH(QString, preselected);
        QFETCH(int, pick);
        QFETCH(int, expected);
        QString title, label, shown;
        QStringList items;
        NextDialog answer([&](QDialog* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            label = dialog->labelText();
            items = dialog->comboBoxItems();
            shown = dialog->textValue();
            if (pick < 0) {
                dialog->reject();
                return;
            }
            dialog->setTextValue(items.value(pick));
            dialog->accept();
        });
        const std::optional<int> scale = userDialogs().chooseImageScale(&m_parent, suggested);
        QVERIFY(answer.seen);
        QCOMPARE(title, QStringLiteral("Export Image"));
        QCOMPARE(label, QStringLiteral("Image size:"));
        QCOMPARE(items,
            (QStringList { QStringLiteral("1 \u00D7 the window"),
                QStringLiteral("2 \u00D7 the window"), QStringLiteral("3 \u00D7 the window") }));
        QCOMPARE(shown, preselected);
        QCOMPARE(scale.value_or(0), expected);
    }

    void printSetUpOffersAFileAndThePageSize_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("print") << true;
        QTest::newRow("cancelled") << false;
    }
    void printSetUpOffersAFileAndThePageSize()
    {
        QFETCH(bool, accept);
        QWidget* parent = nullptr;
        bool toFile = false, pageSize = false;
        NextDialog answer([&](QDialog* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            QVERIFY(dialog);
            parent = dialog->parentWidget();
            toFile = dialog->testOption(QAbstractPrintDialog::PrintToFile);
            pageSize = dialog->testOption(QAbstractPrintDialog::PrintShowPageSize);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(folder()).filePath(QStringLiteral("page.pdf")));
        QCOMPARE(userDialogs().setUpPrinter(printer, &m_parent), accept);
        QVERIFY(answer.seen);
        QCOMPARE(parent, &m_parent);
        QVERIFY(toFile);
        QVERIFY(pageSize);
    }

    void aLinkGoesToTheDesktop()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        const QUrl link(QStringLiteral("https://example.org/scales"));
        QVERIFY(userDialogs().openUrl(link));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened, QList<QUrl> { link });
    }
};

QTEST_MAIN(UserDialogsTest)
#include "userdialogs_test.moc"
