// The chords of a scale and the scales of a chord, in their own windows over the shipped
// library and the real main window.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "messagerecorder.h"
#include "platform/datacontrol.h"
#include "windowfixture.h"

using namespace gamutor;
using namespace gamutor::testing;

namespace {

// The spaces matter to the searches below: " in C" followed by this text matches "Mixolydian in C
// · +3", but not a line whose root is C#, where a sharp stands in place of the space.
const QString kDot = QStringLiteral(" \u00B7 ");

// Reads the model and not the painted view, so rows scrolled out of sight are included. The order
// is kept, so a position in the result is also a model row, which clickLine relies on. An empty
// model gives an empty list.
QStringList lines(const QListView* list)
{
    QStringList out;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        out << list->model()->index(r, 0).data().toString();
    return out;
}

// Keeps the chooser's order, so a comparison with the result checks which choices there are, how
// many, and in what order.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// Each test runs against a program started by init and stopped by cleanup, so nothing found
// through w may be kept from one test to the next. The library copy in m_folder is shared by the
// tests, so a test that edits the library must make a copy of its own.
class ChordsInScaleTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the library copied in once by initTestCase serves the
    // start of the program in each init. The folder is removed with the object.
    QTemporaryDir m_folder;
    // Set from startProgramIn and set back to null once stopProgram has run. Nothing here deletes
    // it. The window lookups below go through it without a null check.
    frmGamutor* w = nullptr;
    // Created before the program starts and released after it stops, so it is in place through
    // start-up and shutdown too.
    std::unique_ptr<ScopedMessageRecorder> m_messages;

    // Pending events run first, so that work queued by a click or an action has begun before the
    // wait for the scale index. A failed check in a helper like this returns from the helper
    // alone; the calling test is marked failed but goes on to its next line.
    void settle()
    {
        QCoreApplication::processEvents();
        QVERIFY(waitForScaleIndex(w));
    }

    // Finds the action by object name at any depth below the main window, so the menu need not be
    // opened. It settles before returning, so callers can compare the result straight away.
    void trigger(const QString& action)
    {
        QAction* a = w->findChild<QAction*>(action);
        QVERIFY2(a, qPrintable(action));
        a->trigger();
        settle();
    }

    // Looked up afresh on each call, because there is nothing to find until the window has been
    // made. It gives null until then, and chordList and show use the result unchecked, so they may
    // be called only after the window has been opened. A hidden window is still found, which is
    // why openChords checks visibility as well.
    QWidget* chordsWindow() { return w->findChild<QWidget*>(QStringLiteral("frmChordsInScale")); }
    QWidget* scalesWindow() { return w->findChild<QWidget*>(QStringLiteral("frmScalesForChord")); }
    QListView* chordList() { return chordsWindow()->findChild<QListView*>("lstChords"); }
    QComboBox* show() { return chordsWindow()->findChild<QComboBox*>("cmbShow"); }
    // The main window's name label. The tests read it together with KeyName to tell which row and
    // key are on show.
    QString shownName() { return testing::control<QLabel>(w, "Label1")->text(); }

    // Opens Chords In This Scale on the row and key, with the chooser on `choice`.
    void openChords(const QString& scale, const QString& key, const QString& choice)
    {
        // The row and key must be in place before the action is triggered, because the chords
        // window takes its scale from the main window as it opens.
        QVERIFY2(moveToScale(w, scale), qPrintable(scale));
        chooseKey(w, key);
        // Keys go by their sharp names whatever the spelling: the Eb major row passes "D#" and
        // expects "D#" back here, while its chord list reads Eb.
        QCOMPARE(w->KeyName(), key);
        trigger(QStringLiteral("mChordsInScale"));
        QVERIFY(chordsWindow() && chordsWindow()->isVisible());
        // findText gives -1 for a choice that is not offered, so asking for "Triads" on a
        // five-note scale stops here.
        const int at = show()->findText(choice);
        QVERIFY2(at >= 0, qPrintable(choice));
        // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand to act as a real pick. Nothing is sent when the chooser
        // already stands on the choice.
        if (show()->currentIndex() != at) {
            show()->setCurrentIndex(at);
            emit show()->activated(at);
        }
        settle();
    }

