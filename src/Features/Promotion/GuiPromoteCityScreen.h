#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine
{
class Image;
}

namespace Ostrel::Shared
{
class LocalizedText;
class SettingsID;
} // namespace Ostrel::Shared

namespace Ostrel::Game
{

class GuiButton;
class Town;

// Confirms the promotion of a town to its next tier: its name, picture, an introduction and the
// production per second the promotion brings. OK promotes the town once and shows the promoted
// port; without a town it does nothing.
class GuiPromoteCityScreen final : public GuiScreen
{
public:
    // Shows the port of a town id (the root's region switch); false when it did not.
    using PortShower = std::function<bool(const Shared::SettingsID&)>;

    struct Parts
    {
        GuiButton* OkButton = nullptr;
        GuiButton* CloseButton = nullptr;
        Engine::Image* TownImage = nullptr;
        Shared::LocalizedText* TownName = nullptr;
        Shared::LocalizedText* Intro = nullptr;
        Shared::LocalizedText* Bonus = nullptr;
    };

    static constexpr int32_t INTRO_TEXT = 20300100;

    GuiPromoteCityScreen() = default;
    explicit GuiPromoteCityScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    void SetPortShower(PortShower shower) { m_ShowPort = std::move(shower); }

    void SetData(Town& town);
    void OnOk();
    Town* GetTown() const { return m_Town; }

    void OnPreopen() override;
    void OnClosed() override;

private:
    Parts m_Parts;
    Town* m_Town = nullptr;
    PortShower m_ShowPort;
    int32_t m_OkHandle = 0;
    int32_t m_CloseHandle = 0;
};

} // namespace Ostrel::Game
