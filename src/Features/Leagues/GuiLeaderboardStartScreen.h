#pragma once

#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Routine.h"

#include <cstdint>

namespace Engine
{
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class UserLeaderboard;

// Opens each new league: it starts the next one when none runs, shows the new tier and whether the
// player moved up, down or stayed, with the time left. OK closes it; the back key does not.
class GuiLeaderboardStartScreen final : public GuiScreen
{
public:
    static constexpr float TIME_SECONDS = 0.5f;
    static constexpr float CLOSE_DELAY = 0.1f;

    struct Parts
    {
        Engine::GameObject* PromotionGroup = nullptr;
        Engine::GameObject* DemotionGroup = nullptr;
        Engine::GameObject* SameGroup = nullptr;
        Engine::Image* LeagueImage = nullptr;
        Shared::LocalizedText* LeagueName = nullptr;
        Shared::LocalizedText* LeagueTimer = nullptr;
        GuiButton* OkButton = nullptr;
    };

    GuiLeaderboardStartScreen() = default;
    explicit GuiLeaderboardStartScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    void SetLeaderboard(UserLeaderboard* leaderboard) { m_Leaderboard = leaderboard; }

    bool IsClosedByBackButton() const override { return false; }
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;
    void OnOk();

private:
    Engine::Routine TimeSequence();
    Engine::Routine CloseSoon();

    Parts m_Parts;
    UserLeaderboard* m_Leaderboard = nullptr;
    int32_t m_OkHandle = 0;
};

} // namespace Ostrel::Game
