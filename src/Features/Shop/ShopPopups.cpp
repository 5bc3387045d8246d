/*
 * Runs the shop's confirmation popups and the purchase-done popup. A caller hands over a callback
 * through SetData and Ask; the confirm button, the close button or OnClosed then answers it. Each
 * of them empties m_OnClosed before calling it, which keeps a question from being answered twice.
 */
#include "Features/Shop/ShopPopups.h"

#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/LocalizedText.h"

#include <utility>

namespace Ostrel::Game
{

void ShopConfirmPopup::Ask(const LargeNumber& gemAmount, std::function<void(bool)> onClosed)
{
    if (m_Parts.GemAmount != nullptr)
        m_Parts.GemAmount->SetText(GuiStringBuilder::Get(gemAmount, true, false));
    // A question still open is declined by the new one.
    if (m_OnClosed)
        std::exchange(m_OnClosed, nullptr)(false);
    m_OnClosed = std::move(onClosed);
}

void ShopConfirmPopup::OnPreopen()
{
    GuiScreen::OnPreopen();
    m_OnConfirm.Bind(m_Parts.ConfirmButton, [this] { Answer(true); });
    m_OnClose.Bind(m_Parts.CloseButton, [this] { Answer(false); });
}

void ShopConfirmPopup::OnClosed()
{
    m_OnConfirm.Unbind();
    m_OnClose.Unbind();
    if (m_OnClosed)
        std::exchange(m_OnClosed, nullptr)(false);
    GuiScreen::OnClosed();
}

void ShopConfirmPopup::Answer(bool yes)
{
    // Answered before closing: when Close leads to OnClosed, the callback is already gone and a
    // confirmed spend is not declined afterwards.
    if (m_OnClosed)
        std::exchange(m_OnClosed, nullptr)(yes);
    Close();
}

void SpendGemConfirmPopup::SetData(const LargeNumber& gemAmount, std::string_view confirmationText,
                                   std::function<void(bool)> onClosed)
{
    // The popup is reused, so the message is set on both branches; otherwise the previous
    // product's text would remain.
    if (Shared::LocalizedText* text = GetParts().PopupText)
    {
        if (confirmationText.empty())
            text->SetID(DEFAULT_TEXT_ID);
        else
            text->SetText(confirmationText);
    }
    Ask(gemAmount, std::move(onClosed));
}

void GuiPurchaseDonePopup::OnPreopen()
{
    GuiScreen::OnPreopen();
    m_OnOk.Bind(m_OkButton, [this] { Close(); });
}

void GuiPurchaseDonePopup::OnClosed()
{
    m_OnOk.Unbind();
    GuiScreen::OnClosed();
}

} // namespace Ostrel::Game
