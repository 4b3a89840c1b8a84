// The staff: the current scale as whole notes on a treble staff, and its note names.
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>
#include <array>
#include <cmath>

#include "frmgamutor_p.h"
#include "library/scalelibrary.h"
#include "platform/messageservice.h"
#include "platform/programstate.h"
#include "platform/recordset.h"
#include "theory/notes.h"
#include "theory/scale.h"

namespace gamutor {

namespace {

// Staff position (diatonic steps up from the bottom line) of each pitch in the lowest
// octave drawn.
constexpr std::array<int, 12> kStaffStep = { -2, -2, -1, -1, 0, 1, 1, 2, 2, 3, 3, 4 };

// Layout units (twips) of the staff.
constexpr int kStaffTop = 1850;
constexpr int kLinePitch = 150;
constexpr int kStaffLeft = 11150;
constexpr int kStaffRight = 15500;
constexpr int kBottomLine = 2450;
constexpr int kStep = 75;
constexpr int kFirstNoteX = 11950;
constexpr int kNotePitch = 275;

int Px(int twips)
{
    return frmGamutor::TwipsToPixels(twips);
}

// Pixel row of the line or space at a staff position.
int rowOf(int position)
{
    return Px(kBottomLine - kStep * position);
}

// The ledger line runs from 3 pixels before the note's x to 16 after it: a note head is
// centred on x + 6.5.
constexpr double kHeadCentreFromX = 6.5;
// How far a sharp note's head moves right to leave its sharp room before it.
constexpr double kSharpShift = 3;

const QString kMaestro = QStringLiteral("Maestro");
const QString kNotoMusic = QStringLiteral("Noto Music");

QString ucs4(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// Glyph boxes of the Unicode symbols, relative to the text origin on the baseline.
struct Glyph {
    QFont font;
    QString text;
    QRectF box;
    qreal ascent = 0;
};

Glyph measure(const QString& family, int pixelSize, const QString& text)
{
    Glyph g;
    g.font = QFont(family);
    g.font.setPixelSize(pixelSize);
    g.font.setStyleStrategy(QFont::NoFontMerging);
    g.text = text;
    const QFontMetricsF metrics(g.font);
    g.box = metrics.tightBoundingRect(text);
    g.ascent = metrics.ascent();
    return g;
}

// Sizes chosen for a staff with 10 pixel spaces and notes 18 1/3 pixels apart: the clef
// spans the staff as engraved; a sharp and its head together fit in one note's column.
struct UnicodeStaff {
    Glyph clef = measure(kNotoMusic, 40, ucs4(U'\U0001D11E'));
    Glyph note = measure(kNotoMusic, 28, ucs4(U'\U0001D15D'));
    Glyph sharp = measure(kNotoMusic, 14, QString(QChar(0x266F)));
};

const UnicodeStaff& unicodeStaff()
{
    static const UnicodeStaff staff;
    return staff;
}

// The top left of a glyph's character cell that puts its box's centre at (cx, cy).
QPoint cellFor(const Glyph& g, double cx, double cy)
{
    return { qRound(cx - g.box.center().x()), qRound(cy - g.box.center().y() - g.ascent) };
}

void drawEllipse(DrawingSurface& target, double cx, double cy, double rx, double ry)
{
    constexpr int kSegments = 20;
    QPoint previous(qRound(cx + rx), qRound(cy));
    for (int k = 1; k <= kSegments; ++k) {
        const double a = 2 * M_PI * k / kSegments;
        const QPoint next(qRound(cx + rx * std::cos(a)), qRound(cy - ry * std::sin(a)));
        target.drawLine(previous, next, Qt::black, 2);
        previous = next;
    }
}

} // namespace

StaffGlyphs frmGamutor::staffGlyphs() const
{
    return d->glyphs;
}

void frmGamutor::setStaffGlyphs(StaffGlyphs glyphs)
{
    d->glyphs = glyphs;
    scheduleStaff();
}

std::unique_ptr<LibraryConnection> frmGamutor::OpenLibraryConnection()
{
    auto connection = std::make_unique<LibraryConnection>();
    const RunError error = connection->open(library::FullConnectionText(mMain::DatabasePath));
    if (error) {
        showMessage(QStringLiteral("Database connection failed: ") + error.description,
            MessageIcon::Critical);
        return nullptr;
    }
    return connection;
}

std::optional<QVector<qint16>> frmGamutor::GetScaleIntervalsFromDB(
    const QString& scaleName, RunError* error)
{
    RunError none;
    RunError& result = error ? *error : none;
    result = {};
    std::unique_ptr<LibraryConnection> connection = OpenLibraryConnection();
    if (!connection) {
        result = { 91, QStringLiteral("Object variable or With block variable not set") };
        return std::nullopt;
    }
    const library::IntervalsLookup lookup = library::LookUpScaleIntervals(*connection, scaleName);
    connection->close();
    if (lookup.error) {
        result = lookup.error;
        return std::nullopt;
    }
    if (!lookup.found)
        return std::nullopt; // the empty value: no scale of that name
    if (lookup.pattern.isNull()) {
        result = { 94, QStringLiteral("Invalid use of Null") };
        return std::nullopt;
    }
    const QString pattern = lookup.pattern.toString().trimmed();
    if (pattern.isEmpty()) {
        result = RunError::fromTheory(theory::subscriptOutOfRange());
        return std::nullopt;
    }
    const auto steps = theory::StepList(pattern.toStdString());
    if (!steps) {
        result = RunError::fromTheory(theory::typeMismatch());
        return std::nullopt;
    }
    return QVector<qint16>(steps->begin(), steps->end());
}

void frmGamutor::ScoreHandler()
{
    if (!ScoreTarget)
        return;
    DrawingSurface& target = *ScoreTarget;
    if (ScoreTarget == this)
        d->staffStale = false;
    target.cls();

    const int root = cmbTranspose->currentIndex();
    QString name = Label1->text();
    if (name.isEmpty())
        name = QStringLiteral("Major");
    // A name with no record, or a pattern that is null, empty or not all digits, leaves the
    // staff with its clef and no notes; the library's own failure has shown its message.
    const std::optional<QVector<qint16>> steps = GetScaleIntervalsFromDB(name);

    for (int k = 0; k < 5; ++k) {
        const int y = Px(kStaffTop + kLinePitch * k);
        target.drawLine({ Px(kStaffLeft), y }, { Px(kStaffRight), y });
    }

    const StaffGlyphs glyphs = d->glyphs;
    QFont maestro(kMaestro);
    maestro.setPointSize(24);
    int maestroOffset = 0;
    switch (glyphs) {
    case StaffGlyphs::Maestro:
        target.drawText({ 766, 103 }, QStringLiteral("&"), maestro);
        // The offset is taken as layout units though measured in pixels.
        maestroOffset = -650 - target.textHeight(QStringLiteral("w"), maestro) / 2;
        break;
    case StaffGlyphs::Unicode: {
        // The clef's origin lies on the bottom line; its curl then rounds the G line.
        const Glyph& clef = unicodeStaff().clef;
        target.drawText({ 766, qRound(rowOf(0) + 0.5 - clef.ascent) }, clef.text, clef.font);
        break;
    }
    case StaffGlyphs::Shapes: {
        QFont font;
        font.setPixelSize(40);
        if (QFontMetricsF(font).inFontUcs4(0x1D11E))
            target.drawText({ 766, qRound(rowOf(0) + 0.5 - QFontMetricsF(font).ascent()) },
                ucs4(U'\U0001D11E'), font);
        break;
    }
    }

    // The names are set once, whole, at the end: an unchanged caption is not repainted.
    if (!steps || steps->isEmpty()) {
        lblScaleNotes->setText(QString());
        return;
    }
    const int L = steps->size();
    std::vector<int> q(static_cast<size_t>(L));
    q[0] = root;
    for (int i = 0; i + 1 < L; ++i)
        q[static_cast<size_t>(i + 1)] = (q[static_cast<size_t>(i)] + (*steps)[i]) % 12;

    QString names;
    int previousNatural = -999;
    int octave = 0;
    for (int n = 0; n < L; ++n) {
        const int p = (q[static_cast<size_t>(n)] + 12) % 12;
        const QString noteName = CNumberToScore(p);
        const int natural = theory::NaturalIndex(p).value_or(0);
        if (natural < previousNatural)
            octave += 7;
        previousNatural = natural;
        names += QLatin1Char(' ') + noteName;

        const int position = kStaffStep[static_cast<size_t>(p)] + octave;
        const int x = Px(kFirstNoteX + kNotePitch * n);
        for (int l = -2; l >= position; l -= 2)
            target.drawLine({ x - 3, rowOf(l) }, { x + 16, rowOf(l) });
        for (int l = 10; l <= position; l += 2)
            target.drawLine({ x - 3, rowOf(l) }, { x + 16, rowOf(l) });

        const bool sharp = noteName.endsWith(QLatin1Char('#'));
        const double cx = x + kHeadCentreFromX;
        const double cy = rowOf(position) + 0.5;
        switch (glyphs) {
        case StaffGlyphs::Maestro:
            target.drawText({ x, Px(kBottomLine - kStep * position + maestroOffset) },
                sharp ? QStringLiteral("wI") : QStringLiteral("w"), maestro);
            break;
        case StaffGlyphs::Unicode: {
            // A sharp is read as belonging to the note after it, so it stands before its own
            // head, inside the note's column: the head moves right to make room.
            const UnicodeStaff& u = unicodeStaff();
            const double headX = sharp ? cx + kSharpShift : cx;
            target.drawText(cellFor(u.note, headX, cy), u.note.text, u.note.font);
            if (sharp) {
                const double left = headX - u.note.box.width() / 2 - 1;
                target.drawText(cellFor(u.sharp, left - u.sharp.box.width() / 2, cy), u.sharp.text,
                    u.sharp.font);
            }
            break;
        }
        case StaffGlyphs::Shapes: {
            const double headX = sharp ? cx + kSharpShift : cx;
            drawEllipse(target, headX, cy, 5.5, 3.5);
            if (sharp) {
                QFont font;
                font.setPixelSize(11);
                font.setBold(true);
                const QFontMetricsF metrics(font);
                const QRectF box = metrics.tightBoundingRect(QStringLiteral("#"));
                target.drawText({ qRound(headX - 7 - box.right()),
                                    qRound(cy - box.center().y() - metrics.ascent()) },
                    QStringLiteral("#"), font);
            }
            break;
        }
        }
    }
    lblScaleNotes->setText(names);
}

} // namespace gamutor
