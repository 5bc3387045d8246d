#pragma once

#include "Features/Artifacts/ArtifactPart.h"
#include "Features/Captains/CaptainPart.h"

namespace Ostrel::Game
{

class Game;
class User;

// The foundry's and the captain screen's hosts in the running game: the game's artifact manager,
// the player's balances, VIP status and preferences, the coal towns' production, the foundry over
// the artifact list and the notification checkers' global refresh (the unit screens' services).
// The missing-coal confirmation is the shop's; until it answers here no gems buy coal.
class RootFoundryHost final : public IMergeScreenHost, public IHireCaptainHost
{
public:
    // Both must outlive the host.
    RootFoundryHost(const Game& game, User& user) : m_Game(game), m_User(user) {}

    IArtifactManager* Artifacts() const override;
    LargeNumber CoalBalance() const override;
    LargeNumber GemBalance() const override;
    LargeNumber CoalProductionPerSec() const override;
    bool IsVIP() const override;
    int32_t GetPref(std::string_view key, int32_t defaultValue) const override;
    void SetPref(std::string_view key, int32_t value) override;

    bool OpenMergeScreen() override;
    void AskForGlobalNotificationRefresh() override;

private:
    const Game& m_Game;
    User& m_User;
};

} // namespace Ostrel::Game
