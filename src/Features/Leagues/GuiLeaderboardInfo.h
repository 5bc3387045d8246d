#pragma once

#include "Simulation/Settings/GenericSettings.h"
#include "UI/GuiGame/Hud/HudWidgets.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Render/Color.h"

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
class UserData;
class UserLeaderboard;

// The league in the top status bar: the tier's small picture and name, the player's place and, for
// 6 s once no screen is open, the places gained or lost. It drives the league's visible cycle:
// while no league runs it opens the start screen (which starts the next league), once a league has
// ended the result screen, each as soon as no screen is open and the device is online. Shown only
// once the leaderboard is unlocked and the league settings work; the status bar drives it.
class GuiLeaderboardInfo final : public Engine::Component, public IGuiLeaderboardInfo
{
public:
    static constexpr float UPDATE_INTERVAL = 1.0f;
    static constexpr float SEQUENCE_STEP = 0.5f;
    static constexpr float DIFF_SECONDS = 6.0f;

    struct Parts
    {
        Engine::Color PlayerDiffUpColor;
        Engine::Color PlayerDiffDownColor;
        Engine::GameObject* LeaderboardGroup = nullptr;
        Engine::GameObject* LeaderboardGroupOffline = nullptr;
        Engine::GameObject* LeaderboardDiffGroup = nullptr;
        Shared::LocalizedText* LeaderboardPositionDiff = nullptr;
        Engine::GameObject* LeaderboardPositionUp = nullptr;
        Engine::GameObject* LeaderboardPositionDown = nullptr;
        Engine::Image* LeagueIcon = nullptr;
        Shared::LocalizedText* LeagueName = nullptr;
        Shared::LocalizedText* LeagueOfflineLabel = nullptr;
        Shared::LocalizedText* LeaderboardPosition = nullptr;
        GuiButton* LeaderboardButton = nullptr;
    };

    explicit GuiLeaderboardInfo(const Parts& parts) : m_Parts(parts) {}
    GuiLeaderboardInfo(const GuiLeaderboardInfo&) = delete;

    // The league and the player it shows (nullptr: nothing is shown).
    void SetModel(UserLeaderboard* leaderboard, const UserData* data);
    const Parts& GetParts() const { return m_Parts; }

    void GameInit() override;
    void GameStart() override;
    void GameUpdate(float deltaTime) override;
    void GameDone() override;
    void OnRegionActivation(const Shared::SettingsID& region) override;
    void OnRegionDeactivation(const Shared::SettingsID& region) override;
    bool IsVisible() const override;

    // The widget's button: the table during a league, else a redraw.
    void OnTap();
    // The change of place shown now (0 while none is).
    int32_t ShownDiff() const { return m_PlayerPositionDiff; }
    bool ResultSequenceRuns() const { return m_ResultRuns; }
    bool StartSequenceRuns() const { return m_StartRuns; }

protected:
    void OnDisable() override;

private:
    bool Unlocked() const;
    void Check();
    void Redraw();
    void ShowLeague();
    Engine::Routine StartSequence();
    Engine::Routine ResultSequence();
    Engine::Routine ChangeSequence(int32_t diff);
    Engine::Routine WaitForQuietScreen();
    void ShowDiff(int32_t diff);

    Parts m_Parts;
    UserLeaderboard* m_Leaderboard = nullptr;
    const UserData* m_Data = nullptr;
    float m_UpdateTimer = 0.0f;
    const GenericSettings::LeagueSetup* m_LeagueSetup = nullptr;
    int64_t m_LastPrestige = -1;
    int32_t m_LastLeagueState = -1;
    bool m_DetectedChange = true;
    int32_t m_PlayerPosition = -1;
    int32_t m_PlayerPositionDiff = 0;
    bool m_ResultRuns = false;
    bool m_StartRuns = false;
    bool m_ChangeRuns = false;
    int32_t m_ChangeHandle = 0;
    int32_t m_TapHandle = 0;
};

} // namespace Ostrel::Game
