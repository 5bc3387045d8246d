#pragma once

#include "Features/Expeditions/ExpeditionScreensHost.h"
#include "Utils/GamePart.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Ostrel::Game
{

class ExpeditionGameHost;
class ExpeditionManager;
class I_Expedition;
class IExpeditions;
class Town;
class TownOfMap;
class User;

// The expeditions of every town as the game root makes them: one row of the game's parts table.
// At the set-up the manager is made over the loaded player's world record and the game's clock,
// random source, rewards, analytics and notifications, and the expedition screens are bound to
// it; once the towns are built each gets its region, and (until the world map's markers register
// their destination slots) DEFAULT_SLOTS in the init pass, before the start loads the saved
// expeditions. Every frame the manager updates and generates; the done pass lets it go.
class ExpeditionsPart final : public IGamePart, public IExpeditionScreensHost
{
public:
    static constexpr int32_t DEFAULT_SLOTS = 3;

    // The player (read from the set-up on) and the towns (built before TownsBuilt) must outlive
    // the part.
    ExpeditionsPart(const std::unique_ptr<User>& player, const std::vector<Town*>& towns);
    ~ExpeditionsPart() override;
    static std::unique_ptr<IGamePart> Make(const std::unique_ptr<User>& player,
                                           const std::vector<Town*>& towns)
    {
        return std::make_unique<ExpeditionsPart>(player, towns);
    }

    void GameSetUp() override;
    void TownsBuilt() override;
    void GameInit() override;
    void GameStart() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    void GameDone() override;

    // What the map's markers and the screens read; nullptr before the set-up or without a player.
    IExpeditions* Manager() const;
    // The map's markers open an expedition's detail screen (closed runs once when it closes) and
    // the notice that it was sent; false when the screen did not open.
    static bool OpenExpedition(I_Expedition& expedition, std::function<void()> closed);
    static bool OpenSent(I_Expedition& expedition);

    // The screens' host (bound only while there is a manager).
    IExpeditions& Expeditions() override;
    void AddSendPrestige() override;
    void ShowRewardedVideo(std::function<void(bool)> onFinished) override;

private:
    const std::unique_ptr<User>& m_Player;
    const std::vector<Town*>& m_Towns;
    std::unique_ptr<ExpeditionGameHost> m_Host;
    std::vector<std::unique_ptr<TownOfMap>> m_Regions;
    std::unique_ptr<ExpeditionManager> m_Manager;
};

} // namespace Ostrel::Game
