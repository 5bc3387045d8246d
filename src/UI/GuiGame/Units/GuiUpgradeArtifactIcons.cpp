/*
 * Keeps a fixed row of slot buttons in step with one unit. SetData just stores the pointers and
 * the owner's callback; OnDataSet then decides which slots show and fills them, and
 * UpdateItemTimers, driven by the owner's elapsed time, refreshes them at intervals. Activate and
 * Deactivate bind and unbind the presses through a handle kept per slot, and a press ends in
 * OnSlot.
 */
#include "UI/GuiGame/Units/GuiUpgradeArtifactIcons.h"

#include "Simulation/Services/Equipment.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Units/SimUnit.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"
#include "engine/Core/GameObject.h"

#include <algorithm>

namespace Ostrel::Game
{

void GuiUpgradeArtifactIcons::SetData(SimPort* port, SimUnit* unit, IGuiUnitVisual* visual,
                                      std::function<void()> onItemPressed)
{
    m_SimPort = port;
    m_SimUnit = unit;
    m_VisualObject = visual;
    m_OnItemButtonPressed = std::move(onItemPressed);
}

void GuiUpgradeArtifactIcons::Activate()
{
    // Unbinding first makes a repeated call harmless: otherwise the old handles would be
    // overwritten and could no longer be removed.
    Deactivate();
    for (int32_t slot = 0; slot < SLOTS; ++slot)
    {
        if (GuiButton* button = m_Slots[size_t(slot)].Button)
            m_Handles[size_t(slot)] = button->AddListener([this, slot] { OnSlot(slot); });
    }
}

void GuiUpgradeArtifactIcons::Deactivate()
{
    for (int32_t slot = 0; slot < SLOTS; ++slot)
    {
        if (GuiButton* button = m_Slots[size_t(slot)].Button;
            button != nullptr && m_Handles[size_t(slot)] != 0)
            button->RemoveListener(m_Handles[size_t(slot)]);
        m_Handles[size_t(slot)] = 0;
    }
}

void GuiUpgradeArtifactIcons::OnDataSet()
{
    // No unit or no captain gives 0, which hides the whole row; a count above SLOTS is cut, so 5
    // becomes 3 and stays inside the arrays.
    const int32_t slots = m_SimUnit != nullptr && m_SimUnit->Captain() != nullptr
                              ? std::min(m_SimUnit->ArtifactSlots(), SLOTS)
                              : 0;
    for (int32_t slot = 0; slot < SLOTS; ++slot)
    {
        const Slot& icon = m_Slots[size_t(slot)];
        if (icon.Button == nullptr)
            continue;
        icon.Button->GetGameObject().SetActive(slot < slots);
        if (icon.Item != nullptr && slot < slots)
            icon.Item->ShowItem(m_SimUnit->GetArtifact(slot),
                                m_VisualObject != nullptr && m_VisualObject->BetterArtifactAvailable(slot),
                                false);
    }
    // A negative timer lets the call below pass the countdown, so the rings refresh at once and a
    // new period starts.
    m_ItemTimer = -1.0f;
    UpdateItemTimers(0.0f);
}

void GuiUpgradeArtifactIcons::UpdateItemTimers(float deltaTime)
{
    // The call that uses up the time still returns. With 0.5 left and steps of 0.25, two calls
    // count down and the third refreshes.
    if (m_ItemTimer > 0.0f)
    {
        m_ItemTimer -= deltaTime;
        return;
    }
    const int32_t slots = m_SimUnit != nullptr && m_SimUnit->Captain() != nullptr
                              ? std::min(m_SimUnit->ArtifactSlots(), SLOTS)
                              : 0;
    for (int32_t slot = 0; slot < slots; ++slot)
    {
        if (GuiArtifactIconItem* item = m_Slots[size_t(slot)].Item)
            item->UpdateItemTimer();
    }
    m_ItemTimer = ITEM_UPDATE_TIME;
}

Engine::Vector3 GuiUpgradeArtifactIcons::GetPos(int32_t slot) const
{
    if (slot < 0 || slot >= SLOTS || m_Slots[size_t(slot)].Button == nullptr)
        return {};
    return m_Slots[size_t(slot)].Button->GetTransform().Position();
}

void GuiUpgradeArtifactIcons::OnSlot(int32_t slot)
{
    GuiGameMain* main = GuiGameMain::Instance();
    if (main != nullptr && m_SimPort != nullptr && m_SimUnit != nullptr)
        GuiGame::HostOf(*this).Units().OpenHireCaptain(*main, *m_SimPort, *m_SimUnit, m_VisualObject, false,
                                                       slot);
    // The owner is told even when a missing pointer kept the captain screen from opening.
    if (m_OnItemButtonPressed)
        m_OnItemButtonPressed();
}

} // namespace Ostrel::Game
