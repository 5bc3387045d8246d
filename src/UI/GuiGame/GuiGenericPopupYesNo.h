#pragma once

#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"

#include <functional>
#include <string_view>

namespace Engine
{
class Button;
}

namespace Ostrel::Game
{

// A confirmation popup of the main scene (GuiGameMain::ShowPopupYesNo): caption, text, yes and
// cancel. Yes answers true, cancel false, each before the popup closes; the close button is hidden.
// A close by the back key answers nothing.
class GuiGenericPopupYesNo : public GuiScreen
{
public:
    struct Parts
    {
        Shared::LocalizedText* Caption = nullptr;
        Shared::LocalizedText* Text = nullptr;
        Engine::Button* Yes = nullptr;
        Engine::Button* Cancel = nullptr;
        Engine::Button* CloseButton = nullptr;
    };

    GuiGenericPopupYesNo() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    void SetData(std::string_view caption, std::string_view text, std::function<void(bool)> onConfirmation);

    void OnPreopen() override;
    void OnClosed() override;

private:
    void Answer(bool yes);

    Parts m_Parts;
    std::function<void(bool)> m_OnConfirmation;
    ClickBinding m_OnYes;
    ClickBinding m_OnCancel;
    ClickBinding m_OnClose;
};

} // namespace Ostrel::Game
