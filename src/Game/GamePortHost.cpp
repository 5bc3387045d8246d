/*
 * Turns requests from the towns and the map into calls on the main GUI, the flyover manager, the
 * feature parts or the root. The GUI singletons are looked up again on each call and no pointer to
 * them is kept, so a request made while there is no main GUI ends in false or has no effect. Where
 * this code opens a screen itself, it first gets the screen from the manager and then fills it
 * through SetData; the returned bool tells the caller whether that happened.
 */
#include "Game/GamePortHost.h"

#include "Features/Boosters/BoostersPart.h"
#include "Features/Chests/ChestsPart.h"
#include "Features/Notifications/NotificationsPart.h"
#include "Features/OfflineMoney/OfflineMoneyPart.h"
#include "Features/Promotion/PromotionPart.h"
#include "Features/Rewards/RewardsPart.h"
#include "Features/Stars/StarsPart.h"
#include "Features/Tutorial/TutorialPart.h"
#include "Game/Game.h"
#include "Game/MetaHosts.h"
#include "Port/Docks/DockVisual.h"
#include "Port/GameCamera.h"
#include "Port/Port.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/Ads/GuiRateMePopups.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Rewards/GuiUnlockScreens.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenDock.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"

#include <utility>

namespace Ostrel::Game
{

bool GamePortHost::OpenPromotion(Town& town)
{
    return PromotionPart::OpenPromotion(town);
}

bool GamePortHost::OpenOfflineMoneyScreen(const OfflineMoneyOffer& offer)
{
    // The offer is copied field by field, so a field added to it must be added here as well or it
    // never reaches the screen. The designated initializers also have to follow the order in which
    // the target type declares its fields.
    return OfflineMoneyPart::Open({.Port = offer.Port,
                                   .OfflineTime = offer.OfflineTime,
                                   .MaxOfflineTime = offer.MaxOfflineTime,
                                   .ShowAdOption = offer.ShowAdOption,
                                   .IsBonusAfterGameStart = offer.IsBonusAfterGameStart});
}

bool GamePortHost::HasOfflineMoneyScreen()
{
    return OfflineMoneyPart::HasScreen();
}

// Any screen on top of the stack counts, the dock upgrade screen included; without a main GUI the
// answer is false.
bool GamePortHost::IsScreenOpen()
{
    const GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr && main->Top() != nullptr;
}

bool GamePortHost::MiniGamesRunning()
{
    return MiniGameRunning(m_Game);
}

// The callback is handed on only when the screen really opened. On false it is dropped without
// being called, so the caller has to finish the claim in some other way.
bool GamePortHost::OpenTownUnlockedScreen(const Shared::SettingsID& town, std::function<void()> onClaimed)
{
    GuiGameMain* main = GuiGameMain::Instance();
    auto* screen = main != nullptr ? main->OpenScreen<GuiTownUnlockedScreen>(true) : nullptr;
    if (screen != nullptr)
        screen->SetData(town, std::move(onClaimed));
    return screen != nullptr;
}

void GamePortHost::ShowRateMePopup()
{
    GuiRateMePopup::Show();
}

bool GamePortHost::OpenRewardScreen(const UserRewards::Collection& collection, std::function<void()> onClaim)
{
    return RewardsPart::OpenRewardScreen(collection, std::move(onClaim));
}

PortPanel* GamePortHost::BuildChestButtons(Engine::Transform& spawner)
{
    return ChestsPart::BuildChestButtons(spawner);
}

// The root answers false while another region switch is running, and that answer is passed back
// unchanged: a caller must not take the region as changed without checking it.
bool GamePortHost::ShowPort(const Shared::SettingsID& port)
{
    return m_Game.ShowPort(port);
}

bool GamePortHost::SwitchGameRegions()
{
    return m_Game.SwitchGameRegions();
}

DataWorld& GamePortHost::World()
{
    // The player and its world component are looked up on each call, as the save root exists only
    // once the game root has woken. If either is missing, the base class supplies the record, so
    // the returned reference is valid in both cases.
    UserWorld* world = Game::User() != nullptr ? Game::User()->Get<UserWorld>() : nullptr;
    return world != nullptr ? world->Data() : IPortHost::World();
}

LargeNumber GamePortHost::TotalProductionPerSec()
{
    // This is a copy of the figure the root last refreshed, not a fresh sum, so it can lag behind
    // an upgrade by about PRODUCTION_REFRESH_SECONDS (0.5) of game time.
    return m_Game.TotalProductionPerSec;
}

void GamePortHost::ShowCoinBurst(Engine::Transform& source, Engine::Vector2 spread, float scale,
                                 int32_t count, float delay)
{
    const GuiGameMain* main = GuiGameMain::Instance();
    // No main GUI and a main GUI without flyovers both end as nullptr here, and the burst is then
    // skipped.
    if (GuiFlyovers* flyovers = main != nullptr ? main->Flyovers() : nullptr)
        flyovers->GenerateMulti(GuiFlyovers::EType::SoftCurrency, source, spread, scale, count, delay, false);
}

void GamePortHost::ShowFlyoverInfo(FlyoverUIType type, std::string_view text, const Sprite& sprite,
                                   Engine::Vector3 position)
{
    SceneUI::FlyoverManagerUI::ShowWorldFlyover(type, text, sprite, position);
}

void GamePortHost::OnPrestigeChanged(int64_t prestige, int32_t textID)
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->OnPrestigeChanged(prestige, textID);
}

