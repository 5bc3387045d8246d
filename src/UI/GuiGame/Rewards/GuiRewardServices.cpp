/*
 * Forwards the reward screens' requests to the player's components, the artifact manager or the
 * prestige handler. Where the target is absent the call does nothing and reports the neutral
 * answer, so the screens need no checks of their own.
 */
#include "UI/GuiGame/Rewards/GuiRewardServices.h"

#include "Simulation/Services/IArtifactManager.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"

#include <utility>

namespace Ostrel::Game
{

GuiPlayerRewardServices::GuiPlayerRewardServices(const User& user, IArtifactManager* artifacts,
                                                 PrestigeHandler prestige)
    : m_User(user), m_Artifacts(artifacts), m_Prestige(std::move(prestige))
{
}

int32_t GuiPlayerRewardServices::PlayerStars() const
{
    const std::optional<PlayerParts> parts = PlayerComponents::Parts(m_User);
    return parts ? parts->Data.Stars() : 0;
}

bool GuiPlayerRewardServices::ClaimWelcomeReward(const Shared::SettingsID& townID)
{
    const std::optional<PlayerParts> parts = PlayerComponents::Parts(m_User);
    // False means either that the player's components are absent or that the world component
    // declined the claim; the caller cannot tell which.
    return parts && parts->World.ClaimWelcomeReward(townID, parts->Data);
}

void GuiPlayerRewardServices::RegisterNewArtifact(IArtifact& artifact)
{
    if (m_Artifacts != nullptr)
        m_Artifacts->RegisterNewArtifact(&artifact);
}

void GuiPlayerRewardServices::OnPrestigeChanged(int64_t prestige, int32_t textId)
{
    if (m_Prestige)
        m_Prestige(prestige, textId);
}

} // namespace Ostrel::Game
