// The main window over every row of the default library: no label's text is cut off, and
// the staff leaves every accidental a place of its own, in every key and spelling.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QSet>
#include <QTest>

#include "fitlabel.h"
#include "messagerecorder.h"
#include "platform/datacontrol.h"
#include "platform/messageservice.h"
#include "staff.h"
#include "theory/spelling.h"
#include "windowcontrols.h"
#include "windowfixture.h"

using namespace gamutor;
using namespace gamutor::testing;

namespace {

struct Row {
    QString name;
    QString pattern;
};

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class DefaultLibraryTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    frmGamutor* w = nullptr;
    std::unique_ptr<ScopedMessageRecorder> m_messages;
    std::vector<Row> m_rows;
    QMap<QString, QSet<QString>> m_cutTexts;

    void settle() { QCoreApplication::processEvents(); }

    void setKey(int key)
    {
        control<QComboBox>(w, "cmbTranspose")->setCurrentIndex(key);
        settle();
    }

    // Every label of the window shows its whole text, or as much as fits with the whole
    // text in its tool tip and accessible name; a wrapping label has the height for it.
    void checkLabels(const QString& where, QStringList& faults, QMap<QString, int>& cut)
    {
        for (QLabel* label : control<QWidget>(w, "client")->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(w) || label->text().isEmpty())
                continue;
            const QString name = label->objectName();
            const QFontMetrics metrics(label->font());
            if (label->wordWrap()) {
                const int needed
                    = metrics
                          .boundingRect(label->contentsRect(),
                              Qt::TextWordWrap | int(label->alignment()), label->text())
                          .height();
                if (needed > label->contentsRect().height())
                    faults << QStringLiteral("%1: %2 needs %3 of %4 pixels")
                                  .arg(where, name)
                                  .arg(needed)
                                  .arg(label->contentsRect().height());
                continue;
            }
            auto* fit = qobject_cast<FitLabel*>(label);
            const QString shown = fit ? fit->shownText() : label->text();
            if (metrics.horizontalAdvance(shown) > label->contentsRect().width())
                faults << QStringLiteral("%1: %2 \"%3\" is %4 pixels wide in %5")
                              .arg(where, name, shown)
                              .arg(metrics.horizontalAdvance(shown))
                              .arg(label->contentsRect().width());
            if (shown == label->text())
                continue;
            ++cut[name];
            m_cutTexts[name].insert(label->text());
            label->grab(); // a paint, where the label takes its tip
            if (!shown.endsWith(QChar(0x2026))
                || !label->text().trimmed().startsWith(shown.chopped(1).trimmed())
                || label->toolTip() != label->text() || label->accessibleName() != label->text())
                faults << QStringLiteral("%1: %2 cut to \"%3\" without its whole text in the tip")
                              .arg(where, name, shown);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString seed = qEnvironmentVariable("GAMUTOR_SEED_LIBRARY");
        QVERIFY2(QFile::copy(seed, m_folder.filePath(mMain::kLibraryFileName)), qPrintable(seed));
        m_messages = std::make_unique<ScopedMessageRecorder>();
        w = startProgramIn(m_folder.path());
        QVERIFY(w);
        settle();
        auto* data = control<DataControl>(w, "Data1");
        data->moveFirst();
        for (;;) {
            m_rows.push_back({ w->currentScaleName(), w->currentPattern() });
            const int before = w->CurrentBookmark();
            data->moveNext();
            if (w->CurrentBookmark() == before || w->CurrentBookmark() < 0)
                break;
        }
        QVERIFY(m_rows.size() > 300);
    }

    void cleanupTestCase()
    {
        stopProgram();
        m_messages.reset();
    }

