#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <array>
#include <cstdint>

namespace Engine
{
class Slider;
class Toggle;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class IProfileHost;
class IMedal;
class UserData;
class UserMedals;
class UserStatistics;

// The player's page: the nickname (with a button to change it), the prestige and its progress, the
// whole game's playing time and ships, the music and sound switches (a switch that is on means
// muted), the options button, and the medals as ribbons in three rows (bronze, silver, gold) that
// lead to the medals screen. Refreshed on opening, every second while open and after the name
// popup closes.
class GuiPlayerInfoScreen final : public GuiScreen
{
public:
    static constexpr int32_t MEDALS_CAPTION = 25000000;
    static constexpr float REFRESH_INTERVAL = 1.0f;

    struct Parts
    {
        GuiButton* CloseButton = nullptr;
        GuiButton* ChangeNameButton = nullptr;
        GuiButton* OptionsButton = nullptr;
        GuiButton* MedalsInfoButton = nullptr;
        Engine::Toggle* MusicToggle = nullptr;
        Engine::Toggle* SoundToggle = nullptr;
        Shared::LocalizedText* Name = nullptr;
        Shared::LocalizedText* Prestige = nullptr;
        Shared::LocalizedText* PrestigeProgress = nullptr;
        Shared::LocalizedText* PlayingTime = nullptr;
        Shared::LocalizedText* ShipsOwned = nullptr;
        Engine::Slider* Progress = nullptr;
        Shared::LocalizedText* MedalsCaption = nullptr;
        // Bronze, silver, gold.
        std::array<Engine::Transform*, 3> MedalGrids{};
    };

    GuiPlayerInfoScreen() = default;
    explicit GuiPlayerInfoScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    void SetModel(UserData* data, UserMedals* medals, UserStatistics* statistics, IProfileHost* host);

    // The texts of the player's data (the per-second refresh).
    void Refresh();
    // The medals caption and the ribbons.
    void ShowMedals();
    int32_t RibbonsInGrid(int32_t set) const { return m_GridMax[size_t(set)]; }

    void OnInitialize() override;
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnMusicToggle(bool on);
    void OnSoundToggle(bool on);

    Parts m_Parts;
    UserData* m_Data = nullptr;
    UserMedals* m_Medals = nullptr;
    UserStatistics* m_Statistics = nullptr;
    IProfileHost* m_Host = nullptr;
    std::array<int32_t, 3> m_GridMax{};
    float m_Time2Update = 0.0f;
    int32_t m_Handles[4] = {0, 0, 0, 0};
    int32_t m_ToggleHandles[2] = {0, 0};
};

} // namespace Ostrel::Game
