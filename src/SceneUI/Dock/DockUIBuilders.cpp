/*
 * Builds, in code, the object that dock panels are made from: a world-space canvas with a
 * raycaster, a DockUI and one child group per shown dock status. The widgets are created inside
 * the groups, and the ones the panel has to reach later are stored in DockUI's public part
 * pointers. The root and the groups are left switched off, so a finished template shows nothing by
 * itself. Install hands the building function to PortScene as a callback.
 */
#include "SceneUI/Dock/DockUIBuilders.h"

#include "Port/Scene/PortScene.h"
#include "SceneUI/Dock/DockUI.h"
#include "SceneUI/Production/WorldPanelCanvas.h"
#include "SceneUI/Widgets/SceneBubbles.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneCargo.h"
#include "SceneUI/Widgets/SceneWidgetBuilders.h"
#include "UI/GuiGame/GuiButton.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/RectTransform.h"

namespace SceneUI
{

using Ostrel::Game::GuiLayout;
using Ostrel::Game::GuiStyle;
using Ostrel::Game::GuiWidgets;
using B = SceneWidgetBuilders;

namespace
{

// Makes a child stretched over the whole panel. Its CanvasGroup lets all the widgets of one status
// be handled as a unit.
Engine::CanvasGroup* Group(const char* name, Engine::Transform& panel)
{
    Engine::RectTransform* rect = GuiWidgets::AddRect(name, panel, GuiLayout::Fill());
    return rect->GetGameObject().AddComponent<Engine::CanvasGroup>();
}

// The group is dereferenced unchecked, so m_Groups must be filled before this is used on its
// entries.
Engine::Transform& T(Engine::CanvasGroup* group)
{
    return group->GetTransform();
}

// Callers keep the returned text when it has to change later. They pass id 0 where no fixed text
// belongs, as for the dock number and the fast finish price.
Ostrel::Shared::LocalizedText* Caption(Engine::Transform& parent, const GuiLayout& layout, int32_t textId,
                                       float size)
{
    Ostrel::Shared::LocalizedText* text =
        GuiWidgets::AddText(*GuiWidgets::AddRect("Text", parent, layout), textId, {}, size, GuiStyle::Cream);
    text->SetOutline(3.0f, GuiStyle::Ink);
    return text;
}

// x and y place the middle of the box, not a corner: At(75, 120, 80, 80) spans x 35 to 115 and y
// 80 to 160.
GuiLayout At(float x, float y, float w, float h)
{
    return GuiLayout::Centered({x, y}, {w, h});
}

} // namespace

Engine::GameObject* DockUIBuilders::BuildDockPanelTemplate(Engine::Transform* parent)
{
    Engine::GameObject* object =
        Engine::GameObject::Create(Ostrel::Game::PortScene::DOCK_PANEL_TEMPLATE, parent);
    // Switched off before the first component is added, so the panel is never active while its
    // parts are still missing.
    object->SetActive(false);
    object->AddComponent<Engine::RectTransform>()->SetSizeDelta({WIDTH, HEIGHT});
    // Drawn on the panels' layer, over the quay, the ships and the porters, as the farm's and the
    // stable's panels are.
    auto* canvas = object->AddComponent<Engine::Canvas>(Engine::RenderMode::WorldSpace);
    canvas->SetSortingLayerName(Ostrel::Game::WorldPanelCanvas::SORTING_LAYER);
    canvas->SetSortingOrder(Ostrel::Game::WorldPanelCanvas::SORTING_ORDER);
    auto* raycaster = object->AddComponent<Engine::GraphicRaycaster>();
    auto* panel = object->AddComponent<DockUI>();
    panel->m_Raycaster = raycaster;
    Engine::Transform& root = object->GetTransform();

    const char* names[] = {"Revealed",
                           "Waiting For Clear Debris",
                           "Clearing Debris",
                           "Waiting For Build",
                           "In Building",
                           "Waiting For Ship",
                           "Active",
                           "Rebuilding",
                           "Rebuilding Wait For Activation"};
    // The order of the names is the order of the statuses: entry i serves status i + 2, so g[4] is
    // status 6 and g[8] is status 10. The loop runs to the size of m_Groups, so a longer array
    // needs as many more names.
    for (size_t i = 0; i < panel->m_Groups.size(); ++i)
        panel->m_Groups[i] = Group(names[i], root);
    auto& g = panel->m_Groups;

    // REVEALED: the level the dock above must reach.
    Engine::RectTransform* plate = GuiWidgets::AddRect("Plate", T(g[0]), At(0, 0, 460, 90));
    GuiWidgets::AddImage(*plate, B::ART_PLATE, Engine::Color::White(), Engine::Image::Type::Sliced);
    panel->m_RevealedGrpText = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Text", plate->GetTransform(), GuiLayout::Fill(16, 6, 16, 6)), 0, {}, 30.0f,
        GuiStyle::Ink);
    // Clearing the debris: start, then the countdown with finish-now and the ad speed-up.
    panel->m_ClearDebrisButton =
        B::BuildBuildButton("Clear Debris", T(g[1]), At(0, 0, 300, 130), CLEAR_TEXT, FREE_TEXT);
    panel->m_ClearDebrisProgress =
        B::BuildProgress("Clearing", T(g[2]), At(0, 0, 480, 130), false, true, true);
    // Building: start (with price or "free"), then tap to build.
    panel->m_BuildButton = B::BuildBuildButton("Build", T(g[3]), At(0, 0, 300, 130), BUILD_TEXT, FREE_TEXT);
    // The flags are the opposite of those for clearing: this progress is driven by taps and has
    // neither finish-now nor the ad button.
    panel->m_BuildingProgress = B::BuildProgress("Building", T(g[4]), At(0, 0, 360, 120), true, false, false);
    // The first ship.
    Ostrel::Game::GuiWidgets::Button assign =
        GuiWidgets::AddButton("Assign Ship", T(g[5]), At(0, 0, 320, 110), B::ART_BUTTON, 0);
    Caption(assign.rect->GetTransform(), GuiLayout::Fill(10, 6, 10, 6), CHOOSE_SHIP_TEXT, 32.0f);
    panel->m_AssignShip = assign.button;

