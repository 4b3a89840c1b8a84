#include "app/backgroundstep.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace gamutor::mMain {

BackgroundStep::BackgroundStep(std::function<void()> step)
{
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
