/*
 * Holds the caption, animation and flight setup of one pooled flyover, while GuiFlyovers decides
 * when it shows and moves. The caption and animation are optional, and the setters do nothing
 * without them.
 */
#include "UI/GuiGame/GuiFlyover.h"

#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/Animation.h"

namespace Ostrel::Game
{

GuiFlyover::GuiFlyover(const GuiFlyover& other)
    : GuiBehaviour(other), m_ActivationDelay(other.m_ActivationDelay),
      m_FlyToTargetSetup(other.m_FlyToTargetSetup), m_Text(other.m_Text), m_Animator(other.m_Animator)
{
}

// The copy constructor leaves both pointers on the template's parts; without this mapping a copy
// would write its text into the template.
void GuiFlyover::OnCloned(const Engine::CloneMap& map)
{
    m_Text = map.Map(m_Text);
    m_Animator = map.Map(m_Animator);
}

void GuiFlyover::SetText(std::string_view text)
{
    if (m_Text != nullptr)
        m_Text->SetText(text);
}

void GuiFlyover::SetNumber(const LargeNumber& number)
{
    SetText(GuiStringBuilder::Get("+{0}", number, true, false));
}

void GuiFlyover::SetColor(Engine::Color color)
{
    if (m_Text != nullptr)
        m_Text->SetColor(color);
}

// Flight calls this before the flyover goes back to its pool, so the next use does not begin
// midway through the animation.
void GuiFlyover::RebindAnimator()
{
    if (m_Animator != nullptr)
    {
        m_Animator->Stop();
        m_Animator->Rewind();
    }
}

} // namespace Ostrel::Game
