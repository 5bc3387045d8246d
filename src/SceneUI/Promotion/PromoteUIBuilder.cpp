/*
 * Assembles one world-space canvas with two centred children, a button and a tier pennant, and
 * stores their components in a PromoteUI on the canvas root. Build leaves both children inactive
 * and returns the root object, so neither is seen until it is activated.
 */
#include "SceneUI/Promotion/PromoteUIBuilder.h"

#include "SceneUI/Production/WorldPanelCanvas.h"
#include "SceneUI/Promotion/PromoteUI.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{

Engine::GameObject* PromoteUIBuilder::Build(Engine::Transform* parent, Engine::Vector2 position)
{
    Engine::RectTransform* root = WorldPanelCanvas::Create("Promote UI", parent, position, SIZE);
    auto* marker = root->GetGameObject().AddComponent<PromoteUI>();

    GuiWidgets::Button button =
        GuiWidgets::AddButton("Promote", root->GetTransform(), GuiLayout::Centered({}, BUTTON_SIZE),
                              "Art/SceneUI/PromotionButton", 0);
    button.image->SetType(Engine::Image::Type::Simple);
    marker->m_PromoteButton = button.button;

    Engine::RectTransform* group =
        GuiWidgets::AddRect("Town Info", root->GetTransform(), GuiLayout::Centered({}, TIER_SIZE));
    marker->m_TownInfoGroup = group->GetGameObject().AddComponent<Engine::CanvasGroup>();
    GuiWidgets::AddImage(*group, "Art/SceneUI/PromotionTier");
    // The label is a child of the group that carries the pennant art, so switching the group off
    // hides art and text together.
    Engine::RectTransform* label =
        GuiWidgets::AddRect("Tier", group->GetTransform(), GuiLayout::Fill(10.0f, 30.0f, 10.0f, 40.0f));
    marker->m_TownLevel = GuiWidgets::AddText(*label, 0, {}, 44.0f, GuiStyle::Ink);

    // Only the two children are switched off; Build does not deactivate the root, which carries
    // the PromoteUI.
    button.rect->GetGameObject().SetActive(false);
    group->GetGameObject().SetActive(false);
    return &root->GetGameObject();
}

} // namespace Ostrel::Game
