/*
 * Lets a drag move the game camera within limits taken from a box collider. Activate subscribes
 * OnInput to the touch input, and its first successful call also stores the start position, the
 * limits and the pixel scale, which later calls reuse. OnInput gathers movement until it counts as
 * a drag, then shifts the camera and clamps it. Deactivate ends the subscription and also runs on
 * destruction, because the callback holds a pointer to this object.
 */
#include "Port/WorldMap/CameraPanning.h"

#include "Port/GameCamera.h"
#include "Port/PortHost.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Collider2D.h"
#include "engine/Render/Camera.h"

#include <algorithm>

namespace Ostrel::Game
{

CameraPanning::~CameraPanning()
{
    Deactivate();
}

void CameraPanning::Activate(GameCamera* gameCamera, InputTouch* input, Engine::BoxCollider2D* area)
{
    // Checked before Deactivate, so a call with a missing argument leaves a running panning
    // untouched.
    if (gameCamera == nullptr || gameCamera->ActiveCamera() == nullptr || input == nullptr || area == nullptr)
        return;
    Deactivate();
    m_GameCamera = gameCamera;
    m_Input = input;
    m_Area = area;
    m_Subscription = input->InputUpdate.Subscribe([this](InputTouch::InputState state, Engine::Vector2 move)
                                                  { OnInput(state, move); });
    m_Dragging = false;
    if (!m_Init)
    {
        gameCamera->SetCameraPos(m_InitPos);
        return;
    }
    m_Init = false;
    const Engine::Vector3 centre = gameCamera->Position();
    m_InitPos = {centre.x, centre.y};
    const Engine::Vector3 boxPosition = area->GetTransform().Position();
    const Engine::Vector2 size = area->Size();
    const float xMin = boxPosition.x + area->Offset().x - size.x * 0.5f;
    const float yMin = boxPosition.y + area->Offset().y - size.y * 0.5f;
    const float xMax = xMin + size.x;
    const float yMax = yMin + size.y;
    const Engine::Camera& camera = *gameCamera->ActiveCamera();
    const float h = camera.OrthographicSize();
    const float w = h * camera.Aspect();
    // The limits keep the view's edges inside the box: with a start x of 0, a box from -30 to 30
    // and a half width of 10, the camera moves between -20 and 20. Where the box ends inside the
    // view, the limit is the start position.
    m_Min = {m_InitPos.x - std::max(0.0f, m_InitPos.x - xMin - w),
             m_InitPos.y - std::max(0.0f, m_InitPos.y - yMin - h)};
    m_Max = {m_InitPos.x + std::max(0.0f, xMax - m_InitPos.x - w),
             m_InitPos.y + std::max(0.0f, yMax - m_InitPos.y - h)};
    // World units per screen pixel: half height 5, aspect 2 and 1000 pixels give 0.02.
    m_DragMult = h * camera.Aspect() * 2.0f / float(Engine::Screen::Width());
}

void CameraPanning::Deactivate()
{
    // The input may already be gone, in which case there is nothing to unsubscribe from.
    if (InputTouch* input = m_Input.Get(); input != nullptr && m_Subscription != 0)
        input->InputUpdate.Unsubscribe(m_Subscription);
    m_Subscription = 0;
    m_Input = {};
    m_GameCamera = nullptr;
    m_Area = nullptr;
}

IPortHost& CameraPanning::Host() const
{
    // The area is the map's own collider, below the map's host.
    return m_Area != nullptr ? IPortHost::Of(*m_Area) : IPortHost::None();
}

void CameraPanning::OnInput(InputTouch::InputState state, Engine::Vector2 move)
{
    if (state == InputTouch::InputState::BEGIN)
        m_AccumMove = {};
    IPortHost& host = Host();
    if (host.MiniGamesRunning() || host.IsScreenOpen())
        return;
    m_AccumMove += move;
    const bool wasDragging = m_Dragging;
    // Both sides are squared, which saves a root. Once begun, a drag lasts while the state stays
    // PROGRESS, however small the moves.
    m_Dragging =
        state == InputTouch::InputState::PROGRESS &&
        (m_Dragging || m_AccumMove.x * m_AccumMove.x + m_AccumMove.y * m_AccumMove.y > DRAG_START_SQR_PIXELS);
    // A drag's release stays swallowed whichever sees the lifted finger first, the button or this
    // panning; the button's next press clears the flag.
    host.SetIgnoreNextRelease(m_Dragging || (wasDragging && state == InputTouch::InputState::END));
    if (!m_Dragging || m_GameCamera == nullptr)
        return;
    const Engine::Vector3 camera = m_GameCamera->Position();
    // Subtracted so that the map follows the finger. The first step includes the movement gathered
    // before the drag began.
    m_GameCamera->SetCameraPos({std::clamp(camera.x - m_AccumMove.x * m_DragMult, m_Min.x, m_Max.x),
                                std::clamp(camera.y - m_AccumMove.y * m_DragMult, m_Min.y, m_Max.y)});
    // Movement beyond a limit is dropped too, so turning back takes effect at once.
    m_AccumMove = {};
}

} // namespace Ostrel::Game
