/*
 * Runs the chest screen from the open button to the grant. SetData binds the chest, its town's
 * port and the model; m_Steps then calls back into StartOpening, RevealRewards and Finish as
 * OnUpdate steps it. A claim and a doubling do not act at once but start the timed routines
 * m_Claiming and m_ChangeRewards, which OnUpdate also steps. One screen object serves chest after
 * chest, so OnPreopen and SetData renew its state and OnClosed drops every pointer to the last
 * chest.
 */
#include "Features/Chests/GuiChestOpenScreen.h"

#include "Features/Chests/ChestTextIds.h"
#include "Plugins/Ads/AdsManager.h"
#include "Port/Life/ChestVisual.h"
#include "Shared/Log.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/IChestManager.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/TradeUtils.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "UI/GuiGame/Rewards/GuiGeneralRewardItem.h"
#include "UI/GuiGame/Rewards/GuiItemReward.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Resources.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Image.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{
// Parts are optional: a null one is skipped, and SetActive is called only on a real change.
void Show(Engine::GameObject* object, bool show)
{
    if (object != nullptr && object->ActiveSelf() != show)
        object->SetActive(show);
}

// Switches the whole object that carries the component, not the component alone.
void Show(Engine::Component* part, bool show)
{
    if (part != nullptr)
        Show(&part->GetGameObject(), show);
}

std::string Formatted(int32_t textId, int32_t value)
{
    return GuiStringBuilder::Get(Shared::TextDatabase::Localize(textId), value, false);
}

// Finds the port entry that holds the doubling offers of a kind. Null when the settings are not
// there or the kind has no entry; ReadMultipliers then leaves it without offers.
const GenericSettings::PortChestsData* PortChestOf(const ChestSettings& kind)
{
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Generic)
        return nullptr;
    for (const GenericSettings::PortChestsData& entry : settings->Generic->PortChests)
    {
        if (entry.Chest == kind.ID)
            return &entry;
    }
    return nullptr;
}
} // namespace

bool GuiChestOpenScreen::Open(::SimPort& port, const Shared::SettingsID& chest,
                              std::function<void()> claimCallback)
{
    const GameSettings* settings = GameSettings::Instance();
    const ChestSettings* kind =
        settings != nullptr && settings->Chests ? settings->Chests->Get(chest) : nullptr;
    GuiGameMain* main = GuiGameMain::Instance();
    // A chest screen already open keeps its chest.
    if (kind == nullptr || main == nullptr || dynamic_cast<GuiChestOpenScreen*>(main->Top()) != nullptr)
        return false;
    // The prize is made only after the checks above, so a refused call leaves no reward chest with
    // the manager.
    IChest* prize = port.CreateRewardChest(*kind);
    if (prize == nullptr)
        return false;
    auto* screen = main->OpenScreen<GuiChestOpenScreen>(true);
    if (screen == nullptr)
        return false;
    screen->m_ClaimCallback = std::move(claimCallback);
    // A prize has no model standing in the port, hence the null visual; StartOpening then skips
    // the port side.
    screen->SetData(port, *prize, nullptr);
    return true;
}

void GuiChestOpenScreen::OnInitialize()
{
    // One model per enabled chest kind's screen model, kept hidden under the screen.
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Chests)
        return;
    for (ChestSettings* kind : settings->Chests->GetAllOf(true))
    {
        const std::string& path = kind->ChestVisualUi.ResourcePath();
        const Engine::GameObject* original = path.empty() ? nullptr : Engine::Resources::LoadTemplate(path);
        // Kinds that share a model path share one instance. A kind whose path is empty or does not
        // load gets none, and the screen then works without a model.
        if (original == nullptr || Model(path) != nullptr)
            continue;
        Engine::GameObject* model = Engine::GameObject::Instantiate(*original, &GetTransform());
        model->SetActive(false);
        m_Models.emplace_back(path, model);
    }
}

// Null for an unknown path. SetData then leaves the animator null too, and the wait for the model
// ends at the next step.
Engine::GameObject* GuiChestOpenScreen::Model(std::string_view path) const
{
    for (const auto& [key, model] : m_Models)
    {
        if (key == path)
            return model;
    }
    return nullptr;
}

// The handle is kept so that StopListening can remove exactly this listener; a missing button
// leaves its handle untouched.
void GuiChestOpenScreen::Listen(GuiButton* button, int32_t& handle, void (GuiChestOpenScreen::*action)())
{
    if (button != nullptr)
        handle = button->AddListener([this, action] { (this->*action)(); });
}

