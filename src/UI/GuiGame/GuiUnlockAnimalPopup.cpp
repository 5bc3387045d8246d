/*
 * Shows one of two sections and makes OK run the ad callback before closing; the buttons are bound
 * from OnPreopen until OnClosed.
 */
#include "UI/GuiGame/GuiUnlockAnimalPopup.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/Button.h"

namespace Ostrel::Game
{

void GuiUnlockAnimalPopup::SetData(bool isBird, std::function<void()> onAds)
{
    if (m_Parts.BirdSection != nullptr)
        m_Parts.BirdSection->SetActive(isBird);
    if (m_Parts.DolphinSection != nullptr)
        m_Parts.DolphinSection->SetActive(!isBird);
    m_OnAds = std::move(onAds);
}

void GuiUnlockAnimalPopup::OnPreopen()
{
    m_OnOk.Bind(m_Parts.Ok,
                [this]
                {
                    // Runs a copy, so a callback that calls SetData does not replace the function
                    // being executed.
                    if (std::function<void()> onAds = m_OnAds)
                        onAds();
                    Close();
                });
    m_OnClose.Bind(m_Parts.CloseButton, [this] { Close(); });
}

void GuiUnlockAnimalPopup::OnClosed()
{
    m_OnOk.Unbind();
    m_OnClose.Unbind();
}

} // namespace Ostrel::Game
