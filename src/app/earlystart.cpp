#include "app/earlystart.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace gamutor::mMain {

EarlyStart::EarlyStart()
{
    try {
        m_fontConfiguration = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it first needs it.
    }
}

EarlyStart::~EarlyStart()
{
    finish();
}

void EarlyStart::finish()
{
    if (m_fontConfiguration.joinable())
        m_fontConfiguration.join();
}

} // namespace gamutor::mMain
