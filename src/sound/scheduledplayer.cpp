#include "scheduledplayer.h"

namespace gamutor {

std::unique_ptr<ScheduledPlayer> MakeStreamScheduledPlayer(QObject* parent);

namespace {
ScheduledPlayerMaker& installedMaker()
{
    static ScheduledPlayerMaker maker;
    return maker;
}
} // namespace

std::unique_ptr<ScheduledPlayer> MakeScheduledPlayer(QObject* parent)
{
    if (installedMaker())
        return installedMaker()(parent);
    return MakeStreamScheduledPlayer(parent);
}

void SetScheduledPlayerMaker(ScheduledPlayerMaker maker)
{
    installedMaker() = std::move(maker);
}

} // namespace gamutor
