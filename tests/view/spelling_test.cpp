// View ▸ Spelling on the real window: the names written on the fretboard's dots, the
// "Enharmonic Key" item and its setting, and the interval and degree labels of a chord.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "librarybuilder.h"
#include "messagerecorder.h"
#include "platform/picturebox.h"
#include "platform/usersettings.h"
#include "programfixture.h"

using namespace gamutor;
using namespace gamutor::testing;

namespace {

// The standard tuning's open strings as pitch classes, string 1 (E4) to string 6 (E2).
constexpr int kOpenString[] = { 4, 11, 7, 2, 9, 4 };

using Names = QMap<int, QString>; // pitch class -> the name written on its dots

} // namespace

class SpellingWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ScopedMessageRecorder> m_messages;
    frmGamutor* w = nullptr;

    PictureBox* position(int i) const
    {
        return w->findChild<PictureBox*>(QStringLiteral("img%1").arg(i));
    }
    QWidget* client() const { return w->findChild<QWidget*>(QStringLiteral("client")); }
    QAction* action(const QString& name) const { return w->findChild<QAction*>(name); }
    void show(const QString& row, const QString& key)
    {
        QVERIFY2(selectScale(w, row), qPrintable(row));
        auto* keys = w->findChild<QComboBox*>(QStringLiteral("cmbTranspose"));
        keys->setCurrentIndex(keys->findText(key));
        QCOMPARE(w->KeyName(), key);
        QCoreApplication::processEvents();
    }
    // What each shown dot carries, by the pitch class of its place.
    QMap<int, QStringList> shownLabels() const
    {
        QMap<int, QStringList> shown;
        for (int i = 0; i < 96; ++i) {
            if (!position(i)->isVisibleTo(client()))
                continue;
            const int pc = (kOpenString[i / 16] + i % 16) % 12;
            shown[pc].append(w->PositionLabel(i));
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString built = librarybuilder::buildLibrary(m_dir.filePath(mMain::kLibraryFileName),
            { { 1, 1, QStringLiteral("Scales") }, { 2, 2, QStringLiteral("Chords") } },
            { { QStringLiteral("Major"), 1, QString(), QStringLiteral("C"),
                  QStringLiteral("2212221"), 0, 1 },
                { QStringLiteral("Natural Minor"), 1, QString(), QStringLiteral("C"),
                    QStringLiteral("2122122"), 0, 2 },
                { QStringLiteral("Blues Scale"), 1, QString(), QStringLiteral("C"),
                    QStringLiteral("321132"), 0, 3 },
                { QStringLiteral("Diminished 7th"), 2, QString(), QStringLiteral("C"),
                    QStringLiteral("3333"), 1, 4 },
                { QStringLiteral("Major 7th"), 2, QString(), QStringLiteral("C"),
                    QStringLiteral("4341"), 1, 5 },
                { QStringLiteral("Dominant 7th"), 2, QString(), QStringLiteral("C"),
                    QStringLiteral("4332"), 1, 6 },
                { QStringLiteral("Seventh Sharp Nine"), 2, QString(), QStringLiteral("C"),
                    QStringLiteral("31332"), 1, 7 } });
        QVERIFY2(built.isEmpty(), qPrintable(built));
    }

    void init()
    {
        UserSettings().remove(QStringLiteral("View"));
        UserSettings().remove(QStringLiteral("Fretboard"));
        m_messages = std::make_unique<ScopedMessageRecorder>();
        w = startProgramIn(m_dir.path());
        QVERIFY(w);
        QCoreApplication::processEvents();
    }

    void cleanup()
    {
        stopProgram();
        w = nullptr;
        m_messages.reset();
        UserSettings().remove(QStringLiteral("View"));
        UserSettings().remove(QStringLiteral("Fretboard"));
    }

    void spellingMenuOffersEnharmonicKeyAsACheckItem()
    {
        QStringList captions;
        for (QAction* a : w->findChild<QMenu*>(QStringLiteral("mSpelling"))->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, (QStringList { "Sharps", "By Key", "-", "Enharmonic Key" }));
        QVERIFY(action(QStringLiteral("mSpellingEnharmonicKey"))->isCheckable());
        QVERIFY(!action(QStringLiteral("mSpellingEnharmonicKey"))->isChecked());
        QVERIFY(action(QStringLiteral("mSpellingSharps"))->isChecked());
    }

    void dotsAreNamedByKey_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<bool>("enharmonic");
        QTest::addColumn<Names>("names");

        // The key signatures' spellings (any theory text's table of keys) and the chords'
        // intervals as in tonal's chord dictionary (diminished seventh 1P 3m 5d 7d, major
        // seventh 1P 3M 5P 7M), written out by pitch class.
        QTest::newRow("F major with sharps keeps the program's names")
            << "Major"
            << "F"
            << "mSpellingSharps" << false
            << Names { { 5, "F" }, { 7, "G" }, { 9, "A" }, { 10, "A#" }, { 0, "C" }, { 2, "D" },
                   { 4, "E" } };
        QTest::newRow("F major by key has B flat")
            << "Major"
            << "F"
            << "mSpellingByKey" << false
            << Names { { 5, "F" }, { 7, "G" }, { 9, "A" }, { 10, "Bb" }, { 0, "C" }, { 2, "D" },
                   { 4, "E" } };
        QTest::newRow("F# major by key is Gb major")
            << "Major"
            << "F#"
            << "mSpellingByKey" << false
            << Names { { 6, "Gb" }, { 8, "Ab" }, { 10, "Bb" }, { 11, "Cb" }, { 1, "Db" },
                   { 3, "Eb" }, { 5, "F" } };
        QTest::newRow("F# major with Enharmonic Key")
            << "Major"
            << "F#"
            << "mSpellingByKey" << true
            << Names { { 6, "F#" }, { 8, "G#" }, { 10, "A#" }, { 11, "B" }, { 1, "C#" },
                   { 3, "D#" }, { 5, "E#" } };
        QTest::newRow("D# minor by key is Eb minor")
            << "Natural Minor"
            << "D#"
            << "mSpellingByKey" << false
            << Names { { 3, "Eb" }, { 5, "F" }, { 6, "Gb" }, { 8, "Ab" }, { 10, "Bb" },
                   { 11, "Cb" }, { 1, "Db" } };
        QTest::newRow("C blues by key has its flats")
            << "Blues Scale"
            << "C"
            << "mSpellingByKey" << false
            << Names { { 0, "C" }, { 3, "Eb" }, { 5, "F" }, { 6, "Gb" }, { 7, "G" }, { 10, "Bb" } };
        QTest::newRow("C diminished 7th by key has B double flat")
            << "Diminished 7th"
            << "C"
            << "mSpellingByKey" << false
            << Names { { 0, "C" }, { 3, "Eb" }, { 6, "Gb" }, { 9, "Bbb" } };
        QTest::newRow("F# major 7th by key has E sharp")
            << "Major 7th"
            << "F#"
            << "mSpellingByKey" << false
            << Names { { 6, "F#" }, { 10, "A#" }, { 1, "C#" }, { 5, "E#" } };
        QTest::newRow("C# dominant 7th by key is Db7")
            << "Dominant 7th"
            << "C#"
            << "mSpellingByKey" << false
            << Names { { 1, "Db" }, { 5, "F" }, { 8, "Ab" }, { 11, "Cb" } };
    }

    void dotsAreNamedByKey()
    {
        QFETCH(QString, row);
        QFETCH(QString, key);
        QFETCH(QString, spelling);
        QFETCH(bool, enharmonic);
        QFETCH(Names, names);
        action(spelling)->trigger();
        if (action(QStringLiteral("mSpellingEnharmonicKey"))->isChecked() != enharmonic)
            action(QStringLiteral("mSpellingEnharmonicKey"))->trigger();
        show(row, key);
        const QMap<int, QStringList> shown = shownLabels();
        QCOMPARE(shown.keys(), names.keys());
        for (auto it = shown.begin(); it != shown.end(); ++it) {
            for (const QString& label : it.value())
                QCOMPARE(label, names.value(it.key()));
        }
    }

    void enharmonicKeyIsKeptInTheSettings()
    {
        action(QStringLiteral("mSpellingByKey"))->trigger();
        action(QStringLiteral("mSpellingEnharmonicKey"))->trigger();
        QVERIFY(w->spellingChoice().enharmonicKey);
        QCOMPARE(UserSettings().readBool(QStringLiteral("View/EnharmonicKey"), false), true);
        stopProgram();
        w = startProgramIn(m_dir.path());
        QVERIFY(w);
        QCoreApplication::processEvents();
        QVERIFY(action(QStringLiteral("mSpellingEnharmonicKey"))->isChecked());
        QVERIFY(action(QStringLiteral("mSpellingByKey"))->isChecked());
        show(QStringLiteral("Major"), QStringLiteral("C#"));
        QCOMPARE(shownLabels().value(0).value(0), QStringLiteral("B#"));
        // A damaged value brings back the default.
        stopProgram();
        UserSettings().write(QStringLiteral("View/EnharmonicKey"), QStringLiteral("sideways"));
        w = startProgramIn(m_dir.path());
        QVERIFY(w);
        QVERIFY(!action(QStringLiteral("mSpellingEnharmonicKey"))->isChecked());
    }

    void chordLabelsNameTheirFunctionAndTheAccessibleNamesFollow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("labels");
        QTest::addColumn<Names>("expected");
        // tonal's chord dictionary: diminished seventh 1P 3m 5d 7d, dominant seventh
        // 1P 3M 5P 7m, dominant sharp ninth 1P 3M 5P 7m 9A; degrees are the tones' numbers.
        QTest::newRow("dim7 intervals")
            << "Diminished 7th"
            << "mLabelsIntervals" << Names { { 0, "1" }, { 3, "b3" }, { 6, "b5" }, { 9, "bb7" } };
        QTest::newRow("7#9 intervals")
            << "Seventh Sharp Nine"
            << "mLabelsIntervals"
            << Names { { 0, "1" }, { 3, "#9" }, { 4, "3" }, { 7, "5" }, { 10, "b7" } };
        QTest::newRow("C7 degrees")
            << "Dominant 7th"
            << "mLabelsDegrees" << Names { { 0, "1" }, { 4, "3" }, { 7, "5" }, { 10, "7" } };
        QTest::newRow("C major degrees count the notes")
            << "Major"
            << "mLabelsDegrees"
            << Names { { 0, "1" }, { 2, "2" }, { 4, "3" }, { 5, "4" }, { 7, "5" }, { 9, "6" },
                   { 11, "7" } };
    }

    void chordLabelsNameTheirFunctionAndTheAccessibleNamesFollow()
    {
        QFETCH(QString, row);
        QFETCH(QString, labels);
        QFETCH(Names, expected);
        action(labels)->trigger();
        show(row, QStringLiteral("C"));
        const QMap<int, QStringList> shown = shownLabels();
        QCOMPARE(shown.keys(), expected.keys());
        for (int i = 0; i < 96; ++i) {
            if (!position(i)->isVisibleTo(client()))
                continue;
            const QString label = expected.value((kOpenString[i / 16] + i % 16) % 12);
            QCOMPARE(w->PositionLabel(i), label);
            QVERIFY2(position(i)->accessibleName().endsWith(QStringLiteral("; ") + label),
                qPrintable(position(i)->accessibleName()));
        }
    }
};

QTEST_MAIN(SpellingWindowTest)
#include "spelling_test.moc"