    // The text must match a whole line; with duplicates the first one is clicked. visualRect gives
    // viewport coordinates, and an item view takes its mouse events through its viewport, so the
    // click goes there and not to the list widget itself.
    void clickLine(QListView* list, const QString& text)
    {
        const int row = int(lines(list).indexOf(text));
        QVERIFY2(row >= 0, qPrintable(text));
        const QRect place = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        settle();
    }

private slots:
    // Runs once, before the first test. The tests work on a copy, so the shipped library is never
    // opened for writing here.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // With the variable unset the path becomes relative to the working directory. The check
        // that follows prints the path it tried.
        const QString shipped
            = QDir(qEnvironmentVariable("GAMUTOR_PROGRAM_DIR")).filePath(mMain::kLibraryFileName);
        QVERIFY2(QFile::exists(shipped), qPrintable(shipped));
        QVERIFY(QFile::copy(shipped, QDir(m_folder.path()).filePath(mMain::kLibraryFileName)));
        // QFile::copy carries the permissions over, so a library installed read-only would give a
        // read-only copy.
        QFile(QDir(m_folder.path()).filePath(mMain::kLibraryFileName))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Runs before each test. The settings are cleared before the program starts, so that choices
    // stored by an earlier test cannot decide how this one begins. The byKey tests depend on this:
    // they trigger the spelling action once and count on starting from sharps.
    void init()
    {
        QSettings(QStringLiteral("Gamutor"), QStringLiteral("Gamutor")).clear();
        m_messages = std::make_unique<ScopedMessageRecorder>();
        w = startProgramIn(m_folder.path());
        QVERIFY(w);
        settle();
    }

    // Runs after each test, failed ones included, and undoes init in reverse order. One test has
    // already stopped the program itself by then, so stopProgram must bear being called twice in a
    // row.
    void cleanup()
    {
        stopProgram();
        w = nullptr;
        m_messages.reset();
    }

    // The place is read from the menu's own action list, where separators count as actions too, so
    // the second item must follow the first with nothing between them.
    void toolsMenuHasScalesForThisChordAfterChordsInThisScale()
    {
        const QList<QAction*> actions = w->findChild<QMenu*>("mFile")->actions();
        int chords = -1;
        for (int i = 0; i < actions.size(); ++i)
            if (actions[i]->objectName() == QLatin1String("mChordsInScale"))
                chords = i;
        // Above zero and not merely found, because the first place belongs to mEditor, as the last
        // check confirms.
        QVERIFY(chords > 0);
        QCOMPARE(actions.value(chords + 1)->objectName(), QStringLiteral("mScalesForChord"));
        QCOMPARE(actions.value(chords + 1)->text(), QStringLiteral("Scales For This Chord..."));
        QCOMPARE(actions.first()->objectName(), QStringLiteral("mEditor"));
    }

