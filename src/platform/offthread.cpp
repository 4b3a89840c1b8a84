#include "offthread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <memory>

namespace gamutor {

namespace {

// Often enough for a progress bar that moves smoothly and a Cancel passed on at once.
constexpr int kTickMs = 15;

} // namespace

void RunOffThread(const std::function<void()>& work, const std::function<void()>& tick,
    const std::function<bool()>& userInput)
{
    std::unique_ptr<QThread> thread(QThread::create(work));
    bool finished = false;
    QObject receiver;
    // Queued to this thread: the flag is only ever touched here.
    QObject::connect(
        thread.get(), &QThread::finished, &receiver, [&finished] { finished = true; },
        Qt::QueuedConnection);
    QTimer timer;
    timer.setInterval(kTickMs);
    if (tick)
        QObject::connect(&timer, &QTimer::timeout, &receiver, tick);
    thread->start();
    timer.start();
    while (!finished) {
        const bool input = userInput && userInput();
        QCoreApplication::processEvents(
            (input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents)
            | QEventLoop::WaitForMoreEvents);
        // Input held back stays pending, so the wait above may return at once: a short
        // wait on the work keeps this thread from spinning meanwhile.
        if (!input && !finished)
            thread->wait(QDeadlineTimer(1));
    }
    timer.stop();
    thread->wait();
}

} // namespace gamutor
