#include "app/backgroundstep.h"

#include <fontconfig/fontconfig.h>
#include <mutex>
#include <system_error>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gamutor::mMain {

namespace {

// Every thread allocates from the one heap. A step's thread would otherwise get a heap of
// its own and keep what it frees there, out of the main thread's reach: the font
// database's working memory alone raised the start-up's peak by 0.5 MB. Only short steps
// and the sound callback, which allocates nothing, run beside the main thread.
void ShareOneHeap()
{
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_ARENA_MAX, 1); });
#endif
}

} // namespace

BackgroundStep::BackgroundStep(std::function<void()> step)
{
    ShareOneHeap();
    try {
        m_thread = std::thread(step);
    } catch (const std::system_error&) {
        step();
    }
}

BackgroundStep::~BackgroundStep()
{
    finish();
}

void BackgroundStep::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

void LoadFontConfiguration()
{
    FcInit();
}

} // namespace gamutor::mMain