    // For every row, key, spelling and drawn glyph set: each accidental clear of every head,
    // of the clef and of every other accidental; the notes after the clef and before the
    // staff's end, with equal spaces between them.
    void staffLeavesEachAccidentalItsOwnPlace()
    {
        QList<StaffGlyphs> glyphSets { StaffGlyphs::Shapes };
        if (mMain::FontExists(QStringLiteral("Noto Music")) || qEnvironmentVariableIsSet("CI"))
            glyphSets << StaffGlyphs::Unicode;
        QStringList faults;
        int accidentals = 0;
        double narrowest = 1e9;
        for (const Row& row : m_rows) {
            for (int key = 0; key < 12; ++key) {
                for (theory::Spelling spelling :
                    { theory::Spelling::Sharps, theory::Spelling::ByKey }) {
                    const auto notes = theory::SpellScale(key, row.pattern.toStdString(), spelling);
                    for (StaffGlyphs glyphs : glyphSets) {
                        const StaffGeometry g = LayOutStaff(notes, glyphs);
                        const QString where
                            = QStringLiteral("%1 in %2 (%3, %4)")
                                  .arg(row.name)
                                  .arg(key)
                                  .arg(spelling == theory::Spelling::ByKey ? "by key" : "sharps")
                                  .arg(glyphs == StaffGlyphs::Unicode ? "unicode" : "shapes");
                        if (g.notes.size() != notes.size()) {
                            faults << where + QStringLiteral(": notes missing");
                            continue;
                        }
                        const double staffEnd = 1033;
                        const double clefRight = g.clef.isEmpty() ? 766 : g.clef.right();
                        QList<double> spaces;
                        for (std::size_t i = 0; i < g.notes.size(); ++i) {
                            const StaffNoteBoxes& n = g.notes[i];
                            const QRectF column
                                = n.accidental.isEmpty() ? n.head : n.head.united(n.accidental);
                            if (column.left() <= clefRight || column.right() >= staffEnd)
                                faults << where
                                        + QStringLiteral(": note %1 %2 off the staff")
                                              .arg(i)
                                              .arg(describe(column));
                            if (i > 0) {
                                const StaffNoteBoxes& p = g.notes[i - 1];
                                spaces << column.left() - p.head.right();
                            }
                            if (n.accidental.isEmpty())
                                continue;
                            ++accidentals;
                            if (!g.clef.isEmpty() && n.accidental.intersects(g.clef))
                                faults
                                    << where + QStringLiteral(": accidental %1 on the clef").arg(i);
                            for (std::size_t j = 0; j < g.notes.size(); ++j) {
                                if (n.accidental.intersects(g.notes[j].head))
                                    faults << where
                                            + QStringLiteral(": accidental %1 %2 on head %3 %4")
                                                  .arg(i)
                                                  .arg(describe(n.accidental))
                                                  .arg(j)
                                                  .arg(describe(g.notes[j].head));
                                if (j != i && !g.notes[j].accidental.isEmpty()
                                    && n.accidental.intersects(g.notes[j].accidental))
                                    faults << where
                                            + QStringLiteral(": accidentals %1 and %2 meet")
                                                  .arg(i)
                                                  .arg(j);
                            }
                        }
                        for (double s : spaces) {
                            narrowest = std::min(narrowest, s);
                            if (qAbs(s - spaces.first()) > 0.01)
                                faults << where + QStringLiteral(": uneven spaces");
                        }
                    }
                }
            }
        }
        qInfo("%zu rows, 12 keys, 2 spellings: %d accidentals placed, the narrowest space %.1f px",
            m_rows.size(), accidentals, narrowest);
        QVERIFY2(faults.isEmpty(),
            qPrintable(QString::number(faults.size()) + QStringLiteral(" faults, first: ")
                + faults.mid(0, 8).join(QStringLiteral("\n"))));
    }

    // What the window draws is that layout: each head of the drawing where it lies.
    void staffDrawsTheLaidOutHeads_data()
    {
        QTest::addColumn<int>("glyphs");
        QTest::newRow("shapes") << int(StaffGlyphs::Shapes);
        if (mMain::FontExists(QStringLiteral("Noto Music")) || qEnvironmentVariableIsSet("CI"))
            QTest::newRow("unicode") << int(StaffGlyphs::Unicode);
    }

