#pragma once

#include "Simulation/Numbers/DelayedNumberLong.h"
#include "UI/GuiGame/GuiBehaviour.h"
#include "UI/GuiGame/Hud/HudWidgets.h"
#include "engine/Core/RoutineScheduler.h"

#include <cstdint>
#include <optional>

namespace Engine
{
class GameObject;
class Slider;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class GuiGame;
class UserData;
class UserMedals;

// The player's block on the status bar: the prestige (counting up when it grows), the progress to
// the next rank, the nickname, the VIP mark and a badge while a medal waits. When a rank-up is
// ready a level-up flyover announces it, once no screen is open and 1.5 s after the profile
// started, and the rank-up button takes the place of the progress; it opens the rank-up screen.
// The block opens the player's page.
class GuiPlayerProfile final : public GuiBehaviour, public IGuiPlayerProfile
{
public:
    static constexpr float POLL_INTERVAL = 0.13f;
    static constexpr float ANNOUNCE_AFTER_START = 1.5f;
    static constexpr float ANNOUNCE_TIME = 2.8f;
    static constexpr int32_t PENDING_RANKS_TEXT = 20100061;
    static constexpr int32_t LEVEL_UP_TEXT = 20100066;

    struct Parts
    {
        Engine::Transform* FlyoverPos = nullptr;
        Engine::GameObject* Frame = nullptr;
        Engine::GameObject* RankUpButtonParent = nullptr;
        GuiButton* RankUpButton = nullptr;
        GuiButton* PlayerInfoButton = nullptr;
        Engine::Slider* ProgressBar = nullptr;
        Shared::LocalizedText* PrestigeValueLabel = nullptr;
        Shared::LocalizedText* RewardLabel = nullptr;
        Shared::LocalizedText* PlayerNickname = nullptr;
        Engine::GameObject* RankIconGrp = nullptr;
        Engine::GameObject* VIPIcon = nullptr;
        Engine::GameObject* Notify = nullptr;
    };

    explicit GuiPlayerProfile(const Parts& parts) : m_Parts(parts) {}
    GuiPlayerProfile(const GuiPlayerProfile& other) : GuiBehaviour(other), m_Parts(other.m_Parts) {}
    const Parts& GetParts() const { return m_Parts; }
    // The player's data and medals, and the screen manager the buttons open on (nullptr: none).
    void SetModel(UserData* data, UserMedals* medals, GuiGame* gui);

    void GameInit() override;
    void GameDeinit() override;
    void GameStart() override;
    void OnPrestigeChanged(int64_t prestige) override;
    void HideUnncessaryButtons(bool hide) override;

    void UpdatePlayerData();
    void OnRankUpButton();
    void OnPlayerInfoButton();

    bool RankupReady() const { return m_RankupReady; }
    bool RankupButtonActive() const { return m_RankupButtonActive; }
    bool SequenceRunning() const { return m_RankupRoutine.has_value(); }

protected:
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnDisable() override;

private:
    Engine::Routine ButtonSequence();
    bool AnyScreenOpen() const;
    void ShowRankGroup(bool shown);
    void ShowProgress();

    Parts m_Parts;
    UserData* m_Data = nullptr;
    UserMedals* m_Medals = nullptr;
    GuiGame* m_Gui = nullptr;
    std::optional<DelayedNumberLong> m_PrestigeValue;
    int64_t m_PlayerPrestige = 0;
    int64_t m_PlayerRank = 0;
    int64_t m_RankReady = 0;
    bool m_RankupReady = false;
    bool m_RankupButtonActive = false;
    bool m_Dirty = false;
    std::optional<Engine::RoutineHandle> m_RankupRoutine;
    double m_Progress = -1.0;
    float m_StartTime = -1.0f;
    float m_UpdateTime = -1.0f;
    bool m_CheckRankupScreen = false;
    int32_t m_RankUpHandle = 0;
    int32_t m_InfoHandle = 0;
};

} // namespace Ostrel::Game
