/*
 * Keeps the view of the active camera: it fits the orthographic size to a game area, moves the
 * camera, answers visibility questions and lets other cameras take over through a stack. Position
 * and depth are cached from the active camera, and the visibility tests use that cache. Refresh
 * has to follow each change of camera, as Awake, PushCamera and PopCamera do.
 */
#include "Port/GameCamera.h"

#include "engine/Audio/AudioListener.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"

#include <cmath>

namespace Ostrel::Game
{
namespace
{

Engine::Vector2 ScreenPixels()
{
    return {float(Engine::Screen::Width()), float(Engine::Screen::Height())};
}

} // namespace

GameCamera::GameCamera(const GameCamera& other)
    : Component(other), ScreenUnitSize(other.ScreenUnitSize),
      UsableScreenUnitSize(other.UsableScreenUnitSize), UnitsPerScreenPixel(other.UnitsPerScreenPixel)
{
    // Pushes up to this depth need no reallocation.
    m_Stack.reserve(STACK_CAPACITY);
}

void GameCamera::Awake()
{
    m_Camera = GetComponent<Engine::Camera>();
    Refresh();
}

void GameCamera::Refresh()
{
    m_Transform = m_Camera != nullptr ? &m_Camera->GetTransform() : nullptr;
    if (m_Transform == nullptr)
        return;
    m_Position = m_Transform->Position();
    m_CameraZ = m_Position.z;
}

void GameCamera::SetPosition(Engine::Vector3 position)
{
    // Cached even without a camera, so the visibility tests still follow the requested position.
    m_Position = position;
    if (m_Transform != nullptr)
        m_Transform->SetPosition(position);
}

void GameCamera::Initialize(Engine::Rect gameArea, bool portCamera)
{
    Refresh();
    // Must precede the positioning, which uses the new view height. For an area 1000 wide with its
    // top at 3000 on a 500x1000 screen, the view is 2000 high, so the port camera centres at y
    // 2000 and its upper edge meets the top.
    RecomputeGameArea(gameArea, portCamera);
    if (portCamera)
        SetPosition(
            {gameArea.x + gameArea.width * 0.5f, gameArea.YMax() - UsableScreenUnitSize.y * 0.5f, m_CameraZ});
    else
        SetPosition({gameArea.x, gameArea.y, m_CameraZ});
    const Engine::Vector2 screen = ScreenPixels();
    UnitsPerScreenPixel = {ScreenUnitSize.x / screen.x, ScreenUnitSize.y / screen.y};
}

void GameCamera::RecomputeGameArea(Engine::Rect gameArea, bool portCamera)
{
    // An empty area (a town shown without its scene) would make the view collapse.
    if (!(gameArea.width > 0.0f) || !(gameArea.height > 0.0f))
        return;
    const Engine::Vector2 screen = ScreenPixels();
    // The orthographic size is half the view height. The port camera fits the area's width, so
    // 1000 units on a 500x1000 screen give 500 * 1000 / 500 = 1000.
    const float orthographicSize =
        portCamera ? gameArea.width * 0.5f * screen.y / screen.x : gameArea.height * 0.5f;
    if (m_Camera != nullptr)
        m_Camera->SetOrthographicSize(orthographicSize);
    ScreenUnitSize = {gameArea.width, gameArea.width * screen.y / screen.x};
    UsableScreenUnitSize = ScreenUnitSize;
    UnitsPerScreenPixel = {ScreenUnitSize.x / screen.x, ScreenUnitSize.y / screen.y};
    // Scales the full size but is compared with distances from the centre, so a factor of 0.5
    // would match the exact view edge.
    m_HalfScreenSizeForApproxVisibility = ScreenUnitSize * APPROX_VISIBILITY;
}

void GameCamera::SetCameraPos(Engine::Vector2 pos)
{
    SetPosition({pos.x, pos.y, m_CameraZ});
}

bool GameCamera::IsPointVisible(Engine::Vector3 pos, bool ignoreSafeArea) const
{
    const float a = (ignoreSafeArea ? 0.5f : VISIBLE_HALF_HEIGHT) * ScreenUnitSize.y;
    return std::abs(pos.x - m_Position.x) <= 0.5f * ScreenUnitSize.x && std::abs(pos.y - m_Position.y) <= a;
}

bool GameCamera::IsVisibleOrCloseToVisible(Engine::Vector3 pos) const
{
    return std::abs(pos.x - m_Position.x) <= m_HalfScreenSizeForApproxVisibility.x &&
           std::abs(pos.y - m_Position.y) <= m_HalfScreenSizeForApproxVisibility.y;
}

void GameCamera::PushCamera(Engine::Camera* cam, bool disableAudioListener)
{
    // An ignored push leaves the stack unchanged, so a PopCamera meant for it would remove an
    // earlier entry instead.
    if (cam == nullptr || cam == m_Camera)
        return;
    const bool listening = m_AudioListener != nullptr && m_AudioListener->Enabled();
    if (m_Camera != nullptr)
    {
        m_Camera->SetEnabled(false);
        // Only non-null cameras are stored, which PopCamera relies on; they must outlive their
        // stay on the stack.
        m_Stack.push_back(m_Camera);
    }
    m_Camera = cam;
    m_Camera->SetEnabled(true);
    if (m_AudioListener != nullptr)
        m_AudioListener->SetEnabled(listening && !disableAudioListener);
    Refresh();
}

bool GameCamera::PopCamera(bool enableAudioListener)
{
    if (m_Stack.empty())
        return false;
    const bool listening = m_AudioListener != nullptr && m_AudioListener->Enabled();
    if (m_Camera != nullptr)
        m_Camera->SetEnabled(false);
    m_Camera = m_Stack.back();
    m_Stack.pop_back();
    m_Camera->SetEnabled(true);
    // The listener state from before the push is not remembered: a caller that silenced it must
    // pass true here to hear sound again.
    if (m_AudioListener != nullptr)
        m_AudioListener->SetEnabled(listening || enableAudioListener);
    Refresh();
    return true;
}

} // namespace Ostrel::Game
