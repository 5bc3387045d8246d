#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <string>

namespace Engine
{
class Image;
}

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class IPromotionHost;
class Town;

// Confirms the promotion of a town to its next tier: its name, picture, an introduction and the
// production per second the promotion brings. OK promotes the town once and shows the promoted
// port; without a town it does nothing.
class GuiPromoteCityScreen final : public GuiScreen
{
public:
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
    // Where the promoted port is shown (nullptr: it is not).
    void SetHost(IPromotionHost* host) { m_Host = host; }

    void SetData(Town& town);
    void OnOk();
    Town* GetTown() const { return m_Town; }

    void OnPreopen() override;
    void OnClosed() override;

private:
    Parts m_Parts;
    Town* m_Town = nullptr;
    IPromotionHost* m_Host = nullptr;
    int32_t m_OkHandle = 0;
    int32_t m_CloseHandle = 0;
};

} // namespace Ostrel::Game
