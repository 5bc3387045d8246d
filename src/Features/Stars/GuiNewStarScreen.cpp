/*
 * Shows the stars won with a new level and, on OK, sends them flying before the screen closes.
 * SetData stores the level's data, pays and draws through DataStep; OnActivated draws through it
 * again without paying. OnOk locks the button and starts OkSequence, which times the flyovers, the
 * piggy bank and the prestige display. m_DataReady holds from SetData until OnClosed and gates
 * both the redraw and the OK press.
 */
#include "Features/Stars/GuiNewStarScreen.h"

#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/SimData.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimUnit.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/Components/UserData.h"
#include "Utils/WaitFor.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{
// Seconds between two star flyovers, and before the screen closes after the prestige shows.
constexpr float STAR_INTERVAL = 0.05f;
constexpr float CLOSE_DELAY = 0.25f;
// The star's whoosh as the screen comes up.
constexpr const char* SOUND = "Audio/Whoosh";
} // namespace

void GuiNewStarScreen::OnInitialize()
{
    // Read before DataStep fills the rows, while the row still has its initial icon.
    m_StableProductionSprite = GuiStarRows::IconOf(m_Parts.GroupOverallProduction);
    m_Stars.clear();
    m_Stars.reserve(10);
    // Missing stars are dropped, so the indexes used later run without gaps and index 0 is the
    // first star present.
    for (Engine::Transform* star : m_Parts.Stars)
        if (star != nullptr)
            m_Stars.push_back(star);
}

void GuiNewStarScreen::OnPreopen()
{
    // The handle doubles as a flag: zero means no listener, so a repeated preopen does not add a
    // second one that would need its own removal.
    if (m_Parts.OkButton != nullptr && m_OkHandle == 0)
        m_OkHandle = m_Parts.OkButton->AddListener([this] { OnOk(); });
}

void GuiNewStarScreen::OnActivated()
{
    // Back on top after a screen above closed: drawn again, never paid again.
    if (m_DataReady)
        DataStep(false);
}

void GuiNewStarScreen::OnClosed()
{
    // Stops an OK sequence still waiting, so it cannot go on to change the prestige display or
    // close the screen once it is opened again.
    StopAllCoroutines();
    if (m_Parts.OkButton != nullptr && m_OkHandle != 0)
        m_Parts.OkButton->RemoveListener(m_OkHandle);
    m_OkHandle = 0;
    m_BonusPrestige = 0;
    m_DataReady = false;
}

// The port and the unit are kept as plain pointers and must live as long as the screen shows them.
// Every call pays through DataStep, so redraws have to go through OnActivated instead.
void GuiNewStarScreen::SetData(SimPort& port, SimUnit& unit, std::shared_ptr<SimData> origData,
                               int32_t newMaxLevel)
{
    m_SimPort = &port;
    m_SimUnit = &unit;
    m_OrigData = std::move(origData);
    m_NewMaxLevel = newMaxLevel;
    m_DataReady = true;
    DataStep(true);
    if (GuiGame* gui = GetGuiGame())
        gui->PlayOneShot(Engine::AudioClip::Load(SOUND), false);
}

void GuiNewStarScreen::DataStep(bool pay)
{
    if (m_SimUnit == nullptr)
        return;
    SimUnit& unit = *m_SimUnit;
    if (pay)
    {
        if (m_User != nullptr)
            m_BonusPrestige = StarMilestone::Pay(*m_User, unit, StarMilestone::SOURCE_STARS).BonusPrestige;
        // Only new data enable OK again: a redraw after a screen above closed keeps a pressed OK dark.
        m_OkPressed = false;
        if (m_Parts.OkButton != nullptr)
            m_Parts.OkButton->SetInteractable(true);
    }

    // The row shows the stars won: the big one, then one small star beside it for each further star.
    const std::shared_ptr<SimData>& now = unit.SimData().RawCurrentLevelData;
    const int32_t stars = now != nullptr ? now->StarReward : 0;
    // Starts at 1, leaving the big star as it is. With 3 stars won, indexes 1 and 2 are shown and
    // the rest hidden.
    for (size_t i = 1; i < m_Stars.size(); ++i)
        m_Stars[i]->GetGameObject().SetActive(int32_t(i) < stars);

    const SimData previous = m_OrigData != nullptr ? *m_OrigData : SimData{};
    GuiStarRows::Fill({m_Parts.GroupOverallProduction, m_Parts.GroupWorkers, m_Parts.GroupUpgrades,
                       m_Parts.GroupOverallProductionStable, m_Parts.GroupUpgradesStable},
                      unit, m_SimPort, m_StableProductionSprite, previous, now != nullptr ? *now : previous,
                      m_NewMaxLevel, unit.Level(), unit.MaxLevel());
}

