#pragma once

#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"

#include <functional>

namespace Engine
{
class Button;
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Game
{

// The shop's "not enough gems" offer: the gem pack that covers the shortfall (caption, picture and
// text are the shop's to fill) with a buy button offered only while online, and a close button.
// Result tells the owner what the player chose. With OnResultSet set, OK and close only report (once)
// and the owner closes the popup when the purchase has ended; without it they close the popup.
class GuiNotEnoughPopup : public GuiScreen
{
public:
    static constexpr int32_t BUY_TEXT_ID = 20100500;
    static constexpr int32_t OFFLINE_TEXT_ID = 20700012;

    struct Parts
    {
        Shared::LocalizedText* Caption = nullptr;
        Engine::Image* Image = nullptr;
        Shared::LocalizedText* Text = nullptr;
        Engine::Button* Ok = nullptr;
        Shared::LocalizedText* OkText = nullptr;
        Engine::Button* CloseButton = nullptr;
        Engine::GameObject* PurchaseInProgress = nullptr;
    };

    GuiNotEnoughPopup() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    bool Result = false;
    // Called once when the player chose; also (with Result false) when the popup closes any other
    // way (the back key), so that the owner always hears the end of its offer.
    std::function<void()> OnResultSet;
    // True while the popup is closing (an owner answering then must not close it again).
    bool Closing() const { return m_Closing; }

    void OnPreopen() override;
    void OnClosed() override;

private:
    void OnOk();
    void OnClose();
    // Invokes OnResultSet once and clears it; false when none was set.
    bool ReportResult();

    Parts m_Parts;
    bool m_Closing = false;
    ClickBinding m_OnOk;
    ClickBinding m_OnClose;
};

} // namespace Ostrel::Game
