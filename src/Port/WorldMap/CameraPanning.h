#pragma once

#include "Port/InputTouch.h"
#include "engine/Core/Object.h"
#include "engine/Core/Vector2.h"

#include <cstdint>

namespace Engine
{
class BoxCollider2D;
}

namespace Ostrel::Game
{

class GameCamera;
class IPortHost;

// The world map's one-finger panning of the world camera: the map follows the finger one to one
// once it has moved more than 10 pixels since it touched, clamped so that the view stays inside the
// map's camera area (on an axis where the area is not larger than the view the camera stays put).
// While the map is dragged, lifting the finger over a button does not press it. Nothing pans while
// a mini-game runs or a screen is open. The map reopens centred where it was first shown. Main
// thread only.
class CameraPanning
{
public:
    // Squared pixels the finger must move before a drag begins (more than 10 pixels).
    static constexpr float DRAG_START_SQR_PIXELS = 100.0f;

    CameraPanning() = default;
    ~CameraPanning();
    CameraPanning(const CameraPanning&) = delete;
    CameraPanning& operator=(const CameraPanning&) = delete;

    // Nothing unless the camera (with its engine camera), the input and the area all exist.
    void Activate(GameCamera* gameCamera, InputTouch* input, Engine::BoxCollider2D* area);
    void Deactivate();
    // The map's per-frame step: nothing.
    void Update() {}

    void OnInput(InputTouch::InputState state, Engine::Vector2 move);

    bool Dragging() const { return m_Dragging; }
    Engine::Vector2 Min() const { return m_Min; }
    Engine::Vector2 Max() const { return m_Max; }
    Engine::Vector2 InitPos() const { return m_InitPos; }
    float DragMult() const { return m_DragMult; }

private:
    // The port world's host of the map (its plain defaults while inactive).
    IPortHost& Host() const;
    // The input is a scene object that may go first when the scene is torn down.
    Engine::WeakRef<InputTouch> m_Input;
    GameCamera* m_GameCamera = nullptr;
    Engine::BoxCollider2D* m_Area = nullptr;
    bool m_Init = true;
    Engine::Vector2 m_InitPos;
    Engine::Vector2 m_Min;
    Engine::Vector2 m_Max;
    Engine::Vector2 m_AccumMove;
    float m_DragMult = 0.0f;
    bool m_Dragging = false;
    int32_t m_Subscription = 0;
};

} // namespace Ostrel::Game
