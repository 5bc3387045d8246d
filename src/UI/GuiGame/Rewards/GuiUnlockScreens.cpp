/*
 * Fills the unlock screens for towns and the foundry, and carries out their purchase and gifts.
 * SetData looks up the settings and fills the parts, and the button handlers then act on what it
 * stored. OnPreopen subscribes the buttons and OnClosed unsubscribes them, with a handle of 0
 * meaning no subscription. Stars, the welcome reward, artifacts and the prestige display are
 * reached through the screen host's reward services, while currency goes through the game's user
 * data. Parts are optional: a null one is skipped.
 */
#include "UI/GuiGame/Rewards/GuiUnlockScreens.h"

#include "Shared/Log.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/TradeUtils.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Rewards/GuiRewardServices.h"
#include "UI/GuiGame/Rewards/GuiRewardView.h"
#include "Utils/LocalizedText.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Image.h"

#include <array>
#include <utility>

namespace Ostrel::Game
{

namespace
{
// {0} takes the player's stars and {1} those needed, so 12 stars of 20 read as 12 / 20.
constexpr std::string_view STARS_FORMAT = "{0} / {1}";

// Null when the game settings, the port table or the town's entry is missing; all three log the
// same error. Callers must check the result before using it.
PortSettings* FindPort(const Shared::SettingsID& townID)
{
    GameSettings* settings = GameSettings::Instance();
    PortSettings* port = settings != nullptr && settings->Ports ? settings->Ports->Get(townID) : nullptr;
    if (port == nullptr)
        Shared::Log::ErrorAlways("Unlock screen: no port settings '" + townID.ToString() + "'");
    return port;
}

// The big picture of the town's main goods.
void ShowCommodity(Engine::Image* image, const PortSettings& port)
{
    GameSettings* settings = GameSettings::Instance();
    const CommoditySettings* commodity = settings != nullptr && settings->Commodities
                                             ? settings->Commodities->Get(port.PrimaryCommodity)
                                             : nullptr;
    // Without a commodity the path is empty, which switches the image off. The temporary string
    // lives until the call ends, long enough for the string_view parameter.
    ShowRewardPicture(image, commodity != nullptr ? commodity->Sprite().Big() : std::string());
}

// An amount in the large form with its currency's picture.
void ShowAmount(Shared::LocalizedText* text, Engine::Image* image, const Currency& amount)
{
    if (text != nullptr)
        text->SetText(GuiStringBuilder::Get(amount.Amount(), true, false));
    ShowRewardPicture(image, GuiUtils::GetImage(amount));
}

// The lock with the stars the player has of those needed, while they are too few.
void ShowStarLock(Engine::GameObject* group, Shared::LocalizedText* message, int32_t stars, int32_t needed)
{
    // Reaching the number exactly unlocks: 19 of 20 is locked, 20 of 20 is not. The town's buy
    // button uses the matching test, stars >= needed, so the lock and the button are never both
    // switched on.
    const bool locked = stars < needed;
    if (group != nullptr)
        group->SetActive(locked);
    if (locked && message != nullptr)
        message->SetText(GuiStringBuilder::Get(STARS_FORMAT, stars, needed, true));
}

void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr)
        object->SetActive(active);
}

// Returns 0 for a missing button, which Unhook reads as nothing to remove.
int32_t Hook(Engine::Button* button, std::function<void()> handler)
{
    return button != nullptr ? button->OnClick.Subscribe(std::move(handler)) : 0;
}

void Unhook(Engine::Button* button, int32_t& handle)
{
    if (button != nullptr && handle != 0)
        button->OnClick.Unsubscribe(handle);
    // Zeroed even without a button, so a second Unhook does not unsubscribe an old handle again.
    handle = 0;
}
} // namespace

// ---- GuiTownUnlockScreen

void GuiTownUnlockScreen::OnPreopen()
{
    m_CloseHandle = Hook(m_Parts.CloseButton, [this] { Close(); });
    m_BuyHandle = Hook(m_Parts.BuyButton, [this] { OnBuy(); });
}

void GuiTownUnlockScreen::OnClosed()
{
    Unhook(m_Parts.CloseButton, m_CloseHandle);
    Unhook(m_Parts.BuyButton, m_BuyHandle);
}

void GuiTownUnlockScreen::SetData(const Shared::SettingsID& townID, std::function<void()> onSuccessfullUnlock)
{
    m_Settings = FindPort(townID);
    m_OnSuccessfullUnlock = std::move(onSuccessfullUnlock);
    m_Buying = false;
    // Without settings the parts keep what they showed before. OnUpdate and OnBuy test m_Settings
    // too, so the stored callback cannot run.
    if (m_Settings == nullptr)
        return;
    const bool coal = m_Settings->IsCoalTown();
    SetActive(m_Parts.InfoGroupCoal, coal);
    SetActive(m_Parts.InfoGroup1, !coal);
    SetActive(m_Parts.InfoGroup2, !coal);
    Fill();
}

