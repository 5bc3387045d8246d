#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <array>
#include <cstdint>

namespace Engine
{
class GameObject;
class Slider;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class I_Expedition;

// The exclusive-ship bonus of an expedition's town: five tiers of ships and their extra picks, the
// tier the town has reached marked, and a bar of its exclusive ships. Closed by its button or the
// back key.
class GuiExpeditionInfoPopup final : public GuiScreen
{
public:
    static constexpr size_t TIERS = 5;

    struct Tier
    {
        Shared::LocalizedText* Limit = nullptr;
        Shared::LocalizedText* Rewards = nullptr;
        Engine::GameObject* Selection = nullptr;
    };
    struct Parts
    {
        GuiButton* CloseButton = nullptr;
        Shared::LocalizedText* TownName = nullptr;
        Engine::Slider* Slider = nullptr;
        Shared::LocalizedText* SliderText = nullptr;
        // The container of the marks "Stage01" to "Stage05".
        Engine::GameObject* SelectionContainer = nullptr;
        // Each holds the texts "NumberShip" and "Number".
        std::array<Engine::GameObject*, TIERS> TierContainers{};
    };

    GuiExpeditionInfoPopup() = default;
    explicit GuiExpeditionInfoPopup(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    const std::array<Tier, TIERS>& Tiers() const { return m_Tiers; }

    void SetData(const I_Expedition& expedition);
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    Parts m_Parts;
    std::array<Tier, TIERS> m_Tiers{};
    int32_t m_CloseHandle = 0;
};

} // namespace Ostrel::Game
