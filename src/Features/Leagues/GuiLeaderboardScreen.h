#pragma once

#include "Features/Leagues/LeaderboardRows.h"
#include "Simulation/Settings/GenericSettings.h"
#include "UI/GuiGame/GuiScreen.h"
#include "UI/GuiGame/GuiScrollViewHandler.h"
#include "engine/Core/Routine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
class Image;
class ScrollRect;
class Scrollbar;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class GuiLeaderboardItem;
class UserLeaderboard;

// The league table: the rows of the player's tier with their separators and rewards, the time
// left, the offline indicator, and a browser of the other tiers (a lower one shows as completed,
// a higher one as locked with its first rewards). Rows are rebuilt at most every second after a
// change of places; opening scrolls to the player's row. Closed by the back key.
class GuiLeaderboardScreen final : public GuiScreen
{
public:
    static constexpr float REFRESH_SECONDS = 1.0f;
    static constexpr float ONLINE_SECONDS = 5.0f;
    static constexpr float TIME_SECONDS = 0.5f;
    static constexpr float NO_LEAGUE_SECONDS = 5.0f;
    static constexpr int32_t PREVIEWS = 3;
    static constexpr int32_t BACKGROUNDS = 7;

    struct RewardPreview
    {
        Engine::GameObject* Group = nullptr;
        Engine::Image* Icon = nullptr;
        Shared::LocalizedText* Amount = nullptr;
    };

    struct Parts
    {
        GuiLeaderboardItem* ItemTemplate = nullptr;
        Engine::GameObject* DetailedInfoGroup = nullptr;
        Engine::GameObject* PreviewPrevInfoGroup = nullptr;
        Engine::GameObject* PreviewNextInfoGroup = nullptr;
        std::array<Engine::GameObject*, BACKGROUNDS> PreviewNextBckLeague{};
        std::array<RewardPreview, PREVIEWS> PreviewNextReward{};
        GuiButton* CloseButton = nullptr;
        Engine::GameObject* OfflineIndicator = nullptr;
        GuiButton* LeagueLeftButton = nullptr;
        GuiButton* LeagueRightButton = nullptr;
        Shared::LocalizedText* LeagueName = nullptr;
        Engine::Image* LeagueIcon = nullptr;
        Shared::LocalizedText* InfoPromote = nullptr;
        Shared::LocalizedText* InfoDemote = nullptr;
        Shared::LocalizedText* LeagueTimer = nullptr;
        Engine::GameObject* LockedGroup = nullptr;
        Engine::GameObject* UnlockedGroup = nullptr;
        Engine::GameObject* CompletedGroup = nullptr;
        Engine::ScrollRect* ScrollRect = nullptr;
        Engine::Scrollbar* ScrollBar = nullptr;
    };

    GuiLeaderboardScreen() = default;
    explicit GuiLeaderboardScreen(const Parts& parts) : m_Parts(parts) {}
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }
    void SetLeaderboard(UserLeaderboard* leaderboard) { m_Leaderboard = leaderboard; }

    void OnInitialize() override;
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;

    // The tier browser: one tier down (from tier 0 to the last one) and one up (from the last to 0).
    void OnLeft();
    void OnRight();
    // The tier being browsed.
    int32_t BrowsedTier() const { return m_ActualLeagueIndex; }
    // The entries shown now.
    const std::vector<LeaderboardItemWrapper>& Entries() const { return m_LeaderboardItems; }
    GuiScrollViewHandler<LeaderboardItemWrapper>* ScrollHandler() const { return m_ScrollHandler.get(); }

private:
    void OnDataSet();
    void ShowActualLeagueInfo();
    void ShowPreviews(const GenericSettings::LeagueSetup& tier);
    Engine::Routine RefreshSequence();
    Engine::Routine OnlineSequence();
    Engine::Routine TimeSequence();
    Engine::Routine ScrollSoon(float value);

    Parts m_Parts;
    UserLeaderboard* m_Leaderboard = nullptr;
    int32_t m_ActualLeagueIndex = -1;
    bool m_LeaderboardChanged = false;
    bool m_JustOpened = false;
    const GenericSettings::LeaguesSetup* m_GlobalSetup = nullptr;
    std::unique_ptr<GuiScrollViewHandler<LeaderboardItemWrapper>> m_ScrollHandler;
    std::vector<LeaderboardItemWrapper> m_LeaderboardItems;
    std::vector<std::shared_ptr<const GeneralReward>> m_PreviewRewards;
    int32_t m_LeftHandle = 0;
    int32_t m_RightHandle = 0;
    int32_t m_CloseHandle = 0;
    int32_t m_ChangeHandle = 0;
};

} // namespace Ostrel::Game
