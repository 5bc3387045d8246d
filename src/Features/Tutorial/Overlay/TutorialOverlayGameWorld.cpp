/*
 * Connects the tutorial overlays to the live game: it finds the controls they point at, works out
 * their screen rectangles, and passes on requests for scrolling, screens and objectives. Anchor
 * sends each request to a dock, unit, screen or chest lookup, and ControlOf narrows what the first
 * three find to the button itself. TownsBuilt must have found the first town before dock, unit and
 * chest lookups can succeed. Apart from that town, targets are looked up afresh on each call, and
 * a missing one gives null, which callers must handle.
 */
#include "Features/Tutorial/Overlay/TutorialOverlayGameWorld.h"

#include "Features/Tutorial/TutorialPart.h"
#include "Port/Life/ChestVisual.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "Port/Units/ProductionVisual.h"
#include "SceneUI/Dock/DockUI.h"
#include "SceneUI/Production/ProductionUI.h"
#include "SceneUI/Stable/StableUI.h"
#include "Simulation/Enums/DockStatus.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IChestManager.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiScrollListScreen.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenDock.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{
namespace
{

// The port's own context, which holds the live list of dock panels once the town was first shown.
const Town::TutorialContext* ContextOf(const Town* town)
{
    if (town == nullptr)
        return nullptr;
    const Town::TutorialContext& context = town->TutorialData_Internal();
    // Falls back to the town's own context while no port is set. Either way the pointer is
    // borrowed from the town or its port.
    return context.Port != nullptr ? &context.Port->TutorialData() : &context;
}

SceneUI::DockUI* DockPanelAt(const Town* town, size_t index)
{
    const Town::TutorialContext* context = ContextOf(town);
    const auto* panels = context != nullptr ? context->DockUI : nullptr;
    // The list may be missing or still too short, so asking for the second dock's panel can fail
    // while the first one's succeeds.
    if (panels == nullptr || index >= panels->size())
        return nullptr;
    return dynamic_cast<SceneUI::DockUI*>((*panels)[index]);
}

const ::SimDock* DockAt(const Town* town, int32_t dock)
{
    const ::SimPort* port = town != nullptr ? town->SimPort() : nullptr;
    if (port == nullptr || dock < 0 || size_t(dock) >= port->Docks().size())
        return nullptr;
    // The port keeps ownership; the pointer is borrowed and holds only as long as the dock exists.
    return port->Docks()[size_t(dock)].get();
}

// The first active node at or below this one that holds a game button (walked by hand: the
// overlay asks every frame, and the engine's visitor allocates).
Engine::Transform* ButtonBelow(Engine::Transform& node)
{
    // The node's own active state is not tested here: ControlOf has tested the root, and the loop
    // below tests each child before descending.
    if (node.GetGameObject().GetComponent<GuiButton>() != nullptr)
        return &node;
    for (size_t i = 0; i < node.ChildCount(); ++i)
    {
        Engine::Transform* child = node.GetChild(i);
        if (child == nullptr || !child->GetGameObject().ActiveSelf())
            continue;
        // The search goes depth first, so a button deep inside the first child wins over one
        // directly in the second.
        if (Engine::Transform* found = ButtonBelow(*child))
            return found;
    }
    return nullptr;
}

Engine::Transform* TransformOf(Engine::RectTransform* rect)
{
    return rect != nullptr ? &rect->GetTransform() : nullptr;
}

Engine::Vector2 ToScreen(Engine::Vector3 world, const Engine::Camera* camera)
{
    // Without a camera, x and y are taken as screen coordinates just as they are.
    if (camera != nullptr)
        world = camera->WorldToScreenPoint(world);
    return {world.x, world.y};
}

} // namespace

void TutorialOverlayGameWorld::TownsBuilt()
{
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Generic || settings->Generic->PortsInGame.empty())
        return;
    for (Town* town : m_Towns)
    {
        // The first entry of PortsInGame decides which town is first, whatever the order of
        // m_Towns. If no town matches, m_FirstTown keeps its earlier value.
        if (town != nullptr && town->ID() == settings->Generic->PortsInGame.front())
            m_FirstTown = town;
    }
}

