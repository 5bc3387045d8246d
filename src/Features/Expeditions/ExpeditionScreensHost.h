#pragma once

#include <functional>

namespace Ostrel::Game
{

class IExpeditions;

// What the expedition screens reach of the game: the expeditions, the send prestige and the
// rewarded ad of the extra picks. The feature's part implements it over the game; tests hand in
// their own.
class IExpeditionScreensHost
{
public:
    virtual ~IExpeditionScreensHost() = default;

    virtual IExpeditions& Expeditions() = 0;
    // The send prestige added ("SendExpedition") and the HUD told the new total.
    virtual void AddSendPrestige() = 0;
    // A rewarded ad of the expedition placement; the answer tells whether it was watched.
    virtual void ShowRewardedVideo(std::function<void(bool)> onFinished) = 0;
};

} // namespace Ostrel::Game
