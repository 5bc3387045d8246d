#pragma once

#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"

#include <string_view>

namespace Engine
{
class Button;
}

namespace Ostrel::Game
{

// A message popup of the main scene (GuiGameMain::ShowPopup): caption, text, an OK button and a
// close button that shows only when asked; both close it.
class GuiGenericPopup : public GuiScreen
{
public:
    struct Parts
    {
        Shared::LocalizedText* Caption = nullptr;
        Shared::LocalizedText* Text = nullptr;
        Engine::Button* Ok = nullptr;
        Engine::Button* CloseButton = nullptr;
    };

    GuiGenericPopup() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    void SetData(std::string_view caption, std::string_view text, bool showCloseButton);

    void OnPreopen() override;
    void OnClosed() override;

private:
    Parts m_Parts;
    ClickBinding m_OnOk;
    ClickBinding m_OnClose;
};

} // namespace Ostrel::Game