void GuiTownUnlockScreen::Fill()
{
    // Dereferenced without a check: SetData calls Fill only once the settings are found.
    const PortSettings& port = *m_Settings;
    if (m_Parts.MainCaption != nullptr)
        m_Parts.MainCaption->SetID(port.Name);
    ShowRewardPicture(m_Parts.TownImage, port.TownPreview);
    if (m_Parts.TownDescription != nullptr)
        m_Parts.TownDescription->SetID(port.Description);
    ShowAmount(m_Parts.BuyPrice, m_Parts.BuyPriceImage, port.UnlockCost);
    ShowCommodity(m_Parts.TownResource, port);
    const int32_t stars = GuiGame::HostOf(*this).Rewards().PlayerStars();
    // Too few stars hide the button altogether, while too little currency only disables it in
    // OnUpdate. The stars are read once per SetData; the balance is read at every update.
    if (m_Parts.BuyButton != nullptr)
        m_Parts.BuyButton->GetGameObject().SetActive(stars >= port.UnlockStars);
    ShowStarLock(m_Parts.LockedGroup, m_Parts.LockedMessage, stars, port.UnlockStars);
}

void GuiTownUnlockScreen::OnUpdate(float)
{
    if (m_Settings == nullptr)
        return;
    const bool affordable = GameServices::User()->HasEnough(m_Settings->UnlockCost);
    if (m_Parts.BuyButton != nullptr)
        m_Parts.BuyButton->SetInteractable(affordable);
    if (m_Parts.BuyPrice != nullptr)
        m_Parts.BuyPrice->SetColor(affordable ? Engine::Color::White() : NOT_AFFORDABLE);
}

void GuiTownUnlockScreen::OnBuy()
{
    // One purchase at a time: a second tap while the spend flow waits for an answer does nothing.
    if (m_Settings == nullptr || m_Buying)
        return;
    // Set before TryBuy, because the handler clears it: if the result came within the call,
    // setting it afterwards would block every later tap.
    m_Buying = true;
    // The result may come after the screen has gone; the town is paid for then all the same, so
    // the prestige and the caller's unlock never depend on the screen.
    Engine::WeakRef<GuiTownUnlockScreen> self(this);
    // Copied out, along with the host, because the handler may run when this screen no longer
    // exists. The host is used through a plain pointer and must outlive the purchase.
    std::function<void()> onUnlock = m_OnSuccessfullUnlock;
    IScreenHost* host = &GuiGame::HostOf(*this);
    TradeUtils::TryBuy(m_Settings->UnlockCost, "", m_Settings->ID.ToString(),
                       [self, onUnlock, host](EPurchaseResult result)
                       {
                           // Cleared for every result, so the player can try again after a
                           // refusal.
                           if (GuiTownUnlockScreen* screen = self.Get())
                               screen->m_Buying = false;
                           if (result != EPurchaseResult::Success)
                               return;
                           const auto& setup = GenericSettingsAccess::Current().PrestigeSetup;
                           // Without a prestige setup a default entry stands in, and the purchase
                           // still runs through to the callback.
                           const GenericSettings::PlayerPrestigeEntry entry =
                               setup ? setup->UnlockTownPrestige : GenericSettings::PlayerPrestigeEntry();
                           IUserData& user = *GameServices::User();
                           user.AddPrestige(entry.Prestige, "TownUnlocked");
                           // Called after AddPrestige, so the display is given the total that
                           // includes this gain.
                           host->Rewards().OnPrestigeChanged(user.PlayerPrestige(), entry.TextID);
                           if (onUnlock)
                               onUnlock();
                           // The weak reference is asked again, since the caller's callback may
                           // have destroyed the screen in the meantime.
                           if (GuiTownUnlockScreen* screen = self.Get())
                               screen->Close();
                       });
}

// ---- GuiTownUnlockedScreen

void GuiTownUnlockedScreen::OnPreopen()
{
    m_ClaimHandle = Hook(m_Parts.ClaimButton, [this] { OnButton(); });
}

void GuiTownUnlockedScreen::OnClosed()
{
    Unhook(m_Parts.ClaimButton, m_ClaimHandle);
    m_Settings = nullptr;
    m_TownID = {};
    m_ClaimedCallback = nullptr;
}

void GuiTownUnlockedScreen::SetData(const Shared::SettingsID& townID, std::function<void()> claimedCallback)
{
    m_Settings = FindPort(townID);
    m_TownID = townID;
    m_ClaimedCallback = std::move(claimedCallback);
    // New data arms the claim again. Whether the town was already paid is decided by
    // ClaimWelcomeReward, not by this flag.
    m_Claimed = false;
    if (m_Settings == nullptr)
        return;
    if (m_Parts.TownDescription != nullptr)
        m_Parts.TownDescription->SetID(m_Settings->Name);
    ShowRewardPicture(m_Parts.TownImage, m_Settings->WelcomeImage);
    ShowCommodity(m_Parts.TownResource, *m_Settings);
    ShowAmount(m_Parts.RewardAmount, m_Parts.RewardImage, m_Settings->WelcomeReward);
}

