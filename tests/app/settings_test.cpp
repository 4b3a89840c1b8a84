// A damaged settings file at start-up: the program starts with every choice it cannot use
// at that choice's default, leaves the file as it was, and says nothing, unless the file
// cannot be read at all; then it says so in one line of the status bar.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "export/exportsettings.h"
#include "messagerecorder.h"
#include "platform/usersettings.h"
#include "practice/frmpractice.h"
#include "view/spellingmenu.h"
#include "windowfixture.h"

using namespace gamutor;
using namespace gamutor::testing;

namespace {

enum class Said { Nothing, UnreadableLine, DamagedLine };

// The folder the exports fall back to: the documents folder where there is one, else home.
QString fallbackExportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

Q_DECLARE_METATYPE(Said)

class SettingsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_file;

    void removeSettings()
    {
        QFile::remove(m_file);
        QDir(m_file).removeRecursively();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QCOMPARE(createLibrary(m_folder.path(), standardScales()), QString());
        m_file = UserSettings().fileName();
        // The test's own settings folder, never the user's.
        QVERIFY2(m_file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")), qPrintable(m_file));
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    }

    void cleanup()
    {
        stopProgram();
        removeSettings();
    }

    void badSettingsBringBackEachChoicesDefault_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Said>("said");

        QTest::newRow("tuning of an unknown note")
            << QByteArray("[Fretboard]\nTuning=E2 A2 D3 G3 B3 H4\n") << Said::Nothing;
        QTest::newRow("tuning of five strings")
            << QByteArray("[Fretboard]\nTuning=A2 D3 G3 B3 E4\n") << Said::Nothing;
        QTest::newRow("tuning of seven strings")
            << QByteArray("[Fretboard]\nTuning=B1 E2 A2 D3 G3 B3 E4\n") << Said::Nothing;
        QTest::newRow("tuning beyond the neck's range")
            << QByteArray("[Fretboard]\nTuning=E7 A7 D8 G8 B8 E9\n") << Said::Nothing;
        QTest::newRow("tuning as a number")
            << QByteArray("[Fretboard]\nTuning=42\n") << Said::Nothing;
        QTest::newRow("tuning as a list")
            << QByteArray("[Fretboard]\nTuning=E2, A2, D3, G3, B3, E4\n") << Said::Nothing;
        QTest::newRow("first fret past the last window")
            << QByteArray("[Fretboard]\nFirstFret=99\n") << Said::Nothing;
        QTest::newRow("first fret below whole neck")
            << QByteArray("[Fretboard]\nFirstFret=-7\n") << Said::Nothing;
        QTest::newRow("first fret in words")
            << QByteArray("[Fretboard]\nFirstFret=seven\n") << Said::Nothing;
        QTest::newRow("first fret as a fraction")
            << QByteArray("[Fretboard]\nFirstFret=2.5\n") << Said::Nothing;
        QTest::newRow("first fret as a stored variant of another type")
            << QByteArray("[Fretboard]\nFirstFret=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18)\n")
            << Said::Nothing;
        QTest::newRow("left-handed neither true nor false")
            << QByteArray("[Fretboard]\nLeftHanded=maybe\n") << Said::Nothing;
        QTest::newRow("labels of an unknown kind")
            << QByteArray("[Fretboard]\nLabels=Colours\n") << Said::Nothing;
        QTest::newRow("labels as bytes")
            << QByteArray("[Fretboard]\nLabels=@ByteArray(Intervals\\0)\n") << Said::Nothing;
        QTest::newRow("labels brought back by Hide/View Names set to none")
            << QByteArray("[Fretboard]\nLastLabels=None\n") << Said::Nothing;
        QTest::newRow("tempo too slow") << QByteArray("[Practice]\nTempo=0\n") << Said::Nothing;
        QTest::newRow("tempo too fast")
            << QByteArray("[Practice]\nTempo=100000\n") << Said::Nothing;
        QTest::newRow("tempo past a whole number's range")
            << QByteArray("[Practice]\nTempo=99999999999999999999\n") << Said::Nothing;
        QTest::newRow("tempo as a list")
            << QByteArray("[Practice]\nTempo=80, 90\n") << Said::Nothing;
        QTest::newRow("notes per beat out of range")
            << QByteArray("[Practice]\nNotesPerBeat=9\n") << Said::Nothing;
        QTest::newRow("practice choices unknown")
            << QByteArray("[Practice]\nDirection=Sideways\nSequence=In 9ths\nRange=Ten Octaves\n")
            << Said::Nothing;
        QTest::newRow("practice switches not switches")
            << QByteArray("[Practice]\nCountIn=@Invalid()\nMetronome=loud\nLoop=2\n")
            << Said::Nothing;
        QTest::newRow("spelling unknown")
            << QByteArray("[View]\nSpelling=Flats\n") << Said::Nothing;
        QTest::newRow("export folder that does not exist")
            << QByteArray("[Export]\nFolder=/nonexistent/gamutor/exports\n") << Said::Nothing;
        QTest::newRow("export folder that is a file")
            << QByteArray("[Export]\nFolder=/etc/hostname\n") << Said::Nothing;
        QTest::newRow("every value of the wrong type at once")
            << QByteArray("[Fretboard]\nTuning=@Variant(\\0)\nLeftHanded=@ByteArray(\\xff)\n"
                          "Labels=1\nLastLabels=2\nFirstFret=@Invalid()\n"
                          "[Practice]\nTempo=fast\nNotesPerBeat=two\nDirection=1\n"
                          "Sequence=@Variant(\\0\\0\\0\\n)\nRange=\nCountIn=yes\n"
                          "[View]\nSpelling=1\n[Export]\nFolder=@Invalid()\n")
            << Said::Nothing;
        QTest::newRow("keys of no section and unknown keys")
            << QByteArray("Tuning=D2 A2 D3 G3 B3 E4\n[Nowhere]\nFirstFret=5\n") << Said::Nothing;
        QTest::newRow("an empty file") << QByteArray() << Said::Nothing;

        QByteArray binary;
        for (int i = 0; i < 512; ++i)
            binary.append(char((i * 37 + 11) % 256));
        QTest::newRow("bytes that are not text") << binary << Said::DamagedLine;
        // Lines without a key and a value are passed over like comments.
        QTest::newRow("lines that are not settings")
            << QByteArray("[Fretboard]\nFirstFret 3\n{ \"Tuning\": \"D2 A2 D3 G3 B3 E4\" }\n")
            << Said::Nothing;
        QTest::newRow("a section that never closes")
            << QByteArray("[Fretboard\nno value here\n") << Said::DamagedLine;
        // A folder where the file should be: it cannot be opened, also by root.
        QTest::newRow("a folder in the file's place")
            << QByteArray("<folder>") << Said::UnreadableLine;
    }

