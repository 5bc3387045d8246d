/*
 * Offers a purchase and reports the choice through Result and OnResultSet. Both buttons set Result
 * first and then report, closing the popup themselves only if nobody listens. OnClosed reports a
 * refusal when neither button has done so.
 */
#include "UI/GuiGame/GuiNotEnoughPopup.h"

#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Button.h"

#include <utility>

namespace Ostrel::Game
{

void GuiNotEnoughPopup::OnPreopen()
{
    if (m_Parts.PurchaseInProgress != nullptr)
        m_Parts.PurchaseInProgress->SetActive(false);
    const bool online = OnlineStatus::Value();
    if (m_Parts.Ok != nullptr)
        m_Parts.Ok->SetInteractable(online);
    if (m_Parts.OkText != nullptr)
        m_Parts.OkText->SetID(online ? BUY_TEXT_ID : OFFLINE_TEXT_ID);
    m_OnOk.Bind(m_Parts.Ok, [this] { OnOk(); });
    m_OnClose.Bind(m_Parts.CloseButton, [this] { OnClose(); });
    Result = false;
}

bool GuiNotEnoughPopup::ReportResult()
{
    // Cleared before the call, so a callback that closes the popup does not make OnClosed report a
    // second time.
    std::function<void()> report = std::exchange(OnResultSet, nullptr);
    if (!report)
        return false;
    report();
    return true;
}

void GuiNotEnoughPopup::OnOk()
{
    Result = true;
    if (m_Parts.PurchaseInProgress != nullptr)
        m_Parts.PurchaseInProgress->SetActive(true);
    if (!ReportResult())
        Close();
}

void GuiNotEnoughPopup::OnClose()
{
    Result = false;
    if (!ReportResult())
        Close();
}

void GuiNotEnoughPopup::OnClosed()
{
    m_OnOk.Unbind();
    m_OnClose.Unbind();
    // Still set means no button has reported; m_Closing is raised around the call so that the
    // owner can tell it from a click.
    if (OnResultSet)
    {
        m_Closing = true;
        Result = false;
        ReportResult();
        m_Closing = false;
    }
}

} // namespace Ostrel::Game
