#pragma once

#include "UI/GuiGame/GuiItem.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class CloneMap;
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class IArtifact;

// The artifact card of the pick list, the foundry's result and the completed-merge popup: the
// picture at its rank, the name, the count of a free stack, the rank, the booster's effect, value
// and duration, and one of three placement looks (free, on a unit, in the slot being chosen). Any
// part may be absent.
class GuiItemArtifact : public GuiItem<IArtifact*>
{
public:
    // "{0}" is the booster's duration.
    static constexpr int32_t DURATION_TEXT = 20100225;

    struct Parts
    {
        Engine::GameObject* ItemValidGroup = nullptr;
        Engine::GameObject* ItemInvalidGroup = nullptr;
        Engine::GameObject* NormalParent = nullptr;
        Engine::GameObject* AssignedParent = nullptr;
        Engine::GameObject* AssignedSameSlotParent = nullptr;
        GuiButton* Button = nullptr;
        Engine::Image* ItemImage = nullptr;
        Shared::LocalizedText* ItemName = nullptr;
        Shared::LocalizedText* ItemCount = nullptr;
        Shared::LocalizedText* BoostDesc = nullptr;
        Shared::LocalizedText* BoostValue = nullptr;
        Shared::LocalizedText* ItemRank = nullptr;
        Engine::GameObject* Notification = nullptr;
        std::vector<Engine::GameObject*> AssignedLabels;
        Shared::LocalizedText* BoostDuration = nullptr;
    };

    explicit GuiItemArtifact(Parts parts) : m_Parts(std::move(parts)) {}
    GuiItemArtifact(const GuiItemArtifact& other) : GuiItem<IArtifact*>(other), m_Parts(other.m_Parts) {}

    const Parts& GetParts() const { return m_Parts; }
    GuiButton* Button() const override { return m_Parts.Button; }
    IArtifact* Artifact() const { return Item(); }

    void Init(IArtifact* artifact) override;
    // An artifact on a unit: the "same slot" look when inSelectedSlot, else the "assigned" one; a
    // free one the normal look.
    void SetAdditionalParams(bool inSelectedSlot);
    void ShowAssignedText(bool show);
    void ShowNotification(bool show);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowBooster(const IArtifact& artifact);

    Parts m_Parts;
};

} // namespace Ostrel::Game
