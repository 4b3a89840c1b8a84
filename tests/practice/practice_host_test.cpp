// The practice feature on the interface's stand-in: its menu item, the run it plays for the
// host's scale, key and view, the marker and status line it drives, and what stops a run.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "fakehost.h"
#include "fakescheduledplayer.h"
#include "messagerecorder.h"
#include "platform/usersettings.h"
#include "practice/frmpractice.h"
#include "practice/practicefeature.h"

using namespace gamutor;
using namespace gamutor::testing;

class PracticeHostTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<ScopedFakePlayers> m_players;
    std::unique_ptr<ScopedMessageRecorder> m_messages;
    frmPractice* m_practice = nullptr;

    void press(const char* name)
    {
        QTest::mouseClick(m_practice->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    }

private slots:
    void init()
    {
        UserSettings settings;
        settings.remove(QStringLiteral("Practice"));
        settings.sync();
        m_messages = std::make_unique<ScopedMessageRecorder>();
        m_players = std::make_unique<ScopedFakePlayers>();
        m_host = std::make_unique<FakeHost>();
        m_host->scaleName = QStringLiteral("Major");
        m_host->pattern = QStringLiteral("2212221");
        m_host->key = 0;
        m_host->audio = QStringLiteral("/program/Audio");
        InstallPractice(*m_host);
        QAction* item = m_host->menu(HostMenu::Tools)->actions().value(0);
        QVERIFY(item);
        QCOMPARE(item->objectName(), QStringLiteral("mPractice"));
        QCOMPARE(item->text(), QStringLiteral("Practice..."));
        item->trigger();
        m_practice = m_host->hostWindow()->findChild<frmPractice*>(QStringLiteral("frmPractice"));
        QVERIFY(m_practice);
        QVERIFY(m_practice->isVisible());
    }

    void cleanup()
    {
        m_host.reset();
        m_players.reset();
        m_messages.reset();
    }

    void aRunMovesTheMarkerAndSaysWhatPlays()
    {
        press("cmdStart");
        FakeScheduledPlayer* player = m_players->last;
        QVERIFY(player && player->running);
        QCOMPARE(m_host->status, QStringLiteral("Practising Major at 80 BPM"));
        QVERIFY(player->first.sounds.front().file == QStringLiteral("/program/Audio/Click.wav"));
        // C major from C3: the fourth note, F3, is fingered on string 4 at fret 3.
        player->hear(3);
        QCOMPARE(m_host->marker, std::optional<QPoint>(QPoint(4, 3)));
        player->end();
        QCOMPARE(m_host->status, QStringLiteral("Stopped"));
        QVERIFY(!m_host->marker);
    }

    void whatStopsARun_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("stops");
        QTest::newRow("Listen") << "listen" << true;
        QTest::newRow("another key") << "key" << true;
        QTest::newRow("another pattern") << "pattern" << true;
        QTest::newRow("a redraw of the same scale") << "redraw" << false;
    }

    void whatStopsARun()
    {
        QFETCH(QString, what);
        QFETCH(bool, stops);
        press("cmdStart");
        FakeScheduledPlayer* player = m_players->last;
        QVERIFY(player->running);
        if (what == "listen")
            emit m_host->events()->listenPressed();
        else {
            if (what == "key")
                m_host->key = 7;
            else if (what == "pattern")
                m_host->pattern = QStringLiteral("2122122");
            emit m_host->events()->changed();
        }
        QCOMPARE(player->running, !stops);
        QCOMPARE(m_host->status,
            stops ? QStringLiteral("Stopped") : QStringLiteral("Practising Major at 80 BPM"));
    }

    void theFretWindowRangeIsTheHostsView()
    {
        m_host->view.tuning.open[5] = 38; // Drop D
        m_host->view.window = theory::FretWindow::From(0);
        PracticeChoices choices = m_practice->choices();
        choices.range = PracticeChoices::Range::FretWindow;
        choices.direction = theory::PracticeDirection::Up;
        m_practice->setChoices(choices);
        const PracticeRun run = m_practice->currentRun();
        // C major in frets 0-4 from the low D string up to G on the top string.
        QCOMPARE(run.pitches.front(), 38);
        QCOMPARE(run.pitches.back(), 67);
        for (const theory::FretPlace& place : run.places)
            QVERIFY(place.fret >= 0 && place.fret <= 4);
    }

    void saveAsMidiSuggestsTheScaleAndKey()
    {
        QTemporaryDir out;
        m_host->savePath = out.filePath(QStringLiteral("run.mid"));
        m_host->key = 10;
        press("cmdSaveMidi");
        QCOMPARE(m_host->suggestedName, QStringLiteral("Major in A#.mid"));
        QFile file(m_host->savePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("MThd"));
    }
};

QTEST_MAIN(PracticeHostTest)
#include "practice_host_test.moc"
