#pragma once

#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Ostrel::Game
{

// The loading scene's question: a caption, a text and yes and no buttons whose captions can be set
// or fall back to the scene's. The scene binds the buttons to OnPressYes and OnPressNo. Closing it
// any other way (the back key) calls nothing.
class GuiYesNoPopup : public GuiScreen
{
public:
    struct Parts
    {
        Shared::LocalizedText* Caption = nullptr;
        Shared::LocalizedText* Text = nullptr;
        ButtonWithDefault Yes;
        ButtonWithDefault No;
    };

    GuiYesNoPopup() = default;
    void SetParts(const Parts& parts);
    const ButtonWithDefault& YesButton() const { return m_YesButton; }
    const ButtonWithDefault& NoButton() const { return m_NoButton; }

    void SetData(std::string_view caption, std::string_view text, std::function<void(bool)> callback,
                 std::string_view yesText, std::string_view noText);
    void SetData(int32_t captionID, int32_t textID, std::function<void(bool)> callback, int32_t yesTextID,
                 int32_t noTextID);

    void OnPressYes() { Answer(true); }
    void OnPressNo() { Answer(false); }

    void OnInitialize() override;
    void OnClosed() override;

private:
    void Answer(bool yes);

    Shared::LocalizedText* m_Caption = nullptr;
    Shared::LocalizedText* m_Text = nullptr;
    ButtonWithDefault m_YesButton;
    ButtonWithDefault m_NoButton;
    std::function<void(bool)> m_Callback;
};

} // namespace Ostrel::Game
