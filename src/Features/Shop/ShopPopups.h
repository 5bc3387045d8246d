#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine
{
class Button;
}

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

// A question before gems are spent: a message, the gem amount, confirm and close. The answer is
// given exactly once: true on confirm; false on close and on any other way the popup closes (the
// back key), so that the spend it asked about always ends.
class ShopConfirmPopup : public GuiScreen
{
public:
    struct Parts
    {
        Engine::Button* CloseButton = nullptr;
        Engine::Button* ConfirmButton = nullptr;
        Shared::LocalizedText* PopupText = nullptr;
        Shared::LocalizedText* GemAmount = nullptr;
    };

    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }
    bool HasAnswer() const { return !m_OnClosed; }

    void OnPreopen() override;
    void OnClosed() override;

protected:
    void Ask(const LargeNumber& gemAmount, std::function<void(bool)> onClosed);

private:
    void Answer(bool yes);

    Parts m_Parts;
    std::function<void(bool)> m_OnClosed;
    ClickBinding m_OnConfirm;
    ClickBinding m_OnClose;
};

// Asks before gems are spent (the option to confirm gem spends is on).
class SpendGemConfirmPopup final : public ShopConfirmPopup
{
public:
    static constexpr int32_t DEFAULT_TEXT_ID = 20400304;
    // The message is confirmationText, or the default text when it is empty.
    void SetData(const LargeNumber& gemAmount, std::string_view confirmationText,
                 std::function<void(bool)> onClosed);
};

// Asks before missing coal is paid with gems (its message is the layout's).
class BuyMissingCoalConfirmPopup final : public ShopConfirmPopup
{
public:
    void SetData(const LargeNumber& gemAmount, std::function<void(bool)> onClosed)
    {
        Ask(gemAmount, std::move(onClosed));
    }
};

// Tells that a purchase went through; OK closes it.
class GuiPurchaseDonePopup final : public GuiScreen
{
public:
    void SetOkButton(Engine::Button* ok) { m_OkButton = ok; }
    Engine::Button* OkButton() const { return m_OkButton; }

    void OnPreopen() override;
    void OnClosed() override;

private:
    Engine::Button* m_OkButton = nullptr;
    ClickBinding m_OnOk;
};

} // namespace Ostrel::Game
