/*
 * Shows the gifted ship and passes it on when the popup closes. SetData must come before the
 * opening; OK merely closes, so every way of closing ends in OnClosed, which runs the callback.
 */
#include "Features/Promotion/GuiExclusiveShipGiftPopup.h"

#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Settings/ShipVariantWrapper.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Ships/GuiItemShip.h"

namespace Ostrel::Game
{

GuiExclusiveShipGiftPopup::GuiExclusiveShipGiftPopup() = default;
GuiExclusiveShipGiftPopup::GuiExclusiveShipGiftPopup(const Parts& parts) : m_Parts(parts) {}
GuiExclusiveShipGiftPopup::~GuiExclusiveShipGiftPopup() = default;

void GuiExclusiveShipGiftPopup::SetData(ShipSettings& gift, ClaimCallback claimCallback, int32_t forceName)
{
    // Just the address is kept, so gift must live until the popup has closed.
    m_Settings = &gift;
    m_ShipGift = std::make_unique<ShipVariantWrapper>(ShipBuilder::GetShipVariant(&gift, forceName),
                                                      E_Currency::Soft, false);
    m_ShipGift->HideAllButtons = true;
    if (m_Parts.Ship != nullptr)
        m_Parts.Ship->Init(m_ShipGift.get());
    m_ClaimCallback = std::move(claimCallback);
}

void GuiExclusiveShipGiftPopup::OnPreopen()
{
    // A handle of 0 means no listener, which stops a repeated OnPreopen from adding a second one.
    if (m_Parts.OkButton != nullptr && m_OkHandle == 0)
        m_OkHandle = m_Parts.OkButton->AddListener([this] { Close(); });
}

void GuiExclusiveShipGiftPopup::OnClosed()
{
    // Forgotten before it runs: a second close finds no callback.
    ClaimCallback callback = std::move(m_ClaimCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_ClaimCallback = {};
    if (callback && m_Settings != nullptr)
        callback(*m_Settings, m_Settings->BlueprintCount);
    if (m_Parts.OkButton != nullptr && m_OkHandle != 0)
        m_Parts.OkButton->RemoveListener(m_OkHandle);
    m_OkHandle = 0;
}

} // namespace Ostrel::Game
