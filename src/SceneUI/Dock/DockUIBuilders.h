#pragma once

#include <cstdint>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace SceneUI
{

// The dock panel template: a world-space canvas over the dock with one group per dock status and
// the widgets and buttons of each. Its object is named as the port's dock panel template.
class DockUIBuilders
{
public:
    static constexpr int32_t BUILD_TEXT = 20208000;
    static constexpr int32_t CLEAR_TEXT = 20208001;
    static constexpr int32_t FREE_TEXT = 20208002;
    static constexpr int32_t LEVEL_TEXT = 20208003;
    static constexpr int32_t MAX_TEXT = 20208004;
    static constexpr int32_t CHOOSE_SHIP_TEXT = 20208005;
    static constexpr int32_t FINISH_TEXT = 20208006;
    static constexpr int32_t OPEN_DOCK_TEXT = 20208007;
    static constexpr int32_t REBUILDING_TEXT = 20208008;
    // The panel's size in world units (a dock is 700 wide).
    static constexpr float WIDTH = 640.0f;
    static constexpr float HEIGHT = 360.0f;

    // The template, inactive, under parent.
    static Engine::GameObject* BuildDockPanelTemplate(Engine::Transform* parent);
    // Makes the port build its dock panels with this template.
    static void Install();
};

} // namespace SceneUI
