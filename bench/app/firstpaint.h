#pragma once

// Ends a start-up once its main window has been painted: writes "painted" on the standard
// output and leaves the event loop, so the driver reads the time to the first paint and the
// process's peak memory up to it. Only a paint inside a main window counts, not that of any
// other window shown on the way.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

class FirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isVisible()
            && static_cast<QWidget*>(watched)->window()->inherits("QMainWindow")) {
            m_seen = true;
            // Queued: the paint in progress, and the flush of the window that follows it,
            // come first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};