void GuiChestOpenScreen::OnPreopen()
{
    // The handle numbers must match the button order in StopListening, or a handle would be
    // removed from the wrong button.
    Listen(m_Parts.OkButton, m_Handles[0], &GuiChestOpenScreen::OnClaim);
    Listen(m_Parts.OkNoAdsButton, m_Handles[1], &GuiChestOpenScreen::OnClaim);
    Listen(m_Parts.OpenButton, m_Handles[2], &GuiChestOpenScreen::OnOpen);
    Listen(m_Parts.AdsButton, m_Handles[3], &GuiChestOpenScreen::OnAds);
    Listen(m_Parts.PremiumButton, m_Handles[4], &GuiChestOpenScreen::OnPremium);
    // The machine rests until the open button is pressed.
    m_Steps.Reset();
    m_Claimed = false;
    // The screen is opened again for the next chest: the claim buttons the last claim disabled
    // take taps again.
    for (GuiButton* button : {m_Parts.OkButton, m_Parts.OkNoAdsButton})
    {
        if (button != nullptr)
            button->SetInteractable(true);
    }
    m_PlayedClip = -1;
}

void GuiChestOpenScreen::StopListening()
{
    GuiButton* buttons[] = {m_Parts.OkButton, m_Parts.OkNoAdsButton, m_Parts.OpenButton, m_Parts.AdsButton,
                            m_Parts.PremiumButton};
    for (size_t i = 0; i < std::size(buttons); ++i)
    {
        // A handle of 0 means no listener. Zeroing it while removing makes a second call harmless.
        if (buttons[i] != nullptr && m_Handles[i] != 0)
            buttons[i]->RemoveListener(std::exchange(m_Handles[i], 0));
    }
}

void GuiChestOpenScreen::OnClosed()
{
    // All routines stop before m_Chest is cleared below: StepRewardChange, RevealRewards and
    // Finish read the chest without a null check.
    m_Claiming.SetActive(false);
    m_ChangeRewards.SetActive(false);
    m_CheckAdsReady.SetActive(false);
    m_Steps.Reset();
    StopListening();
    if (m_ChestObject != nullptr)
    {
        // The model goes back under the screen, hidden, because m_Models keeps it for the next
        // chest of the same path.
        m_ChestObject->GetTransform().SetParent(&GetTransform(), false);
        m_ChestObject->SetActive(false);
    }
    m_ChestObject = nullptr;
    m_ChestAnimator = nullptr;
    // Closing without a claim drops the caller's callback without running it.
    m_ClaimCallback = nullptr;
    m_Chest = nullptr;
    m_SimPort = nullptr;
    m_ChestSceneVisual = nullptr;
    AdsManager::ShowInterstitial(EAdsPlacement::ChestInterstitial, {});
}

// Binds a chest to the opened screen. The chest and model pointers come first because every helper
// called below reads them, and the rewards are refreshed before ShowTexts counts them.
void GuiChestOpenScreen::SetData(::SimPort& port, IChest& chest, ChestVisual* chestVisual)
{
    m_SimPort = &port;
    m_Chest = &chest;
    // Held weakly, since the port's model can go while the screen is still open.
    m_ChestSceneVisual = Engine::WeakRef<ChestVisual>(chestVisual);
    m_ChestObject = Model(chest.Settings().ChestVisualUi.ResourcePath());
    m_ChestAnimator =
        m_ChestObject != nullptr ? m_ChestObject->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    ReadMultipliers();
    // The production coins match the town's income now.
    chest.RefreshRewards(port, 1.0f);
    // Only the open button shows at first; Finish brings the claim and doubling buttons after the
    // reveal.
    Show(m_Parts.OpenButton, true);
    for (Engine::Component* button : {static_cast<Engine::Component*>(m_Parts.OkButton),
                                      static_cast<Engine::Component*>(m_Parts.OkNoAdsButton),
                                      static_cast<Engine::Component*>(m_Parts.AdsButton),
                                      static_cast<Engine::Component*>(m_Parts.PremiumButton)})
        Show(button, false);
    Show(m_Parts.AdsNoAvailImage, false);
    ShowTexts();
    ShowModel();
}

