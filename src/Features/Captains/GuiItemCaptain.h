#pragma once

#include "Simulation/Services/ICaptainManager.h"
#include "UI/GuiGame/GuiItem.h"
#include "engine/Render/Color.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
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

class GuiArtifactIconItem;

// The captain card of the pick list: portrait, name and description on the normal frame, or on the
// exclusive frame for a gem-priced captain; one of four states (locked with its unlock text, for
// sale with its price, hired, assigned here); the artifacts of its slots; the checker's dot. The
// price turns red while the player cannot pay it (checked every 0.2 s, every 10 s for gems and
// free captains).
class GuiItemCaptain : public GuiItem<IPortCaptain*>
{
public:
    static constexpr int32_t SLOT_ITEMS = 3;
    // "{0}" the unit's name, "{1}" the unlock level.
    static constexpr int32_t LOCKED_TEXT = 20100122;
    static constexpr int32_t FREE_TEXT = 20100218;
    static constexpr float MONEY_CHECK = 0.2f;
    static constexpr float GEMS_CHECK = 10.0f;

    struct Parts
    {
        Engine::GameObject* LockedParent = nullptr;
        Engine::GameObject* UnlockedParent = nullptr;
        Engine::GameObject* HiredParent = nullptr;
        Engine::GameObject* AssignedParent = nullptr;
        GuiButton* Button = nullptr;
        Engine::GameObject* ImageNormal = nullptr;
        Engine::GameObject* ImageExclusive = nullptr;
        Engine::Image* CaptainImage = nullptr;
        Shared::LocalizedText* CaptainName = nullptr;
        Shared::LocalizedText* CaptainDescription = nullptr;
        Engine::Image* CurrencyImage = nullptr;
        Shared::LocalizedText* CurrencyValue = nullptr;
        Shared::LocalizedText* LockedText = nullptr;
        Engine::GameObject* Notification = nullptr;
        Engine::Color PriceColor = Engine::Color::White();
        std::array<GuiArtifactIconItem*, SLOT_ITEMS> ItemGroups{};
    };

    explicit GuiItemCaptain(const Parts& parts) : m_Parts(parts) {}
    GuiItemCaptain(const GuiItemCaptain& other) : GuiItem<IPortCaptain*>(other), m_Parts(other.m_Parts) {}

    const Parts& GetParts() const { return m_Parts; }
    GuiButton* Button() const override { return m_Parts.Button; }
    IPortCaptain* Captain() const { return Item(); }

    void Init(IPortCaptain* captain) override;
    // The state shown for a unit named name at currentLevel with that assignment index, and the
    // artifacts of the captain's slots (empty: none shown).
    void SetAdditionalParams(int32_t name, int32_t currentLevel, int32_t assignmentIndex,
                             std::span<IArtifact* const> artifacts);
    void ShowNotification(bool show);
    // The price colour, when its countdown ran out.
    void CheckMoney(float deltaTime);
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    // Text 20100122 for a unit named name: "{0}" the name, "{1}" the level.
    static std::string LockedText(int32_t name, int32_t unlockLevel);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowState(int32_t name, int32_t currentLevel, int32_t assignmentIndex);
    void ShowPrice();

    Parts m_Parts;
    float m_NextCheck = 0.0f;
};

} // namespace Ostrel::Game
