#pragma once

// Long work of a command on a thread of its own while the window keeps answering.

#include <functional>

namespace gamutor {

// Runs work on a new thread and turns this thread's event loop until it has ended; tick runs
// here every few milliseconds meanwhile (to show progress and pass on a Cancel).
// userInput says whether mouse and key events reach the windows now: until a modal dialog
// stands over the window they stay queued, as they would while the window is busy.
// work opens its own database connections: a connection belongs to the thread that opened it.
void RunOffThread(const std::function<void()>& work, const std::function<void()>& tick,
    const std::function<bool()>& userInput);

} // namespace gamutor
