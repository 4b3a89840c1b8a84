// The fretboard: 96 note positions over six strings, fifteen frets and the marker.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "frmgamutor_p.h"
#include "library/scalelibrary.h"
#include "platform/datacontrol.h"
#include "platform/decimalseparator.h"
#include "platform/messageservice.h"
#include "platform/picturebox.h"
#include "platform/programstate.h"
#include "theory/notes.h"
#include "theory/scale.h"
#include "uifonts.h"

namespace gamutor {

using namespace fretboard;

namespace {

constexpr int kDotSize = 32;
const QColor kKeyDotColor(128, 0, 0);

// A filled circle filling the square, antialiased; outside it white or transparent.
QPixmap makeDot(const QColor& color, const QColor& outside)
{
    QImage image(kDotSize, kDotSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(outside);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(0, 0, kDotSize, kDotSize));
    p.end();
    return QPixmap::fromImage(image);
}

// The marker: a green arrow pointing down, on a transparent ground.
QPixmap makeArrow()
{
    QImage image(kDotSize, kDotSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath arrow;
    arrow.moveTo(11, 1);
    arrow.lineTo(21, 1);
    arrow.lineTo(21, 15);
    arrow.lineTo(29, 15);
    arrow.lineTo(16, 31);
    arrow.lineTo(3, 15);
    arrow.lineTo(11, 15);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 170, 0));
    p.drawPath(arrow);
    p.end();
    return QPixmap::fromImage(image);
}

int stringY(int s)
{
    return kFirstStringY + kStringPitch * (s - 1);
}

QString positionName(const QString& note, int s, int p)
{
    const QString where = p == 0 ? QStringLiteral("open") : QStringLiteral("fret %1").arg(p);
    return QStringLiteral("%1, string %2, %3").arg(note).arg(s).arg(where);
}

} // namespace

