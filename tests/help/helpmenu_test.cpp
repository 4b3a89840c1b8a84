// The Help menu entry and F1 of the main window, on a program folder built by the test.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "help/helpwindow.h"
#include "helpfixtures.h"
#include "messagerecorder.h"
#include "platform/messageservice.h"
#include "windowcontrols.h"
#include "windowfixture.h"

using namespace gamutor;

class HelpMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void helpMenuOpensTheHelpFileBesideTheProgram();
    void f1OpensTheSameHelp();
    void helpMenuWithoutTheFileNamesTheFolder();

private:
    QTemporaryDir m_programDir;
    QString m_previousFolder;
    frmGamutor* m_window = nullptr;
    QString helpPath() const
    {
        return QDir(m_programDir.path()).filePath(QStringLiteral("GMHELP.chm"));
    }
};

void HelpMenuTest::initTestCase()
{
    const QString built = testing::builtHelpFile();
    GAMUTOR_REQUIRE_BUILT_HELP(built);
    QVERIFY(m_programDir.isValid());
    const QString problem = testing::createLibrary(m_programDir.path(), testing::standardScales());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    m_previousFolder = QDir::currentPath();
    ScopedMessageRecorder startup; // the start-up's own messages are not under test here
    m_window = testing::startProgramIn(m_programDir.path());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void HelpMenuTest::cleanupTestCase()
{
    if (m_window) {
        ScopedMessageRecorder closing;
        testing::stopProgram();
    }
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

void HelpMenuTest::init()
{
    QFile::remove(helpPath());
    QVERIFY(QFile::copy(testing::builtHelpFile(), helpPath()));
}

void HelpMenuTest::cleanup()
{
    for (HelpWindow* w : m_window->findChildren<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly))
        delete w;
}

void HelpMenuTest::helpMenuOpensTheHelpFileBesideTheProgram()
{
    ScopedMessageRecorder recorder;
    QCOMPARE(testing::control<QAction>(m_window, "mHelpFile")->text(), QStringLiteral("Help"));
    testing::control<QAction>(m_window, "mHelpFile")->trigger();

    QVERIFY2(recorder->recorded().isEmpty(), qPrintable(recorder->texts().join(QLatin1Char('|'))));
    const auto windows = m_window->findChildren<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->fileName(), helpPath());
    QVERIFY(windows.first()->isVisible());
    QCOMPARE(windows.first()->currentTopic(), QStringLiteral("/welcome.html"));
    // The main window is not blocked by it.
    QVERIFY(m_window->isEnabled());
    QVERIFY(!QApplication::activeModalWidget());
}

void HelpMenuTest::f1OpensTheSameHelp()
{
    ScopedMessageRecorder recorder;
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTest::keyClick(m_window, Qt::Key_F1);

    QVERIFY2(recorder->recorded().isEmpty(), qPrintable(recorder->texts().join(QLatin1Char('|'))));
    const auto windows = m_window->findChildren<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->fileName(), helpPath());
}

void HelpMenuTest::helpMenuWithoutTheFileNamesTheFolder()
{
    QVERIFY(QFile::remove(helpPath()));
    ScopedMessageRecorder recorder;
    testing::control<QAction>(m_window, "mHelpFile")->trigger();

    QCOMPARE(recorder->recorded().size(), 1);
    QCOMPARE(recorder->recorded().first().text,
        QStringLiteral("Cannot find help file:\r\n") + helpPath());
    QCOMPARE(recorder->recorded().first().title, QStringLiteral("File Missing"));
    QVERIFY(m_window->findChildren<HelpWindow*>().isEmpty());
}

QTEST_MAIN(HelpMenuTest)
#include "helpmenu_test.moc"
