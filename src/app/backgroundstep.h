#pragma once

#include <functional>
#include <thread>

namespace gamutor::mMain {

// A step of the start-up that runs on a thread of its own while the main thread does
// another that does not wait for it; finish(), or the end of the scope, waits for it. Where
// no thread can be started the step runs at once on the caller's thread, so it has always
// run once finish() returns. The step uses nothing of Qt: Qt would adopt the plain thread,
// and filling its font database that way left the leak checker unable to stop the threads
// at the end of a test.
class BackgroundStep {
public:
    explicit BackgroundStep(std::function<void()> step);
    ~BackgroundStep();
    BackgroundStep(const BackgroundStep&) = delete;
    BackgroundStep& operator=(const BackgroundStep&) = delete;

    void finish();

private:
    std::thread m_thread;
};

// Reads the font configuration (its rule files and the cache of every installed font),
// which Qt otherwise does when it measures its first text: 10 ms and more, and nothing of
// Qt is needed for it, so main() runs it while the QApplication connects to the display.
// The font library loads its configuration once, whichever thread asks first.
void LoadFontConfiguration();

} // namespace gamutor::mMain
