#pragma once

#include "Features/Options/OptionsBinding.h"
#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Gui/InputField.h"

#include <cstdint>
#include <string>

namespace Engine
{
class Button;
} // namespace Engine

namespace Ostrel::Game
{

class GuiButton;
class UserData;

// Edits the player's nickname: confirm is offered only while the typed name is from the settings'
// minimum to maximum length (UTF-16 units; the field stops at the maximum) and takes it as typed.
// Closing without confirming keeps the old name.
class GuiChangeNamePopup final : public GuiScreen
{
public:
    struct Parts
    {
        Engine::Button* Close = nullptr;
        GuiButton* Confirm = nullptr;
        Engine::InputField* Field = nullptr;
    };

    GuiChangeNamePopup() = default;
    explicit GuiChangeNamePopup(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }

    void SetUserData(UserData* userData) { m_UserData = userData; }
    int32_t MinLength() const { return m_MinLength; }
    int32_t MaxLength() const { return m_MaxLength; }

    void OnPreopen() override;
    void OnClosed() override;

private:
    void OnTextChanged(const std::string& text);
    void OnConfirm();

    Parts m_Parts;
    UserData* m_UserData = nullptr;
    int32_t m_MinLength = 3;
    int32_t m_MaxLength = 20;
    ClickBinding m_OnClose;
    ClickBinding m_OnConfirm;
    ValueBinding<Engine::InputField, const std::string&> m_OnText;
};

} // namespace Ostrel::Game
