#pragma once

#include "Features/Options/OptionsBinding.h"
#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"
#include "Utils/GuiToggle.h"

#include <vector>

namespace Engine
{
class Button;
class ToggleGroup;
} // namespace Engine

namespace Ostrel::Game
{

// One toggle per language, each named like its language ("English", "German"); switching one on
// sets the texts' language and saves it. Opening re-applies the stored language (the first toggle
// when the stored one has none). A toggle named after no language is hidden and never applies.
class GuiLanguagePopup final : public GuiScreen
{
public:
    struct Parts
    {
        Engine::Button* Close = nullptr;
        Engine::ToggleGroup* Group = nullptr;
    };

    GuiLanguagePopup() = default;
    explicit GuiLanguagePopup(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    // Every toggle under the group, inactive ones included, in layout order.
    const std::vector<GuiToggle*>& Toggles() const { return m_Toggles; }

    void OnInitialize() override;
    void OnPreopen() override;
    void OnClosed() override;

private:
    void OnToggle(const GuiToggle& toggle, bool on);

    Parts m_Parts;
    std::vector<GuiToggle*> m_Toggles;
    ClickBinding m_OnClose;
    std::vector<ValueBinding<GuiToggle, bool>> m_OnToggles;
};

} // namespace Ostrel::Game
