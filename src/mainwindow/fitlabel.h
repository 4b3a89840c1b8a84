#pragma once

#include <QLabel>

namespace gamutor {

// A one-line label of the fixed layout whose text may be longer than its place: it shows as
// much as fits followed by "…", and then offers the whole text as its tool tip. Its
// accessible name is always the whole text. text() is always the whole text, so what reads, prints
// or binds the label sees it whole. A label that wraps paints as any label.
class FitLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The tool tip shown while the whole text fits.
    void setPlainToolTip(const QString& tip);
    // The text as painted: the whole text, or its elided form.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_tip;
};

} // namespace gamutor
