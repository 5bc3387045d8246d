/*
 * Connects the ad slot's widgets to an AdSlotSchedule, which receives this object as its view and
 * calls back into it. Frame updates and button taps flow into the schedule, while the panel,
 * offer, slider, popup and flyover methods draw what it asks for. GameInit registers the button
 * listeners, GameStart builds the schedule, and GameDone removes the listeners and ends the
 * schedule's run. The widget parts are optional, so they are checked for null before use.
 */
#include "UI/GuiGame/Ads/GuiAdSlot.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "UI/GuiGame/Ads/GuiAdsServices.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUnlockAnimalPopup.h"
#include "UI/GuiGame/GuiUtils.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/Slider.h"

namespace Ostrel::Game
{
namespace
{
// Lets callers pass optional parts directly. This non-template overload is preferred for a
// GameObject pointer, while components go to the template below.
void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr)
        object->SetActive(active);
}

// Switches the whole object that owns the component, so everything else on that object goes with
// it.
template <class T>
void SetActive(T* component, bool active)
{
    if (component != nullptr)
        component->GetGameObject().SetActive(active);
}
} // namespace

// ---- the game's services -------------------------------------------------------------------------

double GuiAdSlotServices::GameplayTime()
{
    return GuiAdsServices::GameplayTime();
}

IGameUnlocks& GuiAdSlotServices::Unlocks()
{
    return GameServices::Unlocks();
}

void GuiAdSlotServices::ClaimReward(const GeneralRewardDefinition& reward, std::string_view source,
                                    CurrencyClaimed onCurrency)
{
    GuiAdsServices::ClaimReward(reward, source, onCurrency);
}

bool GuiAdSlotServices::PlayerHasAdsRemoved()
{
    return GuiAdsServices::PlayerHasAdsRemoved();
}

// ---- the widget ----------------------------------------------------------------------------------

GuiAdSlot::~GuiAdSlot()
{
    // The schedule refers to the services and to this view: it goes first.
    m_Schedule.reset();
}

// Creates the default services on first use and keeps a set that is already present. The schedule
// is given a reference to the result, so m_Services must outlive it.
IAdSlotServices& GuiAdSlot::Services()
{
    if (!m_Services)
        m_Services = std::make_shared<GuiAdSlotServices>();
    return *m_Services;
}

void GuiAdSlot::GameInit()
{
    // A handle of 0 means no listener is registered, which keeps a repeated GameInit from adding a
    // second one and handling one tap twice.
    if (m_Parts.AdsButton != nullptr && m_AdsHandle == 0)
        m_AdsHandle = m_Parts.AdsButton->AddListener([this] { OnAds(); });
    if (m_Parts.UnlockButton != nullptr && m_UnlockHandle == 0)
        m_UnlockHandle = m_Parts.UnlockButton->AddListener([this] { OnUnlock(); });
    m_DataWorld = GuiAdsServices::World();
}

void GuiAdSlot::GameStart()
{
    const GenericSettings& settings = GenericSettingsAccess::Current();
    // The old schedule is destroyed before the new one is built. Assigning alone would construct
    // the new one first, and for a moment two schedules would refer to this view.
    m_Schedule.reset();
    m_Schedule = std::make_unique<AdSlotSchedule>(settings.AdSpecialSetup, settings.AdSpecialShowCooldown,
                                                  Services(), *this);
    DataWorld& world = World();
    // Only capacity is set aside here; items already in the list stay.
    world.AdSlotItems.reserve(15);
    m_Schedule->GameStart(world);
}

void GuiAdSlot::GameUpdate(float deltaTime, float /*unscaledDeltaTime*/)
{
    if (m_Schedule)
        m_Schedule->GameUpdate(deltaTime);
}

void GuiAdSlot::GameDone()
{
    if (m_Parts.AdsButton != nullptr && m_AdsHandle != 0)
        m_Parts.AdsButton->RemoveListener(m_AdsHandle);
    if (m_Parts.UnlockButton != nullptr && m_UnlockHandle != 0)
        m_Parts.UnlockButton->RemoveListener(m_UnlockHandle);
    // Zeroed handles allow a later GameInit to register again. The schedule object itself stays
    // until the next GameStart or the destructor.
    m_AdsHandle = 0;
    m_UnlockHandle = 0;
    if (m_Schedule)
        m_Schedule->GameDone();
}

// Taps that arrive before GameStart has built the schedule are ignored.
void GuiAdSlot::OnAds()
{
    if (m_Schedule)
        m_Schedule->OnAds();
}

void GuiAdSlot::OnUnlock()
{
    if (m_Schedule)
        m_Schedule->OnUnlock();
}

void GuiAdSlot::SetPanelVisible(bool visible)
{
    SetActive(m_Parts.Parent, visible);
}