    // The expected list is complete and in order, one line per degree: numeral, root, then the
    // chord's name in the library. A row added here must give all seven lines.
    void theChooserShowsTheScalesHarmony_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("expected");
        // Numerals and qualities of the diatonic triads and seventh chords as Kostka & Payne,
        // "Tonal Harmony", ch. 4–5, print them for major, harmonic minor and melodic minor
        // ascending; the roots are the scale's own notes in the key.
        QTest::newRow("C major triads")
            << "Major"
            << "C" << false << "Triads"
            << QStringList { "I C Major Triad", "ii D Minor Triad", "iii E Minor Triad",
                   "IV F Major Triad", "V G Major Triad", "vi A Minor Triad",
                   "vii\u00B0 B Diminished Triad" };
        QTest::newRow("C major sevenths")
            << "Major"
            << "C" << false << "Sevenths"
            << QStringList { "IM7 C Major 7th", "ii7 D Minor 7th", "iii7 E Minor 7th",
                   "IVM7 F Major 7th", "V7 G Dominant 7th", "vi7 A Minor 7th",
                   "vii\u00F87 B Half-Diminished 7th" };
        // The raised seventh, G#, sets three of these chords apart from natural minor: III+ is C E
        // G#, V is E G# B and vii° is G# B D.
        QTest::newRow("A harmonic minor triads")
            << "Harmonic Minor"
            << "A" << false << "Triads"
            << QStringList { "i A Minor Triad", "ii\u00B0 B Diminished Triad",
                   "III+ C Augmented Triad", "iv D Minor Triad", "V E Major Triad",
                   "VI F Major Triad", "vii\u00B0 G# Diminished Triad" };
        // The seventh degree is fully diminished here, G# B D F, and so takes the ° sign, while
        // the second, B D F A, is half-diminished and takes ø.
        QTest::newRow("A harmonic minor sevenths")
            << "Harmonic Minor"
            << "A" << false << "Sevenths"
            << QStringList { "iM7 A Minor Major 7th", "ii\u00F87 B Half-Diminished 7th",
                   "III+M7 C Augmented Major 7th", "iv7 D Minor 7th", "V7 E Dominant 7th",
                   "VIM7 F Major 7th", "vii\u00B07 G# Diminished 7th" };
        // The notes are D E F G A B C#. The raised sixth makes IV7 a dominant chord, G B D F, and
        // both B D F A and C# E G B come out half-diminished.
        QTest::newRow("D melodic minor sevenths")
            << "Melodic Minor"
            << "D" << false << "Sevenths"
            << QStringList { "iM7 D Minor Major 7th", "ii7 E Minor 7th",
                   "III+M7 F Augmented Major 7th", "IV7 G Dominant 7th", "V7 A Dominant 7th",
                   "vi\u00F87 B Half-Diminished 7th", "vii\u00F87 C# Half-Diminished 7th" };
        // By key, each root is the scale's note on its letter: F major's IV is Bb, and
        // Eb major is all flats (names as any key-signature table prints them).
        QTest::newRow("F major triads by key")
            << "Major"
            << "F" << true << "Triads"
            << QStringList { "I F Major Triad", "ii G Minor Triad", "iii A Minor Triad",
                   "IV Bb Major Triad", "V C Major Triad", "vi D Minor Triad",
                   "vii\u00B0 E Diminished Triad" };
        // The same scale as the row before with the spelling left alone: only the root of IV
        // changes, from Bb to A#.
        QTest::newRow("F major triads in sharps")
            << "Major"
            << "F" << false << "Triads"
            << QStringList { "I F Major Triad", "ii G Minor Triad", "iii A Minor Triad",
                   "IV A# Major Triad", "V C Major Triad", "vi D Minor Triad",
                   "vii\u00B0 E Diminished Triad" };
        // The key is chosen as D#, yet the roots must read Eb F G Ab Bb C D, one letter for each
        // degree.
        QTest::newRow("Eb major sevenths by key")
            << "Major"
            << "D#" << true << "Sevenths"
            << QStringList { "IM7 Eb Major 7th", "ii7 F Minor 7th", "iii7 G Minor 7th",
                   "IVM7 Ab Major 7th", "V7 Bb Dominant 7th", "vi7 C Minor 7th",
                   "vii\u00F87 D Half-Diminished 7th" };
    }

    // The spelling is switched before the window opens, so this covers the first filling of the
    // list. A change while the window is open has a test of its own below.
    void theChooserShowsTheScalesHarmony()
    {
        QFETCH(QString, scale);
        QFETCH(QString, key);
        QFETCH(bool, byKey);
        QFETCH(QString, choice);
        QFETCH(QStringList, expected);
        if (byKey)
            trigger(QStringLiteral("mSpellingByKey"));
        openChords(scale, key, choice);
        // Scales of seven notes offer all three choices and leave the chooser enabled. Other sizes
        // are covered by aScaleOfAnotherSizeShowsAllChordsOnly.
        QCOMPARE(items(show()), (QStringList { "Triads", "Sevenths", "All Chords" }));
        QVERIFY(show()->isEnabled());
        QCOMPARE(lines(chordList()), expected);
        // Every line names a row of the library that the main window can show.
        for (int r = 0; r < chordList()->model()->rowCount(); ++r)
            QVERIFY(chordList()->model()->flags(chordList()->model()->index(r, 0))
                & Qt::ItemIsSelectable);
    }

    // Unlike the chooser test, this one names only samples: lines that must be in the list and
    // lines that must not. Under All Chords a line begins with the degree as a plain number, not a
    // numeral.
    void allChordsKeepsEachToneOnItsLetter_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QStringList>("present");
        // These are chords whose sounds are in the scale but whose letters are not. E augmented,
        // for example, is E G# B#, and A harmonic minor has that last sound only as C.
        QTest::addColumn<QStringList>("absent");
        // A harmonic minor A B C D E F G#: its triads are i ii° III+ iv V VI vii°, so F
        // minor (F G# C read as F Ab C) and D diminished (D F G#, no Ab) are impostors.
        QTest::newRow("A harmonic minor")
            << "Harmonic Minor"
            << "A" << false
            << QStringList { "1 A Minor Triad", "3 C Augmented Triad", "5 E Dominant 7th",
                   "6 F Major Triad", "7 G# Diminished 7th" }
            << QStringList { "6 F Minor Triad", "4 D Diminished Triad", "6 F Diminished 7th",
                   "5 E Augmented Triad" };
        // C harmonic minor C D Eb F G Ab B: Ab minor would need Cb, B major D#.
        QTest::newRow("C harmonic minor by key")
            << "Harmonic Minor"
            << "C" << true
            << QStringList { "3 Eb Augmented Triad", "6 Ab Major 7th", "7 B Diminished 7th" }
            << QStringList { "6 Ab Minor Triad", "7 B Major Third Dyad" };
        // With nothing listed as absent, the second loop of the test has no lines to check for
        // this row.
        QTest::newRow("C major") << "Major"
                                 << "C" << false
                                 << QStringList { "1 C Major Triad", "2 D Minor 9th",
                                        "5 G Dominant 7th", "7 B Half-Diminished 7th" }
                                 << QStringList {};
    }

    // Whole lines are compared. An absent line must therefore be written exactly as the list would
    // print it, since a misspelt one would pass without testing anything.
    void allChordsKeepsEachToneOnItsLetter()
    {
        QFETCH(QString, scale);
        QFETCH(QString, key);
        QFETCH(bool, byKey);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        if (byKey)
            trigger(QStringLiteral("mSpellingByKey"));
        openChords(scale, key, QStringLiteral("All Chords"));
        const QStringList all = lines(chordList());
        for (const QString& line : present)
            QVERIFY2(all.contains(line), qPrintable(line));
        for (const QString& line : absent)
            QVERIFY2(!all.contains(line), qPrintable(line));
    }

    // Three sizes other than seven: five notes, eight notes, and a four-note chord used as the
    // scale. Each holds C E G, so each list opens with the same line.
    void aScaleOfAnotherSizeShowsAllChordsOnly_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("pentatonic") << "Major Pentatonic"
                                    << "1 C Major Triad";
        QTest::newRow("bebop") << "Dominant Bebop"
                               << "1 C Major Triad";
        QTest::newRow("chord") << "Dominant 7th"
                               << "1 C Major Triad";
    }

    // Opens the window without openChords, so that the chooser is read just as it comes up, before
    // any choice is made in it.
    void aScaleOfAnotherSizeShowsAllChordsOnly()
    {
        QFETCH(QString, scale);
        QFETCH(QString, firstLine);
        QVERIFY2(moveToScale(w, scale), qPrintable(scale));
        chooseKey(w, QStringLiteral("C"));
        trigger(QStringLiteral("mChordsInScale"));
        QCOMPARE(items(show()), QStringList { "All Chords" });
        QVERIFY(!show()->isEnabled());
        // Must come before the next check, because first() may not be called on an empty list.
        QVERIFY(!lines(chordList()).isEmpty());
        QCOMPARE(lines(chordList()).first(), firstLine);
    }

    void theWindowKeepsItsScaleAndPreviewsWithClicksAndArrows()
    {
        openChords(QStringLiteral("Major"), QStringLiteral("C"), QStringLiteral("Triads"));
        QListView* list = chordList();
        const QStringList triads = lines(list);
        auto* back = chordsWindow()->findChild<QPushButton*>("cmdBack");
        QCOMPARE(back->text(), QStringLiteral("Back to Major in C"));
        QCOMPARE(
            chordsWindow()->findChild<QLabel*>("lblFor")->text(), QStringLiteral("Major in C"));
        // Saves a picture of the window only when the variable names a folder. The result of the
        // save is not checked, so it has no bearing on whether the test passes.
        const QString grabs = qEnvironmentVariable("GAMUTOR_SAVE_GRABS");
        if (!grabs.isEmpty())
            chordsWindow()->grab().save(grabs + QStringLiteral("/chords-in-scale.png"));

        // One click previews the chord in its key; the window stays on C major.
        clickLine(list, QStringLiteral("V G Major Triad"));
        // The preview appears in the main window as the chord's own row with its root as the key:
        // V of C major is a major triad on G.
        QCOMPARE(shownName(), QStringLiteral("Major Triad"));
        QCOMPARE(w->KeyName(), QStringLiteral("G"));
        QCOMPARE(chordsWindow()->windowTitle(), QStringLiteral("Chords In This Scale"));
        QCOMPARE(lines(list), triads);

        // The arrow keys move the preview.
        QTest::keyClick(list, Qt::Key_Down);
        settle();
        // Down goes from V to vi, so both the name and the key change, to a minor triad on A.
        QCOMPARE(shownName(), QStringLiteral("Minor Triad"));
        QCOMPARE(w->KeyName(), QStringLiteral("A"));
        QTest::keyClick(list, Qt::Key_Down);
        settle();
        QCOMPARE(shownName(), QStringLiteral("Diminished Triad"));
        QCOMPARE(w->KeyName(), QStringLiteral("B"));
        // Two steps with a single settle after them, from vii° past vi to V, so the main window
        // must end on the last line reached.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        settle();
        QCOMPARE(shownName(), QStringLiteral("Major Triad"));
        QCOMPARE(w->KeyName(), QStringLiteral("G"));

        // Whatever the main window shows next, the list is C major's.
        QVERIFY(moveToScale(w, QStringLiteral("Dorian")));
        chooseKey(w, QStringLiteral("D"));
        // D Dorian has the same seven notes as C major, but its list would begin with "i D Minor
        // Triad", so a list that followed the main window would be caught here.
        QCOMPARE(lines(list), triads);
        QCOMPARE(back->text(), QStringLiteral("Back to Major in C"));

        // Back to the scale.
        QTest::mouseClick(back, Qt::LeftButton);
        settle();
        QCOMPARE(shownName(), QStringLiteral("Major"));
        QCOMPARE(w->KeyName(), QStringLiteral("C"));
        // The expected text begins with a space, as the label shows it.
        QCOMPARE(
            testing::control<QLabel>(w, "lblScaleNotes")->text(), QStringLiteral(" C D E F G A B"));

        // Opened again, it takes the main window's scale.
        QVERIFY(moveToScale(w, QStringLiteral("Dorian")));
        chooseKey(w, QStringLiteral("D"));
        trigger(QStringLiteral("mChordsInScale"));
        // back and list are still the pointers taken at the start of the test, so opening the
        // window again must refill the same widgets and not build new ones.
        QCOMPARE(back->text(), QStringLiteral("Back to Dorian in D"));
        // Dorian's triads: i ii III IV v vi° VII (the second mode of C major).
        QCOMPARE(lines(list),
            (QStringList { "i D Minor Triad", "ii E Minor Triad", "III F Major Triad",
                "IV G Major Triad", "v A Minor Triad", "vi\u00B0 B Diminished Triad",
                "VII C Major Triad" }));
    }

    void theWindowFindsItsScaleAgainWhenTheRowsAreReadAgain()
    {
        // A library of its own, where a row before the scale can go.
        stopProgram();
        // This test deletes a row, and the copy in m_folder serves the other tests, so the
        // deletion is made in a folder of its own. The program started by init is stopped first
        // and w is set to the new one.
        QTemporaryDir folder;
        const QString library = QDir(folder.path()).filePath(mMain::kLibraryFileName);
        QVERIFY(QFile::copy(QDir(m_folder.path()).filePath(mMain::kLibraryFileName), library));
        QFile(library).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        w = startProgramIn(folder.path());
        QVERIFY(w);
        openChords(QStringLiteral("Harmonic Minor"), QStringLiteral("A"), QStringLiteral("Triads"));
        const QStringList triads = lines(chordList());
        {
            // A named connection keeps this edit apart from the default one. The braces matter:
            // the database and query objects must be gone before removeDatabase, which otherwise
            // warns that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "edit");
            db.setDatabaseName(library);
            QVERIFY(db.open());
            QSqlQuery remove(db);
            QVERIFY(remove.exec(QStringLiteral("DELETE FROM Scales WHERE ScaleName = 'Ionian'")));
            // Exactly one row must go. If none did, no later row would move and the test would
            // prove nothing.
            QCOMPARE(remove.numRowsAffected(), 1);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("edit"));
        // The rows read again move every later row's place; the main window shows another.
        QVERIFY(!testing::control<DataControl>(w, "Data1")->refresh());
        // Takes the main window off Harmonic Minor, so that Back has to find that row itself and
        // cannot pass by staying where it is.
        QVERIFY(moveToScale(w, QStringLiteral("Dorian")));
        QCOMPARE(lines(chordList()), triads);
        auto* back = chordsWindow()->findChild<QPushButton*>("cmdBack");
        QCOMPARE(back->text(), QStringLiteral("Back to Harmonic Minor in A"));
        QTest::mouseClick(back, Qt::LeftButton);
        settle();
        // With a row before it gone, the scale sits one place earlier than when the window opened,
        // so going back to the old row number would show a different name here.
        QCOMPARE(shownName(), QStringLiteral("Harmonic Minor"));
        QCOMPARE(w->KeyName(), QStringLiteral("A"));
        clickLine(chordList(), QStringLiteral("III+ C Augmented Triad"));
        QCOMPARE(shownName(), QStringLiteral("Augmented Triad"));
        QCOMPARE(w->KeyName(), QStringLiteral("C"));
        // Stopped here and not left to cleanup, because folder is destroyed when this function
        // returns and removes the library with it; the program must have finished with the file by
        // then.
        stopProgram();
        w = nullptr;
    }

    // The list is spelled anew while a preview is on show. The fourth line must turn from A# to
    // Bb, the second line must stay current, and the main window must keep the G minor triad and
    // not jump back to F major.
    void theSpellingFollowsTheViewWhileTheScaleStays()
    {
        openChords(QStringLiteral("Major"), QStringLiteral("F"), QStringLiteral("Triads"));
        QCOMPARE(lines(chordList()).at(3), QStringLiteral("IV A# Major Triad"));
        clickLine(chordList(), QStringLiteral("ii G Minor Triad"));
        trigger(QStringLiteral("mSpellingByKey"));
        QCOMPARE(lines(chordList()).at(3), QStringLiteral("IV Bb Major Triad"));
        QCOMPARE(chordList()->currentIndex().row(), 1);
        QCOMPARE(shownName(), QStringLiteral("Minor Triad"));
        QCOMPARE(w->KeyName(), QStringLiteral("G"));
    }

    void scalesForThisChordRankTheChordsRootFirst()
    {
        QVERIFY(moveToScale(w, QStringLiteral("Dominant 7th")));
        chooseKey(w, QStringLiteral("C"));
        trigger(QStringLiteral("mScalesForChord"));
        QWidget* window = scalesWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Scales For This Chord"));
        // The chooser is present in this window too, but hidden. findChild finds hidden widgets,
        // so the check is on visibility and not on a null result.
        QVERIFY(!window->findChild<QComboBox*>("cmbShow")->isVisible());
        auto* list = window->findChild<QListView*>("lstScales");
        const QStringList found = lines(list);
        // Both scales hold the four notes of C7, C E G Bb, and have seven in all, so 7 - 4 = 3
        // notes are added, in agreement with the +3.
        const int mixolydian = int(found.indexOf("Mixolydian in C" + kDot + "+3"));
        const int major = int(found.indexOf("Major in F" + kDot + "+3"));
        QVERIFY(mixolydian >= 0 && major >= 0);
        // Both lines carry the same +3, so what puts Mixolydian ahead is its root, C, being the
        // chord's own.
        QVERIFY(mixolydian < major);
        // Every scale on C comes before the first on another root.
        int firstElsewhere = 0;
        // Counts the unbroken run of scales on C at the top. At least one must be there, and the
        // loop after it makes sure none turns up further down.
        while (firstElsewhere < found.size() && found[firstElsewhere].contains(" in C" + kDot))
            ++firstElsewhere;
        QVERIFY(firstElsewhere > 0);
        for (int i = firstElsewhere; i < found.size(); ++i)
            QVERIFY2(!found[i].contains(" in C" + kDot), qPrintable(found[i]));

        // A click shows the scale; the window stays on C7, and Back returns to it.
        clickLine(list, "Major in F" + kDot + "+3");
        QCOMPARE(shownName(), QStringLiteral("Major"));
        QCOMPARE(w->KeyName(), QStringLiteral("F"));
        // The preview must not refill the list with the scales of whatever the main window now
        // shows.
        QCOMPARE(lines(list), found);
        auto* back = window->findChild<QPushButton*>("cmdBack");
        QCOMPARE(back->text(), QStringLiteral("Back to Dominant 7th in C"));
        QTest::mouseClick(back, Qt::LeftButton);
        settle();
        QCOMPARE(shownName(), QStringLiteral("Dominant 7th"));
        QCOMPARE(w->KeyName(), QStringLiteral("C"));

        // The chords window is a window of its own beside it.
        trigger(QStringLiteral("mChordsInScale"));
        // Opening the chords window must neither reuse this window nor hide it.
        QVERIFY(chordsWindow() != window);
        QVERIFY(window->isVisible());
    }

    // Major is a scale and not a chord, so the window opens with no lines and its label tells the
    // user to show a chord first.
    void scalesForThisChordOnAScaleSaysWhatToDo()
    {
        QVERIFY(moveToScale(w, QStringLiteral("Major")));
        trigger(QStringLiteral("mScalesForChord"));
        QWidget* window = scalesWindow();
        QCOMPARE(window->findChild<QListView*>("lstScales")->model()->rowCount(), 0);
        QVERIFY(window->findChild<QLabel*>("lblFor")->text().contains(
            QStringLiteral("Show a chord in the main window")));
    }
};

// Supplies main with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(ChordsInScaleTest)
#include "chordsinscale_test.moc"
