/*
 * Keeps one pooled button over each chest model of the bound port. Buttons move between
 * m_ChestButtons (in use) and m_ChestButtonsCache (spare): ReleaseGone returns those whose chest
 * has left, AddMissing takes spares for new ones, and UpdateChests then places and shows them
 * every frame. The chest id in a button's CustomIndex ties the two sides together, and a tap hands
 * that id to OnChestClicked, which opens the chest screen.
 */
#include "Features/Chests/ChestSpawnerUI.h"

#include "Features/Chests/GuiChestOpenScreen.h"
#include "Port/Life/ChestVisual.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Services/IChestManager.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "engine/Core/GameObject.h"

#include <algorithm>

namespace Ostrel::Game
{

ChestSpawnerUI::~ChestSpawnerUI() = default;

void ChestSpawnerUI::OnCloned(const Engine::CloneMap& map)
{
    // The copied pointer still names the original's template; the map turns it into the clone's
    // own.
    m_ChestButton = map.Map(m_ChestButton);
    m_ChestButtons.clear();
    m_ChestButtonsCache.clear();
    m_TmpButtonList.clear();
}

void ChestSpawnerUI::GameInit()
{
    m_ChestButtons.reserve(CAPACITY);
    m_ChestButtonsCache.reserve(CAPACITY);
    m_TmpButtonList.reserve(CAPACITY);
    if (m_ChestButton == nullptr)
        return;
    // The pool is filled before the template is hidden. Without a template it stays empty and no
    // button ever appears.
    while (m_ChestButtonsCache.size() < CAPACITY)
        m_ChestButtonsCache.push_back(SceneUI::SimpleButtonUI::Instantiate(*m_ChestButton));
    m_ChestButton->Show(false);
}

void ChestSpawnerUI::OnActivate()
{
    // A town shown again starts from its spawner's models.
    while (!m_ChestButtons.empty())
    {
        Release(*m_ChestButtons.back());
        m_ChestButtons.pop_back();
    }
    UpdateChests();
}

void ChestSpawnerUI::GameDeinit()
{
    DestroyAll();
}

void ChestSpawnerUI::DestroyAll()
{
    // Spares and buttons in use are both owned here; the template is in neither list and is left
    // alone.
    for (std::vector<SceneUI::SimpleButtonUI*>* list : {&m_ChestButtons, &m_ChestButtonsCache})
    {
        for (SceneUI::SimpleButtonUI* button : *list)
            SceneUI::SimpleButtonUI::Destroy(button);
        list->clear();
    }
}

void ChestSpawnerUI::GameUpdate(float /*deltaTime*/)
{
    UpdateChests();
}

Engine::Transform* ChestSpawnerUI::FindButton(int32_t id) const
{
    for (SceneUI::SimpleButtonUI* button : m_ChestButtons)
    {
        if (button->CustomIndex == id)
            return &button->Transform();
    }
    return nullptr;
}

void ChestSpawnerUI::Release(SceneUI::SimpleButtonUI& button)
{
    // The listener goes before the button is pooled, because AddMissing adds a new one each time a
    // button is taken.
    button.RemoveIndexListener();
    button.Show(false);
    m_ChestButtonsCache.push_back(&button);
}

SceneUI::SimpleButtonUI* ChestSpawnerUI::TakeSpare()
{
    // With more than CAPACITY chests the pool runs dry and grows by one copy at a time; the extra
    // copies are kept as spares later.
    if (m_ChestButtonsCache.empty())
        return m_ChestButton != nullptr ? SceneUI::SimpleButtonUI::Instantiate(*m_ChestButton) : nullptr;
    SceneUI::SimpleButtonUI* button = m_ChestButtonsCache.back();
    m_ChestButtonsCache.pop_back();
    return button;
}

void ChestSpawnerUI::ReleaseGone(const ChestVisualSpawner& spawner)
{
    m_TmpButtonList.clear();
    for (size_t i = 0; i < m_ChestButtons.size();)
    {
        if (spawner.FindActiveChestById(m_ChestButtons[i]->CustomIndex) != nullptr)
        {
            ++i;
            continue;
        }
        m_TmpButtonList.push_back(m_ChestButtons[i]);
        // The last button fills the gap, so i stays put to test the one moved in. This changes the
        // order, which UpdateChests evens out by giving every button its id anew.
        m_ChestButtons[i] = m_ChestButtons.back();
        m_ChestButtons.pop_back();
    }
    for (SceneUI::SimpleButtonUI* button : m_TmpButtonList)
        Release(*button);
    m_TmpButtonList.clear();
}

void ChestSpawnerUI::AddMissing(const ChestVisualSpawner& spawner)
{
    for (const ChestVisual* chest : spawner.ActiveChests())
    {
        const int32_t id = chest->Chest != nullptr ? chest->Chest->ID() : -1;
        const bool covered =
            std::any_of(m_ChestButtons.begin(), m_ChestButtons.end(),
                        [id](const SceneUI::SimpleButtonUI* button) { return button->CustomIndex == id; });
        if (covered)
            continue;
        SceneUI::SimpleButtonUI* button = TakeSpare();
        if (button == nullptr)
            return;
        button->CustomIndex = id;
        button->AddListener([this](int32_t chestId) { OnChestClicked(chestId); });
        m_ChestButtons.push_back(button);
    }
}

void ChestSpawnerUI::UpdateChests()
{
    const ChestVisualSpawner* spawner = Bound().ChestSpawner;
    if (spawner == nullptr)
        return;
    const std::vector<ChestVisual*>& chests = spawner->ActiveChests();
    // The count is compared too, so a change is caught even when the spawner's flag is not set: 3
    // models against 2 buttons starts a rebuild.
    if (spawner->LastFrameDirty || chests.size() != m_ChestButtons.size())
    {
        ReleaseGone(*spawner);
        AddMissing(*spawner);
    }
    // Buttons can be fewer than models when no copy could be made; the models past n go without
    // one.
    const size_t n = std::min(chests.size(), m_ChestButtons.size());
    for (size_t i = 0; i < n; ++i)
    {
        SceneUI::SimpleButtonUI& button = *m_ChestButtons[i];
        const ChestVisual& chest = *chests[i];
        button.CustomIndex = chest.Chest != nullptr ? chest.Chest->ID() : -1;
        button.SetPos(chest.ActualPosition());
        // A chest its town no longer holds keeps its button hidden until its model goes.
        const bool show = chest.Chest != nullptr && chest.Chest->IsValid() && !chest.Opened();
        if (button.IsVisible != show)
            button.Show(show);
    }
}

void ChestSpawnerUI::OnChestClicked(int32_t id)
{
    const ChestVisualSpawner* spawner = Bound().ChestSpawner;
    ChestVisual* chest = spawner != nullptr ? spawner->FindActiveChestById(id) : nullptr;
    for (SceneUI::SimpleButtonUI* button : m_ChestButtons)
    {
        // This lasts until the next UpdateChests, which sets visibility again from the chest's own
        // state.
        if (button->CustomIndex == id && button->IsVisible)
            button->Show(false);
    }
    ::SimPort* port = Bound().SimPort;
    GuiGameMain* main = GuiGameMain::Instance();
    if (chest == nullptr || chest->Chest == nullptr || port == nullptr || main == nullptr ||
        dynamic_cast<GuiChestOpenScreen*>(main->Top()) != nullptr)
        return;
    if (auto* screen = main->OpenScreen<GuiChestOpenScreen>(true))
        screen->SetData(*port, *chest->Chest, chest);
}

} // namespace Ostrel::Game