// Without a camera every position counts as visible, so callers do not hold back work for lack of
// a view to test against.
bool GamePortHost::IsVisibleOrCloseToVisible(Engine::Vector3 position)
{
    const GameCamera* camera = m_Game.Camera();
    return camera == nullptr || camera->IsVisibleOrCloseToVisible(position);
}

// The type crosses from one enum to the other by its number, so both must give the same values to
// the same kinds; an enumerator inserted in just one would shift the later ones. A missing
// commodity gives an empty sprite, and the text is still shown.
void GamePortHost::ShowUnitFlyover(const UnitFlyoverInfo& info)
{
    if (SceneUI::FlyoverManagerUI* flyovers = SceneUI::FlyoverManagerUI::Instance())
        flyovers->ShowFlyoverInfo(info.Position, info.Text,
                                  info.Commodity != nullptr ? info.Commodity->Sprite().Small() : Sprite(),
                                  SceneUI::FlyoverUIType(int32_t(info.Type)));
}

bool GamePortHost::OpenUpgradeScreen(::SimPort& port, Port* portScene, ::SimDock& dock, DockVisual& visual)
{
    GuiGameMain* main = GuiGameMain::Instance();
    auto* screen = main != nullptr ? main->OpenScreen<GuiUpgradeScreenDock>(true) : nullptr;
    if (screen == nullptr)
        return false;
    // The port scene is optional and becomes a null view for the screen, while the dock's visual
    // is a reference and always supplies one.
    screen->SetData(port, portScene != nullptr ? &portScene->GuiScene() : nullptr, dock, &visual.GuiView());
    return true;
}

void GamePortHost::OpenStarScreen(::SimPort& port, ::SimDock& dock, int32_t previousLevel,
                                  int32_t nextBigStarLevel)
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        StarsPart::OpenDockStar(*main, port, dock, previousLevel, nextBigStarLevel);
}

// Only the top of the stack is tested: an upgrade screen covered by another one gives false. An
// empty stack does too, since a dynamic_cast of nullptr yields nullptr.
bool GamePortHost::UpgradeScreenOpen()
{
    const GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr && dynamic_cast<const GuiUpgradeScreenDock*>(main->Top()) != nullptr;
}

void GamePortHost::RegisterScrollNotification(DockVisual& visual, const std::optional<Currency>& price)
{
    GuiGameMain* main = GuiGameMain::Instance();
    if (main == nullptr)
        return;
    // This tests whether a price was given, not its amount: a price of zero still takes the first
    // overload.
    if (price)
        main->RegisterScrollNotification(&visual, *price);
    else
        main->RegisterScrollNotification(&visual);
}

bool GamePortHost::UserFromNewVersion()
{
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Generic)
        return true;
    // The threshold version itself counts as new: a player created in exactly that version gives
    // !(v < v), which is true, and only an earlier one gives false. Missing settings also give
    // true, above.
    return !(SettingsContext::Current().CreatedInVersion() <
             settings->Generic->OfflineMoneyMaxSecondsNewVersion);
}

void GamePortHost::ShowBoostedCargo(Engine::Vector3 from, Engine::Vector3 to, std::string_view text)
{
    if (SceneUI::FlyoverManagerUI* flyovers = SceneUI::FlyoverManagerUI::Instance())
        flyovers->ShowFlyoverInfo(from, to, text, {}, SceneUI::FlyoverUIType::BOOSTED_CARGO);
}

// The caller owns the returned checker, as it does the two booster helpers below; this host keeps
// no pointer to them.
std::unique_ptr<IUnitNotifications> GamePortHost::MakeUnitNotifications(::SimPort& port, ::SimUnit& unit)
{
    return NotificationsPart::MakeUnitChecker(port, unit);
}

std::unique_ptr<IManualBoostersPanel> GamePortHost::MakeManualBoosters(Engine::Transform& parent,
                                                                       Engine::Vector2 position)
{
    return BoostersPart::MakeManualBoosters(parent, position);
}

std::unique_ptr<LowProductionHelp> GamePortHost::MakeLowProductionHelp(Engine::Transform& parent,
                                                                       const LowProductionHelpSetup& setup)
{
    return BoostersPart::MakeLowProductionHelp(parent, setup);
}

IDockHints& GamePortHost::Hints()
{
    return TutorialPart::DockHints();
}

} // namespace Ostrel::Game
