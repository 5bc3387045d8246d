/*
 * Shows one unit of a town and carries its upgrade from the press to the reward over several
 * frames. OnPreopen binds the callbacks, SetData binds town and unit and fills the widgets through
 * OnDataSet, and OnClosed undoes both. A press runs OnUpgrade and then StartUpgrade, which records
 * the state before the purchase in m_UpgradeData; OnUpdate then calls FinishUpgrade until the
 * purchase is settled, the new level has arrived and the effects have run. While UpgradeInProgress
 * is set, further presses are ignored. Bonus fame is pooled on the side and shown as one flyover
 * after a pause.
 */
#include "UI/GuiGame/Units/GuiUpgradeScreen.h"

#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "UI/GuiGame/GuiDefaultHeader.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiGenericPopup.h"
#include "UI/GuiGame/GuiSpriteRenderer.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"
#include "UI/GuiGame/Units/GuiUnitTextIds.h"
#include "UI/GuiGame/Units/GuiUnlockButton.h"
#include "UI/GuiGame/Units/GuiUpgradeArtifactIcons.h"
#include "UI/GuiGame/Units/GuiUpgradeButton.h"
#include "UI/GuiGame/Units/GuiUpgradeStars.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/Slider.h"

#include <algorithm>
#include <optional>
#include <typeindex>

