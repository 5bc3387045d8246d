#pragma once

#include "engine/Core/Vector2.h"
#include "engine/Render/Color.h"
#include "engine/Render/ShapeRenderer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

class GameObject;
class SpriteRenderer;
class Transform;

// The scene objects of scene builders, each made in one call: an object at a local position (a
// root of the active scene, or a child of parent), and objects that draw a sprite or a shape on a
// sorting layer. Main thread only.
GameObject* CreateObjectAt(std::string name, Vector2 position, Transform* parent = nullptr, float z = 0.0f);
// The sprite of a resource path ("Art/Intro/Sloop").
SpriteRenderer* CreateSprite(std::string name, std::string_view art, Vector2 position, std::string_view layer,
                             int32_t order, Transform* parent = nullptr);
ShapeRenderer* CreateShape(std::string name, ShapeKind kind, Vector2 position, Vector2 size, Color color,
                           std::string_view layer, int32_t order, Transform* parent = nullptr);

} // namespace Engine
