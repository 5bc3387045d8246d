#pragma once

#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/HudWidgets.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "engine/Core/Component.h"

#include <string>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiActionBar;
class GuiBoosterBar;
class GuiScreenScrollNotification;
class GuiStatusBar;

// The status bar's prestige badge until the player profile of the progression screens takes its
// place: the player's prestige in a round badge.
class GuiPrestigeBadge : public Engine::Component, public IGuiPlayerProfile
{
public:
    explicit GuiPrestigeBadge(Shared::LocalizedText* prestige = nullptr) : m_Prestige(prestige) {}
    GuiPrestigeBadge(const GuiPrestigeBadge&) = default;

    void GameStart() override;
    void OnPrestigeChanged(int64_t prestige) override;

private:
    Shared::LocalizedText* m_Prestige;
};

// The HUD of the main scene, one named builder per bar. BuildHud puts the HUD under the main
// GUI's canvas, below the screens and their fade, inside a safe area of its own, and hands the
// manager its parts; the bars are found by the manager's registry at its game-init. The HUD stays
// hidden until the manager's first region activation.
class GuiHudBuilders
{
public:
    static GuiGameMain::HudParts BuildHud(GuiGameMain& main);
    static GuiStatusBar* BuildStatusBar(Engine::Transform& parent);
    static GuiBoosterBar* BuildBoosterBar(Engine::Transform& parent);
    static GuiScreenScrollNotification* BuildScrollNotification(Engine::Transform& parent);
    static GuiActionBar* BuildActionBar(Engine::Transform& parent, GuiScreenScrollNotification* notification);
    // Where the flying rewards land on a status bar of BuildStatusBar: coins, gems and coal on their
    // counters' icons, stars on the player's profile.
    static GuiFlyoverTargets FlyoverTargets(const GuiStatusBar& bar);
};

} // namespace Ostrel::Game
