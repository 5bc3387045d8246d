#pragma once

#include "Features/Artifacts/ArtifactPart.h"
#include "Features/Captains/CaptainPart.h"

#include <memory>

namespace Ostrel::Game
{

class Game;
class User;

// The foundry's host in the running game: the game's artifact manager, the player's coal and gems,
// VIP status and preferences, the coal towns' production, the root's world map and screens' host.
// The missing-coal confirmation is the shop's; until it answers here no gems buy coal.
class RootMergeScreenHost final : public IFoundryHost
{
public:
    // Both must outlive the host (the player is read when asked: none before it is loaded).
    RootMergeScreenHost(const Game& game, const std::unique_ptr<User>& player)
        : m_Game(game), m_Player(player)
    {
    }

    IArtifactManager* Artifacts() const override;
    LargeNumber CoalBalance() const override;
    LargeNumber GemBalance() const override;
    LargeNumber CoalProductionPerSec() const override;
    bool IsVIP() const override;
    int32_t GetPref(std::string_view key, int32_t defaultValue) const override;
    void SetPref(std::string_view key, int32_t value) override;
    WorldMap* Map() const override;
    std::weak_ptr<IScreenHost> Screens() const override;

private:
    const Game& m_Game;
    const std::unique_ptr<User>& m_Player;
};

// The captain screen's host in the running game: the foundry over the artifact list, and the
// notification checkers' global refresh through the unit screens' services.
class RootHireCaptainHost final : public IHireCaptainHost
{
public:
    bool OpenMergeScreen() override;
    void AskForGlobalNotificationRefresh() override;
};

} // namespace Ostrel::Game
