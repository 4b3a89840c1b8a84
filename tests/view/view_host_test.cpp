// The View menu on the interface's stand-in: the stored choices put on the host at start-up,
// a choice in the menu given to the host and stored, and the items following a change the
// host makes itself.
#include <QAction>
#include <QMenu>
#include <QTest>

#include "fakehost.h"
#include "messagerecorder.h"
#include "platform/usersettings.h"
#include "view/viewfeature.h"

using namespace gamutor;

class ViewHostTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<ScopedMessageRecorder> m_messages;

    QAction* item(const char* name)
    {
        return m_host->hostWindow()->findChild<QAction*>(QLatin1String(name));
    }

    void install()
    {
        m_host = std::make_unique<FakeHost>();
        InstallView(*m_host);
    }

private slots:
    void init()
    {
        UserSettings settings;
        settings.remove(QStringLiteral("Fretboard"));
        settings.remove(QStringLiteral("View"));
        settings.sync();
        m_messages = std::make_unique<ScopedMessageRecorder>();
    }

    void cleanup()
    {
        m_host.reset();
        m_messages.reset();
    }

    void theStoredChoicesReachTheHost()
    {
        UserSettings settings;
        settings.write(QStringLiteral("Fretboard/Tuning"), QStringLiteral("D2 A2 D3 G3 B3 E4"));
        settings.write(QStringLiteral("Fretboard/LeftHanded"), true);
        settings.write(QStringLiteral("View/Spelling"), QStringLiteral("ByKey"));
        settings.sync();
        install();
        QCOMPARE(m_host->view.tuning.open[5], 38);
        QVERIFY(m_host->view.hand == theory::Hand::Left);
        QVERIFY(m_host->spelling.spelling == theory::Spelling::ByKey);
        QVERIFY(item("mTuning_dropD")->isChecked());
        QVERIFY(item("mLeftHanded")->isChecked());
        QVERIFY(item("mSpellingByKey")->isChecked());
    }

    void aChoiceInTheMenuReachesTheHostAndIsStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("drop D") << "mTuning_dropD"
                                << "Fretboard/Tuning"
                                << "D2 A2 D3 G3 B3 E4";
        QTest::newRow("left-handed") << "mLeftHanded"
                                     << "Fretboard/LeftHanded"
                                     << "true";
        QTest::newRow("intervals") << "mLabelsIntervals"
                                   << "Fretboard/Labels"
                                   << "Intervals";
        QTest::newRow("frets 5-9") << "mFrets5"
                                   << "Fretboard/FirstFret"
                                   << "5";
        QTest::newRow("by key") << "mSpellingByKey"
                                << "View/Spelling"
                                << "ByKey";
        QTest::newRow("enharmonic key") << "mSpellingEnharmonicKey"
                                        << "View/EnharmonicKey"
                                        << "true";
    }

    void aChoiceInTheMenuReachesTheHostAndIsStored()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        install();
        const theory::FretboardView before = m_host->view;
        const SpellingChoice spellingBefore = m_host->spelling;
        QAction* action = item(qPrintable(name));
        QVERIFY(action);
        action->trigger();
        QVERIFY(action->isChecked());
        QVERIFY(!(m_host->view == before) || !(m_host->spelling == spellingBefore));
        QCOMPARE(UserSettings().readText(key, QString()), stored);
    }

    void theItemsFollowTheHost()
    {
        install();
        theory::FretboardView view = m_host->view;
        view.hand = theory::Hand::Left;
        m_host->setFretboardView(view);
        QVERIFY(item("mLeftHanded")->isChecked());
        m_host->setSpellingChoice({ theory::Spelling::ByKey, true });
        QVERIFY(item("mSpellingByKey")->isChecked());
        QVERIFY(item("mSpellingEnharmonicKey")->isChecked());
    }
};

QTEST_MAIN(ViewHostTest)
#include "view_host_test.moc"
