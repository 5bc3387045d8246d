#pragma once

#include "Game/RootMapNotifications.h"
#include "UI/GuiGame/Hud/HudServices.h"

#include <memory>

namespace Ostrel::Game
{

// The HUD's view of the running game root (Game::Instance()): its active region, the towns'
// economies, the global boosters, the region switch, the world camera and the active town's port
// scene (its scroll targets and its low-production warning). Without a root, a camera or a port
// scene it answers as the HUD's defaults do.
class HudGame final : public IHudGame
{
public:
    HudRegionKind ActiveRegionKind() const override;
    Shared::SettingsID ActiveRegionID() const override;
    ::SimPort* ActiveTownPort() const override;
    void Towns(std::vector<TownEntry>& towns) const override;
    const BoosterManager::BoosterList* ActiveGlobalBoosters() const override;
    bool IsVisible(Engine::Vector3 point, bool ignoreSafeArea) const override;
    std::optional<Engine::Vector3> LastDockPos() const override;
    std::optional<Engine::Vector3> ProductionPos() const override;
    void ScrollToView(Engine::Vector3 target, bool superFast, bool ignoreSafeArea) override;
    bool LowProductionWarning() const override;
    Sprite PrimaryCommoditySmallSprite() const override;
    bool SwitchGameRegions() override;
    bool MiniGameRunning() const override;
    // The map button's marker, checked from the first ask on (news true then is not announced).
    bool MapMarkerWanted() override;
    void OnMapActivated() override;

private:
    RootMapNotifications m_MapSource;
    std::unique_ptr<::SceneUI::NotificationCheckerMap> m_MapChecker;
};

} // namespace Ostrel::Game
