/*
 * Assembles the farm's panel in code: the canvas root gets the ProductionUI component, and each
 * widget is built under that root at a fixed place and stored in the component's pointer for it.
 * Only layout and fixed art are set here. The send button's listener and the commodity images come
 * from ProductionUI::GameInit, which uses those pointers and so has to run after Build.
 */
#include "SceneUI/Production/ProductionUIBuilder.h"

#include "SceneUI/Production/ProductionUI.h"
#include "SceneUI/Production/WorldPanelCanvas.h"
#include "SceneUI/Widgets/SceneBubbles.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneCargo.h"
#include "SceneUI/Widgets/SceneWidgetBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{

using Builders = ::SceneUI::SceneWidgetBuilders;

// text is an output: it is overwritten with the new label, while the returned plate is the object
// to show or hide.
Engine::GameObject* ProductionUIBuilder::BuildWarning(Engine::Transform& parent, Engine::Vector2 position,
                                                      Shared::LocalizedText*& text)
{
    Engine::RectTransform* plate = GuiWidgets::AddRect("Low Production Warning", parent,
                                                       GuiLayout::Centered(position, {WARNING_WIDTH, 64.0f}));
    // A red plate with the warning sign at its left, the text beside it.
    GuiWidgets::AddImage(*plate, ART_WARNING_PLATE, Engine::Color::White(), Engine::Image::Type::Sliced);
    GuiWidgets::AddImage(*GuiWidgets::AddRect("Sign", plate->GetTransform(),
                                              GuiLayout::At({0.0f, 0.5f}, {34.0f, 2.0f}, {52.0f, 52.0f})),
                         ART_WARNING_SIGN);
    Engine::RectTransform* label =
        GuiWidgets::AddRect("Text", plate->GetTransform(), GuiLayout::Fill(66.0f, 4.0f, 16.0f, 4.0f));
    // The label starts without wording, since the sentence holds a level known only at run time.
    text = GuiWidgets::AddText(*label, 0, {}, 30.0f, GuiStyle::Cream);
    // Long levels and languages shrink to the plate.
    text->SetBestFit(true, 18.0f, 30.0f);
    // ProductionUI::OnActivate hides the plate again each time, so a warning from an earlier
    // showing does not linger.
    plate->GetGameObject().SetActive(false);
    return &plate->GetGameObject();
}

Engine::GameObject* ProductionUIBuilder::Build(Engine::Transform* parent, Engine::Vector2 position)
{
    Engine::RectTransform* root = WorldPanelCanvas::Create("Production UI", parent, position, SIZE);
    Engine::Transform& at = root->GetTransform();
    auto* panel = root->GetGameObject().AddComponent<ProductionUI>();
    // x and y give a widget's middle, measured from the middle of the panel. With SIZE 600 by 420
    // the panel reaches from -300 to 300 across and from -210 to 210 up.
    const auto centred = [](float x, float y, float w, float h) {
        return GuiLayout::Centered({x, y}, {w, h});
    };

    // The send button stands where the farm's workers wait (placed when the town is shown), above
    // the upgrade button: the counter and the badge keep to its left.
    panel->m_CargoInfo = Builders::BuildCargoInfo("Cargo", at, centred(-170.0f, 120.0f, 240.0f, 70.0f));
    panel->m_Upgrade = Builders::BuildUpgrade("Upgrade", at, centred(-40.0f, 20.0f, 320.0f, 96.0f),
                                              LEVEL_CAPTION_ID, MAXED_TEXT_ID);
    // The slot spans x -298 to -202 and the upgrade button starts at -200, so widening either one
    // makes them overlap.
    panel->m_Captain = Builders::BuildCaptain("Captain", at, centred(-250.0f, 20.0f, 96.0f, 96.0f));
    panel->m_GoWorkers = Builders::BuildButton("Go Workers", at, centred(210.0f, 110.0f, 120.0f, 120.0f),
                                               Builders::ART_BUTTON_GOLD, Builders::ART_WORKERS);
    // This spans y -80 to 40 and the send button, as built, 50 to 170, which leaves 10 units
    // between them when both show.
    panel->m_BoostButton = Builders::BuildSimpleButton("Boost", at, centred(210.0f, -20.0f, 120.0f, 120.0f),
                                                       Builders::ART_BUTTON, Builders::ART_BOOST);
    panel->m_AutomatedInfo =
        Builders::BuildAutomatedInfo("Captain Bubble", at, centred(-250.0f, 130.0f, 120.0f, 120.0f));
    panel->m_AdBoostIndicator =
        Builders::BuildBoostedBadge("Ad Boost", at, centred(-170.0f, 185.0f, 240.0f, 56.0f));
    // The plate's top edge is at y -48, 20 units under the upgrade button's lower edge at -28.
    panel->m_LowProductionWarning = BuildWarning(at, {-40.0f, -80.0f}, panel->m_LowProductionText);
    return &root->GetGameObject();
}

} // namespace Ostrel::Game
