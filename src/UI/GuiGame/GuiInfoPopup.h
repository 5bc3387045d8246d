#pragma once

#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Ostrel::Game
{

// The loading scene's message: a caption, a text and one button, whose caption can be set or falls
// back to the scene's (remembered at initialisation). The scene binds the button to OnOk.
class GuiInfoPopup : public GuiScreen
{
public:
    struct Parts
    {
        Shared::LocalizedText* Caption = nullptr;
        Shared::LocalizedText* Text = nullptr;
        ButtonWithDefault Ok;
    };

    GuiInfoPopup() = default;
    void SetParts(const Parts& parts);
    const ButtonWithDefault& OkButton() const { return m_OkButton; }

    // The OK caption is buttonText, or the scene's when there is none.
    void SetData(std::string_view caption, std::string_view text, std::optional<std::string_view> buttonText);
    // The OK caption is buttonTextID when >= 0, else the scene's.
    void SetData(int32_t captionID, int32_t textID, int32_t buttonTextID);

    void OnOk() { Close(); }

    void OnInitialize() override;

private:
    Shared::LocalizedText* m_Caption = nullptr;
    Shared::LocalizedText* m_Text = nullptr;
    ButtonWithDefault m_OkButton;
};

} // namespace Ostrel::Game