void GuiChestOpenScreen::ReadMultipliers()
{
    // Cleared first so that a kind without a port entry does not inherit the offers of the chest
    // before it.
    m_AdsMultiplier = 0;
    m_PremiumMultiplier = 0;
    m_PremiumCost = Currency();
    if (const GenericSettings::PortChestsData* entry = PortChestOf(m_Chest->Settings()))
    {
        m_AdsMultiplier = entry->AdsChestRewardMultiplier;
        m_PremiumMultiplier = entry->PremiumChestRewardMultiplier;
        m_PremiumCost = entry->PremiumChestRewardCost;
    }
}

void GuiChestOpenScreen::ShowTexts()
{
    const ChestSettings& kind = m_Chest->Settings();
    if (m_Parts.Caption != nullptr)
        m_Parts.Caption->SetID(kind.Name);
    // Headers are indexed by the rarity's number, so at most one stays visible.
    for (size_t i = 0; i < m_Parts.Headers.size(); ++i)
        Show(m_Parts.Headers[i], int32_t(i) == int32_t(kind.ChestRarity));
    // The ads button shows its caption while an ad is ready, its status otherwise.
    if (m_Parts.AdsButton != nullptr)
        m_Parts.AdsButton->SetText(Formatted(ChestTextIds::AdsCaption, m_AdsMultiplier));
    else if (m_Parts.AdsCaption != nullptr)
        m_Parts.AdsCaption->SetText(Formatted(ChestTextIds::AdsCaption, m_AdsMultiplier));
    if (m_Parts.PremiumCaption != nullptr)
    {
        // The fixed double and triple captions are used only when the chest does not hold exactly
        // one reward. A multiplier of 2 over three rewards takes PremiumDouble; over a single
        // reward, or with a multiplier of 5, the number is formatted into PremiumCaption.
        const bool single = m_Chest->Rewards() != nullptr && m_Chest->Rewards()->size() == 1;
        if (!single && m_PremiumMultiplier == 2)
            m_Parts.PremiumCaption->SetID(ChestTextIds::PremiumDouble);
        else if (!single && m_PremiumMultiplier == 3)
            m_Parts.PremiumCaption->SetID(ChestTextIds::PremiumTriple);
        else
            m_Parts.PremiumCaption->SetText(Formatted(ChestTextIds::PremiumCaption, m_PremiumMultiplier));
    }
    if (m_Parts.PremiumPrice != nullptr)
        m_Parts.PremiumPrice->SetText(GuiStringBuilder::Get(m_PremiumCost.Amount(), true, false));
    if (m_Parts.PremiumPriceIcon != nullptr)
        m_Parts.PremiumPriceIcon->SetSpritePath(GuiUtils::GetImage(m_PremiumCost));
}

void GuiChestOpenScreen::ShowModel()
{
    if (m_ChestObject != nullptr && m_Parts.ChestRoot != nullptr)
    {
        Engine::Transform& model = m_ChestObject->GetTransform();
        // The model is moved under the chest root and its position and scale are reset, so nothing
        // remains of its last place.
        model.SetParent(m_Parts.ChestRoot, false);
        model.SetLocalPosition({0.0f, 0.0f, 0.0f});
        model.SetLocalScale({1.0f, 1.0f, 1.0f});
        m_ChestObject->SetActive(true);
    }
    Show(m_Parts.RewardGroup, false);
    for (GuiItemReward* item : m_Parts.Items)
        Show(item, false);
    // The model is reused, so its animator may still be where the last opening ended. The open
    // flag is cleared before idle plays, so the old flag cannot start an opening.
    if (m_ChestAnimator != nullptr)
    {
        m_ChestAnimator->SetEnabled(true);
        m_ChestAnimator->SetBool(PARAM_OPEN, false);
        m_ChestAnimator->Play(STATE_IDLE, 0);
    }
}

int32_t GuiChestOpenScreen::ShownPanels() const
{
    // Counts panels that are really on view: one that is switched on under a hidden parent does
    // not count.
    return int32_t(std::count_if(m_Parts.Items.begin(), m_Parts.Items.end(),
                                 [](const GuiItemReward* item)
                                 { return item != nullptr && item->GetGameObject().ActiveInHierarchy(); }));
}

// ---- the opening -------------------------------------------------------------------------------

void GuiChestOpenScreen::OnOpen()
{
    if (m_Chest != nullptr)
        m_Steps.Open();
}

