/*
 * Arbitrates one shared screen slot: SetShown(true) claims it by writing the bubble's name into
 * s_Visible, and Hide releases it and stamps the time that starts the shared cooldown. Close also
 * sets a preference that blocks later claims until Init clears it. Instances are told apart by
 * name alone, so two with the same name count as one holder.
 */
#include "Features/Boosters/BoostersBubble.h"

#include "engine/Core/Prefs.h"
#include "engine/Core/Time.h"

namespace SceneUI
{

namespace
{
// The bubble on screen game-wide and when a bubble last hid.
std::string s_Visible;
float s_TimeFromLastVisible = -1.0f;
} // namespace

LowProductionTutorialUI::LowProductionTutorialUI(std::string name, Show show, Clock clock)
    : m_Name(std::move(name)), m_Show(show ? std::move(show) : [](bool) {}),
      m_Clock(clock ? std::move(clock) : [] { return Engine::Time::TimeSinceLevelLoad(); })
{
}

LowProductionTutorialUI::~LowProductionTutorialUI()
{
    if (s_Visible == m_Name)
        s_Visible.clear();
}

void LowProductionTutorialUI::ResetShared()
{
    s_Visible.clear();
    s_TimeFromLastVisible = -1.0f;
}

void LowProductionTutorialUI::Init()
{
    Engine::Prefs::SetInt(m_Name, 0);
    m_ObjectShown = false;
    m_Show(false);
}

void LowProductionTutorialUI::SetShown(bool show)
{
    if (!show)
    {
        Hide();
        return;
    }
    if (Engine::Prefs::GetInt(m_Name, 0) != 0)
        return;
    // A stamp of zero or less means no cooldown is pending. After a hide at 100 s, a request at
    // 160 s still fails because the gap must exceed 60; one at 160.5 s passes.
    const bool rested = s_TimeFromLastVisible <= 0.0f || m_Clock() - s_TimeFromLastVisible > VISIBLE_COOLDOWN;
    if (rested && s_Visible.empty())
    {
        s_Visible = m_Name;
        m_ObjectShown = true;
        m_Show(true);
    }
}

void LowProductionTutorialUI::Close()
{
    Engine::Prefs::SetInt(m_Name, 1);
    Hide();
}

void LowProductionTutorialUI::Hide()
{
    m_ObjectShown = false;
    m_Show(false);
    // Only the slot's holder stamps the time, so repeated hide calls from other bubbles, or from
    // one already hidden, do not extend the cooldown.
    if (s_Visible == m_Name)
    {
        s_Visible.clear();
        s_TimeFromLastVisible = m_Clock();
    }
}

bool LowProductionTutorialUI::IsVisible() const
{
    if (s_Visible == m_Name)
        return true;
    // Once ResetShared has emptied the slot, a bubble that is still drawn goes on counting as
    // visible.
    return s_Visible.empty() && m_ObjectShown;
}

} // namespace SceneUI
