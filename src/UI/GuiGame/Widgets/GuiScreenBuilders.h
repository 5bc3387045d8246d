#pragma once

#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "engine/Core/Vector2.h"

#include <cstdint>
#include <string>

namespace Engine
{
class AudioSource;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class GameObject;
class RectTransform;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiExitGamePopup;
class GuiFlyovers;
class GuiGame;
class GuiGameMain;
class GuiGenericPopup;
class GuiGenericPopupYesNo;
class GuiInfoPopup;
class GuiMapLockedPopup;
class GuiNotEnoughPopup;
class GuiRepaintUnlockedPopup;
class GuiSaveFailedPopup;
class GuiScrollListScreen;
class GuiShipChangeUnlockedPopup;
class GuiShipsLockedPopup;
class GuiStartScreen;
class GuiUnlockAnimalPopup;
class GuiYesNoPopup;

// The scene parts of a screen manager's canvas.
struct GuiCanvasParts
{
    Engine::GameObject* Root = nullptr;
    Engine::Canvas* Canvas = nullptr;
    Engine::CanvasScaler* Scaler = nullptr;
    Engine::AudioSource* Audio = nullptr;
    // Full-screen darkening behind the screens (first child, so drawn first).
    Engine::GameObject* Fade = nullptr;
    // The panel inside the display's safe area that holds the HUD and the screens.
    Engine::RectTransform* SafeArea = nullptr;
};

// The anchors the flying rewards fly to (any may be absent: those kinds then only play in place).
struct GuiFlyoverTargets
{
    Engine::Transform* Coins = nullptr;
    Engine::Transform* Gems = nullptr;
    Engine::Transform* Coal = nullptr;
    Engine::Transform* Stars = nullptr;
};

// The template every popup is made from: a full-screen root with the screen's canvas group and a
// centred panel with a caption ribbon.
struct GuiPopupFrame
{
    Engine::GameObject* Root = nullptr;
    Engine::CanvasGroup* Group = nullptr;
    Engine::RectTransform* Panel = nullptr;
    Shared::LocalizedText* Caption = nullptr;
};

// The screens are built in code, one named builder per screen or template. A screen builder puts
// its screen under parent (a screen manager's safe area) and returns it; the manager finds it at
// game-init.
class GuiScreenBuilders
{
public:
    // A screen overlay canvas scaled from the 540 x 960 portrait reference, with a ray caster, a
    // GUI sound source, the background fade and the safe-area panel.
    static GuiCanvasParts BuildManagerCanvas(std::string name);
    // The main scene's screen manager with every popup of the framework, the flying rewards and the
    // HUD. Without any targets the rewards fly to the HUD's status bar counters.
    static GuiGameMain* BuildMainGui(const GuiFlyoverTargets& targets);
    // The loading scene's screen manager: the start screen and the two loading popups.
    static GuiGame* BuildLoadingGui();

    static GuiPopupFrame BuildPopupFrame(Engine::Transform& parent, std::string name,
                                         Engine::Vector2 panelSize, int32_t captionId);
    // Where a popup frame's header plank (the ribbon) sits on its panel.
    static GuiLayout RibbonLayout(Engine::Vector2 panelSize);
    // A caption on a ribbon's plank, as the frame's own (a screen with a second title puts it on
    // a rectangle of RibbonLayout).
    static Shared::LocalizedText* AddRibbonCaption(Engine::RectTransform& ribbon, int32_t captionId);
    static GuiYesNoPopup* BuildYesNoPopup(Engine::Transform& parent);
    static GuiInfoPopup* BuildInfoPopup(Engine::Transform& parent);
    static GuiGenericPopup* BuildGenericPopup(Engine::Transform& parent);
    static GuiGenericPopupYesNo* BuildGenericPopupYesNo(Engine::Transform& parent);
    static GuiNotEnoughPopup* BuildNotEnoughPopup(Engine::Transform& parent);
    static GuiMapLockedPopup* BuildMapLockedPopup(Engine::Transform& parent);
    static GuiShipsLockedPopup* BuildShipsLockedPopup(Engine::Transform& parent);
    static GuiShipChangeUnlockedPopup* BuildShipChangeUnlockedPopup(Engine::Transform& parent);
    static GuiRepaintUnlockedPopup* BuildRepaintUnlockedPopup(Engine::Transform& parent);
    static GuiUnlockAnimalPopup* BuildUnlockAnimalPopup(Engine::Transform& parent);
    static GuiExitGamePopup* BuildExitGamePopup(Engine::Transform& parent);
    static GuiSaveFailedPopup* BuildSaveFailedPopup(Engine::Transform& parent);
    static GuiStartScreen* BuildStartScreen(Engine::Transform& parent);
    static GuiScrollListScreen* BuildScrollListScreen(Engine::Transform& parent);
    // The safe-area panel of a screen manager, where its screens live (nullptr without one).
    static Engine::Transform* SafeArea(const GuiGame& manager);
    // A later feature's screen put into the main GUI: under its safe area, below the flyovers
    // layer, so that rewards fly over every screen.
    static void AddFeatureScreen(GuiGameMain& main, Engine::GameObject& screen);
    // The flyovers layer with one template per kind, flying to the targets.
    static GuiFlyovers* BuildFlyovers(Engine::Transform& parent, const GuiFlyoverTargets& targets);
};

} // namespace Ostrel::Game
