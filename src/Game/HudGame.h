#pragma once

#include "UI/GuiGame/Hud/HudServices.h"

namespace Ostrel::Game
{

// The HUD's view of the running game root (Game::Instance()): its active region, the towns'
// economies, the global boosters and the region switch. Without a root it answers as no game
// would. The port scene's answers (what is on screen, the scroll targets, the low-production
// warning) keep the HUD's defaults until the port scene gives them.
class HudGame final : public IHudGame
{
public:
    HudRegionKind ActiveRegionKind() const override;
    Shared::SettingsID ActiveRegionID() const override;
    ::SimPort* ActiveTownPort() const override;
    std::vector<TownEntry> Towns() const override;
    const BoosterManager::BoosterList* ActiveGlobalBoosters() const override;
    Sprite PrimaryCommoditySmallSprite() const override;
    bool SwitchGameRegions() override;
};

} // namespace Ostrel::Game