void GuiChestOpenScreen::StartOpening()
{
    // Null for a prize and for a model that has gone since SetData. Otherwise the port's model
    // ends here, at the opening, and not at the claim.
    if (ChestVisual* visual = m_ChestSceneVisual.Get())
    {
        // A chest still sailing in is counted once and lands at once.
        if (!visual->MoveFinished() && !visual->Opened())
            GameServices::ActiveTownStatistics().ChestOpenedOnSea.Inc();
        visual->Finish();
    }
    Show(m_Parts.OpenButton, false);
    if (m_ChestAnimator != nullptr)
        m_ChestAnimator->SetBool(PARAM_OPEN, true);
}

bool GuiChestOpenScreen::ModelOpening() const
{
    // Without an animator there is nothing to wait for, so the rewards come at the next step.
    if (m_ChestAnimator == nullptr)
        return false;
    const Engine::AnimatorStateInfo state = m_ChestAnimator->GetCurrentAnimatorStateInfo(0);
    // Idle counts as opening because the animator may not have left it yet when the first check
    // comes; testing the open state alone could end the wait before the lid moves.
    return state.IsName(STATE_OPEN) || state.IsName(STATE_IDLE);
}

void GuiChestOpenScreen::RevealRewards()
{
    Show(m_Parts.RewardGroup, true);
    ShowRewards(true);
    const auto count = int32_t(m_Chest->Rewards() != nullptr ? m_Chest->Rewards()->size() : 0);
    // There is one clip per reward count: three rewards play OpenChestClips[2]. With no rewards,
    // or more rewards than clips, the panels simply appear without a reveal.
    if (count < 1 || int32_t(m_Parts.OpenChestClips.size()) < count || m_Parts.RewardAnimation == nullptr)
        return;
    const std::string& clip = m_Parts.OpenChestClips[size_t(count - 1)];
    if (Engine::AnimationState* state = m_Parts.RewardAnimation->State(clip))
        state->SetSpeed(m_Parts.RewardAnimationSpeed);
    // The index is recorded only when the clip really started; -1 stands for none.
    if (m_Parts.RewardAnimation->Play(clip))
        m_PlayedClip = count - 1;
}

bool GuiChestOpenScreen::RevealPlaying() const
{
    return m_Parts.RewardAnimation != nullptr && m_Parts.RewardAnimation->IsPlaying();
}

bool GuiChestOpenScreen::OffersDoubling(int32_t multiplier) const
{
    // Multipliers of 0 (no port entry) and 1 offer nothing, free chests are never doubled, and the
    // golden chest unlock is needed for the rest.
    return multiplier > 1 && GameServices::Unlocks().GoldenChestsUnlocked() &&
           m_Chest->Settings().ChestRarity != ChestSettings::Rarity::FREE;
}

void GuiChestOpenScreen::Finish()
{
    const bool ads = OffersDoubling(m_AdsMultiplier);
    const bool premium = OffersDoubling(m_PremiumMultiplier);
    // Exactly one of the two claim buttons is chosen. With an ads multiplier of 2 and a premium
    // one of 0, OkButton and AdsButton show; with no offer at all, only OkNoAdsButton does.
    Show(m_Parts.OkButton, ads || premium);
    Show(m_Parts.AdsButton, ads);
    Show(m_Parts.PremiumButton, premium);
    Show(m_Parts.OkNoAdsButton, !ads && !premium);
    // No ad is ready yet: the notice goes up and StepAdsCheck polls until one is.
    if (ads && m_Parts.AdsButton != nullptr && !m_Parts.AdsButton->AdsReady())
    {
        Show(m_Parts.AdsNoAvailImage, true);
        m_CheckAdsReady.SetActive(true);
    }
}

// True at the first reveal, when the widgets take their starting values; false after a doubling,
// when they count up from them.
void GuiChestOpenScreen::ShowRewards(bool storeOrigValues)
{
    for (int32_t i = 0; i < PANELS; ++i)
        ShowReward(i, storeOrigValues);
}

void GuiChestOpenScreen::ShowReward(int32_t index, bool storeOrigValues)
{
    GuiItemReward* item = m_Parts.Items[size_t(index)];
    const auto* rewards = m_Chest != nullptr ? m_Chest->Rewards() : nullptr;
    // Panel and reward share an index: two rewards fill panels 0 and 1 and hide the rest. Rewards
    // past PANELS have no panel, though they are still part of the chest.
    const bool shown = rewards != nullptr && int32_t(rewards->size()) > index;
    Show(item, shown);
    if (!shown || item == nullptr)
        return;
    const GeneralReward* reward = (*rewards)[size_t(index)].get();
    if (storeOrigValues)
    {
        item->Init(reward);
        return;
    }
    // After a doubling the shown widget counts up from the values it stored.
    if (GuiGeneralRewardItem* widget = item->ChildFor(reward))
        widget->Init(reward, false);
}