namespace Ostrel::Game
{

namespace
{
void SetShown(Engine::GameObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

template <class T>
void SetShown(T* component, bool shown)
{
    if (component != nullptr)
        SetShown(&component->GetGameObject(), shown);
}

float SceneSeconds()
{
    return Engine::Time::TimeSinceLevelLoad();
}

// Gives null when the settings or the prestige setup are absent; GrantUpgradePrestige then counts
// zero prestige. The result points into the settings object, so it must not outlive it.
const GenericSettings::PlayerPrestigeSetup* Prestige()
{
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || settings->Generic == nullptr || !settings->Generic->PrestigeSetup)
        return nullptr;
    return &*settings->Generic->PrestigeSetup;
}

// The big picture of one of the town's commodities; the cargo crate when the town names none.
Sprite CommoditySprite(const SimPort* port, bool primary)
{
    // The crate also stands in when the settings are absent or the commodity has no big picture,
    // so the result is never an empty sprite.
    const Sprite crate = "Art/Units/Cargo";
    GameSettings* settings = GameSettings::Instance();
    if (port == nullptr || settings == nullptr || !settings->Commodities)
        return crate;
    const PortSettings& town = port->Settings();
    const Shared::SettingsID& id = primary ? town.PrimaryCommodity : town.SecondaryCommodity;
    const CommoditySettings* commodity =
        Shared::SettingsIDExtensions::HasValue(id) ? settings->Commodities->Get(id) : nullptr;
    if (commodity == nullptr || commodity->Sprite().Big().empty())
        return crate;
    return commodity->Sprite().Big();
}
} // namespace

void GuiUpgradeScreen::SetData(SimPort& port, IGuiUnitPortScene* portScene, SimUnit& unit,
                               IGuiUnitVisual* visual)
{
    // The stars need the unit before OnDataSet runs, because the progress bar and the choice of
    // button read the star levels from them.
    if (m_Parts.UpgradeStars != nullptr)
        m_Parts.UpgradeStars->SetData(&unit);
    m_SimPort = &port;
    m_PortVisual = portScene;
    m_SimUnit = &unit;
    m_VisualObject = visual;
    // The screen opens before its town is bound: the goods' icons come with the town.
    OverrideRowSprites();
    if (m_Parts.DefaultHeader != nullptr)
    {
        if (visual != nullptr && m_Parts.DefaultHeader->Caption() != nullptr)
            m_Parts.DefaultHeader->Caption()->SetID(visual->NameID());
        m_Parts.DefaultHeader->ShowCloseButton(true, GuiDefaultHeader::CloseMask::All);
    }
    // The captain button is initialized at the first binding after a close, since OnClosed clears
    // m_DataReady. Binding another unit while the screen is open skips this, and OnDataSet hands
    // over the new lock state instead.
    if (!m_DataReady && m_Parts.CaptainButton != nullptr)
        m_Parts.CaptainButton->Initialize(CaptainUnlocked(), GuiUnlockButton::CaptainPrefsId);
    // This must be set before the call at the end, because OnDataSet returns at once without it.
    m_DataReady = true;
    if (m_Parts.Items != nullptr)
        m_Parts.Items->SetData(&port, &unit, visual, [this] { OnItemPressed(); });
    // Fame still waiting for its flyover is dropped here, so a newly bound unit does not show the
    // gains of the one before.
    m_BonusFame = 0;
    m_BonusFameTimeStamp = -1.0f;
    OnDataSet(false);
}

int32_t GuiUpgradeScreen::CaptainUnlockLevel() const
{
    return m_SimUnit != nullptr ? m_SimUnit->CaptainUnlockLevel() : 0;
}

bool GuiUpgradeScreen::CaptainUnlocked() const
{
    // The unlock level itself counts: with an unlock level of 10, a unit at 9 is locked and one at
    // 10 is unlocked. Without a unit the answer is false, although CaptainUnlockLevel then gives
    // 0.
    return m_SimUnit != nullptr && m_SimUnit->Level() >= CaptainUnlockLevel();
}

Engine::GameObject* GuiUpgradeScreen::FittableModel() const
{
    Engine::GameObject* model = m_VisualObject != nullptr ? m_VisualObject->VisualUI() : nullptr;
    // A model without the box that sizes it cannot be drawn in the screen: the screen's own picture
    // of the unit stands in (rather than an empty frame).
    if (model == nullptr || model->GetTransform().Find(GuiSpriteRenderer::SIZE_VOLUME_NAME) == nullptr)
        return nullptr;
    return model;
}

void GuiUpgradeScreen::ShowStandardImage()
{
    SetShown(m_Parts.Image, true);
    SetShown(m_Parts.GuiSprite, false);
}

void GuiUpgradeScreen::ShowGuiSprite()
{
    SetShown(m_Parts.Image, false);
    SetShown(m_Parts.GuiSprite, true);
}

void GuiUpgradeScreen::OverrideSprite(SpriteOverrideType type, Engine::Image* image,
                                      const Sprite& custom) const
{
    if (image == nullptr)
        return;
    switch (type)
    {
    case SpriteOverrideType::SoftCurrency:
        image->SetSpritePath(GuiUtils::GetImage(E_Currency::Soft));
        break;
    case SpriteOverrideType::CoalCurrency:
        image->SetSpritePath(GuiUtils::GetImage(E_Currency::Coal));
        break;
    // Without a bound town this yields the crate, so OnPreopen may run it early and SetData
    // repeats it once the town is known.
    case SpriteOverrideType::PrimaryCommodity:
    case SpriteOverrideType::SecondaryCommodity:
        image->SetSpritePath(CommoditySprite(m_SimPort, type == SpriteOverrideType::PrimaryCommodity));
        break;
    case SpriteOverrideType::Custom:
        image->SetSpritePath(custom);
        break;
    // The image keeps the picture it already has.
    case SpriteOverrideType::None:
        break;
    }
}

std::pair<LargeNumber, LargeNumber> GuiUpgradeScreen::FakeBestValue(const LargeNumber& currentProposed,
                                                                    const LargeNumber& nextProposed,
                                                                    const LargeNumber& currentRaw,
                                                                    const LargeNumber& nextRaw)
{
    // Both numbers come from the same pair, so their difference stays meaningful. For proposed 8
    // and 9 against raw 10 and 12 the result is 10 and 12, a gain of 2; raw 10 with proposed 9
    // would give a loss. On a tie the proposed pair is kept.
    if (currentProposed < currentRaw)
        return {currentRaw, nextRaw};
    return {currentProposed, nextProposed};
}

void GuiUpgradeScreen::OnInitialize()
{
    if (m_Parts.UpgradeStars != nullptr)
        m_Parts.UpgradeStars->Initialize();
}

void GuiUpgradeScreen::OnPreopen()
{
    if (m_Parts.UpgradeButton != nullptr)
        m_Parts.UpgradeButton->AddListener([this] { OnUpgrade(); });
    if (m_Parts.CaptainButton != nullptr)
        m_Parts.CaptainButton->AddListener([this](bool unlocked) { OnCaptain(unlocked); });
    if (m_Parts.Items != nullptr)
        m_Parts.Items->Activate();
    if (m_Parts.DefaultHeader != nullptr)
        m_Parts.DefaultHeader->RegisterCloseCallback([this] { Close(); });
    OverrideRowSprites();
    // This clears the special hide that EndUpgrade leaves on a unit at its top level; otherwise
    // the buttons would stay hidden for the next unit opened.
    if (m_Parts.UpgradeButton != nullptr)
        m_Parts.UpgradeButton->Prepare();
}

void GuiUpgradeScreen::OverrideRowSprites()
{
    // Rows and overrides are matched by index, so both lists must keep the same order, with an
    // override entry for each row.
    for (size_t i = 0; i < m_Parts.Rows.size(); ++i)
        OverrideSprite(m_Parts.SpriteOverrides[i].OverrideBig, m_Parts.Rows[i].Image,
                       m_Parts.SpriteOverrides[i].CustomBig);
}

void GuiUpgradeScreen::OnActivated()
{
    // Activation can come before SetData has bound a town, and then there is nothing to fill.
    // Clearing the timer cancels the delayed refresh of an earlier upgrade, as the widgets have
    // just been filled.
    if (m_SimPort != nullptr)
    {
        OnDataSet(false);
        m_PostUpgradeTimer = -1.0f;
    }
    if (m_VisualObject != nullptr && m_Parts.DefaultHeader != nullptr &&
        m_Parts.DefaultHeader->Caption() != nullptr)
        m_Parts.DefaultHeader->Caption()->SetID(m_VisualObject->NameID());
}

void GuiUpgradeScreen::OnClosed()
{
    // Both flags are cleared so that the next opening does not start with its upgrade button
    // blocked by an unfinished purchase.
    m_UpgradeData.UpgradeInProgress = false;
    m_UpgradeData.PurchasePending = false;
    m_PostUpgradeTimer = -1.0f;
    if (m_Parts.DefaultHeader != nullptr)
        m_Parts.DefaultHeader->UnregisterCloseCallback();
    if (m_Parts.CaptainButton != nullptr)
        m_Parts.CaptainButton->RemoveListener();
    if (m_Parts.Items != nullptr)
        m_Parts.Items->Deactivate();
    if (m_Parts.UpgradeButton != nullptr)
        m_Parts.UpgradeButton->RemoveListener();
    m_DataReady = false;
    SetShown(m_Parts.UpgradeParticle, false);
    // Waiting fame is forced out now, because OnUpdate does nothing once the unit pointer is
    // cleared and the flyover's pause would never run out.
    UpdateBonusFameFlyovers(true);
    // The screen borrows these pointers, and its handlers test them for null, so a late press or
    // update after the close does nothing.
    m_SimPort = nullptr;
    m_PortVisual = nullptr;
    m_SimUnit = nullptr;
    m_VisualObject = nullptr;
    if (m_Parts.UpgradeStars != nullptr)
        m_Parts.UpgradeStars->SetData(nullptr);
    GuiGame::HostOf(*this).Units().ShowInterstitial(EAdsPlacement::UpgradeInterstitial);
}

bool GuiUpgradeScreen::AnyTutorialActive() const
{
    // The visible hand is itself the state; UpdateUpgradeProgress reads it to keep the buy hint
    // from competing with the hand.
    return m_Parts.HandUpgrade != nullptr && m_Parts.HandUpgrade->ActiveSelf();
}

void GuiUpgradeScreen::OnDataSet(bool /*afterUpgrade*/)
{
    if (!m_DataReady || m_SimUnit == nullptr)
        return;
    SimUnit& unit = *m_SimUnit;
    if (GuiUnlockButton* captainButton = m_Parts.CaptainButton)
    {
        // The state must be written before OnActivate, which compares it with the look last shown
        // to decide whether to start the unlock sequence.
        captainButton->m_ButtonUnlocked = CaptainUnlocked();
        captainButton->OnActivate(std::type_index(typeid(GuiGenericPopup)));
    }
    if (m_Parts.Items != nullptr)
        m_Parts.Items->OnDataSet();

    // A unit that is neither of these two gets the dock texts below.
    const bool isProduction = dynamic_cast<SimProduction*>(&unit) != nullptr;
    const bool isStable = dynamic_cast<SimStable*>(&unit) != nullptr;
    if (const ICaptain* captain = unit.Captain())
    {
        SetShown(m_Parts.CaptainBadge, true);
        SetShown(m_Parts.NoCaptainBadge, false);
        // A unit that has a captain keeps its button usable whatever its level; the unlock level
        // matters just for the empty card.
        if (m_Parts.CaptainButton != nullptr)
            m_Parts.CaptainButton->SetInteractable(true);
        const GuiCaptainLook look = GuiGame::HostOf(*this).Units().CaptainLook(*captain);
        if (m_Parts.CaptainBadgeImage != nullptr)
            m_Parts.CaptainBadgeImage->SetSpritePath(look.Background);
        if (m_Parts.CaptainImage != nullptr)
            m_Parts.CaptainImage->SetSpritePath(look.Portrait);
        if (m_Parts.CaptainCaption != nullptr)
            m_Parts.CaptainCaption->SetID(look.NameID);
    }
    else
    {
        SetShown(m_Parts.CaptainBadge, false);
        SetShown(m_Parts.NoCaptainBadge, true);
        if (m_Parts.CaptainButton != nullptr)
            m_Parts.CaptainButton->SetInteractable(CaptainUnlocked());
        // The empty card says "hire one" once a captain can be hired, else when that becomes possible.
        SetShown(m_Parts.NoCaptainCaption, CaptainUnlocked());
        SetShown(m_Parts.NoCaptainCaptionLocked, !CaptainUnlocked());
        SetShown(m_Parts.NoCaptainCaptionLock, !CaptainUnlocked());
        if (m_Parts.NoCaptainCaption != nullptr)
            m_Parts.NoCaptainCaption->SetID(isProduction ? GuiUnitTextIds::NoCaptainProduction
                                            : isStable   ? GuiUnitTextIds::NoCaptainStable
                                                         : GuiUnitTextIds::NoCaptainDock);
        if (m_Parts.NoCaptainCaptionLock != nullptr)
            m_Parts.NoCaptainCaptionLock->SetText(
                GuiStringBuilder::Get(Shared::TextDatabase::Localize(GuiUnitTextIds::CaptainUnlocksAt),
                                      unit.CaptainUnlockLevel(), true));
        if (m_Parts.NoCaptainCaptionLocked != nullptr)
            m_Parts.NoCaptainCaptionLocked->SetID(isProduction ? GuiUnitTextIds::NoCaptainLockedProduction
                                                  : isStable   ? GuiUnitTextIds::NoCaptainLockedStable
                                                               : GuiUnitTextIds::NoCaptainLockedDock);
    }

    UpdateUpgradeProgress();

    GuiSpriteRenderer* sprite = m_Parts.GuiSprite;
    Engine::GameObject* ship = m_VisualObject != nullptr && m_VisualObject->IsDockVisual()
                                   ? m_VisualObject->ActiveShipVisual()
                                   : nullptr;
    if (ship != nullptr)
    {
        // A source already in place is not set again, since this method runs at every full
        // refresh.
        if (sprite != nullptr && sprite->Source() != ship)
            sprite->SetSource(ship);
    }
    else if (Engine::GameObject* model = FittableModel(); model == nullptr)
    {
        ShowStandardImage();
        if (sprite != nullptr)
        {
            // The old source and animation are cleared along with the switch to the picture, so
            // the renderer does not hold on to the model of a unit shown earlier.
            sprite->SetSource(nullptr);
            sprite->SetAnim({});
        }
    }
    else if (sprite != nullptr && sprite->Source() != model)
    {
        ShowGuiSprite();
        sprite->SetStage(unit.ActiveStars());
        sprite->SetSource(model);
        // If the renderer has no visual after taking the source, the picture comes back instead of
        // an empty frame.
        if (sprite->Visual() == nullptr)
            ShowStandardImage();
    }

    UpgradeTutorial(false);
    UpdateBackground();
}

// With setOff false the hand merely mirrors whether the hint is active; with true an active hint
// is finished and the hand hidden. A refresh passes false, a granted purchase passes true. A null
// unit fails all three casts, so it ends with no hint and a hidden hand.
void GuiUpgradeScreen::UpgradeTutorial(bool setOff)
{
    std::optional<EUnitTutorialHint> hint;
    int32_t index = 0;
    if (dynamic_cast<SimProduction*>(m_SimUnit) != nullptr)
        hint = EUnitTutorialHint::ProductionUpgrade;
    else if (dynamic_cast<SimStable*>(m_SimUnit) != nullptr)
        hint = EUnitTutorialHint::StableUpgrade;
    else if (dynamic_cast<SimDock*>(m_SimUnit) != nullptr)
    {
        hint = EUnitTutorialHint::DockUpgrade;
        // Docks have one hint each, told apart by their index; the other kinds use index 0.
        index = m_SimUnit->UnitIndex();
    }
    if (!hint)
    {
        SetShown(m_Parts.HandUpgrade, false);
        return;
    }
    IGuiUnitScreenServices& services = GuiGame::HostOf(*this).Units();
    const bool active = services.IsTutorialHintActive(*hint, index);
    if (!setOff)
    {
        SetShown(m_Parts.HandUpgrade, active);
        return;
    }
    // An inactive hint is left alone, so later upgrades do not finish it again.
    if (active)
    {
        services.FinishTutorialHint(*hint, index);
        SetShown(m_Parts.HandUpgrade, false);
    }
}

void GuiUpgradeScreen::UpdateBackground()
{
    SetShown(m_Parts.ShipBackground, dynamic_cast<SimDock*>(m_SimUnit) != nullptr);
    if (m_Parts.Background == nullptr)
        return;
    const Sprite background = m_VisualObject != nullptr ? m_VisualObject->BackgroundUI() : Sprite{};
    // An empty path hides the image rather than leaving the background of the unit shown before.
    SetShown(m_Parts.Background, !background.empty());
    if (!background.empty())
        m_Parts.Background->SetSpritePath(background);
}

void GuiUpgradeScreen::UpdateProgressbar()
{
    if (m_SimUnit == nullptr || m_Parts.UpgradeStars == nullptr)
        return;
    const int32_t level = m_SimUnit->Level();
    const int32_t maxLevel = m_SimUnit->MaxLevel();
    int32_t next = m_Parts.UpgradeStars->NextBigStarLevel();
    const int32_t prev = m_Parts.UpgradeStars->PrevBigStarLevel();
    // The label takes the star level as reported, before next is adjusted for the bar. With no
    // further star (0 or less) it names the top level instead.
    if (m_Parts.Level != nullptr)
        m_Parts.Level->SetText(
            GuiStringBuilder::Get(Shared::TextDatabase::Localize(GuiUnitTextIds::LevelFormat), level,
                                  next > 0 ? next : maxLevel, true));
    // When no star lies above the current level, the bar runs from the last star to the top level.
    if (level >= next)
        next = maxLevel;
    // The bar shows the way from the last star to the next: at level 30 between 25 and 50 it is 5
    // * 1/25 = 0.2. The guard avoids dividing by zero when both ends are equal.
    const float factor = next - prev <= 0 ? 1.0f : 1.0f / float(next - prev);
    if (m_Parts.ProgressBar != nullptr)
        m_Parts.ProgressBar->SetNormalizedValue(float(level - prev) * factor);
    m_Parts.UpgradeStars->UpdateVisualStars();
}

void GuiUpgradeScreen::UpdateUpgradeProgress()
{
    if (m_SimUnit == nullptr)
        return;
    SimUnit& unit = *m_SimUnit;
    UpdateProgressbar();
    const bool belowMax = unit.Level() < unit.MaxLevel();
    for (int32_t index = 0; index < int32_t(m_Parts.Rows.size()); ++index)
    {
        Upgrade& row = m_Parts.Rows[size_t(index)];
        SetShown(row.Group, true);
        FillUpgradeValues(index, row);
        // At the top level there is no gain to show, so just the current value remains.
        SetShown(row.ValueUpgraded, belowMax);
    }
    SetShown(m_Parts.MaxedCaption, !belowMax);
    GuiUpgradeButton* button = m_Parts.UpgradeButton;
    if (button == nullptr)
        return;
    // This is the ordinary form of Show, which gives way to a special hide still in force.
    button->Show(belowMax, false);
    // An invalid currency is how SetPrice is told that the upgrade is free.
    button->SetPrice(unit.UpgradeForFree() ? Currency::Invalid() : unit.UpgradeCost());
    const bool bigStar = m_Parts.UpgradeStars != nullptr && m_Parts.UpgradeStars->NewBigStarAvailable();
    // The hint belongs to the buy button, so it is withheld when the enhance button is about to
    // replace it.
    button->UpdateBuyHint(unit, !bigStar && !AnyTutorialActive());
    if (bigStar)
        button->SwitchToEnhancedMode();
    else
        button->SwitchToNormalMode();
}

void GuiUpgradeScreen::FillRow(Upgrade& row, int32_t captionId, const std::string& value,
                               const LargeNumber& current, const LargeNumber& next)
{
    // The gain is taken between the values as displayed, so the row adds up for the player. If
    // ShownValue turned 1.24 into 1.2 and 1.36 into 1.4, the row would read +0.2, not +0.12.
    const LargeNumber gain =
        GuiStringBuilder::ShownValue(next, true) - GuiStringBuilder::ShownValue(current, true);
    if (row.Name != nullptr)
        row.Name->SetID(captionId);
    if (row.Value != nullptr)
        row.Value->SetText(value);
    if (row.ValueUpgraded != nullptr)
        row.ValueUpgraded->SetText(GuiStringBuilder::Get("+{0}", gain, true, false));
}

void GuiUpgradeScreen::OnUpgrade()
{
    if (m_UpgradeData.UpgradeInProgress || m_SimUnit == nullptr || m_SimPort == nullptr ||
        !m_SimUnit->CanUpgrade())
        return;
    SimUnit& unit = *m_SimUnit;
    // A dock about to reach a big star does not buy here: the press opens the enhance screen and
    // returns, with UpgradeInProgress still false. At level 24 with a star at 25, that screen gets
    // 25 as the new level and the star after 25 as the next goal. Other kinds buy at once.
    if (m_Parts.UpgradeStars != nullptr && m_Parts.UpgradeStars->NextBigStarLevel() == unit.Level() + 1 &&
        dynamic_cast<SimDock*>(&unit) != nullptr)
    {
        if (GuiGame* gui = GetGuiGame())
        {
            const int32_t newLevel = unit.Level() + 1;
            GuiGame::HostOf(*this).Units().OpenStartEnhance(
                *gui, *m_SimPort, unit, unit.SimData().CurrentLevelData, unit.SimData().NextLevelData,
                newLevel, SimUtils::NextBigStarLevel(unit.Settings(), newLevel), unit.MaxLevel());
        }
        return;
    }
    StartUpgrade();
}

void GuiUpgradeScreen::StartUpgrade()
{
    if (m_SimUnit == nullptr || !m_SimUnit->CanUpgrade())
        return;
    SimUnit& unit = *m_SimUnit;
    UpgradeData& data = m_UpgradeData;
    data.UpgradeInProgress = true;
    // The record and the star flags must be taken before the purchase: they describe the level
    // being left and Level() + 1, and both move once the unit is upgraded.
    data.OrigData = unit.SimData().RawCurrentLevelData;
    data.NewStar =
        m_Parts.UpgradeStars != nullptr && m_Parts.UpgradeStars->NextBigStarLevel() == unit.Level() + 1;
    // The empty list gives the reference something to bind to when there is no star widget; no
    // level is then a minor star.
    const std::vector<int32_t> noMinor;
    const std::vector<int32_t>& minor =
        m_Parts.UpgradeStars != nullptr ? m_Parts.UpgradeStars->MinorStarLevels() : noMinor;
    data.NewMiniStar = std::find(minor.begin(), minor.end(), unit.Level() + 1) != minor.end();
    data.StarReward = unit.SimData().NextLevelData ? unit.SimData().NextLevelData->StarReward : 0;
    data.AdditionalTickDone = false;
    data.VisualsUpdated = false;
    data.MinistarAnimationStarted = false;
    // ResolvePurchase and FinishUpgrade measure progress against this level, so it has to be
    // stored before the unit changes.
    data.OrigLevel = unit.Level();
    data.PurchasePending = true;
    m_PrestigeGranted = false;

    // While the buy button repeats fast, two levels are asked for at once. How many were really
    // bought is worked out in ResolvePurchase, not assumed here.
    if (m_Parts.UpgradeButton != nullptr && m_Parts.UpgradeButton->BuyButtonFastAutorepeatActive())
        unit.DoubleUpgrade();
    else
        unit.Upgrade();
    // A purchase that settles at once is rewarded in this frame; one still in flight is asked
    // about again by FinishUpgrade on later frames.
    ResolvePurchase();
}

// Returns true once levels are known to be bought, and false both while waiting and after a
// refusal. The flags tell these apart: waiting leaves both set, a refusal clears both, which also
// stops OnUpdate from calling FinishUpgrade.
bool GuiUpgradeScreen::ResolvePurchase()
{
    UpgradeData& data = m_UpgradeData;
    if (!data.PurchasePending)
        return true;
    if (m_SimUnit == nullptr)
        return false;
    SimUnit& unit = *m_SimUnit;
    // The requested level counts too, so a purchase is recognized before the unit's level rises.
    // From level 10, with Level() still 10 and RequestedLevel() at 12, two levels are bought.
    const int32_t bought = std::max(unit.Level(), unit.RequestedLevel()) - data.OrigLevel;
    if (bought >= 1)
    {
        data.PurchasePending = false;
        GrantUpgradePrestige(bought);
        return true;
    }
    if (unit.PurchaseInFlight())
        return false;
    // Refused or declined: nothing was bought, nothing is granted, and the next press works.
    data.PurchasePending = false;
    data.UpgradeInProgress = false;
    return false;
}

void GuiUpgradeScreen::GrantUpgradePrestige(int32_t levels)
{
    // The flag is reset in StartUpgrade, so one purchase is rewarded at most once.
    if (m_PrestigeGranted || m_SimUnit == nullptr)
        return;
    m_PrestigeGranted = true;
    UpgradeTutorial(true);
    const GenericSettings::PlayerPrestigeSetup* setup = Prestige();
    const int64_t upgradePrestige = setup != nullptr ? setup->UpgradePrestige.Prestige : 0;
    // Two levels or more earn double the amount and no more: a base of 5 gives 5 for one level and
    // 10 for two.
    int64_t prestige = levels >= 2 ? upgradePrestige * 2 : upgradePrestige;
    if (const auto* dock = dynamic_cast<const SimDock*>(m_SimUnit))
    {
        const int64_t bonus = dock->ComputeBonusFame(prestige);
        // The star part counts only if the purchase reaches a star or minor star and its reward is
        // worth at least 1.
        const int64_t starFame =
            setup != nullptr ? int64_t(m_UpgradeData.StarReward) * setup->StarPrestige.Prestige : 0;
        const int64_t starBonus = (m_UpgradeData.NewMiniStar || m_UpgradeData.NewStar) && starFame >= 1
                                      ? dock->ComputeBonusFame(starFame)
                                      : 0;
        if (bonus + starBonus >= 1)
        {
            // The pool for the flyover takes both bonuses, while the prestige credited below grows
            // by the level bonus. With a base of 10, a bonus of 3 and a star bonus of 2, the pool
            // rises by 5 and 13 is credited. Renewing the time stamp makes the flyover wait until
            // a run of purchases pauses.
            m_BonusFame += bonus + starBonus;
            m_BonusFameTimeStamp = SceneSeconds();
            prestige += bonus;
        }
    }
    IUserData& user = *GameServices::User();
    user.AddPrestige(prestige, PRESTIGE_SOURCE);
    // The total is read after the credit above, so the listeners see the new value.
    GuiGame::HostOf(*this).Units().OnPrestigeChanged(user.PlayerPrestige(),
                                                     setup != nullptr ? setup->UpgradePrestige.TextID : 0);
    // The Upgrades counter is raised by the unit itself when the bought levels are applied (one per
    // level); counting the purchase here too would make every upgrade count twice.
}

// Runs once per frame while an upgrade is in progress and resumes from the flags in m_UpgradeData.
// After the level has risen, the first pass just waits, the second updates the visuals and
// normally ends the upgrade, and a minor star needs a third pass for its popup.
void GuiUpgradeScreen::FinishUpgrade()
{
    if (m_SimUnit == nullptr || !ResolvePurchase())
        return;
    SimUnit& unit = *m_SimUnit;
    UpgradeData& data = m_UpgradeData;
    // The purchase can be settled before the unit applies it, so the effects wait for the level
    // itself to rise.
    if (unit.Level() <= data.OrigLevel)
        return;
    if (!data.AdditionalTickDone)
    {
        data.AdditionalTickDone = true;
        return;
    }
    if (!data.VisualsUpdated)
    {
        data.VisualsUpdated = true;
        if (m_Parts.GuiSprite != nullptr)
            m_Parts.GuiSprite->SetStage(unit.ActiveStars());
        // A star changes more than the rows, so it asks for the full refresh at once; a plain
        // level takes the light path.
        PostUpgradeEffects(data.NewStar || data.NewMiniStar);
    }
    if (data.NewStar)
    {
        // A dock's screen closes on a big star, while other units open the new star screen over
        // this one.
        if (dynamic_cast<SimDock*>(&unit) != nullptr)
            Close();
        else if (GuiGame* gui = GetGuiGame();
                 gui != nullptr && m_SimPort != nullptr && m_Parts.UpgradeStars != nullptr)
            GuiGame::HostOf(*this).Units().OpenNewStar(*gui, *m_SimPort, unit, data.OrigData,
                                                       m_Parts.UpgradeStars->NextBigStarLevel());
    }
    else if (data.NewMiniStar)
    {
        // The animation starts in one pass and the return leaves the upgrade in progress; the next
        // pass finds the flag set and shows the popup.
        if (!data.MinistarAnimationStarted)
        {
            data.MinistarAnimationStarted = true;
            if (m_Parts.UpgradeStars != nullptr)
                m_Parts.UpgradeStars->AnimateMinistar(unit.Settings(), unit.Level());
            return;
        }
        GuiGame::HostOf(*this).Units().ShowMiniStarPopup(unit, data.OrigData);
    }
    EndUpgrade();
}

void GuiUpgradeScreen::EndUpgrade()
{
    // The unit is tested again because FinishUpgrade may have called Close just before, and
    // OnClosed clears the pointer. The special form hides the pair at the top level until the next
    // Prepare and lifts such a hide below it.
    if (m_Parts.UpgradeButton != nullptr && m_SimUnit != nullptr)
        m_Parts.UpgradeButton->Show(m_SimUnit->Level() < m_SimUnit->MaxLevel(), true);
    if (m_Parts.DefaultHeader != nullptr)
        m_Parts.DefaultHeader->ShowCloseButton(true, GuiDefaultHeader::CloseMask::Upgrade);
    m_UpgradeData.UpgradeInProgress = false;
}

// Forced, this refreshes the whole screen, the unit's visual and the notifications. Otherwise it
// updates the rows and leaves the rest to the timer, which OnUpdate turns into a forced call when
// it runs out.
void GuiUpgradeScreen::PostUpgradeEffects(bool forceUpdate)
{
    if (forceUpdate)
    {
        OnDataSet(true);
        if (m_VisualObject != nullptr)
            m_VisualObject->ForceRefresh();
        GuiGame::HostOf(*this).Units().AskForGlobalNotificationRefresh();
        return;
    }
    if (m_PostUpgradeTimer <= 0.0f)
    {
        m_PostUpgradeTimer = POST_UPGRADE_TIMER;
        // SetShown ignores a state that is already set, so the particle is switched off first to
        // make it play again.
        SetShown(m_Parts.UpgradeParticle, false);
        SetShown(m_Parts.UpgradeParticle, true);
        UpdateUpgradeProgress();
        return;
    }
    UpdateUpgradeProgress();
    // Restarting the timer at each upgrade puts the full refresh off until a quick series has
    // ended.
    m_PostUpgradeTimer = POST_UPGRADE_TIMER;
}

void GuiUpgradeScreen::OnUpdate(float deltaTime)
{
    if (m_SimUnit == nullptr)
        return;
    if (m_Parts.Items != nullptr)
        m_Parts.Items->UpdateItemTimers(deltaTime);
    // Asked every frame, so the buttons follow the player's means without a refresh of the screen.
    if (m_Parts.UpgradeButton != nullptr)
        m_Parts.UpgradeButton->Enable(m_SimUnit->CanUpgrade());
    // This can close the screen and clear the unit, so the steps after it do not use m_SimUnit
    // directly and test the visual again.
    if (m_UpgradeData.UpgradeInProgress)
        FinishUpgrade();
    if (m_PostUpgradeTimer > 0.0f)
    {
        m_PostUpgradeTimer -= deltaTime;
        if (m_PostUpgradeTimer <= 0.0f)
            PostUpgradeEffects(true);
    }
    if (m_BonusFame > 0)
        UpdateBonusFameFlyovers(false);
    // The dot stays hidden while the captain button plays its unlock sequence, even if a better
    // captain is available.
    if (m_VisualObject != nullptr && m_Parts.CaptainNotification != nullptr &&
        m_Parts.CaptainButton != nullptr)
        SetShown(m_Parts.CaptainNotification,
                 m_VisualObject->BetterCaptainAvailable() && !m_Parts.CaptainButton->IsUnlocking());
}

void GuiUpgradeScreen::UpdateBonusFameFlyovers(bool forced)
{
    if (m_BonusFame <= 0)
        return;
    // The pause is counted from the latest gain, so gains of 3 and 4 in quick succession appear as
    // a single +7. A forced call skips the wait.
    if (!forced && SceneSeconds() - m_BonusFameTimeStamp < FAME_BONUS_TIMEOUT)
        return;
    GuiGameMain* main = GuiGameMain::Instance();
    if (main != nullptr && main->Flyovers() != nullptr && m_Parts.UpgradeButton != nullptr)
        main->Flyovers()->Generate(
            GuiFlyovers::EType::FameBonus, m_Parts.UpgradeButton->GetTransform(),
            GuiStringBuilder::Get("+{0}", LargeNumber(double(m_BonusFame)), true, false),
            Engine::Color::White(), 1.0f);
    // The pool is emptied even when no flyover could be made; it feeds the display alone, and the
    // credit is made in GrantUpgradePrestige.
    m_BonusFame = 0;
}

void GuiUpgradeScreen::OnCaptain(bool isUnlocked)
{
    if (!isUnlocked || m_SimPort == nullptr || m_SimUnit == nullptr)
        return;
    // The -1 names no slot; a press on an artifact icon opens the same screen with its slot, 0 to
    // 2.
    if (GuiGame* gui = GetGuiGame())
        GuiGame::HostOf(*this).Units().OpenHireCaptain(*gui, *m_SimPort, *m_SimUnit, m_VisualObject, true,
                                                       -1);
}

} // namespace Ostrel::Game
