/*
 * Builds the root rectangle of a world-space panel: sized and placed under its parent, then given
 * a canvas with the shared sorting layer and order, and a raycaster.
 */
#include "SceneUI/Production/WorldPanelCanvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{

Engine::RectTransform* WorldPanelCanvas::Create(std::string name, Engine::Transform* parent,
                                                Engine::Vector2 position, Engine::Vector2 size)
{
    Engine::RectTransform* rect = Engine::RectTransform::Create(std::move(name), parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto* canvas = rect->GetGameObject().AddComponent<Engine::Canvas>(Engine::RenderMode::WorldSpace);
    canvas->SetSortingLayerName(SORTING_LAYER);
    canvas->SetSortingOrder(SORTING_ORDER);
    rect->GetGameObject().AddComponent<Engine::GraphicRaycaster>();
    // This rectangle's object carries both canvas and raycaster, so a panel's widgets belong
    // beneath it.
    return rect;
}

} // namespace Ostrel::Game
