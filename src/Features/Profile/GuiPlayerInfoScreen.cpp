/*
 * Fills the player's page from the objects given to SetModel and passes button and switch events
 * on to the host and GameOptions. OnInitialize must run before ShowMedals, because it measures the
 * ribbon rows that bound the filling. OnPreopen subscribes the controls and OnClosed releases
 * them; a handle of 0 means not subscribed. In between, OnUpdate repeats Refresh for the texts,
 * while the ribbons are drawn on activation only.
 */
#include "Features/Profile/GuiPlayerInfoScreen.h"

#include "Features/Profile/ProfilePart.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/Components/UserData.h"
#include "User/Components/UserMedals.h"
#include "User/Components/UserStatistics.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/GameOptions.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Slider.h"
#include "engine/Gui/Toggle.h"

namespace Ostrel::Game
{

// Only stores the pointers and draws nothing. Each may be null: without data Refresh does nothing,
// without statistics it skips playing time and ships, and without a host the buttons other than
// close have no effect.
void GuiPlayerInfoScreen::SetModel(UserData* data, UserMedals* medals, UserStatistics* statistics,
                                   IProfileHost* host)
{
    m_Data = data;
    m_Medals = medals;
    m_Statistics = statistics;
    m_Host = host;
}

void GuiPlayerInfoScreen::OnInitialize()
{
    // The children of a grid are its ribbon places. A missing grid counts as 0 places, so
    // ShowMedals puts nothing there.
    for (size_t set = 0; set < m_Parts.MedalGrids.size(); ++set)
        m_GridMax[set] =
            m_Parts.MedalGrids[set] != nullptr ? int32_t(m_Parts.MedalGrids[set]->ChildCount()) : 0;
}

void GuiPlayerInfoScreen::OnPreopen()
{
    // Button, handler and handle belong together by index. OnClosed lists the buttons in the same
    // order, so a change here must be made there too.
    GuiButton* buttons[] = {m_Parts.CloseButton, m_Parts.ChangeNameButton, m_Parts.OptionsButton,
                            m_Parts.MedalsInfoButton};
    std::function<void()> handlers[] = {[this] { Close(); },
                                        [this]
                                        {
                                            if (m_Host != nullptr && GetGuiGame() != nullptr)
                                                m_Host->OpenChangeName(*GetGuiGame(), [this] { Refresh(); });
                                        },
                                        [this]
                                        {
                                            if (m_Host != nullptr && GetGuiGame() != nullptr)
                                                m_Host->OpenOptions(*GetGuiGame());
                                        },
                                        [this]
                                        {
                                            if (m_Host != nullptr && GetGuiGame() != nullptr)
                                                m_Host->OpenMedals(*GetGuiGame(), nullptr);
                                        }};
    // The handle test keeps a second call without a close in between from subscribing a button
    // twice.
    for (size_t i = 0; i < 4; ++i)
        if (buttons[i] != nullptr && m_Handles[i] == 0)
            m_Handles[i] = buttons[i]->AddListener(handlers[i]);
    // A switch that is on means muted.
    if (m_Parts.MusicToggle != nullptr)
    {
        // Set without notifying, so that showing the stored option is not taken for a change by
        // the player, which would save the options again.
        m_Parts.MusicToggle->SetIsOnWithoutNotify(!GameOptions::MusicOn());
        if (m_ToggleHandles[0] == 0)
            m_ToggleHandles[0] =
                m_Parts.MusicToggle->OnValueChanged.Subscribe([this](bool on) { OnMusicToggle(on); });
    }
    if (m_Parts.SoundToggle != nullptr)
    {
        m_Parts.SoundToggle->SetIsOnWithoutNotify(!GameOptions::SoundsOn());
        if (m_ToggleHandles[1] == 0)
            m_ToggleHandles[1] =
                m_Parts.SoundToggle->OnValueChanged.Subscribe([this](bool on) { OnSoundToggle(on); });
    }
    Refresh();
}

void GuiPlayerInfoScreen::OnActivated()
{
    ShowMedals();
}

void GuiPlayerInfoScreen::OnClosed()
{
    GuiButton* buttons[] = {m_Parts.CloseButton, m_Parts.ChangeNameButton, m_Parts.OptionsButton,
                            m_Parts.MedalsInfoButton};
    // Handles are zeroed even where the part is missing, so that the next OnPreopen subscribes
    // afresh.
    for (size_t i = 0; i < 4; ++i)
    {
        if (buttons[i] != nullptr && m_Handles[i] != 0)
            buttons[i]->RemoveListener(m_Handles[i]);
        m_Handles[i] = 0;
    }
    Engine::Toggle* toggles[] = {m_Parts.MusicToggle, m_Parts.SoundToggle};
    for (size_t i = 0; i < 2; ++i)
    {
        if (toggles[i] != nullptr && m_ToggleHandles[i] != 0)
            toggles[i]->OnValueChanged.Unsubscribe(m_ToggleHandles[i]);
        m_ToggleHandles[i] = 0;
    }
    // Reported on every close of this page, whether or not the medals screen was opened from it.
    if (m_Medals != nullptr)
        m_Medals->OnMedalsDialogClosed();
}

void GuiPlayerInfoScreen::OnUpdate(float deltaTime)
{
    // The timer starts at 0, so the first update refreshes at once. It is set back to the full
    // interval and the overshoot is dropped: with 0.02 s left and a frame of 0.05 s, the next
    // refresh is due 1 s later, not 0.97 s.
    m_Time2Update -= deltaTime;
    if (m_Time2Update > 0.0f)
        return;
    m_Time2Update = REFRESH_INTERVAL;
    Refresh();
}

void GuiPlayerInfoScreen::Refresh()
{
    if (m_Data == nullptr)
        return;
    if (m_Parts.Name != nullptr)
        m_Parts.Name->SetText(m_Data->Nickname());
    const std::string prestige = std::to_string(m_Data->PlayerPrestige());
    for (Shared::LocalizedText* text : {m_Parts.Prestige, m_Parts.PrestigeProgress})
        if (text != nullptr)
            text->SetText(prestige);
    if (m_Parts.Progress != nullptr)
        m_Parts.Progress->SetValue(float(m_Data->PrestigeRankProgress01()));
    // Name, prestige and progress are already written here; without statistics the last two labels
    // keep their old text.
    if (m_Statistics == nullptr)
        return;
    const ::Statistics& global = m_Statistics->Global();
    if (m_Parts.PlayingTime != nullptr)
        m_Parts.PlayingTime->SetText(
            Shared::DateTimeLocalization::ToTimeString(global.GameplayTime.Value(), false));
    if (m_Parts.ShipsOwned != nullptr)
        m_Parts.ShipsOwned->SetText(GuiStringBuilder::Get(global.Ships.Value(), true));
}

void GuiPlayerInfoScreen::ShowMedals()
{
    const int32_t owned = m_Medals != nullptr ? m_Medals->TotalOwnedCount() : 0;
    if (m_Parts.MedalsCaption != nullptr)
    {
        std::string caption = Shared::TextDatabase::Localize(MEDALS_CAPTION);
        // With 12 medals owned the caption ends in " (12)"; with none it stays bare.
        if (owned > 0)
            caption += " (" + std::to_string(owned) + ")";
        m_Parts.MedalsCaption->SetText(caption);
    }
    // The host draws the ribbons, so without one only the caption is updated.
    if (m_Host == nullptr)
        return;
    std::array<int32_t, 3> used{};
    // Without medals the loop is skipped, all of used stays 0 and the last loop clears every
    // ribbon.
    for (int32_t i = 0; m_Medals != nullptr && i < m_Medals->Count(); ++i)
    {
        const IMedal& medal = (*m_Medals)[i];
        const size_t set = size_t(medal.Set());
        // A set outside the three rows gives a null grid. That is tested first below, so used and
        // m_GridMax are never read out of range.
        Engine::Transform* grid = set < m_Parts.MedalGrids.size() ? m_Parts.MedalGrids[set] : nullptr;
        // More medals of a set than ribbons: the extra ones are not shown.
        if (grid == nullptr || used[set] >= m_GridMax[set])
            continue;
        // The count before the increment is the place: the third medal of a set goes to child 2.
        m_Host->ShowRibbon(*grid->GetChild(size_t(used[set]++)), &medal);
    }
    // Clears the places left over, so no ribbon from an earlier filling remains. With 5 places and
    // 2 used, children 2 to 4 get nullptr.
    for (size_t set = 0; set < m_Parts.MedalGrids.size(); ++set)
        for (int32_t i = used[set]; m_Parts.MedalGrids[set] != nullptr && i < m_GridMax[set]; ++i)
            m_Host->ShowRibbon(*m_Parts.MedalGrids[set]->GetChild(size_t(i)), nullptr);
}

void GuiPlayerInfoScreen::OnMusicToggle(bool on)
{
    // The switch shows muting and the option holds playing, hence the negation. The choice is
    // saved at once, not on closing.
    GameOptions::SetMusicOn(!on);
    GameOptions::Save();
}

void GuiPlayerInfoScreen::OnSoundToggle(bool on)
{
    GameOptions::SetSoundsOn(!on);
    GameOptions::Save();
}

} // namespace Ostrel::Game
