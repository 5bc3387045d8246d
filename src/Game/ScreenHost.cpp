/*
 * Connects the GUI screens to the running game: ScreenHost holds the unit, ship and reward
 * services, and the two Root classes answer the screens by forwarding to feature parts or reading
 * the player's components. Components may be absent, and then a call falls back to the base class,
 * a plain answer or nothing. The ship services are picked once in the constructor, while the
 * reward services stay a default until StartRewards replaces them. Prestige gains from units and
 * from rewards both end in the static ShowPrestige.
 */
#include "Game/ScreenHost.h"

#include "Features/Captains/CaptainPart.h"
#include "Features/Notifications/NotificationsPart.h"
#include "Features/Promotion/PromotionPart.h"
#include "Features/Stars/StarsPart.h"
#include "Features/Tutorial/TutorialPart.h"
#include "Game/Game.h"
#include "Port/Town.h"
#include "Simulation/Services/ICaptainManager.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Ships/DockShipVisual.h"
#include "UI/GuiGame/Ships/GuiShipRepaintScreen.h"
#include "UI/GuiGame/Ships/GuiUnlockDockScreenNew.h"
#include "User/Components/UserData.h"
#include "User/Components/UserPrefs.h"
#include "User/Components/UserShopData.h"
#include "User/Components/UserStorage.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"

