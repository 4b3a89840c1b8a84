// The Help command: the path it forms, its three checks in their order and their messages.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "help/helpwindow.h"
#include "help/modhtmlhelp.h"
#include "helpfixtures.h"
#include "messagerecorder.h"
#include "platform/messageservice.h"

using namespace gamutor;

namespace {

const QString kMissingText = QStringLiteral("Cannot find help file:\r\n");
const QString kNetworkText = QStringLiteral(
    "Help files cannot be opened from a network share. Please move the app to a local drive.");
const QString kEngineText = QStringLiteral(
    "The Help engine (hhctrl.ocx) failed to start. Ensure the file is unblocked and local.");

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

int helpWindowsOf(const QWidget& owner)
{
    return int(owner.findChildren<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly).size());
}

} // namespace

class HelpCommandTest : public QObject {
    Q_OBJECT
private slots:
    void helpFilePathHasOneSeparator_data();
    void helpFilePathHasOneSeparator();
    void missingHelpFileShowsFileMissingWithThePath_data();
    void missingHelpFileShowsFileMissingWithThePath();
    void programFolderAtTheRootGivesASingleSeparatorInTheMessage();
    void folderNamedLikeTheHelpFileCountsAsMissing();
    void networkPathShowsExclamationAndOpensNothing();
    void missingFileOnANetworkPathReportsTheMissingFile();
    void unreadableHelpFileShowsApiError_data();
    void unreadableHelpFileShowsApiError();
    void builtHelpFileOpensWithoutAMessage();
    void secondOpenReusesAndReturnsToTheDefaultTopic();
};

void HelpCommandTest::helpFilePathHasOneSeparator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("root") << "/"
                          << "/GMHELP.chm";
    QTest::newRow("folder") << "/opt/gamutor"
                            << "/opt/gamutor/GMHELP.chm";
    QTest::newRow("folder ending in a slash") << "/opt/gamutor/"
                                              << "/opt/gamutor/GMHELP.chm";
    QTest::newRow("folder ending in a backslash") << "C:\\Apps\\"
                                                  << "C:\\Apps\\GMHELP.chm";
    QTest::newRow("drive root") << "C:\\"
                                << "C:\\GMHELP.chm";
}

void HelpCommandTest::helpFilePathHasOneSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(modHTMLHelp::HelpFilePath(folder), path);
}

void HelpCommandTest::missingHelpFileShowsFileMissingWithThePath_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("folder without separator") << "";
    QTest::newRow("folder ending in a separator") << "/";
}

void HelpCommandTest::missingHelpFileShowsFileMissingWithThePath()
{
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QWidget owner;
    ScopedMessageRecorder recorder;

    QVERIFY(!modHTMLHelp::OpenHelp(dir.path() + suffix, &owner));

    QCOMPARE(recorder->recorded().size(), 1);
    const Message& m = recorder->recorded().first();
    QCOMPARE(m.text, kMissingText + dir.path() + QStringLiteral("/GMHELP.chm"));
    QCOMPARE(m.icon, MessageIcon::Critical);
    QCOMPARE(m.buttons, MessageButtons::Ok);
    QCOMPARE(m.title, QStringLiteral("File Missing"));
    QCOMPARE(helpWindowsOf(owner), 0);
}

void HelpCommandTest::programFolderAtTheRootGivesASingleSeparatorInTheMessage()
{
    if (QFile::exists(QStringLiteral("/GMHELP.chm")))
        QSKIP("this machine has a /GMHELP.chm");
    QWidget owner;
    ScopedMessageRecorder recorder;
    QVERIFY(!modHTMLHelp::OpenHelp(QStringLiteral("/"), &owner));
    QCOMPARE(recorder->texts(), QStringList { kMissingText + QStringLiteral("/GMHELP.chm") });
}

void HelpCommandTest::folderNamedLikeTheHelpFileCountsAsMissing()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("GMHELP.chm")));
    QWidget owner;
    ScopedMessageRecorder recorder;
    QVERIFY(!modHTMLHelp::OpenHelp(dir.path(), &owner));
    QCOMPARE(recorder->recorded().size(), 1);
    QCOMPARE(recorder->recorded().first().title, QStringLiteral("File Missing"));
}

void HelpCommandTest::networkPathShowsExclamationAndOpensNothing()
{
    // A file that the viewer would refuse: had it been opened, the API Error would follow.
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("GMHELP.chm")), QByteArray("not a help file"));
    // On this system a path that starts with two slashes names the same local folder, so
    // the file is found and only the network check can stop the command.
    const QString networkFolder = QLatin1Char('/') + dir.path();
    QVERIFY(networkFolder.startsWith(QLatin1String("//")));

    QWidget owner;
    ScopedMessageRecorder recorder;
    QVERIFY(!modHTMLHelp::OpenHelp(networkFolder, &owner));

    QCOMPARE(recorder->recorded().size(), 1);
    const Message& m = recorder->recorded().first();
    QCOMPARE(m.text, kNetworkText);
    QCOMPARE(m.icon, MessageIcon::Exclamation);
    QCOMPARE(m.buttons, MessageButtons::Ok);
    QCOMPARE(m.title, kAppTitle);
    QCOMPARE(helpWindowsOf(owner), 0);
}