void frmGamutor::buildFretboard()
{
    // Entry 1 (index 0) marks the key note, entry 2 (index 1) every other note.
    ImageList1 = { makeDot(kKeyDotColor, Qt::transparent), makeDot(Qt::black, Qt::white) };

    for (int s = 1; s <= 6; ++s) {
        LineControl& line = Line[static_cast<size_t>(s - 1)];
        line.name = QStringLiteral("Line%1").arg(s);
        line.from = { TwipsToPixels(kStringLeft), TwipsToPixels(stringY(s)) };
        line.to = { TwipsToPixels(kStringRight), TwipsToPixels(stringY(s)) };
        line.width = s;
    }
    Line[6].name = QStringLiteral("Line7");
    Line[6].from = { TwipsToPixels(kStringLeft), TwipsToPixels(kNutTop) };
    Line[6].to = { TwipsToPixels(kStringLeft), TwipsToPixels(kNutBottom) };
    Line[6].width = 6;
    for (int f = 1; f <= 15; ++f) {
        LineControl& line = fret[static_cast<size_t>(f - 1)];
        line.name = QStringLiteral("fret%1").arg(f);
        const int x = f == 1 ? kFret1X : kFirstPosition + kPositionPitch * f + kFretOffset;
        line.from = { TwipsToPixels(x), TwipsToPixels(kFret1Top) };
        line.to = { TwipsToPixels(x), TwipsToPixels(kFret1Bottom) };
        line.width = kFretLineWidth;
    }

    // The positions' note names: each string's open note in the tuning raised by the
    // position.
    for (int i = 0; i < kPositions; ++i) {
        const int s = i / kPerString + 1;
        const int p = i % kPerString;
        auto* pic = new PictureBox(client);
        pic->setObjectName(QStringLiteral("img%1").arg(i));
        pic->setTag(QString::fromStdString(d->view.NoteName(i)));
        d->placeNames[static_cast<size_t>(i)] = positionName(pic->tag(), s, p);
        pic->setAccessibleName(d->placeNames[static_cast<size_t>(i)]);
        pic->setGeometry(
            TwipsRect(kFirstPosition, stringY(s) - kLift, kPositionSize, kPositionSize));
        pic->setCursor(Qt::PointingHandCursor);
        connect(pic, &PictureBox::clicked, this, [this, i] { img_Click(i); });
        img[static_cast<size_t>(i)] = pic;
    }

    const std::array<std::pair<QLabel**, int>, 5> numbers
        = { { { &fretPosition3, 3 }, { &fretPosition5, 5 }, { &fretPosition7, 7 },
            { &fretPosition9, 9 }, { &fretPosition12, 12 } } };
    static const std::array<const char*, 5> kOrdinal = { "3rd", "5th", "7th", "9th", "12th" };
    for (size_t k = 0; k < numbers.size(); ++k) {
        const int f = numbers[k].second;
        auto* label = new QLabel(QString::number(f), client);
        label->setObjectName(QStringLiteral("fretPosition%1").arg(f));
        label->setFont(UiFont(QStringLiteral("MS Sans Serif"), 12, true));
        label->setToolTip(QStringLiteral("The %1 Fret").arg(QLatin1String(kOrdinal[k])));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(TwipsRect(kFirstPosition + kPositionPitch * f + kNumberOffsetX,
            kFret1Bottom + kNumberOffsetY, 375, 375));
        *numbers[k].first = label;
    }

    Picture1 = new PictureBox(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Playing note"));
    Picture1->setBackground(Qt::transparent);
    Picture1->setAutoSize(true);
    Picture1->resize(kDotSize, kDotSize);
    Picture1->move(TwipsToPixels(kFirstPosition), TwipsToPixels(stringY(1) - kLift - 480));
    Picture1->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void frmGamutor::showMarkerOver(QWidget* target)
{
    // Stroking the arrow's round joins is the only trigonometry the first window would need.
    if (Picture1->picture().isNull())
        Picture1->setPicture(makeArrow());
    if (target)
        Picture1->move(target->x(), target->y() - TwipsToPixels(480));
    Picture1->show();
    Picture1->raise();
}

void frmGamutor::PositionNotes()
{
    Picture1->hide();
    QLabel* const numbers[16] = { nullptr, nullptr, nullptr, fretPosition3, nullptr, fretPosition5,
        nullptr, fretPosition7, nullptr, fretPosition9, nullptr, nullptr, fretPosition12, nullptr,
        nullptr, nullptr };
    for (int i = 0; i < kPositions; ++i) {
        const int s = i / kPerString + 1;
        const int p = i % kPerString;
        PictureBox* pic = img[static_cast<size_t>(i)];
        const int left = kFirstPosition + kPositionPitch * p;
        const int top = stringY(s) - kLift;
        pic->setGeometry(TwipsRect(left, top, kPositionSize, kPositionSize));
        pic->show();
        // The string lines carry no tag text, so the positions get no tool tip.
        pic->setToolTip(QString());
        // The box takes the size of its picture, the black dot.
        pic->setAutoSize(true);
        pic->setPicture(ImageList1[1]);
        if (p > 1) {
            LineControl& line = fret[static_cast<size_t>(p - 1)];
            const int x = TwipsToPixels(left + kFretOffset);
            line.from = { x, fret[0].from.y() };
            line.to = { x, fret[0].to.y() };
            line.width = kFretLineWidth;
            if (QLabel* number = numbers[p])
                number->move(TwipsToPixels(left + kNumberOffsetX),
                    TwipsToPixels(kFret1Bottom + kNumberOffsetY));
        }
    }
    d->wantVisible.set();
    d->positioned = true;
    layoutFretboard();
    client->update();
}

void frmGamutor::layoutFretboard()
{
    // Left-handed, the drawing is mirrored across the window: pixel column x goes to
    // width - 1 - x, so a box at x of width w goes to width - x - w. An upright line of odd
    // width covers the columns around x evenly; one of even width one more on the left.
    const bool left = d->view.hand == theory::Hand::Left;
    const int width = client->width();
    auto lineX = [&](int x, int lineWidth) {
        return left ? width - 1 - x + (lineWidth % 2 == 0 ? 1 : 0) : x;
    };
    auto boxX = [&](int x, int w) { return left ? width - x - w : x; };

    // A string covers the columns from its first end up to, not including, its second.
    for (int s = 1; s <= 6; ++s) {
        LineControl& line = Line[static_cast<size_t>(s - 1)];
        const int y = TwipsToPixels(stringY(s));
        const int a = TwipsToPixels(kStringLeft);
        const int b = TwipsToPixels(kStringRight);
        line.from = { left ? width - b : a, y };
        line.to = { left ? width - a : b, y };
    }
    Line[6].from.setX(lineX(TwipsToPixels(kStringLeft), Line[6].width));
    Line[6].to.setX(Line[6].from.x());
    for (int f = 1; f <= 15; ++f) {
        LineControl& line = fret[static_cast<size_t>(f - 1)];
        const int x = f == 1 ? kFret1X : kFirstPosition + kPositionPitch * f + kFretOffset;
        line.from.setX(lineX(TwipsToPixels(x), line.width));
        line.to.setX(line.from.x());
    }
    for (int i = 0; i < kPositions; ++i) {
        PictureBox* pic = img[static_cast<size_t>(i)];
        const int x = TwipsToPixels(kFirstPosition + kPositionPitch * (i % kPerString));
        pic->move(boxX(x, pic->width()), pic->y());
    }
    // A number's text keeps its place under its fret: its ink is mirrored, not its box.
    for (QLabel* number :
        { fretPosition3, fretPosition5, fretPosition7, fretPosition9, fretPosition12 }) {
        const int f = number->text().toInt();
        const int x = TwipsToPixels(kFirstPosition + kPositionPitch * f + kNumberOffsetX);
        const int ink = number->fontMetrics().horizontalAdvance(number->text());
        number->move(boxX(x, ink), number->y());
    }
    client->update();
}

const theory::FretboardView& frmGamutor::fretboardView() const
{
    return d->view;
}

theory::LabelKind frmGamutor::lastShownLabels() const
{
    return d->lastLabels;
}

void frmGamutor::setFretboardView(
    const theory::FretboardView& view, std::optional<theory::LabelKind> lastShown)
{
    using theory::LabelKind;
    const bool retuned = view.tuning != d->view.tuning;
    const bool otherHand = view.hand != d->view.hand;
    d->view = view;
    if (lastShown && *lastShown != LabelKind::None)
        d->lastLabels = *lastShown;
    if (view.labels != LabelKind::None)
        d->lastLabels = view.labels;
    mMain::ShowNoteNames = view.labels != LabelKind::None;
    if (retuned) {
        d->namesStale = true;
        for (int i = 0; i < kPositions; ++i) {
            PictureBox* pic = img[static_cast<size_t>(i)];
            pic->setTag(QString::fromStdString(view.NoteName(i)));
            d->placeNames[static_cast<size_t>(i)]
                = positionName(pic->tag(), i / kPerString + 1, i % kPerString);
        }
    }
    updateTuningLabel();
    if (d->positioned) {
        if (otherHand)
            layoutFretboard();
        if (!mMain::ShowNoteNames)
            ClearNoteNames();
        UpdateForm();
    }
    emit fretboardViewChanged();
}

QString frmGamutor::PositionLabel(int index)
{
    if (index < 0 || index >= kPositions)
        return {};
    const theory::LabelKind kind = d->writtenLabels();
    if (kind == theory::LabelKind::NoteNames)
        return SpelledName(img[static_cast<size_t>(index)]->tag());
    return QString::fromStdString(d->view.Label(index, d->scale, kind));
}

int frmGamutor::PitchOfPosition(int index) const
{
    return d->view.Pitch(index);
}

void frmGamutor::updateAccessibleNames()
{
    const theory::LabelKind kind
        = mMain::ShowNoteNames ? d->writtenLabels() : theory::LabelKind::None;
    const bool withLabel
        = kind == theory::LabelKind::Intervals || kind == theory::LabelKind::Degrees;
    // Plain names change only with the tuning.
    if (!withLabel && !d->namesStale)
        return;
    d->namesStale = withLabel;
    for (int i = 0; i < kPositions; ++i) {
        PictureBox* pic = img[static_cast<size_t>(i)];
        QString name = d->placeNames[static_cast<size_t>(i)];
        if (withLabel) {
            const QString label = PositionLabel(i);
            if (!label.isEmpty())
                name += QStringLiteral("; ") + label;
        }
        if (pic->accessibleName() != name)
            pic->setAccessibleName(name);
    }
}

void frmGamutor::UpdateForm()
{
    d->inRedraw = true;
    d->scaleErrorReported = false;
    // The step label is built whole and set once, so an unchanged label is not repainted.
    d->stepLabel = QStringLiteral("Scale Steps: ");
    // The staff is drawn again once the pending events are handled, for what the window
    // shows then.
    scheduleStaff();
    HideNotes();
    ShowNotes();
    if (mMain::ShowNoteNames)
        ShowNotesNames();
    updateAccessibleNames();
    // Apply the positions' visibility gathered above, touching only those that change.
    for (int i = 0; i < kPositions; ++i) {
        PictureBox* pic = img[static_cast<size_t>(i)];
        const bool want = d->wantVisible.test(static_cast<size_t>(i));
        if (pic->isHidden() == want)
            pic->setVisible(want);
    }
    d->inRedraw = false;
    emit formUpdated();
}

void frmGamutor::HideNotes()
{
    if (d->inRedraw) {
        d->wantVisible.reset();
        return;
    }
    for (PictureBox* pic : img)
        pic->hide();
    d->wantVisible.reset();
}

void frmGamutor::ShowNotes()
{
    Recordset* row = Data1->recordset();
    const QString typeName = row ? row->value(library::kColScaleTypeName).toString() : QString();
    const QString pattern = row ? row->value(library::kColScaleIntervals).toString() : QString();
    const QString keyName = KeyName();
    const qint16 keyNumber = CNoteToNumber(keyName);
    // The labels count from the key; intervals and degrees read the row's own degrees.
    const theory::LabelKind labels = d->writtenLabels();
    if (labels == theory::LabelKind::Degrees || labels == theory::LabelKind::Intervals)
        d->scale = theory::ScaleContext::Of(keyNumber, pattern.toStdString(), rowKind());
    else
        d->scale = theory::ScaleContext { keyNumber, {} };

    for (qint16 j = 0; j < 16; ++j) {
        const QString note = ScaleArray(keyNumber, typeName, pattern, j);
        for (int i = 0; i < kPositions; ++i) {
            PictureBox* pic = img[static_cast<size_t>(i)];
            if (pic->tag() != note || !d->view.Shows(i))
                continue;
            const bool isKey = pic->tag() == keyName;
            pic->setPicture(ImageList1[isKey ? 0 : 1]);
            pic->setAccessibleDescription(
                isKey ? QStringLiteral("key note") : QStringLiteral("scale note"));
            d->wantVisible.set(static_cast<size_t>(i));
            if (!d->inRedraw)
                pic->show();
        }
    }

    QString label = d->inRedraw ? d->stepLabel : lblTranspose->text();
    // CNotesToTones counts positions in the pattern's UTF-8 bytes.
    const long length = static_cast<long>(pattern.toStdString().size());
    for (long i = 0; i <= length; ++i) {
        const QString token = CNotesToTones(pattern, i);
        if (token > QLatin1String(" "))
            label += QStringLiteral("  ") + token;
    }
    lblTranspose->setText(label);
}

void frmGamutor::ShowNotesNames()
{
    // Inside a redraw a position left hidden gets no writing: it shows nothing, and it is
    // given a bare dot again before it is shown.
    for (int i = 0; i < kPositions; ++i) {
        if (!d->inRedraw || d->wantVisible.test(static_cast<size_t>(i)))
            DrawNoteName(img[static_cast<size_t>(i)]);
    }
}

void frmGamutor::DrawNoteName(PictureBox* pic)
{
    const auto at = std::find(img.begin(), img.end(), pic);
    const QString text = at == img.end() ? pic->tag() : PositionLabel(int(at - img.begin()));
    if (text.isEmpty())
        return;
    if (!d->nameFont) {
        QFont font;
        font.setPointSize(14);
        if (mMain::FontExists(QStringLiteral("Tahoma")))
            font.setFamily(QStringLiteral("Tahoma"));
        else
            SetFontOrDefault(font, QStringLiteral("Tahoma"));
        font.setBold(true);
        d->nameFont = font;
    }
    const QFont& font = *d->nameFont;

    // The dot with its name is made once per picture and name. A picture that already
    // carries exactly that name is left as it is: writing the same text again on the same
    // place changes nothing one can see.
    const QString key = QString::number(pic->picture().cacheKey()) + QLatin1Char('/') + text;
    auto cached = d->namedDots.constFind(key);
    if (cached != d->namedDots.constEnd() && cached->size() == pic->image().size()) {
        if (pic->isBare() || pic->image().cacheKey() == cached->cacheKey()) {
            pic->setImage(*cached);
            return;
        }
    }
    const bool bare = pic->isBare();
    const QPoint topLeft((pic->width() - pic->textWidth(text, font)) / 2, 5);
    pic->drawText(topLeft, text, font, Qt::white);
    if (bare)
        d->namedDots.insert(key, pic->image());
}

void frmGamutor::DrawNoteNames()
{
    for (PictureBox* pic : img)
        DrawNoteName(pic);
}

void frmGamutor::ClearNoteNames()
{
    for (PictureBox* pic : img)
        pic->cls();
}

void frmGamutor::SetFontOrDefault(QFont& font, const QString& name)
{
    font.setFamily(mMain::FontExists(name) ? name : WindowFamily(QStringLiteral("MS Sans Serif")));
}

void frmGamutor::mViewNotes_Click()
{
    // Switches between no labels and the kind last shown.
    if (mMain::ShowNoteNames) {
        mMain::ShowNoteNames = false;
        if (d->view.labels != theory::LabelKind::None)
            d->lastLabels = d->view.labels;
        d->view.labels = theory::LabelKind::None;
        ClearNoteNames();
    } else {
        mMain::ShowNoteNames = true;
        d->view.labels = d->lastLabels;
        DrawNoteNames();
    }
    UpdateForm();
    emit fretboardViewChanged();
}

void frmGamutor::FlashNotes(const QString& pControlName, const QString& strTheNoteToFlash)
{
    Q_UNUSED(strTheNoteToFlash);
    QWidget* target = pControlName.isEmpty()
        ? nullptr
        : client->findChild<QWidget*>(pControlName, Qt::FindDirectChildrenOnly);
    showMarkerOver(target);
    repaint();
    QApplication::processEvents();
    if (!target)
        showMessage(QStringLiteral("Control '%1' not found").arg(pControlName));
}

} // namespace gamutor
