// The practice window on the real main window, with the timed player stood in for.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "fakescheduledplayer.h"
#include "windowfixture.h"
#include "practice/frmpractice.h"
#include "messagerecorder.h"
#include "platform/datacontrol.h"
#include "platform/messageservice.h"
#include "platform/picturebox.h"
#include "platform/usersettings.h"

using namespace gamutor;
using namespace gamutor::testing;

namespace {

template <typename T> T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

} // namespace

class PracticeTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    frmGamutor* w = nullptr;
    frmPractice* m_practice = nullptr;
    std::unique_ptr<ScopedMessageRecorder> m_messages;
    std::unique_ptr<ScopedFakePlayers> m_players;

    QLabel* status() { return child<QLabel>(w, "lblStatus"); }
    void press(const char* name)
    {
        QTest::mouseClick(child<QPushButton>(m_practice, name), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QCOMPARE(createLibrary(m_folder.path(), standardScales()), QString());
    }

    void init()
    {
        // Each case starts from the window's own defaults.
        UserSettings settings;
        settings.remove(QStringLiteral("Practice"));
        settings.sync();
        m_messages = std::make_unique<ScopedMessageRecorder>();
        m_players = std::make_unique<ScopedFakePlayers>();
        w = startProgramIn(m_folder.path());
        QVERIFY(w);
        QAction* item = child<QAction>(w, "mPractice");
        QVERIFY(item);
        QCOMPARE(child<QMenu>(w, "mFile")->actions().last(), item);
        QCOMPARE(item->text(), QStringLiteral("Practice..."));
        item->trigger();
        m_practice = child<frmPractice>(w, "frmPractice");
        QVERIFY(m_practice);
    }

    void cleanup()
    {
        stopProgram();
        m_players.reset();
        m_messages.reset();
    }

    void opensWithItsDefaults()
    {
        QCOMPARE(m_practice->windowTitle(), QStringLiteral("Practice"));
        QVERIFY(m_practice->isVisible());
        QCOMPARE(child<QSpinBox>(m_practice, "spnTempo")->value(), 80);
        QCOMPARE(child<QSpinBox>(m_practice, "spnTempo")->minimum(), 30);
        QCOMPARE(child<QSpinBox>(m_practice, "spnTempo")->maximum(), 300);
        QCOMPARE(
            child<QComboBox>(m_practice, "cmbNotesPerBeat")->currentText(), QStringLiteral("2"));
        QCOMPARE(child<QComboBox>(m_practice, "cmbDirection")->currentText(),
            QStringLiteral("Up and Down"));
        QCOMPARE(
            child<QComboBox>(m_practice, "cmbSequence")->currentText(), QStringLiteral("Straight"));
        QCOMPARE(
            child<QComboBox>(m_practice, "cmbRange")->currentText(), QStringLiteral("One Octave"));
        QVERIFY(child<QCheckBox>(m_practice, "chkCountIn")->isChecked());
        QVERIFY(!child<QCheckBox>(m_practice, "chkMetronome")->isChecked());
        QVERIFY(!child<QCheckBox>(m_practice, "chkLoop")->isChecked());
    }

    void startPlaysTheCountInThenTheNotesInTime()
    {
        child<QSpinBox>(m_practice, "spnTempo")->setValue(120);
        child<QComboBox>(m_practice, "cmbDirection")->setCurrentText(QStringLiteral("Up"));
        press("cmdStart");
        FakeScheduledPlayer* player = m_players->last;
        QVERIFY(player && player->running);
        QCOMPARE(status()->text(), QStringLiteral("Practising Major at 120 BPM"));
        const auto& sounds = player->first.sounds;
        QCOMPARE(int(sounds.size()), 4 + 8);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(sounds[std::size_t(i)].file.endsWith(QStringLiteral("/Audio/Click.wav")));
            QCOMPARE(sounds[std::size_t(i)].at, 0.5 * i);
        }
        // C3 up to C4 from the single-note samples (Octaves/m.wav sounds MIDI 36 + m).
        const int files[] = { 12, 14, 16, 17, 19, 21, 23, 24 };
        for (int n = 0; n < 8; ++n) {
            const TimedSound& s = sounds[std::size_t(4 + n)];
            QVERIFY2(s.file.endsWith(QStringLiteral("/Octaves/%1.wav").arg(files[n])),
                qPrintable(s.file));
            QCOMPARE(s.at, 2.0 + 0.25 * n);
            QCOMPARE(s.length, 0.25);
            QCOMPARE(s.tag, n);
        }
        QVERIFY(!player->repeat);

        // The marker lands on each note's place as it is heard: F3 on string 5, fret 8.
        player->hear(3);
        PictureBox* marker = child<PictureBox>(w, "Picture1");
        PictureBox* place = child<PictureBox>(w, "img72");
        QVERIFY(marker && place);
        QVERIFY(marker->isVisible());
        QCOMPARE(marker->x(), place->x());

        player->end();
        QCOMPARE(status()->text(), QStringLiteral("Stopped"));
        QVERIFY(!marker->isVisible());
        QVERIFY(child<QPushButton>(m_practice, "cmdStart")->isEnabled());
    }

    void loopRepeatsWithoutTheCountIn()
    {
        child<QCheckBox>(m_practice, "chkLoop")->setChecked(true);
        child<QCheckBox>(m_practice, "chkMetronome")->setChecked(true);
        press("cmdStart");
        FakeScheduledPlayer* player = m_players->last;
        QVERIFY(player->repeat);
        int clicks = 0;
        for (const TimedSound& s : player->repeat->sounds)
            clicks += s.tag < 0;
        // Up and down over an octave: 15 notes at two to the beat, a click on each of 8 beats.
        QCOMPARE(int(player->repeat->sounds.size()) - clicks, 15);
        QCOMPARE(clicks, 8);
        QCOMPARE(player->repeat->length, 8 * 60.0 / 80);
        QCOMPARE(player->repeat->sounds.front().at, 0.0);
    }

    void stopsOnStopListenAnotherKeyAndClosing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Stop") << "stop";
        QTest::newRow("Listen") << "listen";
        QTest::newRow("another key") << "key";
        QTest::newRow("window closed") << "close";
    }

    void stopsOnStopListenAnotherKeyAndClosing()
    {
        QFETCH(QString, how);
        press("cmdStart");
        FakeScheduledPlayer* player = m_players->last;
        QVERIFY(player->running);
        if (how == "stop")
            press("cmdStop");
        else if (how == "listen")
            emit w->listenPressed();
        else if (how == "key") {
            auto* key = child<QComboBox>(w, "cmbTranspose");
            key->setCurrentIndex(key->findText(QStringLiteral("G")));
        } else
            m_practice->close();
        QVERIFY(!player->running);
        QCOMPARE(player->stops, 1);
        QCOMPARE(status()->text(), QStringLiteral("Stopped"));
    }

    void aRedrawOfTheSameScaleDoesNotStop()
    {
        press("cmdStart");
        w->UpdateForm();
        QVERIFY(m_players->last->running);
    }

    void noOutputShowsWhyAndPlaysNothing()
    {
        // The player is made at the first Start; this one finds no output.
        SetScheduledPlayerMaker([](QObject* parent) {
            auto player = std::make_unique<FakeScheduledPlayer>(parent);
            player->failWith = QStringLiteral("No sound output.");
            return player;
        });
        press("cmdStart");
        QCOMPARE(child<QLabel>(m_practice, "lblPracticeMessage")->text(),
            QStringLiteral("No sound output."));
        QCOMPARE(status()->text(), QStringLiteral("Stopped"));
    }

    void saveAsMidiWritesTheFileWholeOrNotAtAll()
    {
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("Major in C.mid"));
        QString suggested;
        w->setSaveFileChooser([&](const QString&, const QString& name, const QString&) {
            suggested = name;
            return path;
        });
        press("cmdSaveMidi");
        QCOMPARE(suggested, QStringLiteral("Major in C.mid"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("MThd"));
        QVERIFY((*m_messages)->recorded().isEmpty());

        // A folder that is not there: one message naming the file, and nothing written.
        const QString missing = out.filePath(QStringLiteral("no such folder/Major in C.mid"));
        w->setSaveFileChooser(
            [&](const QString&, const QString&, const QString&) { return missing; });
        press("cmdSaveMidi");
        QCOMPARE((*m_messages)->recorded().size(), 1);
        QVERIFY((*m_messages)->texts().first().contains(missing));
        QVERIFY(!QFile::exists(missing));
    }

    void fretWindowRangeFollowsTheViewsTuningAndFrets()
    {
        theory::FretboardView view = w->fretboardView();
        view.tuning.open[5] = 38; // Drop D
        view.window = theory::FretWindow::From(0);
        w->setFretboardView(view);
        child<QComboBox>(m_practice, "cmbRange")->setCurrentText(QStringLiteral("Fret Window"));
        child<QComboBox>(m_practice, "cmbDirection")->setCurrentText(QStringLiteral("Up"));
        const PracticeRun run = m_practice->currentRun();
        // C major in frets 0-4 from the low D string up to G on the top string.
        QCOMPARE(run.pitches.front(), 38);
        QCOMPARE(run.pitches.back(), 67);
        QCOMPARE(run.places.front(), (theory::FretPlace { 6, 0 }));
        for (const theory::FretPlace& place : run.places) {
            QVERIFY(place.string >= 1);
            QVERIFY(place.fret >= 0 && place.fret <= 4);
        }
    }

    void choicesPersist()
    {
        child<QSpinBox>(m_practice, "spnTempo")->setValue(144);
        child<QComboBox>(m_practice, "cmbSequence")->setCurrentText(QStringLiteral("In 3rds"));
        press("cmdStart");
        const PracticeChoices back = PracticeChoices::Load();
        QCOMPARE(back.bpm, 144);
        QCOMPARE(int(back.sequence), int(theory::PracticeSequence::Thirds));
        // A damaged value brings back the default of that choice alone.
        UserSettings().write(QStringLiteral("Practice/Tempo"), QStringLiteral("fast"));
        QCOMPARE(PracticeChoices::Load().bpm, 80);
        QCOMPARE(int(PracticeChoices::Load().sequence), int(theory::PracticeSequence::Thirds));
    }
};

QTEST_MAIN(PracticeTest)
#include "practice_test.moc"
