#include "SceneUI/Stable/StableUIBuilder.h"

#include "SceneUI/Production/ProductionUIBuilder.h"
#include "SceneUI/Production/WorldPanelCanvas.h"
#include "SceneUI/Stable/StableUI.h"
#include "SceneUI/Widgets/SceneWidgetBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{
namespace
{

using Builders = ::SceneUI::SceneWidgetBuilders;

Builders::Layout Centred(float x, float y, float w, float h)
{
    return GuiLayout::Centered({x, y}, {w, h});
}

} // namespace

void StableUIBuilder::BuildButtons(StableUI& panel, Engine::Transform& at)
{
    // The stable's ground is narrower than the farm's and the road runs along its left side: the
    // captain slot, the upgrade button and the warning keep to the ground, right of the road.
    panel.m_Upgrade =
        Builders::BuildUpgrade("Upgrade", at, Centred(-5.0f, 40.0f, 270.0f, 96.0f),
                               ProductionUIBuilder::LEVEL_CAPTION_ID, ProductionUIBuilder::MAXED_TEXT_ID);
    panel.m_Captain = Builders::BuildCaptain("Captain", at, Centred(-185.0f, 40.0f, 84.0f, 84.0f));
    panel.m_SendButton = Builders::BuildButton("Send Waggons", at, Centred(210.0f, 110.0f, 120.0f, 120.0f),
                                               Builders::ART_BUTTON_GOLD, ART_SEND);
    // The stable stands at the screen's right edge: the boost keeps right of the upgrade button and
    // above the warning, whole on the screen.
    panel.m_BoostButton = Builders::BuildSimpleButton("Boost", at, Centred(195.0f, 30.0f, 120.0f, 120.0f),
                                                      Builders::ART_BUTTON, Builders::ART_BOOST);
    panel.m_AutomatedInfo =
        Builders::BuildAutomatedInfo("Captain Bubble", at, Centred(-185.0f, 150.0f, 120.0f, 120.0f));
    panel.m_AdBoostIndicator =
        Builders::BuildBoostedBadge("Ad Boost", at, Centred(10.0f, -120.0f, 260.0f, 56.0f));
    panel.m_LowProductionWarning =
        ProductionUIBuilder::BuildWarning(at, {10.0f, -60.0f}, panel.m_LowProductionText);
}

void StableUIBuilder::BuildWaggonTemplates(StableUI& panel, Engine::Transform& at)
{
    panel.m_CargoProgress =
        Builders::BuildCargoProgress("Waggon Cargo", at, Centred(0.0f, 0.0f, 160.0f, 40.0f));
    panel.m_IndividualBoostButton = Builders::BuildSimpleButton(
        "Waggon Boost", at, Centred(0.0f, 0.0f, 90.0f, 90.0f), Builders::ART_BUTTON, Builders::ART_BOOST);
}

Engine::GameObject* StableUIBuilder::Build(Engine::Transform* parent, Engine::Vector2 position)
{
    Engine::RectTransform* root = WorldPanelCanvas::Create("Stable UI", parent, position, SIZE);
    Engine::Transform& at = root->GetTransform();
    auto* panel = root->GetGameObject().AddComponent<StableUI>();
    BuildButtons(*panel, at);
    BuildWaggonTemplates(*panel, at);
    return &root->GetGameObject();
}

} // namespace Ostrel::Game
