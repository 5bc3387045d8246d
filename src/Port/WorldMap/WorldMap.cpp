/*
 * Drives the world map as one region of the game. Init registers the lifecycle objects before
 * their first pass. Activation then places the camera, starts panning, shows the art and starts a
 * routine that waits for a free moment to open a pending reward. Taps on the markers come in
 * through the town and foundry methods, which open screens and take their answers as callbacks.
 * These callbacks hold a weak copy of m_Alive, because an answer may arrive after the map is
 * destroyed. The player's objects are borrowed pointers and may be null.
 */
#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"

#include "Port/GameCamera.h"
#include "Port/PortHost.h"
#include "Port/Town.h"
#include "Shared/Log.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "User/Components/UserRewards.h"
#include "User/Components/UserWorld.h"
#include "Utils/Coroutines.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Collider2D.h"

namespace Ostrel::Game
{

const Shared::SettingsID& WorldMap::WorldMapID()
{
    static const Shared::SettingsID id("World");
    return id;
}

WorldMap::WorldMap() : m_WorldMapUI(std::make_unique<IWorldMapUI>()) {}

WorldMap::~WorldMap()
{
    // The routine runs inside this object, so it must not resume once the object is gone.
    if (m_RewardsRoutine)
        Shared::Coroutines::Stop(m_RewardsRoutine);
}

void WorldMap::SetWorldMapUI(std::unique_ptr<IWorldMapUI> ui)
{
    // Null puts the do-nothing overlays back, so m_WorldMapUI is never null and its callers need
    // no check. New overlays get no replay of passes that have already run, so set them before
    // GameInit.
    m_WorldMapUI = ui != nullptr ? std::move(ui) : std::make_unique<IWorldMapUI>();
}

void WorldMap::SetPlayer(UserRewards* rewards, const std::vector<Town*>* towns, UserWorld* world)
{
    m_Rewards = rewards;
    m_Towns = towns;
    m_World = world;
}

Town* WorldMap::FindTown(const Shared::SettingsID& port) const
{
    if (m_Towns == nullptr)
        return nullptr;
    for (Town* town : *m_Towns)
    {
        // Null entries are skipped, and the first town with a matching ID wins.
        if (town != nullptr && town->ID() == port)
            return town;
    }
    return nullptr;
}

bool WorldMap::OpenTownUnlockScreen(const Shared::SettingsID& town)
{
    const Town* found = FindTown(town);
    // An unknown town, one that is already open, or a map without an installed screen is refused
    // before anything opens.
    if (found == nullptr || found->IsAvailable() || !m_TownUnlockScreen)
        return false;
    // The purchase's answer may come after the map has gone.
    return m_TownUnlockScreen(town,
                              [this, town, alive = std::weak_ptr<int32_t>(m_Alive)]
                              {
                                  if (!alive.expired())
                                      UnlockTown(town);
                              });
}

void WorldMap::UnlockTown(const Shared::SettingsID& town)
{
    if (m_World == nullptr)
        return;
    DataTown* record = m_World->Data().Find(town);
    // A second answer for the same town ends here. A town with no record yet goes on to Unlock,
    // only without the flag being set first.
    if (record != nullptr && record->IsAvailable())
        return;
    if (record != nullptr)
        record->SetCanBeUnlocked(true);
    m_World->Unlock(town);
    RefreshPins();
}

void WorldMap::MakeTownUnlockable(const Shared::SettingsID& town)
{
    DataTown* record = m_World != nullptr ? m_World->Data().Find(town) : nullptr;
    if (record == nullptr || record->IsAvailable())
        return;
    record->SetCanBeUnlocked(true);
    m_World->Data().ForceSave();
}

void WorldMap::RefreshPins()
{
    // Passing true also reaches inactive children: the pins hang below the art, which is inactive
    // while the map is closed, and a purchase may be answered then.
    for (WorldMapPin* pin : GetGameObject().GetComponentsInChildren<WorldMapPin>(true))
        pin->Refresh();
}

void WorldMap::Activate(GameCamera* camera, InputTouch* input)
{
    if (camera != nullptr)
    {
        const Engine::Vector3 position = GetTransform().Position();
        camera->SetCameraPos({position.x, position.y});
        if (m_CameraSize != nullptr)
        {
            // The camera-size box's position is the area's corner, its size the area's size.
            const Engine::Vector3 corner = m_CameraSize->GetTransform().Position();
            const Engine::Vector2 size = m_CameraSize->Size();
            camera->Initialize(Engine::Rect(corner.x, corner.y, size.x, size.y), false);
        }
    }
    m_CameraPanning.Activate(camera, input, m_CameraArea);
    if (m_MapArt != nullptr)
        m_MapArt->SetActive(true);
    RefreshPins();
    m_WorldMapUI->Activate();
    m_IsActive = true;
    // Deactivate leaves the routine to notice the cleared flag by itself, so a quick reopening
    // could still find the old one waiting. Stopping it keeps a single routine per map.
    if (m_RewardsRoutine)
        Shared::Coroutines::Stop(m_RewardsRoutine);
    m_RewardsRoutine = Shared::Coroutines::Start(PendingRewards(), true);
}

void WorldMap::Deactivate()
{
    m_IsActive = false;
    m_CameraPanning.Deactivate();
    m_WorldMapUI->Deactivate();
    if (m_MapArt != nullptr)
        m_MapArt->SetActive(false);
}

void WorldMap::GameUpdate()
{
    const float deltaTime = Engine::Time::DeltaTime();
    const float unscaledDeltaTime = Engine::Time::UnscaledDeltaTime();
    m_GameFrameworkManager.GameUpdate(deltaTime, unscaledDeltaTime);
    m_WorldMapUI->GameUpdate(deltaTime, unscaledDeltaTime);
    m_CameraPanning.Update();
    if (m_OpenMergeNextFrame)
    {
        // Cleared before the call, so one claim leads to one attempt, whether or not the merge
        // screen opens.
        m_OpenMergeNextFrame = false;
        if (m_FoundryScreens.Merge)
            m_FoundryScreens.Merge();
    }
}

void WorldMap::GameInit()
{
    // Objects must be registered before the init pass below, or that pass would miss them.
    for (GameFramework* object : GetGameObject().GetComponentsInChildren<GameFramework>())
        m_GameFrameworkManager.Register(object);
    m_GameFrameworkManager.GameInit();
    m_WorldMapUI->GameInit();
}

void WorldMap::GameStart()
{
    m_GameFrameworkManager.GameStart();
    m_WorldMapUI->GameStart();
}

void WorldMap::GameDone()
{
    m_GameFrameworkManager.GameDeinit();
    m_WorldMapUI->GameDone();
}

bool WorldMap::OpenFoundry()
{
    const auto& setup = GenericSettingsAccess::Current().ItemMergeSetup;
    const int32_t needed = setup ? setup->UnlockStars : GenericSettings::ItemMerge().UnlockStars;
    // Having exactly the needed number is enough: with 30 needed, 29 stars show the lock and 30 go
    // on.
    if (PlayerStars() < needed)
        return m_FoundryScreens.Locked && m_FoundryScreens.Locked();
    if (m_World == nullptr)
        return false;
    if (m_World->Data().FoundryRewardClaimed)
        return m_FoundryScreens.Merge && m_FoundryScreens.Merge();
    if (!m_FoundryScreens.Gift)
        return false;
    return m_FoundryScreens.Gift(
        [this, world = m_World, alive = std::weak_ptr<int32_t>(m_Alive)]
        {
            if (alive.expired())
                return;
            // The claim is recorded and saved before the merge screen is scheduled, so the next
            // tap on the foundry goes straight to merging.
            world->Data().FoundryRewardClaimed = true;
            world->Data().ForceSave();
            m_OpenMergeNextFrame = true;
        });
}

bool WorldMap::CanShowRewardScreen() const
{
    return !IPortHost::Of(*this).IsScreenOpen();
}

// With no screen open the reward appears about 1.5 seconds after the map opens (1.0 + 0.5). If a
// screen closes at 2.3 seconds, the looks at 1.0 and 2.0 find it busy, the one at 3.0 finds it
// free, and the reward opens at 3.5.
Engine::Routine WorldMap::PendingRewards()
{
    if (m_Rewards == nullptr || m_Rewards->New().empty())
        co_return;
    co_yield Shared::WaitFor::Seconds(REWARDS_FIRST_WAIT);
    if (!m_IsActive)
        co_return;
    for (;;)
    {
        if (!CanShowRewardScreen())
        {
            co_yield Shared::WaitFor::Seconds(REWARDS_BUSY_WAIT);
            continue;
        }
        co_yield Shared::WaitFor::Seconds(REWARDS_OPEN_WAIT);
        // Another screen may have opened during the short wait, so the check is repeated. If so,
        // the loop starts over while the map is active and ends otherwise.
        if (!CanShowRewardScreen())
        {
            if (m_IsActive)
                continue;
            co_return;
        }
        break;
    }
    // Everything is tested again because the map may have closed, or the collections may have been
    // claimed, during the waits.
    if (m_Rewards == nullptr || !m_IsActive || m_Rewards->New().empty())
        co_return;
    // Only the first collection is shown per opening of the map.
    const UserRewards::Collection* collection = m_Rewards->New().front().get();
    IPortHost::Of(*this).OpenRewardScreen(
        *collection,
        [rewards = m_Rewards, collection, alive = std::weak_ptr<int32_t>(m_Alive)]
        {
            if (alive.expired())
                return;
            // Claimed once, while the collection is still pending.
            for (const auto& pending : rewards->New())
            {
                // The stored pointer is only compared with the pending ones, not followed, so a
                // collection that has left the list is simply not found.
                if (pending.get() != collection)
                    continue;
                Shared::Log::WarningAlways("Claim rewards");
                rewards->Claim(collection);
                // Leaves at once, since claiming may change the list this loop walks.
                return;
            }
        });
}

} // namespace Ostrel::Game