Engine::Transform* TutorialOverlayGameWorld::ControlOf(Engine::Transform* node)
{
    // A node hidden by itself or by a parent counts as missing, so callers get null rather than a
    // place the player cannot see.
    if (node == nullptr || !node->GetGameObject().ActiveInHierarchy())
        return nullptr;
    // The node may be only a frame around the button, and the one allowed control has to be the
    // button itself. A node with no active button in it is returned as it is.
    if (Engine::Transform* button = ButtonBelow(*node))
        return button;
    return node;
}

Engine::Transform* TutorialOverlayGameWorld::Anchor(TutorialAnchor anchor) const
{
    using A = TutorialAnchor;
    switch (anchor)
    {
    case A::Dock1Build:
    case A::Dock1Building:
    case A::Dock1Send:
    case A::Dock1Boost:
    case A::Dock1Upgrade:
    case A::Dock2Build:
    case A::Dock2Building:
        return ControlOf(DockAnchor(anchor));
    case A::FarmBoost:
    case A::FarmSend:
    case A::FarmObject:
    case A::StableBoost:
    case A::StableSend:
        return ControlOf(UnitAnchor(anchor));
    case A::UpgradeScreenBuy:
    case A::UpgradeScreenCaptain:
    case A::UpgradeScreenCaptainBadge:
    case A::CaptainListItem:
    case A::MapButton:
        return ControlOf(ScreenAnchor(anchor));
    // Any anchor not listed above is taken for a chest, so a new anchor of another sort needs its
    // own case. Chest results skip ControlOf and are returned unchanged.
    default:
        return ChestAnchor(anchor);
    }
}

Engine::Transform* TutorialOverlayGameWorld::DockAnchor(TutorialAnchor anchor) const
{
    using A = TutorialAnchor;
    // Dock 1 uses panel 0 and dock 2 panel 1; an anchor other than these two means the first dock.
    const bool second = anchor == A::Dock2Build || anchor == A::Dock2Building;
    SceneUI::DockUI* panel = DockPanelAt(m_FirstTown, second ? 1 : 0);
    if (panel == nullptr || !panel->GetGameObject().ActiveInHierarchy())
        return nullptr;
    switch (anchor)
    {
    case A::Dock1Build:
    case A::Dock2Build:
        return TransformOf(panel->BuildButtonTransform());
    case A::Dock1Building:
    case A::Dock2Building:
        return TransformOf(panel->BuildingButtonTransform());
    case A::Dock1Send:
        return panel->SendButtonTransform();
    case A::Dock1Boost:
        return panel->BoostButtonTransform();
    // Dock1Upgrade lands here, the one dock anchor from Anchor without a case of its own.
    default:
        return panel->UpgradeButtonTransform();
    }
}

Engine::Transform* TutorialOverlayGameWorld::UnitAnchor(TutorialAnchor anchor) const
{
    using A = TutorialAnchor;
    const Town::TutorialContext* found = ContextOf(m_FirstTown);
    if (found == nullptr)
        return nullptr;
    const Town::TutorialContext& context = *found;
    // Answered before any panel is looked up, because the farm's object comes from its visual and
    // can be found even when the farm's panel is missing.
    if (anchor == A::FarmObject)
        return context.ProductionVisual != nullptr ? context.ProductionVisual->ProductionTransform()
                                                   : nullptr;
    if (anchor == A::FarmBoost || anchor == A::FarmSend)
    {
        auto* farm = dynamic_cast<ProductionUI*>(context.ProductionUI);
        if (farm == nullptr)
            return nullptr;
        return anchor == A::FarmBoost ? farm->BoostButtonTransform() : farm->SendButtonTransform();
    }
    // Of the anchors that Anchor sends here, only StableBoost and StableSend are left at this
    // point.
    auto* stable = dynamic_cast<StableUI*>(context.StableUI);
    if (stable == nullptr)
        return nullptr;
    return anchor == A::StableBoost ? stable->BoostButtonTransform() : stable->SendButtonTransform();
}

