/*
 * Implements the click handler that lasts for one opening and the button caption with a remembered
 * fallback.
 */
#include "UI/GuiGame/GuiPopupParts.h"

#include "Utils/LocalizedText.h"
#include "engine/Gui/Button.h"

namespace Ostrel::Game
{

void ClickBinding::Bind(Engine::Button* button, std::function<void()> handler)
{
    // Comes before the null check, so binding to a missing button still detaches the old handler.
    Unbind();
    if (button == nullptr)
        return;
    m_Button = button;
    m_Handle = button->OnClick.Subscribe(std::move(handler));
}

void ClickBinding::Unbind()
{
    if (Engine::Button* button = m_Button.Get(); button != nullptr && m_Handle != 0)
        button->OnClick.Unsubscribe(m_Handle);
    m_Button = {};
    m_Handle = 0;
}

void ButtonWithDefault::Init()
{
    if (m_Caption == nullptr)
        return;
    m_DefaultText = m_Caption->Text();
    // An id of 0 or less becomes -1, so SetText skips the id and restores m_DefaultText instead.
    m_DefaultID = m_Caption->ID() > 0 ? m_Caption->ID() : -1;
}

void ButtonWithDefault::SetText(int32_t id, std::string_view text)
{
    if (m_Caption == nullptr)
        return;
    if (id >= 0)
        m_Caption->SetID(id);
    else if (!text.empty())
        m_Caption->SetText(text);
    else if (m_DefaultID >= 0)
        m_Caption->SetID(m_DefaultID);
    else if (!m_DefaultText.empty())
        m_Caption->SetText(m_DefaultText);
}

} // namespace Ostrel::Game
