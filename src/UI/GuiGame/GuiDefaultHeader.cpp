/*
 * Drives the caption and the close button of a screen header, either of which may be null. Hiding
 * goes through a bit mask, and one stored handle tracks the registered close callback.
 */
#include "UI/GuiGame/GuiDefaultHeader.h"

#include "UI/GuiGame/GuiButton.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{

void GuiDefaultHeader::Initialize(int32_t captionId)
{
    if (m_Caption != nullptr)
        m_Caption->SetID(captionId);
    m_CloseHiddenMask = CloseMask::None;
}

void GuiDefaultHeader::ShowCloseButton(bool show, CloseMask mask)
{
    const int32_t bits = static_cast<int32_t>(mask);
    int32_t hidden = static_cast<int32_t>(m_CloseHiddenMask);
    // With Normal and Upgrade set the mask is 3; showing Normal leaves 2 and the button stays
    // hidden, and showing Upgrade then gives 0 and it appears.
    hidden = show ? hidden & ~bits : hidden | bits;
    m_CloseHiddenMask = static_cast<CloseMask>(hidden);
    if (m_CloseButton != nullptr)
        m_CloseButton->GetGameObject().SetActive(hidden == 0);
}

bool GuiDefaultHeader::IsCloseButtonVisible() const
{
    return m_CloseButton != nullptr && m_CloseButton->GetGameObject().ActiveSelf();
}

void GuiDefaultHeader::RegisterCloseCallback(std::function<void()> onClose)
{
    if (m_CloseButton == nullptr)
        return;
    // Removing the earlier callback first keeps a repeated registration from closing twice; handle
    // 0 means none is registered.
    UnregisterCloseCallback();
    m_OnClose = m_CloseButton->AddListener(std::move(onClose));
}

void GuiDefaultHeader::UnregisterCloseCallback()
{
    if (m_CloseButton != nullptr && m_OnClose != 0)
        m_CloseButton->RemoveListener(m_OnClose);
    m_OnClose = 0;
}

} // namespace Ostrel::Game