void GuiNewStarScreen::OnOk()
{
    // The first press counts: the button goes dark and a second press does nothing.
    if (m_OkPressed || !m_DataReady)
        return;
    m_OkPressed = true;
    if (m_Parts.OkButton != nullptr)
        m_Parts.OkButton->SetInteractable(false);
    StartCoroutine(OkSequence());
}

// Prefers the GUI that holds this screen; when that is null or of another type, the global
// instance is used, which may be null too.
GuiGameMain* GuiNewStarScreen::Main() const
{
    if (auto* main = dynamic_cast<GuiGameMain*>(GetGuiGame()))
        return main;
    return GuiGameMain::Instance();
}

Engine::Routine GuiNewStarScreen::OkSequence()
{
    // The star count is fixed here, before the first wait, so the flyovers and both delays agree
    // even if the unit's level data change meanwhile.
    const std::shared_ptr<SimData>& level =
        m_SimUnit != nullptr ? m_SimUnit->SimData().RawCurrentLevelData : nullptr;
    const int32_t stars = level != nullptr ? std::max(level->StarReward, 0) : 0;
    GuiGameMain* main = Main();
    if (main != nullptr)
        main->UpdatePiggy(StarMilestone::PiggyDelay(stars));
    GuiFlyovers* flyovers = main != nullptr ? main->Flyovers() : nullptr;
    for (int32_t i = 0; i < stars; ++i)
    {
        // Stars beyond the layout's own start from the first one. With 3 won and 2 in the layout,
        // the third leaves from index 0. Without a start point or flyovers nothing is generated,
        // but the interval still passes.
        Engine::Transform* from = size_t(i) < m_Stars.size() ? m_Stars[size_t(i)]
                                  : m_Stars.empty()          ? nullptr
                                                             : m_Stars.front();
        if (flyovers != nullptr && from != nullptr)
            flyovers->Generate(GuiFlyovers::EType::UpgradeStar, *from, "", Engine::Color::White(),
                               StarMilestone::StarFlyoverScale(i));
        co_yield Shared::WaitFor::Seconds(STAR_INTERVAL);
    }
    if (main != nullptr)
        main->ForceShowPiggy();
    // The bonus comes from the payment in DataStep, and OnClosed resets it, so an earlier level's
    // bonus is not shown again.
    if (m_BonusPrestige > 0 && flyovers != nullptr && m_Parts.OkButton != nullptr)
        flyovers->Generate(GuiFlyovers::EType::FameBonus, m_Parts.OkButton->GetTransform(),
                           "+" + GuiStringBuilder::Get(LargeNumber(double(m_BonusPrestige)), false, false),
                           Engine::Color::White(), 1.0f);
    co_yield Shared::WaitFor::Seconds(StarMilestone::WaitAfterStars(stars));
    const auto& setup = GenericSettingsAccess::Current().PrestigeSetup;
    if (main != nullptr && m_User != nullptr)
        main->OnPrestigeChanged(m_User->PlayerPrestige(), setup ? setup->StarPrestige.TextID : 0);
    co_yield Shared::WaitFor::Seconds(CLOSE_DELAY);
    // Has to stay last, since OnClosed stops the screen's coroutines and this is one of them.
    Close();
}

} // namespace Ostrel::Game