// The parts are reused from offer to offer, so each branch also hides what a previous offer of
// another kind may have left visible.
void GuiAdSlot::ShowOffer(const AdSlotRealItem& offer, float sliderValue)
{
    SetPanelVisible(true);
    const bool animal = offer.IsAnimal();
    // The two buttons exclude each other: an animal offer shows the unlock button, every other
    // offer the ads button.
    SetActive(m_Parts.AdsButton, !animal);
    SetActive(m_Parts.UnlockButton, animal);
    SetActive(m_Parts.ExpirationSlider, true);
    SetSliderValue(sliderValue);
    if (animal)
    {
        const GuiAdSlotAnimalUnlock kind = offer.Definition.AnimalUnlock;
        // An animal kind that is neither of these two hides both icons, but the label below is
        // still shown.
        SetActive(m_Parts.DolphinIcon, kind == GuiAdSlotAnimalUnlock::DOLPHIN);
        SetActive(m_Parts.SeagullIcon, kind == GuiAdSlotAnimalUnlock::SEAGULL);
        SetActive(m_Parts.GemsGroup, false);
        SetActive(m_Parts.BoosterGroup, false);
        SetActive(m_Parts.FeatureUnlockLabel, true);
        if (m_Parts.FeatureUnlockLabel != nullptr)
            m_Parts.FeatureUnlockLabel->SetID(AdSlotSchedule::AnimalLabelTextID(kind));
        return;
    }
    SetActive(m_Parts.DolphinIcon, false);
    SetActive(m_Parts.SeagullIcon, false);
    SetActive(m_Parts.FeatureUnlockLabel, false);
    // The reward groups have not been touched on this path yet, so each of the two Show methods
    // turns its own group on and the other one off.
    switch (offer.Kind())
    {
    case AdSlotOfferKind::Currency:
        ShowCurrency(offer.Definition.Reward.Currency);
        break;
    case AdSlotOfferKind::Booster:
        ShowBooster(offer.Definition.Reward);
        break;
    case AdSlotOfferKind::Animal:
    case AdSlotOfferKind::Other:
        // The groups stay as they are.
        break;
    }
}

void GuiAdSlot::ShowCurrency(const Currency& currency)
{
    SetActive(m_Parts.GemsGroup, true);
    SetActive(m_Parts.BoosterGroup, false);
    if (m_Parts.GemsIcon != nullptr)
        m_Parts.GemsIcon->SetSpritePath(GuiUtils::GetImage(currency));
    if (m_Parts.GemsCount != nullptr)
    {
        // An amount that comes from the production (no fixed amount) shows no number.
        m_Parts.GemsCount->SetText(currency.Amount().IsZero()
                                       ? std::string()
                                       : GuiStringBuilder::Get(currency.Amount(), true, false));
    }
    if (m_Parts.AdsButton != nullptr)
        m_Parts.AdsButton->SetText(std::string());
}

// Without game settings, a booster list or a matching booster, both texts are emptied, so values
// from an earlier offer do not remain.
void GuiAdSlot::ShowBooster(const GeneralRewardDefinition& reward)
{
    SetActive(m_Parts.BoosterGroup, true);
    SetActive(m_Parts.GemsGroup, false);
    const GameSettings* settings = GameSettings::Instance();
    const BoosterSettings* booster = settings != nullptr && settings->Boosters != nullptr
                                         ? settings->Boosters->Get(reward.Booster)
                                         : nullptr;
    if (m_Parts.BoosterCount != nullptr)
        m_Parts.BoosterCount->SetText(booster != nullptr ? Booster::ValueString(booster, false, 0.0)
                                                         : std::string());
    // A booster with a duration of 0 gets an empty label instead of a zero time.
    if (m_Parts.BoosterLabel != nullptr)
        m_Parts.BoosterLabel->SetText(
            booster != nullptr && booster->DurationInSeconds > 0.0
                ? Shared::DateTimeLocalization::ToTimeString(booster->DurationInSeconds, true)
                : std::string());
}

// The value is set by code, not dragged by the player, hence the setter that does not notify.
void GuiAdSlot::SetSliderValue(float value)
{
    if (m_Parts.ExpirationSlider != nullptr)
        m_Parts.ExpirationSlider->SetValueWithoutNotify(value);
}

// The panel, the unlock button and the reward groups keep their current state.
void GuiAdSlot::HideAdsButtonAndSlider()
{
    SetActive(m_Parts.AdsButton, false);
    SetActive(m_Parts.ExpirationSlider, false);
}

// The callback is handed over only when the popup opens. Without a main screen or a popup it is
// dropped and does not run.
void GuiAdSlot::OpenUnlockAnimalPopup(bool isBird, std::function<void()> onAds)
{
    GuiGameMain* main = GuiGameMain::Instance();
    auto* popup = main != nullptr ? main->OpenScreen<GuiUnlockAnimalPopup>(true) : nullptr;
    if (popup != nullptr)
        popup->SetData(isBird, std::move(onAds));
}

// Needs the flyover layer, the panel whose transform is passed along, and a positive count;
// otherwise nothing is generated.
void GuiAdSlot::SendCurrencyFlyovers(const CurrencyFlyovers& flyovers)
{
    GuiGameMain* main = GuiGameMain::Instance();
    GuiFlyovers* layer = main != nullptr ? main->Flyovers() : nullptr;
    if (layer == nullptr || m_Parts.Parent == nullptr || flyovers.Count <= 0)
        return;
    // Every kind other than HardCurrency uses the MultiSoftCurrency type.
    const GuiFlyovers::EType type = flyovers.Kind == CurrencyFlyovers::EKind::HardCurrency
                                        ? GuiFlyovers::EType::HardCurrency
                                        : GuiFlyovers::EType::MultiSoftCurrency;
    layer->GenerateMulti(type, m_Parts.Parent->GetTransform(), {flyovers.SpreadX, flyovers.SpreadY},
                         flyovers.Scale, flyovers.Count, flyovers.Interval, true);
}

} // namespace Ostrel::Game
