#pragma once

// Notes that a watched object has been painted once: start-up benchmarks install it on the
// application and wait for `painted`.
#include <QEvent>
#include <QObject>

namespace gamutor::testing {

class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace gamutor::testing
