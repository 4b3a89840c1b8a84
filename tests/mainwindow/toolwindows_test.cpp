// The main window's other windows on a screen of a real size: where they open, that they
// keep their place, that the finder, chords and practice windows stay above the main
// window, and that Escape closes them; and where the file dialogs start.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "editor/frmscales.h"
#include "messagerecorder.h"
#include "platform/messageservice.h"
#include "platform/toolwindow.h"
#include "windowcontrols.h"
#include "windowfixture.h"

using namespace gamutor;
using namespace gamutor::testing;

namespace {

// The next file dialog's start folder; with a file given the dialog chooses it, else it is
// cancelled. Any other dialog that follows (the import's preview) is cancelled.
class DialogAnswer : public QObject {
public:
    explicit DialogAnswer(QString choose = QString())
        : m_choose(std::move(choose))
    {
        m_poll.setInterval(0);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal)
                return;
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog || m_answered) {
                modal->reject();
                return;
            }
            m_answered = true;
            startFolder = dialog->directory().absolutePath();
            if (m_choose.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(m_choose);
                modal->accept();
            }
        });
        m_poll.start();
    }
    QString startFolder;

private:
    QString m_choose;
    bool m_answered = false;
    QTimer m_poll;
};

} // namespace

class ToolWindowsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_documents;
    frmGamutor* w = nullptr;
    std::unique_ptr<ScopedMessageRecorder> m_messages;

    void settle()
    {
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    }

    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Where a window manager puts a first window: the screen's top left corner.
    void start()
    {
        w = startProgramIn(m_folder.path());
        QVERIFY(w);
        w->move(available().topLeft());
        settle();
    }

    QWidget* open(const QString& action, const QString& window)
    {
        QAction* a = w->findChild<QAction*>(action);
        if (!a)
            return nullptr;
        a->trigger();
        settle();
        auto* found = w->findChild<QWidget*>(window);
        return found && found->isVisible() ? found : nullptr;
    }

    static QRect globalRect(const QWidget* widget)
    {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_documents.isValid());
        QCOMPARE(createLibrary(m_folder.path(), standardScales()), QString());
        const QString help = qEnvironmentVariable("GAMUTOR_PROGRAM_DIR") + "/GMHELP.chm";
        QVERIFY2(QFile::copy(help, m_folder.filePath("GMHELP.chm")), qPrintable(help));
        // The test's own settings folder names its documents folder, as the desktop does.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY2(!config.isEmpty(), "the test runs with settings folders of its own");
        QFile dirs(config + "/user-dirs.dirs");
        QVERIFY(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dirs.write("XDG_DOCUMENTS_DIR=\"" + m_documents.path().toUtf8() + "\"\n");
    }

    void init()
    {
        QSettings(QStringLiteral("Gamutor"), QStringLiteral("Gamutor")).clear();
        m_messages = std::make_unique<ScopedMessageRecorder>();
        start();
    }

    void cleanup()
    {
        stopProgram();
        w = nullptr;
        m_messages.reset();
    }

    void placeBesideTakesTheFirstSideWithRoom_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected"); // a null rectangle: no side has room
        const QRect screen(0, 0, 1600, 1000);
        QTest::newRow("right, at the main window's top") << QRect(0, 0, 1000,
            640) << QSize(500, 400) << QSize(300, 200) << QRect(1000, 0, 500, 400);
        QTest::newRow("right, made narrower to fit") << QRect(0, 0, 1100, 640) << QSize(700, 420)
                                                     << QSize(450, 200) << QRect(1100, 0, 500, 420);
        QTest::newRow("right, moved up to stay on the screen") << QRect(0, 700, 1000,
            300) << QSize(500, 400) << QSize(300, 200) << QRect(1000, 600, 500, 400);
        QTest::newRow("below when the right is too narrow") << QRect(0, 0, 1300,
            500) << QSize(700, 420) << QSize(450, 200) << QRect(0, 500, 700, 420);
        QTest::newRow("left when the main window stands at the right") << QRect(
            800, 0, 800, 1000) << QSize(500, 400) << QSize(300, 200) << QRect(300, 0, 500, 400);
        QTest::newRow("above when it stands at the bottom") << QRect(0, 500, 1600,
            500) << QSize(500, 400) << QSize(300, 200) << QRect(0, 100, 500, 400);
        QTest::newRow("no room on any side")
            << QRect(100, 100, 1400, 800) << QSize(700, 420) << QSize(450, 200) << QRect();
        Q_UNUSED(screen);
    }

    void placeBesideTakesTheFirstSideWithRoom()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, wanted);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        const QRect screen(0, 0, 1600, 1000);
        const std::optional<QRect> placed = PlaceBeside(main, wanted, minimum, screen);
        QCOMPARE(placed.value_or(QRect()), expected);
        if (placed) {
            QVERIFY(screen.contains(*placed));
            QVERIFY(!placed->intersects(main));
        }
    }

    // Each window opens on the screen, clear of the main window where a side has room for
    // it, and never over the key chooser, the scale's name or the buttons.
    void windowsOpenBesideTheMainWindow_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("staysAbove");
        QTest::newRow("finder") << "mScaleFinder"
                                << "frmScaleFinder" << true;
        QTest::newRow("chords") << "mChordsInScale"
                                << "frmChordsInScale" << true;
        QTest::newRow("practice") << "mPractice"
                                  << "frmPractice" << true;
        QTest::newRow("editor") << "mEditor"
                                << "frmScales" << false;
        QTest::newRow("help") << "mHelpFile"
                              << "HelpWindow" << false;
    }

    void windowsOpenBesideTheMainWindow()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        QFETCH(bool, staysAbove);
        QWidget* tool = open(action, window);
        QVERIFY2(tool, qPrintable(window));
        QCOMPARE((*m_messages)->texts(), QStringList());
        const QRect mainFrame = w->frameGeometry();
        const QRect frame = tool->frameGeometry();
        QVERIFY2(available().contains(frame),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height())));

        // Room on a side: the screen beside the main window holds the window's least size.
        const QSize margins = frame.size() - tool->size();
        const QSize least = tool->minimumSizeHint().expandedTo(tool->minimumSize()) + margins;
        const int right = available().right() - mainFrame.right();
        const int below = available().bottom() - mainFrame.bottom();
        const int left = mainFrame.left() - available().left();
        const int above = mainFrame.top() - available().top();
        const bool room
            = (std::max(right, left) >= least.width() && available().height() >= least.height())
            || (std::max(below, above) >= least.height() && available().width() >= least.width());
        qInfo("screen %dx%d, main window %dx%d: %s at %d,%d %dx%d, %s", available().width(),
            available().height(), mainFrame.width(), mainFrame.height(), qPrintable(window),
            frame.x(), frame.y(), frame.width(), frame.height(),
            room ? "beside it" : "no side has room: in the far corner");
        if (room)
            QVERIFY(!frame.intersects(mainFrame));
        for (const char* name : { "cmbTranspose", "Label1", "cmdEdit", "cmdUpdate", "cmdPrint",
                 "cmdListen", "cmdInstall" })
            QVERIFY2(!frame.intersects(globalRect(control<QWidget>(w, name))), name);

        // Finder, chords and practice are tool windows of the main window.
        QCOMPARE((tool->windowFlags() & Qt::WindowType_Mask) == Qt::Tool, staysAbove);
        QVERIFY(tool->windowHandle());
        QCOMPARE(tool->windowHandle()->transientParent(), w->windowHandle());
    }

    void aWindowKeepsThePlaceTheUserGaveIt()
    {
        QWidget* finder = open("mScaleFinder", "frmScaleFinder");
        QVERIFY(finder);
        const QPoint place = available().topLeft() + QPoint(40, 60);
        finder->move(place);
        finder->resize(520, 380);
        settle();
        finder->close();
        settle();
        finder = open("mScaleFinder", "frmScaleFinder");
        QCOMPARE(finder->pos(), place);

        // And in the next run.
        stopProgram();
        start();
        finder = open("mScaleFinder", "frmScaleFinder");
        QVERIFY(finder);
        QCOMPARE(finder->pos(), place);
        QCOMPARE(finder->size(), QSize(520, 380));
    }

    // A place kept for a screen that is gone, or damaged, is not used.
    void aKeptPlaceOffTheScreenIsNotUsed_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::newRow("off the screen") << "5000,4000,500,400";
        QTest::newRow("across its edge") << "-300,0,500,400";
        QTest::newRow("text") << "left,top,500,400";
        QTest::newRow("three numbers") << "10,10,500";
        QTest::newRow("no size") << "10,10,0,0";
    }

    void aKeptPlaceOffTheScreenIsNotUsed()
    {
        QFETCH(QString, kept);
        stopProgram();
        QSettings(QStringLiteral("Gamutor"), QStringLiteral("Gamutor"))
            .setValue("Windows/ScaleFinder", kept);
        start();
        QWidget* finder = open("mScaleFinder", "frmScaleFinder");
        QVERIFY(finder);
        QVERIFY(available().contains(finder->frameGeometry()));
        QVERIFY(
            !finder->frameGeometry().intersects(globalRect(control<QWidget>(w, "cmbTranspose"))));
    }

    void escapeClosesTheFinderChordsAndHelp_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::newRow("finder") << "mScaleFinder"
                                << "frmScaleFinder";
        QTest::newRow("chords") << "mChordsInScale"
                                << "frmChordsInScale";
        QTest::newRow("help") << "mHelpFile"
                              << "HelpWindow";
    }

    void escapeClosesTheFinderChordsAndHelp()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        QWidget* tool = open(action, window);
        QVERIFY(tool);
        QApplication::setActiveWindow(tool);
        // From whichever control has the keyboard.
        QWidget* focus = tool->focusWidget() ? tool->focusWidget() : tool;
        QTest::keyClick(focus, Qt::Key_Escape);
        settle();
        QVERIFY(!tool->isVisible());
        QVERIFY(w->isVisible());
    }

    // Import Scales and Save as MIDI start in the documents folder, then in the folder last
    // used for their own kind of file.
    void fileDialogsStartInTheLastFolderOfTheirKind()
    {
        QTemporaryDir scales;
        QTemporaryDir midi;
        QVERIFY(scales.isValid() && midi.isValid());
        QFile scl(scales.filePath("fifths.scl"));
        QVERIFY(scl.open(QIODevice::WriteOnly));
        scl.write("! fifths.scl\nFifths\n1\n3/2\n");
        scl.close();

        auto importScales = [this](const QString& choose) {
            DialogAnswer answer(choose);
            w->findChild<QAction*>("mImportScales")->trigger();
            settle();
            return answer.startFolder;
        };
        QWidget* practice = open("mPractice", "frmPractice");
        QVERIFY(practice);
        auto saveMidi = [&](const QString& choose) {
            DialogAnswer answer(choose);
            QMetaObject::invokeMethod(control<QPushButton>(practice, "cmdSaveMidi"), "click");
            settle();
            return answer.startFolder;
        };

        QCOMPARE(importScales(QString()), m_documents.path());
        QCOMPARE(saveMidi(QString()), m_documents.path());
        QCOMPARE(importScales(scl.fileName()), m_documents.path());
        QCOMPARE(importScales(QString()), scales.path());
        // The other kind keeps its own folder.
        QCOMPARE(saveMidi(midi.filePath("run.mid")), m_documents.path());
        QCOMPARE(saveMidi(QString()), midi.path());
        QCOMPARE(importScales(QString()), scales.path());

        // A folder that is gone gives the documents folder again.
        QVERIFY(QDir(scales.path()).removeRecursively());
        QCOMPARE(importScales(QString()), m_documents.path());
    }
};

QTEST_MAIN(ToolWindowsTest)
#include "toolwindows_test.moc"