Engine::Transform* TutorialOverlayGameWorld::ScreenAnchor(TutorialAnchor anchor) const
{
    using A = TutorialAnchor;
    GuiGameMain* main = GuiGameMain::Instance();
    if (main == nullptr)
        return nullptr;
    // The map button is asked of the main GUI itself, so it does not depend on which screen is on
    // top.
    if (anchor == A::MapButton)
        return main->MapButton();
    if (anchor == A::CaptainListItem)
    {
        // Only the top screen is examined: a captain list covered by another screen gives null.
        auto* list = dynamic_cast<GuiScrollListScreen*>(main->Top());
        return list != nullptr ? list->CaptainItemTransform_Tutorial : nullptr;
    }
    // The buy button and both captain anchors live in the dock's upgrade screen, so they give null
    // as soon as another screen, such as the captain list, lies over it.
    auto* screen = dynamic_cast<GuiUpgradeScreenDock*>(main->Top());
    if (screen == nullptr)
        return nullptr;
    if (anchor == A::UpgradeScreenBuy)
        return screen->BuyButtonPosTransform_Tutorial();
    return anchor == A::UpgradeScreenCaptain ? screen->CaptainButtonPosTransform_Tutorial()
                                             : screen->CaptainButtonFocusTransform_Tutorial();
}

Engine::Transform* TutorialOverlayGameWorld::ChestAnchor(TutorialAnchor anchor) const
{
    const auto* spawner =
        m_FirstTown != nullptr ? m_FirstTown->TutorialData_Internal().ChestVisualSpawner : nullptr;
    if (spawner == nullptr)
        return nullptr;
    // Everything except GoldenChest searches for a basic chest, BronzeChestButton included.
    const auto rarity =
        anchor == TutorialAnchor::GoldenChest ? ChestSettings::Rarity::EPIC : ChestSettings::Rarity::BASIC;
    for (const ChestVisual* chest : spawner->ActiveChests())
    {
        // A chest that is still moving is passed over until it has come to rest. The null tests
        // must stay in front, since the later ones read through both pointers. The first chest
        // that passes is used, in the spawner's order.
        if (chest == nullptr || chest->Chest == nullptr || !chest->MoveFinished() ||
            chest->Chest->Settings().ChestRarity != rarity || !chest->GetGameObject().ActiveInHierarchy())
            continue;
        // The chest is tapped by its button over it: the hint points at the chest, the button is
        // the one control that reacts.
        if (anchor == TutorialAnchor::BronzeChestButton)
        {
            const PortPanel* buttons = m_FirstTown->TutorialData_Internal().ChestSpawnerUI;
            // The button is matched by the chest's ID. When none is found the search ends with
            // null, without trying a further chest.
            return buttons != nullptr ? buttons->FindButton(chest->Chest->ID()) : nullptr;
        }
        // The chest's own transform serves when it has no separate position point.
        return chest->PositionTransform() != nullptr ? chest->PositionTransform() : &chest->GetTransform();
    }
    return nullptr;
}

std::optional<Engine::Rect> TutorialOverlayGameWorld::ScreenRectOf(const Engine::Transform& node) const
{
    const auto* rect = node.GetGameObject().GetComponent<Engine::RectTransform>();
    const auto* canvas = node.GetGameObject().GetComponentInParent<Engine::Canvas>();
    if (rect == nullptr || canvas == nullptr)
    {
        // A world object: its point through the main camera (the town's).
        const Engine::Camera* camera = Engine::Camera::Main();
        // No value is returned here, so the caller can tell an unknown place from a point at the
        // screen's origin.
        if (camera == nullptr)
            return std::nullopt;
        const Engine::Vector2 at = ToScreen(node.Position(), camera);
        return Engine::Rect(at.x, at.y, 0.0f, 0.0f);
    }
    // The camera comes from the root canvas, so a nested canvas is measured like its root; a null
    // camera makes ToScreen keep the corners as they are.
    const Engine::Camera* camera = canvas->RootCanvas()->EventCamera();
    const auto corners = rect->WorldCorners();
    const Engine::Vector2 a = ToScreen(corners[0], camera);
    const Engine::Vector2 b = ToScreen(corners[2], camera);
    // Two opposite corners span the rectangle, and min and abs make their order irrelevant: (300,
    // 80) and (100, 200) give x 100, y 80, width 200 and height 120.
    return Engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

TutorialTopScreen TutorialOverlayGameWorld::Top() const
{
    GuiGameMain* main = GuiGameMain::Instance();
    GuiScreen* top = main != nullptr ? main->Top() : nullptr;
    if (top == nullptr)
        return {};
    // A screen of no known kind is still reported, as Other together with its pointer.
    TutorialScreenKind kind = TutorialScreenKind::Other;
    if (dynamic_cast<GuiUpgradeScreenDock*>(top) != nullptr)
        kind = TutorialScreenKind::DockUpgrade;
    else if (dynamic_cast<GuiScrollListScreen*>(top) != nullptr)
        kind = TutorialScreenKind::CaptainList;
    // The hire screen belongs to the captains' feature: known by its object's name.
    else if (top->GetGameObject().Name() == "GuiHireCaptainScreen")
        kind = TutorialScreenKind::HireCaptain;
    return {kind, top};
}

void TutorialOverlayGameWorld::CloseAllScreens()
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->CloseAll();
}

