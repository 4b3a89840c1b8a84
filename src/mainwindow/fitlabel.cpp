#include "fitlabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace gamutor {

void FitLabel::setPlainToolTip(const QString& tip)
{
    m_tip = tip;
    setToolTip(tip);
}

QString FitLabel::shownText() const
{
    if (wordWrap())
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void FitLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    const bool whole = shown == text();
    // The labels whose text is cut say it whole where a tip or a screen reader reads it.
    const QString tip = whole ? m_tip : text();
    if (toolTip() != tip)
        setToolTip(tip);
    if (accessibleName() != text())
        setAccessibleName(text());
    if (whole) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shown,
        foregroundRole());
}

} // namespace gamutor