void GuiTownUnlockedScreen::OnButton()
{
    // Claimed once: the screen stays open a moment after the claim, and a tap then does nothing.
    if (m_Claimed)
        return;
    m_Claimed = true;
    // The order of the tests matters: the claim comes before the image check, so the reward is
    // paid even when there is no image to fly from. Flyovers start only if it was paid now.
    if (m_Settings != nullptr && GuiGame::HostOf(*this).Rewards().ClaimWelcomeReward(m_TownID) &&
        m_Parts.RewardImage != nullptr)
        StartRewardFlyovers(m_Settings->WelcomeReward.Type(), m_Parts.RewardImage->GetTransform(),
                            m_FlyoversCount);
    // A copy is called, so the function survives if the callback closes the screen and OnClosed
    // clears the member.
    if (std::function<void()> callback = m_ClaimedCallback)
        callback();
    // Reached whether or not the reward was paid, so a town claimed earlier does not trap the
    // player on a screen that ignores the back key.
    StartCoroutine(CloseLater());
}

Engine::Routine GuiTownUnlockedScreen::CloseLater()
{
    // The default 10 flyovers have all started after 0.36 s, inside the 0.5 s delay.
    co_yield Shared::WaitFor::Seconds(CLOSE_DELAY);
    Close();
}

// ---- GuiFoundryUnlockScreen

void GuiFoundryUnlockScreen::OnPreopen()
{
    m_CloseHandle = Hook(m_Parts.CloseButton, [this] { Close(); });
}

void GuiFoundryUnlockScreen::OnClosed()
{
    Unhook(m_Parts.CloseButton, m_CloseHandle);
}

void GuiFoundryUnlockScreen::SetData()
{
    const auto& setup = GenericSettingsAccess::Current().ItemMergeSetup;
    // Without a merge setup the needed stars come from the default value of a fresh ItemMerge.
    const int32_t needed = setup ? setup->UnlockStars : GenericSettings::ItemMerge().UnlockStars;
    ShowStarLock(m_Parts.LockedGroup, m_Parts.LockedMessage, GuiGame::HostOf(*this).Rewards().PlayerStars(),
                 needed);
}

// ---- GuiFoundryUnlockedScreen

void GuiFoundryUnlockedScreen::OnPreopen()
{
    m_ClaimHandle = Hook(m_Parts.ClaimButton, [this] { OnButton(); });
}

void GuiFoundryUnlockedScreen::OnClosed()
{
    Unhook(m_Parts.ClaimButton, m_ClaimHandle);
    m_ClaimedCallback = nullptr;
    // A screen opened again without new data must not grant the gift again.
    m_Items.clear();
    m_Reward = Currency();
}

void GuiFoundryUnlockedScreen::SetData(std::span<IArtifact* const> items, const Currency& reward,
                                       std::function<void()> claimedCallback)
{
    m_Items.assign(items.begin(), items.end());
    m_Reward = reward;
    m_ClaimedCallback = std::move(claimedCallback);
    const std::array<GuiArtifactIconItem*, 3> icons = {m_Parts.Item1, m_Parts.Item2, m_Parts.Item3};
    for (size_t i = 0; i < icons.size(); ++i)
    {
        if (icons[i] == nullptr)
            continue;
        // Each icon follows its own index: two items fill the first two icons and hide the third,
        // and a null item hides its icon without moving the others up. Items past the third get no
        // icon, but OnButton still registers them.
        if (i < m_Items.size() && m_Items[i] != nullptr)
            icons[i]->ShowItem(m_Items[i], false, true);
        else
            icons[i]->HideItem();
    }
    ShowAmount(m_Parts.RewardAmount, m_Parts.RewardImage, m_Reward);
}

void GuiFoundryUnlockedScreen::OnButton()
{
    // A zero reward makes no currency booking; the artifacts are still handed over.
    if (!m_Reward.Amount().IsZero())
        GameServices::User()->AddCurrency(m_Reward, "FoundryUnlocked");
    IGuiRewardServices& services = GuiGame::HostOf(*this).Rewards();
    for (IArtifact* artifact : m_Items)
    {
        if (artifact != nullptr)
            services.RegisterNewArtifact(*artifact);
    }
    if (m_Parts.RewardImage != nullptr)
        StartRewardFlyovers(m_Reward.Type(), m_Parts.RewardImage->GetTransform(), m_FlyoversCount);
    // Runs once currency and artifacts are granted, so the caller finds them in place. It also
    // comes before Close, as OnClosed clears the callback, the items and the reward.
    if (std::function<void()> callback = m_ClaimedCallback)
        callback();
    Close();
}

} // namespace Ostrel::Game
