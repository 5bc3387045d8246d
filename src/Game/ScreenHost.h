#pragma once

#include "Game/HudGame.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Rewards/GuiRewardServices.h"
#include "UI/GuiGame/Ships/ShipScreenServices.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"

#include <memory>

namespace Ostrel::Game
{

class DataWorld;
class IArtifactManager;
class User;

// The unit screens' services of the running game: the prestige display is the main GUI's, the
// preferences travel with the player's save, the ship discounts are the shop's, and the ship choice
// and repaint screens open over the dock's visual (the port's dock visual carries out the change),
// a captain looks as its town's captain manager made it, the captain screen is the captains
// feature's, and the star and enhancement screens are the star milestones' part.
class RootUnitScreenServices final : public IGuiUnitScreenServices
{
public:
    // user must outlive the services (the game root's screen host owns them).
    explicit RootUnitScreenServices(User& user) : m_User(user) {}

    // The captains feature's captain screen.
    bool OpenHireCaptain(GuiGame& gui, SimPort& port, SimUnit& unit, IGuiUnitVisual* visual,
                         bool clickOnCaptain, int32_t slot) override;
    void OpenNewStar(GuiGame& gui, SimPort& port, SimUnit& unit, const std::shared_ptr<SimData>& origData,
                     int32_t newMaxLevel) override;
    void OpenStartEnhance(GuiGame& gui, SimPort& port, SimUnit& unit,
                          const std::shared_ptr<SimData>& origData, const std::shared_ptr<SimData>& newData,
                          int32_t unitLevel, int32_t newMaxLevel, int32_t totalMaxLevel) override;
    // The toast shows the farm's goods of the town on show.
    void ShowMiniStarPopup(SimUnit& unit, const std::shared_ptr<SimData>& origData) override;
    void OnPrestigeChanged(int64_t prestige, int32_t textId) override;
    int32_t GetUserPref(std::string_view key, int32_t defaultValue) const override;
    void SetUserPref(std::string_view key, int32_t value) override;
    bool ShipsInDiscount() const override;
    // The captain's name, card background and portrait; the default look for a captain of no
    // town's manager.
    GuiCaptainLook CaptainLook(const ICaptain& captain) const override;
    bool OpenShipChoice(GuiGame& gui, SimDock& dock, IGuiUnitVisual* visual, bool changeShip,
                        bool keepSelection) override;
    bool OpenShipRepaint(GuiGame& gui, SimDock& dock, IGuiUnitVisual* visual) override;
    // Every unit's notification checker recomputes soon.
    void AskForGlobalNotificationRefresh() override;
    // The tutorial's upgrade hand hints.
    bool IsTutorialHintActive(EUnitTutorialHint hint, int32_t index) const override;
    void FinishTutorialHint(EUnitTutorialHint hint, int32_t index) override;

private:
    User& m_User;
};

// The ship screens' services over a player's profile and item storage, the gifted exclusive ship
// presented by the town promotion's gift popup.
class RootShipScreenServices final : public PlayerShipScreenServices
{
public:
    // The world record (may be null) takes the gift's claim into the tutorial's record.
    RootShipScreenServices(UserData& data, UserStorage& storage, DataWorld* world)
        : PlayerShipScreenServices(data, storage), m_World(world)
    {
    }
    void PresentExclusiveShipGift(GuiGame& gui, ShipSettings& gift, int32_t forcedName,
                                  GiftClaimed claimed) override;
    void MarkExclusiveShipGiftClaimed() override;

private:
    DataWorld* m_World;
};

// The screens' host of the running game: what the screens and the HUD reach above them, over the
// loaded player and the running root. The game root makes it with the player and hands it to the main GUI;
// the main GUI goes back to its plain defaults when the root ends.
class ScreenHost final : public IScreenHost
{
public:
    // user must outlive the host.
    explicit ScreenHost(User& user);

    IGuiUnitScreenServices& Units() override { return m_Units; }
    IShipScreenServices& Ships() override { return *m_Ships; }
    IGuiRewardServices& Rewards() override { return *m_Rewards; }
    IHudGame* Hud() override { return &m_Hud; }
    // The root's Game::BlockSceneInteractions.
    void BlockSceneInteractions(bool block, InputBlockLayer layer) override;
    // The root's Game::Quit: the app leaves as the remote configuration says (by default to the
    // background), not by the engine's quit alone.
    void Quit() override;

    // The reward screens' services over the player and the game's artifact inventory (which may
    // be null, and must outlive the host), once the root has made it; the plain default until then.
    void StartRewards(IArtifactManager* artifacts);

    // The main GUI's prestige display after a gain (nothing without a main GUI).
    static void ShowPrestige(int64_t prestige, int32_t textId);

private:
    User& m_User;
    RootUnitScreenServices m_Units;
    // Over the player's profile and item storage, or a player kept in memory without them.
    std::unique_ptr<IShipScreenServices> m_Ships;
    std::unique_ptr<IGuiRewardServices> m_Rewards = std::make_unique<IGuiRewardServices>();
    HudGame m_Hud;
};

} // namespace Ostrel::Game