    void staffDrawsTheLaidOutHeads()
    {
        QFETCH(int, glyphs);
        w->setStaffGlyphs(StaffGlyphs(glyphs));
        settle();
        const QString head = QString::fromUcs4(U"\U0001D15D");
        auto* data = control<DataControl>(w, "Data1");
        data->moveFirst();
        settle();
        QStringList faults;
        for (std::size_t r = 0; r < m_rows.size(); r += 7) {
            for (int key : { 1, 6, 10 }) {
                setKey(key);
                const auto notes
                    = theory::SpellScale(key, w->currentPattern().toStdString(), w->spelling());
                const StaffGeometry g = LayOutStaff(notes, StaffGlyphs(glyphs));
                QList<QPointF> drawn;
                QList<QPointF>
                    outline; // the shapes' heads: the centre of each ellipse's 20 strokes
                for (const SurfaceItem& item : w->SurfaceItems()) {
                    if (item.kind == SurfaceItem::Kind::Text && item.text == head) {
                        const QFontMetricsF m(item.font);
                        drawn << QPointF(item.from) + QPointF(0, m.ascent())
                                + m.tightBoundingRect(item.text).center();
                    } else if (item.kind == SurfaceItem::Kind::Line && item.width == 2) {
                        outline << QPointF(item.from);
                    }
                }
                for (int k = 0; k + 20 <= outline.size(); k += 20) {
                    QPointF sum;
                    for (int e = 0; e < 20; ++e)
                        sum += outline[k + e];
                    drawn << sum / 20;
                }
                if (drawn.size() != int(g.notes.size())) {
                    faults << QStringLiteral("%1 in %2: %3 heads drawn, %4 laid out")
                                  .arg(w->currentScaleName())
                                  .arg(key)
                                  .arg(drawn.size())
                                  .arg(g.notes.size());
                    continue;
                }
                for (int i = 0; i < drawn.size(); ++i) {
                    const QPointF d = drawn[i] - g.notes[std::size_t(i)].head.center();
                    if (qAbs(d.x()) > 1.0 || qAbs(d.y()) > 1.0)
                        faults << QStringLiteral("%1 in %2: head %3 drawn %4,%5 off")
                                      .arg(w->currentScaleName())
                                      .arg(key)
                                      .arg(i)
                                      .arg(d.x())
                                      .arg(d.y());
                }
            }
            for (int step = 0; step < 7; ++step)
                data->moveNext();
            settle();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 8).join(QStringLiteral("\n"))));
    }

    // Each row of the library in every key, by sharps and by key: every label whole, or cut
    // with its whole text in the tip.
    void noLabelIsCutOffForAnyRow()
    {
        auto* data = control<DataControl>(w, "Data1");
        QStringList faults;
        QMap<QString, int> cut;
        for (theory::Spelling spelling : { theory::Spelling::Sharps, theory::Spelling::ByKey }) {
            w->setSpellingChoice({ spelling, w->spellingChoice().enharmonicKey });
            data->moveFirst();
            settle();
            for (std::size_t r = 0; r < m_rows.size(); ++r) {
                for (int key = 0; key < 12; ++key) {
                    setKey(key);
                    checkLabels(QStringLiteral("%1 in %2").arg(w->currentScaleName()).arg(key),
                        faults, cut);
                }
                data->moveNext();
                settle();
            }
        }
        w->setSpellingChoice({ theory::Spelling::Sharps, w->spellingChoice().enharmonicKey });
        for (auto it = cut.constBegin(); it != cut.constEnd(); ++it)
            qInfo("%s: cut, with its whole text in the tip, %d times: %s", qPrintable(it.key()),
                it.value(), qPrintable(QStringList(m_cutTexts[it.key()].values()).join(" | ")));
        QVERIFY2(faults.isEmpty(),
            qPrintable(QString::number(faults.size()) + QStringLiteral(" faults, first: ")
                + faults.mid(0, 8).join(QStringLiteral("\n"))));
        QCOMPARE((*m_messages)->texts(), QStringList());
    }

    // The status line with each of its texts.
    void noStatusTextIsCutOff()
    {
        QString longest;
        for (const Row& row : m_rows)
            if (row.name.size() > longest.size())
                longest = row.name;
        const QStringList texts { QStringLiteral("Stopped"), QStringLiteral("Loaded"),
            QStringLiteral("Standby"), QStringLiteral("Playing: C#"),
            QStringLiteral("Sample missing: Audio/sample12.wav"),
            QStringLiteral("Practising Major at 120 BPM"),
            QStringLiteral("Practising %1 at 240 BPM").arg(longest) };
        QStringList faults;
        QMap<QString, int> cut;
        for (const QString& text : texts) {
            w->setStatusText(text);
            settle();
            QCOMPARE(control<QLabel>(w, "lblStatus")->text(), text);
            checkLabels(text, faults, cut);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(DefaultLibraryTest)
#include "defaultlibrary_test.moc"
