/*
 * Plays the minor star toast as a chain of coroutines driven by the frame group's alpha. Show pays
 * the stars, fills the production row and starts HoldAndFade, which runs the fades and tells the
 * main GUI when to refresh the piggy bank and the prestige. The alpha is also the memory between
 * two toasts: what is left of it tells a new run whether the last one was still visible.
 */
#include "Features/Stars/GuiNewMiniStarPopup.h"

#include <algorithm>

#include "Simulation/SimData.h"
#include "Simulation/Units/SimUnit.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "User/Components/UserData.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Gui/CanvasGroup.h"

namespace Ostrel::Game
{
namespace
{
// Seconds: after a fade out before the next fade in, after the fade in before the prestige shows,
// and the hold before the fade out.
constexpr float AGAIN_PAUSE = 0.3f;
constexpr float PRESTIGE_DELAY = 0.7f;
constexpr float HOLD = 2.3f;
} // namespace

void GuiNewMiniStarPopup::GameStart()
{
    // Taken at the start, before Show can put another unit's icon into the same row.
    m_StableProductionSprite = GuiStarRows::IconOf(m_Parts.GroupOverallProduction);
    Hide();
}

void GuiNewMiniStarPopup::OnDisable()
{
    Hide();
}

void GuiNewMiniStarPopup::Hide()
{
    SetAlpha(0.0f);
    if (m_Parts.Frame != nullptr)
        m_Parts.Frame->SetActive(false);
}

float GuiNewMiniStarPopup::Alpha() const
{
    return m_Parts.FrameGroup != nullptr ? m_Parts.FrameGroup->GetAlpha() : 0.0f;
}

void GuiNewMiniStarPopup::SetAlpha(float alpha)
{
    if (m_Parts.FrameGroup != nullptr)
        m_Parts.FrameGroup->SetAlpha(alpha);
}

void GuiNewMiniStarPopup::Show(SimUnit& unit, std::shared_ptr<SimData> origData, const Sprite& commodity)
{
    // The earlier run must stop first, or two runs would pull the alpha in different directions.
    // The alpha stays where it was, which HoldAndFade relies on.
    StopAllCoroutines();
    m_SimUnit = &unit;
    m_OrigData = std::move(origData);
    if (m_User != nullptr)
        StarMilestone::Pay(*m_User, unit, StarMilestone::SOURCE_MINI_STARS);
    GuiStarRows::Show(m_Parts.GroupOverallProduction, true);
    const StarUnitKind kind = StarMilestone::KindOf(unit);
    // The toast's dock row shows coins whatever the dock makes.
    const Sprite icon = kind == StarUnitKind::Production ? commodity
                        : kind == StarUnitKind::Stable   ? m_StableProductionSprite
                        : kind == StarUnitKind::Dock     ? StarMilestone::DockCurrencyIcon(E_Currency::Soft)
                                                         : Sprite{};
    const std::shared_ptr<SimData>& now = unit.SimData().RawCurrentLevelData;
    // Without original data the gain is measured from a default SimData; without current data the
    // row compares previous with itself and shows no change.
    const SimData previous = m_OrigData != nullptr ? *m_OrigData : SimData{};
    GuiStarRows::FillProduction(m_Parts.GroupOverallProduction, StarMilestone::Caption(kind, true), icon,
                                previous, now != nullptr ? *now : previous);
    StartCoroutine(HoldAndFade());
}

Engine::Routine GuiNewMiniStarPopup::HoldAndFade()
{
    GuiGameMain* main = m_Main != nullptr ? m_Main : GuiGameMain::Instance();
    if (main != nullptr)
        main->ForceShowPiggy();
    float piggyDelay = PIGGY_DELAY;
    // A toast still on screen fades out and pauses before the new one. The longer piggy delay is
    // counted from after that pause, not from the call to Show.
    if (Alpha() > VISIBLE_ALPHA)
    {
        co_yield FadeOut();
        co_yield Shared::WaitFor::Seconds(AGAIN_PAUSE);
        piggyDelay = PIGGY_DELAY_AGAIN;
    }
    m_LastPiggyDelay = piggyDelay;
    if (main != nullptr)
        main->UpdatePiggy(piggyDelay);
    co_yield FadeIn();
    co_yield Shared::WaitFor::Seconds(PRESTIGE_DELAY);
    // Show has already paid, so PlayerPrestige is read here with the new stars in it.
    if (main != nullptr && m_User != nullptr)
        main->OnPrestigeChanged(m_User->PlayerPrestige(), 0);
    co_yield Shared::WaitFor::Seconds(HOLD);
    co_yield FadeOut();
}

Engine::Routine GuiNewMiniStarPopup::FadeIn()
{
    if (m_Parts.Frame != nullptr)
        m_Parts.Frame->SetActive(true);
    while (Alpha() < SHOWN_ALPHA)
    {
        // At 7 per second a full fade in takes about 0.14 seconds, and a fade out at 10 per second
        // about 0.1. The clamps to 1 and 0 carry the alpha past the loop limits, so both loops
        // end.
        SetAlpha(std::min(1.0f, Alpha() + Engine::Time::DeltaTime() * FADE_IN_SPEED));
        co_yield nullptr;
    }
}

Engine::Routine GuiNewMiniStarPopup::FadeOut()
{
    while (Alpha() > HIDDEN_ALPHA)
    {
        SetAlpha(std::max(0.0f, Alpha() - Engine::Time::DeltaTime() * FADE_OUT_SPEED));
        co_yield nullptr;
    }
    if (m_Parts.Frame != nullptr)
        m_Parts.Frame->SetActive(false);
}

} // namespace Ostrel::Game