// ---- the frame ---------------------------------------------------------------------------------

void GuiChestOpenScreen::OnUpdate(float deltaTime)
{
    // This clock is not restarted for each chest. The steps only compare it with deadlines taken
    // from it, so an opening begun at 12.5 times out at 14.5.
    m_Time += deltaTime;
    m_Steps.Step(m_Time);
    StepAdsCheck();
    StepClaiming(deltaTime);
    StepRewardChange(deltaTime);
}

void GuiChestOpenScreen::StepAdsCheck()
{
    // Polls only after Finish found no ad, and stops at the first frame that has one.
    if (!m_CheckAdsReady.IsActive || m_Parts.AdsButton == nullptr || !m_Parts.AdsButton->AdsReady())
        return;
    Show(m_Parts.AdsNoAvailImage, false);
    m_CheckAdsReady.SetActive(false);
}

// Works in two stages: stage 0 grants the chest, stage 1 keeps the screen up for CLOSE_DELAY and
// closes it. The panels are thus still there when OnRewardClaimed starts flyovers from them.
void GuiChestOpenScreen::StepClaiming(float deltaTime)
{
    RoutineData& routine = m_Claiming;
    if (!routine.IsActive)
        return;
    if (routine.Stage == 0)
    {
        if (m_SimPort != nullptr && m_Chest != nullptr)
            m_SimPort->ClaimChest(*m_Chest, [this](int32_t index, const Currency& currency)
                                  { OnRewardClaimed(index, currency); });
        // Read after the claim, so prestige gained from the rewards is already in the value.
        if (GuiGameMain* main = GuiGameMain::Instance(); main != nullptr && GameServices::User() != nullptr)
            main->OnPrestigeChanged(GameServices::User()->PlayerPrestige(), 0);
        routine.Stage = 1;
        return;
    }
    routine.Timer += deltaTime;
    if (routine.Timer < CLOSE_DELAY)
        return;
    // Switched off before Close, so the routine cannot ask for a second close.
    routine.SetActive(false);
    Close();
}

// Waits CHANGE_DELAY twice. The first wait ends with the panels redrawn with the multiplied
// values, the second with the claim button, so the button returns about two delays after the
// doubling.
void GuiChestOpenScreen::StepRewardChange(float deltaTime)
{
    RoutineData& routine = m_ChangeRewards;
    if (!routine.IsActive)
        return;
    routine.Timer += deltaTime;
    if (routine.Timer < CHANGE_DELAY)
        return;
    if (routine.Stage == 0)
    {
        // The doubled values stay in the rewards; the production coins follow the income now.
        if (m_SimPort != nullptr)
            m_Chest->RefreshRewards(*m_SimPort, 1.0f);
        ShowRewards(false);
        routine.Stage = 2;
        // The timer restarts so that the second wait is a full one.
        routine.Timer = 0.0f;
        return;
    }
    ShowOkNoAds();
    routine.SetActive(false);
}

// ---- the claim and the doublings ---------------------------------------------------------------

void GuiChestOpenScreen::ShowOkNoAds()
{
    // One claim button in its place: both claim the same.
    Show(m_Parts.OkButton, false);
    Show(m_Parts.OkNoAdsButton, true);
}

void GuiChestOpenScreen::OnClaim()
{
    // Once: every later press, on either button, does nothing.
    if (m_Claimed || m_Chest == nullptr)
        return;
    // Set before the callback runs, so a press that arrives meanwhile finds the chest already
    // claimed.
    m_Claimed = true;
    for (GuiButton* button : {m_Parts.OkButton, m_Parts.OkNoAdsButton})
    {
        if (button != nullptr)
            button->SetInteractable(false);
    }
    // The callback is taken out of the member first, so it can run only once. It runs before the
    // grant, which waits for StepClaiming.
    if (const std::function<void()> callback = std::exchange(m_ClaimCallback, nullptr))
        callback();
    m_Claiming.SetActive(true);
}

