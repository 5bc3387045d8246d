/*
 * Fills the medal banner and runs its timed show as a coroutine. m_Showing tells whether
 * m_Sequence is running; SetData starts it, and it ends by itself, through OnActivated or through
 * OnClosed.
 */
#include "Features/Medals/GuiMedalAcquiredPopup.h"

#include "Features/Medals/MedalsGui.h"
#include "User/Components/MedalsHost.h"
#include "Utils/WaitFor.h"
#include "engine/Anim/Animation.h"

namespace Ostrel::Game
{

void GuiMedalAcquiredPopup::SetData(const IMedal& medal)
{
    MedalsGui::ShowSetBackground(m_Parts.BackgroundBronze, m_Parts.BackgroundSilver, m_Parts.BackgroundGold,
                                 medal.Set());
    if (m_Parts.Title != nullptr)
        m_Parts.Title->SetID(medal.Name());
    MedalsGui::ShowSprite(m_Parts.Image, medal.Icon());
    MedalsGui::ShowProgress(m_Parts.Progress, m_Parts.ProgressText, medal.Progress(), medal.ProgressValue());
    // A second medal during a show replaces the first: the old sequence stops and the full show
    // starts over.
    if (m_Showing)
        StopCoroutine(m_Sequence);
    m_Showing = true;
    m_Sequence = StartCoroutine(ShowSequence());
}

void GuiMedalAcquiredPopup::OnActivated()
{
    // Top again while showing: a screen opened above has closed.
    if (!m_Showing)
        return;
    StopCoroutine(m_Sequence);
    m_Showing = false;
    Close();
}

void GuiMedalAcquiredPopup::OnClosed()
{
    if (m_Showing)
        StopCoroutine(m_Sequence);
    m_Showing = false;
    m_Sequence = {};
}

Engine::Routine GuiMedalAcquiredPopup::Play(std::string_view clip)
{
    Engine::Animation* animation = m_Parts.Animation;
    if (animation == nullptr || !animation->Play(clip))
        co_return;
    // Yields frame by frame until the clip ends. With no animation or clip the routine returns at
    // once, leaving just the wait.
    while (animation->IsPlaying(clip))
        co_yield nullptr;
}

Engine::Routine GuiMedalAcquiredPopup::ShowSequence()
{
    co_yield Play(ANIM_OPEN);
    co_yield Shared::WaitFor::Seconds(WaitTime);
    co_yield Play(ANIM_CLOSE);
    // Cleared before Close so that OnClosed does not stop the very sequence that is making the
    // call.
    m_Showing = false;
    Close();
}

} // namespace Ostrel::Game
