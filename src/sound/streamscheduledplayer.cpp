#include "scheduledplayer.h"

namespace gamutor {

namespace {
// Until the output stream can place sounds on its clock, a run cannot be played.
class UnavailablePlayer : public ScheduledPlayer {
public:
    using ScheduledPlayer::ScheduledPlayer;
    bool start(const TimedPass&, const TimedPass*) override { return false; }
    void stop() override { }
    bool isRunning() const override { return false; }
    QString error() const override { return QStringLiteral("No sound output."); }
};
} // namespace

std::unique_ptr<ScheduledPlayer> MakeStreamScheduledPlayer(QObject* parent)
{
    return std::make_unique<UnavailablePlayer>(parent);
}

} // namespace gamutor