    void badSettingsBringBackEachChoicesDefault()
    {
        QFETCH(QByteArray, content);
        QFETCH(Said, said);
        removeSettings();
        QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
        if (content == "<folder>") {
            QVERIFY(QDir().mkpath(m_file));
        } else {
            QFile file(m_file);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }

        ScopedMessageRecorder messages;
        frmGamutor* w = startProgramIn(m_folder.path());
        QVERIFY(w);
        QVERIFY(w->isVisible());

        QCOMPARE(w->fretboardView(), theory::FretboardView {});
        QCOMPARE(w->lastShownLabels(), theory::LabelKind::NoteNames);
        const PracticeChoices practice = PracticeChoices::Load();
        const PracticeChoices defaults;
        QCOMPARE(practice.bpm, defaults.bpm);
        QCOMPARE(practice.notesPerBeat, defaults.notesPerBeat);
        QCOMPARE(practice.direction, defaults.direction);
        QCOMPARE(practice.sequence, defaults.sequence);
        QCOMPARE(practice.range, defaults.range);
        QCOMPARE(practice.countIn, defaults.countIn);
        QCOMPARE(practice.metronome, defaults.metronome);
        QCOMPARE(practice.loop, defaults.loop);
        QCOMPARE(LoadSpellingChoice().spelling, theory::Spelling::Sharps);
        QCOMPARE(ExportSettings::folder(), fallbackExportFolder());

        QVERIFY2(messages->texts().isEmpty(), qPrintable(messages->texts().join('\n')));
        const auto* bar = w->findChild<QStatusBar*>();
        const QString line = bar ? bar->currentMessage() : QString();
        switch (said) {
        case Said::Nothing:
            QVERIFY2(line.isEmpty(), qPrintable(line));
            break;
        case Said::UnreadableLine:
            QCOMPARE(line,
                QStringLiteral(
                    "The settings file %1 could not be read: every choice is at its default.")
                    .arg(QDir::toNativeSeparators(m_file)));
            break;
        case Said::DamagedLine:
            QCOMPARE(line,
                QStringLiteral(
                    "The settings file %1 is damaged: what could not be read of it is at "
                    "its default.")
                    .arg(QDir::toNativeSeparators(m_file)));
            break;
        }
        QVERIFY(!line.contains('\n'));

        // Starting writes nothing: the file is as the user left it.
        stopProgram();
        if (content != "<folder>") {
            QFile file(m_file);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
        }
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
