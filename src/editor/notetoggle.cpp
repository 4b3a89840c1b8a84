#include <QMouseEvent>
#include <QPainter>

#include "frmscales.h"

namespace gamutor {

NoteToggle::NoteToggle(const QString& noteName, QWidget* parent)
    : QLabel(noteName, parent)
    , m_tag(noteName)
    , m_foreColor(frmScales::kClearFore)
    , m_backColor(frmScales::kClearBack)
{
    setAlignment(Qt::AlignCenter);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A hidden toggle keeps its place, so every note stays where the row puts it.
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

void NoteToggle::setForeColor(const QColor& color)
{
    if (m_foreColor == color)
        return;
    m_foreColor = color;
    update();
}

void NoteToggle::setBackColor(const QColor& color)
{
    if (m_backColor == color)
        return;
    m_backColor = color;
    update();
}

QSize NoteToggle::sizeHint() const
{
    const QFontMetrics fm(font());
    return { qMax(34, fm.horizontalAdvance(QStringLiteral("C#")) + 16), fm.height() + 14 };
}

void NoteToggle::paintEvent(QPaintEvent*)
{
    // Painted from the two colours alone: a disabled toggle must look exactly like an
    // enabled one, since its colours are its state.
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, m_backColor);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(r);
    p.setPen(m_foreColor);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
}

void NoteToggle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()
        && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace gamutor
