#pragma once

// For the benchmarks that measure how long a window waits while long work runs.

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace gamutor::bench {

// The longest wait between two turns of this thread's event loop while it runs: a timer
// due every millisecond notes how late each of its turns comes.
class LoopGaps {
public:
    LoopGaps()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longestNs = std::max(m_longestNs, now - m_lastNs);
            m_lastNs = now;
        });
    }
    void start()
    {
        m_longestNs = 0;
        m_clock.start();
        m_lastNs = 0;
        m_timer.start();
    }
    // The longest gap in milliseconds, the last stretch up to now included.
    double stop()
    {
        m_timer.stop();
        m_longestNs = std::max(m_longestNs, m_clock.nsecsElapsed() - m_lastNs);
        return m_longestNs / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};

} // namespace gamutor::bench