void GuiChestOpenScreen::OnAds()
{
    if (m_Claimed)
        return;
    // Taking the ad withdraws both offers, and neither outcome below shows them again.
    Show(m_Parts.AdsButton, false);
    Show(m_Parts.PremiumButton, false);
    // The video can end after the screen has closed or moved on to another chest. The weak
    // reference covers a destroyed screen, and the comparison with the chest at the tap covers a
    // reused or closed one, whose m_Chest is different or null.
    Engine::WeakRef<GuiChestOpenScreen> self(this);
    AdsManager::ShowRewardedVideo(EAdsPlacement::ChestOpen,
                                  [self, chest = m_Chest](bool rewarded)
                                  {
                                      GuiChestOpenScreen* screen = self.Get();
                                      if (screen == nullptr || screen->m_Chest != chest || chest == nullptr)
                                          return;
                                      // An ad without a reward leaves the plain claim, with the
                                      // contents unchanged.
                                      if (!rewarded)
                                          screen->ShowOkNoAds();
                                      else
                                          screen->Doubled(screen->m_AdsMultiplier);
                                  });
}

void GuiChestOpenScreen::OnPremium()
{
    if (m_Claimed)
        return;
    Show(m_Parts.AdsButton, false);
    // The claim button is hidden while the purchase is undecided, so the chest is not claimed in
    // the middle of it.
    Show(m_Parts.OkButton, false);
    Engine::WeakRef<GuiChestOpenScreen> self(this);
    TradeUtils::TryBuy(m_PremiumCost, Shared::TextDatabase::Localize(ChestTextIds::PremiumConfirm),
                       "Chest.Premium",
                       [self, chest = m_Chest](EPurchaseResult result)
                       {
                           GuiChestOpenScreen* screen = self.Get();
                           if (screen == nullptr || screen->m_Chest != chest || chest == nullptr)
                               return;
                           // Declined, cancelled or short: the claim stays as it was.
                           if (result != EPurchaseResult::Success)
                           {
                               Show(screen->m_Parts.OkButton, true);
                               return;
                           }
                           Show(screen->m_Parts.PremiumButton, false);
                           screen->Doubled(screen->m_PremiumMultiplier);
                       });
}

// Multiplies the chest's own rewards at once, so the claim pays what the panels will show. The
// panels follow later, when StepRewardChange redraws them.
void GuiChestOpenScreen::Doubled(int32_t multiplier)
{
    if (m_SimPort != nullptr)
        m_Chest->RefreshRewards(*m_SimPort, float(multiplier));
    m_ChangeRewards.SetActive(true);
    GameServices::ActiveTownStatistics().ChestRewardMupliplied.Inc();
}

// Called by the claim with a reward's index and its currency, to send flyovers from that reward's
// panel. Purely visual: an index without a panel, a currency that is neither soft nor hard, or a
// missing widget is skipped.
void GuiChestOpenScreen::OnRewardClaimed(int32_t index, const Currency& currency) const
{
    GuiGameMain* main = GuiGameMain::Instance();
    GuiFlyovers* flyovers = main != nullptr ? main->Flyovers() : nullptr;
    if (flyovers == nullptr || index < 0 || index >= PANELS || m_Parts.Items[size_t(index)] == nullptr)
        return;
    const GuiItemReward::Children& children = m_Parts.Items[size_t(index)]->GetChildren();
    const bool soft = currency.Type() == E_Currency::Soft;
    const bool hard = currency.Type() == E_Currency::Hard;
    GuiGeneralRewardItem* widget = soft ? children.SoftMoney : hard ? children.HardMoney : nullptr;
    Engine::RectTransform* source = widget != nullptr ? widget->ImageTransform() : nullptr;
    if (source == nullptr)
        return;
    // Hard currency sends 6 flyovers plus one per full 100, up to 10: 50 gives 6, 250 gives 8, and
    // 400 or more gives 10. Soft currency has a fixed number.
    const int32_t count =
        soft ? SOFT_FLYOVERS : 6 + std::clamp(int32_t(currency.Amount().ToDouble() / 100.0), 0, 4);
    flyovers->GenerateMulti(soft ? GuiFlyovers::EType::MultiSoftCurrency : GuiFlyovers::EType::HardCurrency,
                            source->GetTransform(), FLYOVER_SPREAD, 1.0f, count, FLYOVER_DELAY, true);
}

} // namespace Ostrel::Game