void HelpCommandTest::missingFileOnANetworkPathReportsTheMissingFile()
{
    QWidget owner;
    ScopedMessageRecorder recorder;
    QVERIFY(!modHTMLHelp::OpenHelp(QStringLiteral("\\\\server\\gamutor"), &owner));
    QCOMPARE(recorder->recorded().size(), 1);
    QCOMPARE(recorder->recorded().first().text,
        kMissingText + QStringLiteral("\\\\server\\gamutor/GMHELP.chm"));
    QCOMPARE(recorder->recorded().first().title, QStringLiteral("File Missing"));
}

void HelpCommandTest::unreadableHelpFileShowsApiError_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("text") << QByteArray("<html><body>Gamutor</body></html>");
    QByteArray noise(64 * 1024, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) & 0xFF);
    QTest::newRow("noise") << noise;
    QByteArray header = QByteArray("ITSF") + QByteArray(92, '\x01');
    QTest::newRow("container signature and nothing else") << header;

    const QString built = testing::builtHelpFile();
    if (!built.isEmpty()) {
        QFile file(built);
        QVERIFY2(file.open(QIODevice::ReadOnly),
            qPrintable(QStringLiteral("the build did not compile %1").arg(built)));
        const QByteArray whole = file.readAll();
        QTest::newRow("help file cut short") << whole.left(512);
    }
}

void HelpCommandTest::unreadableHelpFileShowsApiError()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("GMHELP.chm")), bytes);
    QWidget owner;
    ScopedMessageRecorder recorder;

    QVERIFY(!modHTMLHelp::OpenHelp(dir.path(), &owner));

    QCOMPARE(recorder->recorded().size(), 1);
    const Message& m = recorder->recorded().first();
    QCOMPARE(m.text, kEngineText);
    QCOMPARE(m.icon, MessageIcon::Critical);
    QCOMPARE(m.buttons, MessageButtons::Ok);
    QCOMPARE(m.title, QStringLiteral("API Error"));
    QCOMPARE(helpWindowsOf(owner), 0);
}

void HelpCommandTest::builtHelpFileOpensWithoutAMessage()
{
    const QString built = testing::builtHelpFile();
    GAMUTOR_REQUIRE_BUILT_HELP(built);
    QWidget owner;
    ScopedMessageRecorder recorder;

    QVERIFY(modHTMLHelp::OpenHelp(QFileInfo(built).path(), &owner));

    QVERIFY2(recorder->recorded().isEmpty(), qPrintable(recorder->texts().join(QLatin1Char('|'))));
    QCOMPARE(helpWindowsOf(owner), 1);
    auto* window = owner.findChild<HelpWindow*>();
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), &owner);
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(window->currentTopic(), QStringLiteral("/welcome.html"));
}

void HelpCommandTest::secondOpenReusesAndReturnsToTheDefaultTopic()
{
    const QString built = testing::builtHelpFile();
    GAMUTOR_REQUIRE_BUILT_HELP(built);
    QWidget owner;
    ScopedMessageRecorder recorder;
    const QString folder = QFileInfo(built).path();

    QVERIFY(modHTMLHelp::OpenHelp(folder, &owner));
    auto* first = owner.findChild<HelpWindow*>();
    first->browser()->setSource(HelpBrowser::topicUrl(QStringLiteral("search.html")));
    QCOMPARE(first->currentTopic(), QStringLiteral("/search.html"));
    first->close();
    QVERIFY(!first->isVisible());

    QVERIFY(modHTMLHelp::OpenHelp(folder, &owner));

    QCOMPARE(helpWindowsOf(owner), 1);
    QCOMPARE(owner.findChild<HelpWindow*>(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->currentTopic(), QStringLiteral("/welcome.html"));
    QVERIFY(!first->backAction()->isEnabled());

    // Opened again while it shows the default topic: the page is read afresh, not lost.
    QVERIFY(modHTMLHelp::OpenHelp(folder, &owner));
    QCOMPARE(first->currentTopic(), QStringLiteral("/welcome.html"));
    QVERIFY(first->browser()->toPlainText().contains(QStringLiteral("Welcome to Gamutor")));
    QCOMPARE(helpWindowsOf(owner), 1);
    QVERIFY(recorder->recorded().isEmpty());
}

QTEST_MAIN(HelpCommandTest)
#include "helpcommand_test.moc"
