#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vector3.h"

#include <array>
#include <cstdint>
#include <functional>

class SimPort;
class SimUnit;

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

class GuiArtifactIconItem;
class GuiButton;
class IGuiUnitVisual;

// The three artifact slot icons of the upgrade screen: shown only while the unit has a captain, one
// per slot of the captain (at most three), each with the artifact in it (the "no item" look for an
// empty slot), its rank, the checker's dot for a better artifact and the rings of its booster,
// refreshed every ITEM_UPDATE_TIME. A press opens the captain screen on that slot and then tells the
// owner.
class GuiUpgradeArtifactIcons : public Engine::Component
{
public:
    static constexpr int32_t SLOTS = 3;
    static constexpr float ITEM_UPDATE_TIME = 0.5f;

    struct Slot
    {
        GuiButton* Button = nullptr;
        // The artifact's picture and its rank badge (hidden for an empty slot).
        Engine::Image* Icon = nullptr;
        Engine::GameObject* Rank = nullptr;
        Shared::LocalizedText* RankText = nullptr;
        // The slot's icon widget over the parts above.
        GuiArtifactIconItem* Item = nullptr;
    };

    GuiUpgradeArtifactIcons() = default;
    GuiUpgradeArtifactIcons(const GuiUpgradeArtifactIcons&) = delete;

    void SetSlots(const std::array<Slot, SLOTS>& slots) { m_Slots = slots; }
    void SetData(SimPort* port, SimUnit* unit, IGuiUnitVisual* visual, std::function<void()> onItemPressed);
    // Binds and unbinds the icons' clicks.
    void Activate();
    void Deactivate();
    void OnDataSet();
    // Every ITEM_UPDATE_TIME the rings of the slots in use follow their boosters.
    void UpdateItemTimers(float deltaTime);
    // The world position of a slot's icon (zero outside 0 .. 2).
    Engine::Vector3 GetPos(int32_t slot) const;
    const std::array<Slot, SLOTS>& Slots() const { return m_Slots; }

private:
    void OnSlot(int32_t slot);

    std::array<Slot, SLOTS> m_Slots{};
    std::array<int32_t, SLOTS> m_Handles{};
    SimPort* m_SimPort = nullptr;
    SimUnit* m_SimUnit = nullptr;
    IGuiUnitVisual* m_VisualObject = nullptr;
    float m_ItemTimer = -1.0f;
    std::function<void()> m_OnItemButtonPressed;
};

} // namespace Ostrel::Game
