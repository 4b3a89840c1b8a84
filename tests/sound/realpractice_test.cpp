// A practice run heard through a real PulseAudio server: recorded from the null sink's
// monitor, its note onsets must keep the beat and its pitches follow the sequence. Needs the
// server the test script starts (GAMUTOR_TEST_PULSE=1, null sink "ci_null").
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "messagerecorder.h"
#include "monitorrecording.h"
#include "platform/messageservice.h"
#include "platform/usersettings.h"
#include "practice/frmpractice.h"
#include "programfixture.h"
#include "sound/msoundmanager.h"

using namespace gamutor;
using namespace gamutor::testing;

namespace {

constexpr std::size_t kHop = 44; // about 1 ms
constexpr double kHopMs = 1000.0 * kHop / kRate;

// The rise of the sound's attack: the envelope of the first difference (which the attack of
// a plucked string fills and the ring of the note before hardly does), in hops of kHop.
std::vector<double> attackEnvelope(const std::vector<float>& x)
{
    constexpr std::size_t hop = kHop;
    std::vector<double> env;
    for (std::size_t at = 1; at + hop <= x.size(); at += hop) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + hop; ++i) {
            const double d = double(x[i]) - double(x[i - 1]);
            sum += d * d;
        }
        env.push_back(std::sqrt(sum / hop));
    }
    return env;
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

} // namespace

class RealPracticeTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ScopedMessageRecorder> m_messages;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("GAMUTOR_TEST_PULSE"))
            QSKIP("GAMUTOR_TEST_PULSE is not set: no PulseAudio server with the null sink ci_null");
        QVERIFY(m_dir.isValid());
        const QString error = PrepareRealSoundFolder(m_dir.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_messages = std::make_unique<ScopedMessageRecorder>();
        UserSettings settings;
        settings.remove(QStringLiteral("Practice"));
    }

    void cleanupTestCase() { m_messages.reset(); }

    void notesAt120BpmTwoToTheBeatKeepTheBeatAndTheirPitches()
    {
        frmGamutor* w = startProgramIn(m_dir.path());
        QVERIFY(w);
        QVERIFY(selectScale(w, QStringLiteral("Major")));
        w->findChild<QAction*>(QStringLiteral("mPractice"))->trigger();
        auto* practice = w->findChild<frmPractice*>(QStringLiteral("frmPractice"));
        QVERIFY(practice);
        PracticeChoices choices;
        choices.bpm = 120;
        choices.notesPerBeat = 2;
        choices.direction = theory::PracticeDirection::UpAndDown;
        choices.countIn = false;
        practice->setChoices(choices);

        MonitorRecording recording;
        QVERIFY(recording.startAndWaitForSound());
        const qint64 startedAt = recording.samples();
        practice->cmdStart_Click();
        QVERIFY2(practice->isRunning(), qPrintable((**m_messages).texts().join(QLatin1Char('\n'))));
        // Fifteen notes at 250 ms, and the last one's ring.
        QTRY_VERIFY_WITH_TIMEOUT(!practice->isRunning(), 10000);
        QVERIFY(recording.recordMore(kRate / 5));
        const std::vector<float> x = recording.stop();
        stopProgram();
        QVERIFY((**m_messages).texts().isEmpty());

        const std::vector<int> expected { 48, 50, 52, 53, 55, 57, 59, 60, 59, 57, 55, 53, 52, 50,
            48 };
        const std::vector<double> env = attackEnvelope(x);
        std::size_t first = std::size_t(startedAt) / kHop;
        while (first < env.size() && env[first] < 0.01)
            ++first;
        QVERIFY2(first < env.size(), "nothing was recorded");
        // Each later onset: the steepest rise of the attack envelope near its beat.
        std::vector<double> onsetMs { double(first) * kHopMs };
        for (std::size_t n = 1; n < expected.size(); ++n) {
            const double predicted = (onsetMs.front() + 250.0 * double(n)) / kHopMs;
            std::size_t best = 0;
            double bestRise = -1.0;
            for (std::size_t i = std::size_t(predicted - 40 / kHopMs);
                 i <= std::size_t(predicted + 40 / kHopMs) && i < env.size(); ++i) {
                const double rise = env[i] - env[i - 3];
                if (rise > bestRise) {
                    bestRise = rise;
                    best = i;
                }
            }
            onsetMs.push_back(double(best) * kHopMs);
        }
        std::vector<double> deviations, pitches;
        for (std::size_t n = 1; n < onsetMs.size(); ++n)
            deviations.push_back(onsetMs[n] - onsetMs[n - 1] - 250.0);
        const double middle = median(deviations);
        std::vector<double> spread;
        for (double d : deviations)
            spread.push_back(std::abs(d - middle));
        const double mad = median(spread);
        QStringList heard;
        for (std::size_t n = 0; n < onsetMs.size(); ++n) {
            const auto from = std::size_t((onsetMs[n] + 30.0) * kRate / 1000);
            const auto to = std::size_t((onsetMs[n] + 220.0) * kRate / 1000);
            const double f = pitchOf(x, from, to);
            pitches.push_back(f > 0.0 ? midiOf(f) : 0.0);
            heard << QString::number(pitches.back(), 'f', 2);
        }
        qInfo("intervals off the beat by a median of %.1f ms, MAD %.1f ms; heard %s", middle, mad,
            qPrintable(heard.join(QStringLiteral(", "))));
        QVERIFY2(std::abs(middle) <= 5.0,
            qPrintable(QStringLiteral("median interval off by %1 ms").arg(middle)));
        QVERIFY2(mad <= 5.0, qPrintable(QStringLiteral("onsets vary by %1 ms (MAD)").arg(mad)));
        for (std::size_t n = 0; n < expected.size(); ++n)
            QVERIFY2(std::abs(pitches[n] - expected[n]) < 0.3,
                qPrintable(QStringLiteral("note %1: heard %2")
                               .arg(n)
                               .arg(heard.join(QStringLiteral(", ")))));
    }
};

QTEST_MAIN(RealPracticeTest)
#include "realpractice_test.moc"
