#pragma once

namespace Engine
{
class Transform;
} // namespace Engine

// The base of the small authored widget groups inside screens (list rows, buttons, reward items):
// the group's root, with the widgets of the derived group beside it.
struct SceneObjectGroup
{
    Engine::Transform* Root = nullptr;
};
