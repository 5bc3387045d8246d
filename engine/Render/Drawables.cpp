/*
 * Builds a game object with its renderer in one call: the sprite and shape helpers both place
 * their object through CreateObjectAt, then set the sorting layer and order and return the
 * renderer, not the object.
 */
#include "engine/Render/Drawables.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/SpriteRenderer.h"

#include <utility>

namespace Engine
{

GameObject* CreateObjectAt(std::string name, Vector2 position, Transform* parent, float z)
{
    GameObject* object = GameObject::Create(std::move(name), parent);
    // Relative to the parent: (2, 3) under an unturned, unscaled parent at (10, 0) lands at (12,
    // 3).
    object->GetTransform().SetLocalPosition({position.x, position.y, z});
    return object;
}

SpriteRenderer* CreateSprite(std::string name, std::string_view art, Vector2 position, std::string_view layer,
                             int32_t order, Transform* parent)
{
    // No z is passed, so the object gets CreateObjectAt's default depth.
    auto* renderer = CreateObjectAt(std::move(name), position, parent)->AddComponent<SpriteRenderer>();
    renderer->SetSprite(art);
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

ShapeRenderer* CreateShape(std::string name, ShapeKind kind, Vector2 position, Vector2 size, Color color,
                           std::string_view layer, int32_t order, Transform* parent)
{
    // Kind, size and colour are handed over as the component is added, unlike a sprite's art,
    // which is set afterwards.
    auto* shape =
        CreateObjectAt(std::move(name), position, parent)->AddComponent<ShapeRenderer>(kind, size, color);
    shape->SetSortingLayerName(layer);
    shape->SetSortingOrder(order);
    return shape;
}

} // namespace Engine