namespace Ostrel::Game
{

namespace
{
// Profile and storage are both required for the persistent services; with only one of them the
// player gets the in-memory ones. The world is optional and is passed on as null when absent, in
// which case a claimed gift is not reported to the tutorial.
std::unique_ptr<IShipScreenServices> ShipServicesOf(User& user)
{
    UserData* data = user.Get<UserData>();
    UserStorage* storage = user.Get<UserStorage>();
    UserWorld* world = user.Get<UserWorld>();
    if (data != nullptr && storage != nullptr)
        return std::make_unique<RootShipScreenServices>(*data, *storage, world ? &world->Data() : nullptr);
    return std::make_unique<MemoryShipScreenServices>();
}
} // namespace

// The ship services are chosen here once, so a profile or storage added to the user later does not
// change them.
ScreenHost::ScreenHost(User& user) : m_User(user), m_Units(user), m_Ships(ShipServicesOf(user)) {}

// Destroys the previous reward services, so a reference taken from Rewards() must not be kept
// across this call.
void ScreenHost::StartRewards(IArtifactManager* artifacts)
{
    // ShowPrestige can be passed as a plain function pointer because it is static and needs no
    // host.
    m_Rewards = std::make_unique<GuiPlayerRewardServices>(m_User, artifacts, &ShowPrestige);
}

void ScreenHost::ShowPrestige(int64_t prestige, int32_t textId)
{
    // Looked up at each call, so a gain is simply not displayed while no main GUI exists.
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->OnPrestigeChanged(prestige, textId);
}

void ScreenHost::BlockSceneInteractions(bool block, InputBlockLayer layer)
{
    Game::BlockSceneInteractions(block, layer);
}

void ScreenHost::Quit()
{
    Game::Quit();
}

bool RootUnitScreenServices::OpenHireCaptain(GuiGame& gui, SimPort& port, SimUnit& unit,
                                             IGuiUnitVisual* visual, bool clickOnCaptain, int32_t slot)
{
    return CaptainPart::OpenHireCaptain(gui, port, unit, visual, clickOnCaptain, slot);
}

void RootUnitScreenServices::OpenNewStar(GuiGame& gui, SimPort& port, SimUnit& unit,
                                         const std::shared_ptr<SimData>& origData, int32_t newMaxLevel)
{
    StarsPart::OpenNewStar(gui, port, unit, origData, newMaxLevel);
}

void RootUnitScreenServices::OpenStartEnhance(GuiGame& gui, SimPort& port, SimUnit& unit,
                                              const std::shared_ptr<SimData>& origData,
                                              const std::shared_ptr<SimData>& newData, int32_t unitLevel,
                                              int32_t newMaxLevel, int32_t totalMaxLevel)
{
    StarsPart::OpenStartEnhance(gui, port, unit, origData, newData, unitLevel, newMaxLevel, totalMaxLevel);
}

void RootUnitScreenServices::ShowMiniStarPopup(SimUnit& unit, const std::shared_ptr<SimData>& origData)
{
    // Either the game or its active town may be missing; the popup is then still requested, with a
    // null port.
    const Game* game = Game::Instance();
    const Town* town = game != nullptr ? game->ActiveTown() : nullptr;
    StarsPart::ShowMiniStar(unit, origData, town != nullptr ? town->SimPort() : nullptr);
}

void RootUnitScreenServices::OnPrestigeChanged(int64_t prestige, int32_t textId)
{
    ScreenHost::ShowPrestige(prestige, textId);
}

bool RootUnitScreenServices::IsTutorialHintActive(EUnitTutorialHint hint, int32_t index) const
{
    // The hint crosses as its plain number, so the enumerators' values must keep matching the
    // numbers the tutorial part uses.
    return TutorialPart::IsUpgradeHintActive(static_cast<int32_t>(hint), index);
}

void RootUnitScreenServices::FinishTutorialHint(EUnitTutorialHint hint, int32_t index)
{
    TutorialPart::FinishUpgradeHint(static_cast<int32_t>(hint), index);
}

int32_t RootUnitScreenServices::GetUserPref(std::string_view key, int32_t defaultValue) const
{
    // Reading and writing make the same test at each call, so both go to the player's preferences
    // when these exist and both to the base class otherwise.
    UserPrefs* prefs = m_User.Get<UserPrefs>();
    return prefs != nullptr ? prefs->GetInt(key, defaultValue)
                            : IGuiUnitScreenServices::GetUserPref(key, defaultValue);
}

void RootUnitScreenServices::SetUserPref(std::string_view key, int32_t value)
{
    if (UserPrefs* prefs = m_User.Get<UserPrefs>())
        prefs->SetInt(key, value);
    else
        IGuiUnitScreenServices::SetUserPref(key, value);
}

bool RootUnitScreenServices::ShipsInDiscount() const
{
    const UserData* data = m_User.Get<UserData>();
    // Without a profile no ship counts as discounted.
    return data != nullptr && !data->Shop().GetShipsInDiscount().empty();
}

void RootUnitScreenServices::AskForGlobalNotificationRefresh()
{
    NotificationsPart::AskForGlobalRefresh();
}

GuiCaptainLook RootUnitScreenServices::CaptainLook(const ICaptain& captain) const
{
    // Only a port captain carries its own name and sprites; a captain of another kind keeps the
    // base look.
    const auto* portCaptain = dynamic_cast<const IPortCaptain*>(&captain);
    if (portCaptain == nullptr)
        return IGuiUnitScreenServices::CaptainLook(captain);
    GuiCaptainLook look;
    look.NameID = portCaptain->Name();
    look.Background = portCaptain->BackgroundSprite();
    look.Portrait = portCaptain->CaptainSprite();
    return look;
}

bool RootUnitScreenServices::OpenShipChoice(GuiGame& gui, SimDock& dock, IGuiUnitVisual* visual,
                                            bool changeShip, bool keepSelection)
{
    // False tells the caller that no screen opened; otherwise the screen receives its data right
    // after opening.
    auto* screen = gui.OpenScreen<GuiUnlockDockScreenNew>(true);
    if (screen == nullptr)
        return false;
    // Without the port's dock visual the screen changes the dock's record alone.
    screen->SetData(dock, dynamic_cast<IDockShipVisual*>(visual), changeShip, keepSelection);
    return true;
}

bool RootUnitScreenServices::OpenShipRepaint(GuiGame& gui, SimDock& dock, IGuiUnitVisual* visual)
{
    // Unlike the ship choice, repainting needs the dock's visual: a null or different visual gives
    // false before the pointer is dereferenced.
    auto* ship = dynamic_cast<IDockShipVisual*>(visual);
    return ship != nullptr && GuiShipRepaintScreen::Show(gui, dock, *ship) != nullptr;
}

// The callback goes to the popup without being moved, because the fallback still needs it when the
// popup is refused. Only that last use may move it.
void RootShipScreenServices::PresentExclusiveShipGift(GuiGame& gui, ShipSettings& gift, int32_t forcedName,
                                                      GiftClaimed claimed)
{
    // Without the popup the gift is claimed at once, so the player never loses it.
    if (!PromotionPart::PresentShipGift(gui, gift, forcedName, claimed))
        PlayerShipScreenServices::PresentExclusiveShipGift(gui, gift, forcedName, std::move(claimed));
}

void RootShipScreenServices::MarkExclusiveShipGiftClaimed()
{
    if (m_World == nullptr)
        return;
    TutorialPart::ExclusiveShipGiftClaimed(*m_World);
}

} // namespace Ostrel::Game