    // ACTIVE: upgrade, captain, cargo on the quay, the ship's bar, send and boost.
    Engine::Transform& active = T(g[6]);
    // The row over the quay: the dock's number, its upgrade plate and its captain, side by side.
    panel->m_Upgrade = B::BuildUpgrade("Upgrade", active, At(-130, 120, 300, 90), LEVEL_TEXT, MAX_TEXT);
    // The row fits tightly: the number ends at x -285, the upgrade plate spans -280 to 20 and the
    // captain 35 to 115. Widening one means moving its neighbours, and also
    // MANUAL_BOOSTERS_POSITION in DockUI to the right.
    panel->m_Captain = B::BuildCaptain("Captain", active, At(75, 120, 80, 80));
    panel->m_DockNumber = Caption(active, At(-310, 120, 50, 50), 0, 34.0f);
    panel->m_DockCargoInfo = B::BuildCargoInfo("Dock Cargo", active, At(-190, 10, 200, 60));
    panel->m_ShipCargoProgress = B::BuildCargoProgress("Ship Cargo", active, At(140, 10, 260, 40));
    panel->m_SendButton =
        B::BuildButton("Send Workers", active, At(-60, -110, 120, 120), B::ART_BUTTON, B::ART_WORKERS);
    panel->m_BoostButton =
        B::BuildSimpleButton("Boost", active, At(90, -110, 110, 110), B::ART_BUTTON_GOLD, B::ART_BOOST);
    // Shares the captain's x of 75 and starts at y 165, just above the captain's top edge at 160.
    panel->m_AutomatedInfo = B::BuildAutomatedInfo("Captain Bubble", active, At(75, 220, 100, 110));

    // Rebuilding: the countdown and finish-now; then the button that opens the dock again.
    panel->m_RebuildProgress = B::BuildRebuildProgress("Rebuild", T(g[7]), At(-110, 0, 220, 80));
    Caption(T(g[7]), At(-110, 70, 260, 40), REBUILDING_TEXT, 28.0f);
    Ostrel::Game::GuiWidgets::Button fast =
        GuiWidgets::AddButton("Rebuild Fast Finish", T(g[7]), At(140, 0, 200, 100), B::ART_BUTTON_GOLD, 0);
    panel->m_RebuildFastFinishButton = fast.button;
    // The price is a child of the button, so it moves and hides with it. Only its pointer is kept,
    // since its text is not fixed here.
    panel->m_RebuildFastFinishPrice =
        Caption(fast.rect->GetTransform(), GuiLayout::Fill(10, 6, 10, 6), 0, 32.0f);
    Ostrel::Game::GuiWidgets::Button finish =
        GuiWidgets::AddButton("Rebuild Finish", T(g[8]), At(0, 0, 300, 110), B::ART_BUTTON, 0);
    Caption(finish.rect->GetTransform(), GuiLayout::Fill(10, 6, 10, 6), OPEN_DOCK_TEXT, 32.0f);
    panel->m_RebuildFinishButton = finish.button;

    // The groups have their own switch: activating the root alone still shows no status until one
    // of them is turned on.
    for (Engine::CanvasGroup* group : panel->m_Groups)
        group->GetGameObject().SetActive(false);
    return object;
}

void DockUIBuilders::Install()
{
    // Only the function's address is passed; no object is made until it is called.
    Ostrel::Game::PortScene::SetDockPanelBuilder(&BuildDockPanelTemplate);
}

} // namespace SceneUI