void TutorialOverlayGameWorld::ScrollToView(const Engine::Transform& node, bool superFast)
{
    // Only what lies in the town scrolls into view; a screen's control is already on the screen.
    const auto* canvas = node.GetGameObject().GetComponentInParent<Engine::Canvas>();
    // A node without a canvas is a world object and scrolls, as does one on a canvas whose root is
    // not an overlay.
    if (m_FirstTown != nullptr && (canvas == nullptr || !canvas->RootCanvas()->IsOverlay()))
        m_FirstTown->ScrollToView(node.Position(), superFast, false);
}

void TutorialOverlayGameWorld::BlockScrolling(bool block)
{
    // Repeated requests are dropped, so the town hears only of changes. While there is no first
    // town m_Blocked stays as it is, and so records just what the town was told.
    if (m_FirstTown == nullptr || block == m_Blocked)
        return;
    m_Blocked = block;
    m_FirstTown->BlockScrolling(block, InputBlockLayer::Tutorial);
}

void TutorialOverlayGameWorld::ShowObjective(int32_t textId)
{
    GuiGameMain* main = GuiGameMain::Instance();
    // An objective is tied to the first town's ID, so nothing is shown until that town is known.
    if (main != nullptr && m_FirstTown != nullptr)
        main->ShowObjective(textId, m_FirstTown->ID());
}

void TutorialOverlayGameWorld::ShowObjective(std::string_view text)
{
    GuiGameMain* main = GuiGameMain::Instance();
    if (main != nullptr && m_FirstTown != nullptr)
        main->ShowObjective(text, m_FirstTown->ID());
}

void TutorialOverlayGameWorld::ObjectiveFinished()
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->ObjectiveFinished();
}

bool TutorialOverlayGameWorld::WorldMapIsActive() const
{
    GuiGameMain* main = GuiGameMain::Instance();
    const IHudGame* hud = main != nullptr ? main->Host().Hud() : nullptr;
    // With no main GUI or no HUD the map counts as not active.
    return hud != nullptr && hud->ActiveRegionKind() == HudRegionKind::WorldMap;
}

void TutorialOverlayGameWorld::MapTutorialUsed()
{
    GameServices::BlackBoard().SetMapTutorialWasUsed(true);
}

void TutorialOverlayGameWorld::OpenOfflineMoneyTutorial()
{
    if (m_Screens != nullptr)
        m_Screens->OpenOfflineMoneyTutorial();
}

bool TutorialOverlayGameWorld::DockBuildTapsDone(int32_t dock) const
{
    const ::SimDock* simDock = DockAt(m_FirstTown, dock);
    // The floor drops a step that is only partly done: with 5 steps, 4.9 elapsed becomes 4.001 and
    // is not enough, while 5.0 becomes 5.001 and is.
    return simDock != nullptr &&
           std::floor(simDock->ElapsedDockBuildSteps()) + 0.001 >= double(simDock->DockBuildSteps());
}

bool TutorialOverlayGameWorld::DockStarted(int32_t dock) const
{
    const ::SimDock* simDock = DockAt(m_FirstTown, dock);
    // A dock waiting for its ship to be activated counts as started too, even when
    // IsActiveOrRebuilding says no. A dock that does not exist counts as not started.
    return simDock != nullptr &&
           (simDock->IsActiveOrRebuilding() || simDock->Status() == DockStatus::WAITING_FOR_SHIP_ACTIVATION);
}

} // namespace Ostrel::Game
