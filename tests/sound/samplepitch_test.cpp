// Every guitar sample the build writes into the program folder sounds the pitch its name
// stands for, within 10 cents, measured over the file itself with a pitch detector of the
// test's own (pitch.h) and a reader of the test's own.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <vector>

#include "pitch.h"

using namespace gamutor::testing;

namespace {

// The samples of a 16-bit mono PCM WAVE file at 44.1 kHz, read chunk by chunk; empty, with
// `why` set, for anything else.
std::vector<float> readMonoPcm16(const QString& path, QString& why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("cannot open");
        return {};
    }
    const QByteArray b = file.readAll();
    auto u16 = [&](qsizetype at) { return int(quint8(b[at]) | quint8(b[at + 1]) << 8); };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
        why = QStringLiteral("not a RIFF WAVE file");
        return {};
    }
    bool format = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = qsizetype(u32(at + 4));
        const qsizetype body = at + 8;
        if (body + size > b.size()) {
            why = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return {};
        }
        if (id == "fmt ") {
            format = u16(body) == 1 && u16(body + 2) == 1 && u32(body + 4) == 44100
                && u16(body + 14) == 16;
            if (!format) {
                why = QStringLiteral("not 16-bit mono PCM at 44.1 kHz");
                return {};
            }
        } else if (id == "data" && format) {
            std::vector<float> x(std::size_t(size / 2));
            for (std::size_t i = 0; i < x.size(); ++i)
                x[i] = float(qint16(u16(body + qsizetype(2 * i)))) / 32768.0f;
            return x;
        }
        at = body + size + (size & 1);
    }
    why = QStringLiteral("no data after a format chunk");
    return {};
}

} // namespace

class SamplePitchTest : public QObject {
    Q_OBJECT

private slots:
    void eachSampleSoundsItsPitch_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("midi");
        // Octaves/m.wav sounds the note m semitones above C2 (MIDI 36): m = 4 is E2, the low
        // string open, and m = 43 is G5, the top string's fifteenth fret; the build writes
        // up to m = 46. Audio/n.wav sounds n semitones above C3 (MIDI 48).
        for (int m = 0; m <= 46; ++m)
            QTest::addRow("Octaves/%d.wav", m) << QStringLiteral("Octaves/%1.wav").arg(m) << 36 + m;
        for (int n = 0; n <= 47; ++n)
            QTest::addRow("Audio/%d.wav", n) << QStringLiteral("Audio/%1.wav").arg(n) << 48 + n;
    }

    void eachSampleSoundsItsPitch()
    {
        QFETCH(QString, file);
        QFETCH(int, midi);
        const QString program = qEnvironmentVariable("GAMUTOR_PROGRAM_DIR");
        if (program.isEmpty())
            QSKIP("GAMUTOR_PROGRAM_DIR is not set; run through ctest");
        QString why;
        const std::vector<float> x = readMonoPcm16(QDir(program).filePath(file), why);
        QVERIFY2(!x.empty(), qPrintable(file + QStringLiteral(": ") + why));
        // Equal temperament from A4 = 440 Hz (MIDI 69).
        const double want = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
        // Past the pluck's first 50 ms, over the next half second.
        const double heard = pitchOf(x, kRate / 20, kRate * 55 / 100);
        QVERIFY2(heard > 0.0, qPrintable(file + QStringLiteral(": no clear pitch")));
        const double cents = 1200.0 * std::log2(heard / want);
        QVERIFY2(std::abs(cents) <= 10.0,
            qPrintable(QStringLiteral("%1 sounds %2 Hz, %3 cents from %4 Hz")
                           .arg(file)
                           .arg(heard, 0, 'f', 2)
                           .arg(cents, 0, 'f', 1)
                           .arg(want, 0, 'f', 2)));
    }

    // The detector itself, on tones whose frequency is known: it is right to a few cents
    // over the guitar's range, so a sample it faults is out of tune.
    void theDetectorFindsAKnownTone_data()
    {
        QTest::addColumn<double>("hz");
        QTest::newRow("E2") << 82.41;
        QTest::newRow("A4") << 440.0;
        QTest::newRow("B6") << 1975.53;
        QTest::newRow("between C5 and C#5") << 538.58;
    }

    void theDetectorFindsAKnownTone()
    {
        QFETCH(double, hz);
        std::vector<float> x(static_cast<std::size_t>(kRate));
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = float(0.4 * std::sin(2.0 * M_PI * hz * double(i) / kRate)
                + 0.2 * std::sin(4.0 * M_PI * hz * double(i) / kRate));
        const double heard = pitchOf(x, 0, x.size());
        QVERIFY(heard > 0.0);
        QVERIFY2(std::abs(1200.0 * std::log2(heard / hz)) < 3.0, qPrintable(QString::number(heard)));
    }
};

QTEST_GUILESS_MAIN(SamplePitchTest)
#include "samplepitch_test.moc"
