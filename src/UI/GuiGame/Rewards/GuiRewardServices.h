#pragma once

#include "Shared/SettingsID.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Ostrel::Game
{

class IArtifact;
class IArtifactManager;
class User;

// What the reward and unlock screens reach of the player and of the features above the screens:
// the player's stars, the once-only welcome reward of a town, the artifact inventory and the HUD's
// prestige display, reached through the screen manager's host (IScreenHost::Rewards). This
// default knows no player: no stars, no welcome reward paid, artifacts
// kept nowhere, no prestige shown.
class IGuiRewardServices
{
public:
    virtual ~IGuiRewardServices() = default;

    // The player's stars.
    virtual int32_t PlayerStars() const { return 0; }
    // Pays the town's welcome reward to the player unless it was paid before (the town's record
    // keeps that, saved); true when it was paid now.
    virtual bool ClaimWelcomeReward(const Shared::SettingsID& /*townID*/) { return false; }
    // Adds a new artifact to the player's inventory.
    virtual void RegisterNewArtifact(IArtifact& /*artifact*/) {}
    // Shows the player's new prestige total on the HUD with the text of the gain.
    virtual void OnPrestigeChanged(int64_t /*prestige*/, int32_t /*textId*/) {}
};

// The services over a loaded player (its data and world components, looked up at every call so
// a save loaded meanwhile is the one used) and the game's artifact inventory; the prestige
// display is the handler given (the main GUI's).
class GuiPlayerRewardServices final : public IGuiRewardServices
{
public:
    using PrestigeHandler = std::function<void(int64_t prestige, int32_t textId)>;

    // user and artifacts (which may be null) must outlive the services.
    GuiPlayerRewardServices(const User& user, IArtifactManager* artifacts, PrestigeHandler prestige = {});

    int32_t PlayerStars() const override;
    bool ClaimWelcomeReward(const Shared::SettingsID& townID) override;
    void RegisterNewArtifact(IArtifact& artifact) override;
    void OnPrestigeChanged(int64_t prestige, int32_t textId) override;

private:
    const User& m_User;
    IArtifactManager* m_Artifacts;
    PrestigeHandler m_Prestige;
};

} // namespace Ostrel::Game
