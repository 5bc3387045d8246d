/*
 * Moves the race's minimap markers and plays its clips and tutorials as coroutines. GameInit has
 * to come first: it collects the markers and reads the x of both track ends, which the other
 * methods rely on. The marker list is indexed by line, and SetPlayerLine reorders it so that an
 * index keeps meaning a line when the player moves up.
 */
#include "Features/Race/GuiMiniGameRace.h"

#include "Features/Race/RaceGui.h"
#include "UI/GuiGame/GuiButton.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/RectTransform.h"

#include <algorithm>

namespace Ostrel::Game
{

using RaceGui::SetActive;

void GuiMiniGameRace::GameInit()
{
    m_MinimapPlayers.clear();
    if (m_Parts.MinimapPlayersGroup != nullptr)
    {
        Engine::Transform& group = m_Parts.MinimapPlayersGroup->GetTransform();
        for (size_t i = 0; i < group.ChildCount(); ++i)
            m_MinimapPlayers.push_back(
                group.GetChild(i)->GetGameObject().GetComponent<Engine::RectTransform>());
    }
    m_MinimapL = m_Parts.Finish != nullptr ? m_Parts.Finish->AnchoredPosition().x : 0.0f;
    m_MinimapR = m_Parts.Start != nullptr ? m_Parts.Start->AnchoredPosition().x : 0.0f;
    SetActive(m_Parts.Minimap, false);
    SetActive(m_Parts.Tutorial01, false);
    SetActive(m_Parts.Tutorial02, false);
    SetActive(m_Parts.AnimStart, false);
    SetActive(m_Parts.AnimEnd, false);
    Elements = {m_Parts.PauseButton, m_Parts.ContestButton};
}

// Gives null for a line out of range, which SetPositionOnMinimap and SetPlayerLine use as their
// bounds check.
Engine::RectTransform* GuiMiniGameRace::Marker(int32_t line) const
{
    return line >= 0 && line < int32_t(m_MinimapPlayers.size()) ? m_MinimapPlayers[size_t(line)] : nullptr;
}

void GuiMiniGameRace::SetPositionOnMinimap(int32_t index, float percentualPosition)
{
    Engine::RectTransform* marker = Marker(index);
    if (marker == nullptr)
        return;
    Engine::Vector2 at = marker->AnchoredPosition();
    // Progress 0 is the start at the right, 1 the finish at the left. With R = 200 and L = -200,
    // 0.25 gives 200 - 400 * 0.25 = 100.
    at.x = m_MinimapR - (m_MinimapR - m_MinimapL) * std::clamp(percentualPosition, 0.0f, 1.0f);
    marker->SetAnchoredPosition(at);
}

void GuiMiniGameRace::SetPlayerLine(int32_t index)
{
    // The player only moves to a lower index; the same line or a higher one is ignored.
    if (Marker(index) == nullptr || Marker(m_PlayerLine) == nullptr || index >= m_PlayerLine)
        return;
    // Each marker from index to the player's line moves one line down; the player's takes index.
    std::vector<Engine::Vector2> positions;
    for (int32_t line = index; line <= m_PlayerLine; ++line)
        positions.push_back(m_MinimapPlayers[size_t(line)]->AnchoredPosition());
    Engine::RectTransform* player = m_MinimapPlayers[size_t(m_PlayerLine)];
    for (int32_t line = m_PlayerLine; line > index; --line)
    {
        m_MinimapPlayers[size_t(line)] = m_MinimapPlayers[size_t(line - 1)];
        m_MinimapPlayers[size_t(line)]->SetAnchoredPosition(positions[size_t(line - index)]);
    }
    m_MinimapPlayers[size_t(index)] = player;
    player->SetAnchoredPosition(positions[0]);
    m_PlayerLine = index;
}

Engine::Routine GuiMiniGameRace::PlayClip(Engine::GameObject* clip, float seconds, bool& playing)
{
    // The flag is taken by reference and written again after the wait, so it has to outlive the
    // routine; the callers pass members.
    playing = true;
    SetActive(clip, true);
    co_yield Engine::WaitForSeconds(seconds);
    SetActive(clip, false);
    playing = false;
}

Engine::Routine GuiMiniGameRace::RaceStart()
{
    for (Engine::RectTransform* marker : m_MinimapPlayers)
        marker->SetAnchoredPosition({m_MinimapR, marker->AnchoredPosition().y});
    SetActive(m_Parts.Minimap, true);
    co_yield PlayClip(m_Parts.AnimStart, START_CLIP_SECONDS, m_StartPlaying);
}

Engine::Routine GuiMiniGameRace::RaceEnd()
{
    SetActive(m_Parts.Minimap, false);
    co_yield PlayClip(m_Parts.AnimEnd, END_CLIP_SECONDS, m_EndPlaying);
}

Engine::Routine GuiMiniGameRace::Show1stTutorial()
{
    co_yield RunTutorial(m_Parts.Tutorial01, m_Parts.Tutorial01Button);
}

Engine::Routine GuiMiniGameRace::RunTutorial(Engine::GameObject* root, GuiButton* button)
{
    // The listener writes to this local by reference, so it must be removed before the routine
    // ends. Without a button nothing could end the wait, so it counts as finished at once.
    bool finished = button == nullptr;
    const int32_t handle = button != nullptr ? button->AddListener([&finished] { finished = true; }) : 0;
    SetActive(root, true);
    while (!finished)
        co_yield nullptr;
    if (button != nullptr)
        button->RemoveListener(handle);
    SetActive(root, false);
}

void GuiMiniGameRace::Show2ndTutorial(bool show)
{
    // The overlay's button is hidden whether show is true or false; the overlay goes away by a
    // call with false.
    SetActive(m_Parts.Tutorial02, show);
    if (m_Parts.Tutorial02Button != nullptr)
        SetActive(&m_Parts.Tutorial02Button->GetGameObject(), false);
}

} // namespace Ostrel::Game
