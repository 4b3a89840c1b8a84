#pragma once

#include <thread>

namespace gamutor::mMain {

// The start-up work that needs nothing of Qt and would otherwise hold up the first window:
// reading the font configuration (its rule files and the cache of every installed font),
// which Qt does when it measures its first text, 10 ms and more. Made before the
// application object, it runs on a thread of its own while that connects to the display;
// finish() waits for it. The font library loads its configuration once, whichever thread
// asks first, so Qt finds it ready or, at worst, waits for it as before.
class EarlyStart {
public:
    EarlyStart();
    ~EarlyStart();
    EarlyStart(const EarlyStart&) = delete;
    EarlyStart& operator=(const EarlyStart&) = delete;

    void finish();

private:
    std::thread m_fontConfiguration;
};

} // namespace gamutor::mMain
