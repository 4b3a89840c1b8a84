// The timed player over the fake output: where on the stream's clock each sound is placed,
// how far ahead it is handed over, and what a run does when it cannot play.
#include <QTemporaryDir>
#include <QtTest>

#include "fakeaudiooutput.h"
#include "programfixture.h"
#include "sound/scheduledplayer.h"

using namespace gamutor;
using namespace gamutor::testing;

class ScheduledPlayerTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_note;

    TimedPass pass(int notes, double spacing) const
    {
        TimedPass p;
        for (int i = 0; i < notes; ++i)
            p.sounds.push_back({ m_note, spacing * i, spacing, i });
        p.length = spacing * notes;
        return p;
    }

    QVector<std::uint64_t> framesOf(FakeAudioBackend& fake, FakeAudioBackend::Kind kind)
    {
        QVector<std::uint64_t> frames;
        for (const auto& e : fake.eventsOf(kind))
            frames << e.frame;
        return frames;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeTaggedSamples(m_dir.path()));
        m_note = m_dir.filePath(QStringLiteral("Octaves/12.wav"));
        QVERIFY(QFile::exists(m_note));
    }

    void soundsLandOnTheirFramesAndStopWhereTheNextBegins()
    {
        ScopedFakeAudio fake;
        fake->advanceClock(1000);
        auto player = MakeScheduledPlayer(nullptr);
        QVERIFY(player->start(pass(3, 0.25), nullptr));
        const auto plays = framesOf(*fake, FakeAudioBackend::Kind::Write);
        QCOMPARE(plays.size(), 3);
        // 0.15 s after Start, then every 0.25 s exactly (11025 frames).
        QCOMPARE(plays[0], std::uint64_t(1000 + 6615));
        QCOMPARE(plays[1] - plays[0], std::uint64_t(11025));
        QCOMPARE(plays[2] - plays[1], std::uint64_t(11025));
        const auto stops = framesOf(*fake, FakeAudioBackend::Kind::Reset);
        QCOMPARE(stops.size(), 3);
        QCOMPARE(stops[0], plays[1]);
    }

    void aLongRunIsHandedOverALittleAheadOnly()
    {
        ScopedFakeAudio fake;
        auto player = MakeScheduledPlayer(nullptr);
        QVERIFY(player->start(pass(100, 0.1), nullptr));
        // About a second's worth, not all hundred at once.
        const int first = int(fake->eventsOf(FakeAudioBackend::Kind::Write).size());
        QVERIFY2(first > 5 && first < 20, qPrintable(QString::number(first)));
        fake->advanceClock(44100);
        fake->finishAll();
        QTRY_VERIFY(fake->eventsOf(FakeAudioBackend::Kind::Write).size() > first);
    }

    void aLoopStartsItsNextPassWhereTheLastEnds()
    {
        ScopedFakeAudio fake;
        auto player = MakeScheduledPlayer(nullptr);
        const TimedPass first = pass(2, 0.1);
        const TimedPass repeat = pass(2, 0.1);
        QVERIFY(player->start(first, &repeat));
        const auto plays = framesOf(*fake, FakeAudioBackend::Kind::Write);
        QVERIFY(plays.size() >= 4);
        QCOMPARE(plays[2] - plays[0], std::uint64_t(8820)); // the pass's 0.2 s
        player->stop();
        QVERIFY(!player->isRunning());
    }

    void aMissingFileOrNoOutputPlaysNothingAndSaysWhy()
    {
        ScopedFakeAudio fake;
        auto player = MakeScheduledPlayer(nullptr);
        TimedPass missing = pass(1, 0.1);
        missing.sounds[0].file = m_dir.filePath(QStringLiteral("Octaves/999.wav"));
        QVERIFY(!player->start(missing, nullptr));
        QVERIFY(player->error().contains(QStringLiteral("999.wav")));
        QVERIFY(fake->eventsOf(FakeAudioBackend::Kind::Write).isEmpty());

        fake->setFailOpen(true);
        QVERIFY(!player->start(pass(1, 0.1), nullptr));
        QCOMPARE(player->error(), QStringLiteral("No sound output."));
        QVERIFY(!player->isRunning());
    }
};

QTEST_MAIN(ScheduledPlayerTest)
#include "scheduledplayer_test.moc"
