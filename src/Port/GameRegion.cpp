/*
 * Runs a town region's lifecycle and turns touch movement into camera travel. Activate binds the
 * camera and input, builds the spring scroller and runs the registry's activate pass; from then on
 * input events reach the scroller in world units, and GameUpdate advances the registry, then both
 * scrollers, then places the camera. While the automatic scroller moves, it leads and the spring
 * scroller copies the camera. Scroller positions count downwards from the top of the area, whereas
 * world y grows upwards.
 */
#include "Port/GameRegion.h"

#include "Port/GameCamera.h"
#include "engine/Core/Time.h"
#include "engine/Input/EventSystem.h"

#include <algorithm>
#include <utility>

namespace Ostrel::Game
{

GameRegion::GameRegion()
{
    m_OwnRaycasters.reserve(SCENE_RAYCASTER_CAPACITY);
}

GameRegion::~GameRegion()
{
    Unsubscribe();
}

void GameRegion::SetID(Shared::SettingsID id)
{
    m_ID = std::move(id);
    m_Name = m_ID.ToString();
}

void GameRegion::Activate(GameCamera* camera, InputTouch* input)
{
    // The old subscription has to go while m_Input still refers to the input it was made on.
    Unsubscribe();
    m_Camera = camera;
    m_Input = input;
    if (input != nullptr)
        m_InputSubscription = input->InputUpdate.Subscribe(
            [this](InputTouch::InputState state, Engine::Vector2 move) { InputUpdate(state, move); });
    // The camera is fitted first, so that the scroller's thresholds follow this area's screen.
    if (camera != nullptr)
        camera->Initialize(GameArea(), true);
    // Without a camera both thresholds are zero, and RecomputeGameArea below returns early.
    const float h = camera != nullptr ? camera->UsableScreenUnitSize.y : 0.0f;
    m_ScrollUtils = std::make_unique<SpringScroller>(Engine::Vector2(1.0f, 1.0f), TOUCH_START_SHARE * h,
                                                     AUTO_SCROLL_SHARE * h);
    m_AutoScroller.Initialize(camera);
    m_GameFrameworkManager.OnActivate();
    if (m_ScrollUtilsPositionSet)
        m_ScrollUtils->SetActualPosition(m_ScrollUtilsPosition);
    RecomputeGameArea();
}

void GameRegion::RecomputeGameArea()
{
    GameCamera* camera = Camera();
    if (camera == nullptr || !m_ScrollUtils)
        return;
    const Engine::Rect area = GameArea();
    camera->RecomputeGameArea(area, true);
    const float h = camera->UsableScreenUnitSize.y;
    // An area lower than the screen gives no travel. With an area 30 high and a usable screen of
    // 10, the range is 20 and the overscroll extent 22.5.
    const float range = std::max(area.height - h, 0.0f);
    m_ScrollUtils->NewViewArea({area.width, range}, {area.width, range + OVERSCROLL_SHARE * h},
                               camera->UnitsPerScreenPixel);
}

void GameRegion::Deactivate()
{
    m_GameFrameworkManager.OnDeactivate();
    if (m_ScrollUtils)
    {
        m_ScrollUtilsPosition = m_ScrollUtils->ActualPosition();
        m_ScrollUtilsPositionSet = true;
        m_ScrollUtils->Clear();
    }
    m_AutoScroller.Deinit();
    // Needs the input reference, so it comes before m_Input is cleared.
    Unsubscribe();
    m_Camera = {};
    m_Input = {};
}

void GameRegion::Unsubscribe()
{
    // An input already destroyed reads as null here, leaving nothing to unsubscribe from; zero
    // means no subscription, so repeated calls do nothing.
    if (InputTouch* input = m_Input.Get(); input != nullptr && m_InputSubscription != 0)
        input->InputUpdate.Unsubscribe(m_InputSubscription);
    m_InputSubscription = 0;
}

void GameRegion::GameInit()
{
    m_GameFrameworkManager.GameInit();
}

void GameRegion::GameStart()
{
    m_GameFrameworkManager.GameStart();
}

void GameRegion::GameUpdate()
{
    const float deltaTime = Engine::Time::DeltaTime();
    m_GameFrameworkManager.GameUpdate(deltaTime, Engine::Time::UnscaledDeltaTime());
    if (!m_ScrollUtils)
        return;
    m_ScrollUtils->Update(deltaTime);
    m_AutoScroller.Update(deltaTime);
    GameCamera* camera = Camera();
    if (camera == nullptr)
        return;
    const Engine::Rect area = GameArea();
    // The camera centre at scroller position 0. For an area from y 0 to 30 and a screen of 10 this
    // is 25, and position 20 puts the camera at 5, its lower edge on the area's.
    const float top = area.YMax() - 0.5f * camera->UsableScreenUnitSize.y;
    if (m_AutoScroller.IsAutoScrolling)
    {
        // The scroller follows the camera, so that it takes over where the automatic scroll ends.
        m_ScrollUtils->Clear();
        m_ScrollUtils->ForcePosition({area.width * 0.5f, top - camera->Position().y});
        return;
    }
    const Engine::Vector2 position = m_ScrollUtils->ActualPosition();
    camera->SetCameraPos({area.x + position.x, top - position.y});
}

void GameRegion::GameDone()
{
    m_GameFrameworkManager.GameDeinit();
}

void GameRegion::RegisterSceneRaycasters(std::vector<Engine::BaseRaycaster*>* list)
{
    // Falling back to the own list keeps the pointer non-null, which EnableSceneRaycasters relies
    // on.
    m_SceneRaycasters = list != nullptr ? list : &m_OwnRaycasters;
}

void GameRegion::ScrollToView(Engine::Vector3 pos, bool superFast, bool ignoreSafeArea)
{
    m_AutoScroller.ScrollToView(pos, GameArea(), superFast, ignoreSafeArea);
    if (m_ScrollUtils)
        m_ScrollUtils->Clear();
}

void GameRegion::BlockScrolling(bool block, InputBlockLayer layer)
{
    const auto bit = static_cast<int32_t>(layer);
    // Layers are bits, not counts: blocking one layer twice is undone by a single release.
    m_BlockedLayers = block ? (m_BlockedLayers | bit) : (m_BlockedLayers & ~bit);
    if (InputTouch* input = Input())
        input->BlockInput(layer, block);
    if (m_ScrollUtils)
    {
        m_ScrollUtils->Freeze(layer, block);
        m_ScrollUtils->Clear();
    }
}

void GameRegion::EnableSceneRaycasters(bool enable)
{
    m_SceneRaycastersEnabled = enable;
    for (Engine::BaseRaycaster* raycaster : *m_SceneRaycasters)
    {
        if (raycaster != nullptr)
            raycaster->SetEnabled(enable);
    }
}

void GameRegion::InputUpdate(InputTouch::InputState state, Engine::Vector2 moveDir)
{
    GameCamera* camera = Camera();
    if (camera == nullptr || !m_ScrollUtils)
        return;
    m_ScrollUtils->UpdateInputState(state, camera->PixelVectorToWorldVector(moveDir));
}

} // namespace Ostrel::Game
