/*
 * Shows the town's waiting chests as pooled models floating beside the docks. ChestVisualSpawner
 * compares its list of models with the town's list: models of invalid chests go back to the cache,
 * and a chest without a model gets one in a slot chosen by GetChestPos. Each model remembers its
 * slot and offset, so its position can be worked out again when the docks move. Initialize must
 * bind the town and docks first; after that the removal pass runs before the sync pass, so that
 * freed slots can be used at once.
 */
#include "Port/Life/ChestVisual.h"

#include "Port/Docks/DockVisual.h"
#include "Port/Life/LifeTemplates.h"
#include "Port/Life/LifeTown.h"
#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Shared/Log.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Utils/GlobalResourceCache.h"
#include "Utils/ListExtension.h"
#include "engine/Anim/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Resources.h"
#include "engine/Core/Transform.h"

#include <algorithm>

namespace Ostrel::Game
{

bool IsChestValid(const ::SimPort* port, const IChest* chest)
{
    if (port == nullptr || chest == nullptr)
        return false;
    const std::vector<IChest*>& available = port->AvailableChests();
    // The search has to stay on the left of the &&, since IsValid reads the chest and the pointer
    // may be stale until the list has confirmed it.
    return std::find(available.begin(), available.end(), chest) != available.end() && chest->IsValid();
}

// ---- the model ---------------------------------------------------------------------------------

void ChestVisual::OnCloned(const Engine::CloneMap& map)
{
    m_Animator = map.Map(m_Animator);
    m_PosTransform = map.Map(m_PosTransform);
    m_Lane = map.Map(m_Lane);
}

Engine::Vector3 ChestVisual::ActualPosition() const
{
    return m_PosTransform != nullptr ? m_PosTransform->Position() : GetTransform().Position();
}

bool ChestVisual::IsReadyToOpen() const
{
    return IsChestValid(SimPort, Chest);
}

// Without an animator there is no arrival to wait for, so the move counts as finished.
bool ChestVisual::MoveFinished() const
{
    if (m_Animator == nullptr)
        return true;
    const Engine::AnimatorStateInfo state = m_Animator->GetCurrentAnimatorStateInfo(0);
    return state.IsName(STATE_IDLE) || state.IsName(STATE_END);
}

void ChestVisual::Spawn(IChest* chest, Engine::Vector3 pos, int32_t dockIndex, int32_t dockOffsetIndex)
{
    Chest = chest;
    // The model comes from a pool and may have been opened in its last use.
    m_Opened = false;
    GetTransform().SetPosition(pos);
    DockIndex = dockIndex;
    DockOffsetIndex = dockOffsetIndex;
    // Offsets 0 and 2 stay at x = 0, while offsets 1 and 3 shift to x = -190. The lane is a
    // separate parent, so the animator's own position can be reset below without losing the shift.
    if (m_Lane != nullptr)
        m_Lane->SetLocalPosition({-LANE_STEP * float(LaneOf(dockOffsetIndex)), 0.0f, 0.0f});
    if (m_Animator == nullptr)
        return;
    m_Animator->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Play forces the arrival state, because a reused animator may still be in the end state; the
    // two parameters are then set to match, undoing what Finish left.
    m_Animator->Play(STATE_ARRIVE, 0);
    m_Animator->SetBool(PARAM_END, false);
    m_Animator->SetBool(PARAM_START, true);
}

// The model stays in the spawner's list while its end plays; RemoveInvalidChests takes it away
// once the chest is no longer valid.
void ChestVisual::Finish()
{
    m_Opened = true;
    if (m_Animator == nullptr)
        return;
    m_Animator->SetBool(PARAM_END, true);
    m_Animator->SetBool(PARAM_START, false);
}

// ---- the spawner -------------------------------------------------------------------------------

ChestVisualSpawner::ChestVisualSpawner()
{
    m_TmpList.reserve(SLOT_CAPACITY);
    m_TmpOccupiedList.reserve(SLOT_CAPACITY);
    m_ActiveChests.reserve(CHEST_CAPACITY);
}

// Passes on just the base: the copy starts with no docks, town or models and needs its own
// Initialize. Sharing the model list would make two spawners return the same objects to the cache.
ChestVisualSpawner::ChestVisualSpawner(const ChestVisualSpawner& other) : GameFramework(other)
{
    m_TmpList.reserve(SLOT_CAPACITY);
    m_TmpOccupiedList.reserve(SLOT_CAPACITY);
    m_ActiveChests.reserve(CHEST_CAPACITY);
}

void ChestVisualSpawner::Initialize(::SimPort& simPort, Port& port, const std::vector<DockVisual*>& docks)
{
    // This is a copy of the list, so docks added to the caller's list later are not seen here
    // until it is set again.
    DockVisuals = docks;
    m_Port = &simPort;
    LifeTemplates::RegisterChests();
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    GameSettings* settings = GameSettings::Instance();
    if (cache != nullptr && settings != nullptr && settings->Chests)
    {
        for (ChestSettings* kind : settings->Chests->GetAllOf(true))
        {
            const std::string& path = kind->ChestVisual.ResourcePath();
            // The pool check keeps a second binding from filling the same pool again, and also
            // covers kinds that share a model path.
            if (!path.empty() && !cache->HasPool(path) && Engine::Resources::LoadTemplate(path) != nullptr)
                cache->Precache(path, PRECACHE_PER_KIND);
        }
    }
    // The models are placed in world coordinates.
    GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // Registered once with the town's registry (the port binds again after a promotion).
    if (port.ParentTown != nullptr && m_Registry != port.ParentTown)
    {
        m_Registry = port.ParentTown;
        port.ParentTown->Register(this);
    }
}

void ChestVisualSpawner::OnActivate()
{
    RemoveInvalidChests();
    UpdateChests();
}

void ChestVisualSpawner::GameUpdate(float deltaTime, float /*unscaledDeltaTime*/)
{
    RemoveInvalidChests();
    m_ChestSyncTimer += deltaTime;
    if (m_ChestSyncTimer >= CHEST_SYNC_TIME)
    {
        // Subtracting keeps the remainder: 1.3 s leaves 0.3 s toward the next sync. After one long
        // frame of 3.2 s, 2.2 s remain, so the following frames sync too until less than a second
        // is left.
        m_ChestSyncTimer -= CHEST_SYNC_TIME;
        UpdateChests();
    }
    // Publishes the changes gathered since the last update, including those made by OnActivate,
    // and then starts collecting anew. A change is therefore visible for one update.
    LastFrameDirty = m_LastFrameDirty;
    m_LastFrameDirty = false;
}

void ChestVisualSpawner::GameDone()
{
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    for (ChestVisual* chest : m_ActiveChests)
    {
        if (cache != nullptr)
            cache->Return(&chest->GetGameObject());
    }
    m_ActiveChests.clear();
}

void ChestVisualSpawner::RemoveInvalidChests()
{
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    for (size_t i = 0; i < m_ActiveChests.size();)
    {
        ChestVisual* chest = m_ActiveChests[i];
        if (IsChestValid(m_Port, chest->Chest))
        {
            ++i;
            continue;
        }
        // Cleared before the return so that the pooled model does not keep a pointer to a chest
        // that may be gone.
        chest->Chest = nullptr;
        if (cache != nullptr)
            cache->Return(&chest->GetGameObject());
        // The index stays put because the model moved in from the back has not been checked yet.
        m_ActiveChests[i] = m_ActiveChests.back();
        m_ActiveChests.pop_back();
        m_LastFrameDirty = true;
    }
}

bool ChestVisualSpawner::Carries(const IChest* chest) const
{
    return std::any_of(m_ActiveChests.begin(), m_ActiveChests.end(),
                       [chest](const ChestVisual* shown) { return shown->Chest == chest; });
}

void ChestVisualSpawner::UpdateChests()
{
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    if (m_Port == nullptr || cache == nullptr)
        return;
    // A copy: the list is the chest manager's and must not be walked while a model is made.
    m_Available.assign(m_Port->AvailableChests().begin(), m_Port->AvailableChests().end());
    for (IChest* chest : m_Available)
    {
        if (chest == nullptr || Carries(chest))
            continue;
        const std::string& path = chest->Settings().ChestVisual.ResourcePath();
        Engine::GameObject* object = cache->Get(path);
        ChestVisual* visual = object != nullptr ? object->GetComponent<ChestVisual>() : nullptr;
        if (visual == nullptr)
        {
            if (object != nullptr)
                cache->Return(object);
            // The chest still has no model after this, so each later sync tries again and logs
            // again.
            Shared::Log::ErrorAlways("ChestVisualSpawner: no chest model '" + path + "'");
            continue;
        }
        object->GetTransform().SetParent(&GetTransform(), false);
        visual->SimPort = m_Port;
        // The place is chosen before the model joins the list. GetChestPos counts the listed
        // models by DockIndex, and this one may still hold the index from its last use.
        const ChestPlace place = GetChestPos();
        visual->Spawn(chest, place.Position, place.DockIndex, place.DockOffsetIndex);
        m_ActiveChests.push_back(visual);
        m_LastFrameDirty = true;
    }
}

void ChestVisualSpawner::OnDocksResized()
{
    for (ChestVisual* chest : m_ActiveChests)
        chest->GetTransform().SetPosition(GetChestPos(chest->DockIndex, chest->DockOffsetIndex));
}

ChestVisual* ChestVisualSpawner::FindActiveChestById(int32_t id) const
{
    for (ChestVisual* chest : m_ActiveChests)
    {
        // Validity is checked before ID is read, as a chest may have left the town's list since
        // the last removal pass.
        if (IsChestValid(m_Port, chest->Chest) && chest->Chest->ID() == id)
            return chest;
    }
    return nullptr;
}

// Counting stops at the first missing or inactive dock: open, open, closed, open gives 2.
int32_t ChestVisualSpawner::OpenDockRun() const
{
    int32_t n = 0;
    while (size_t(n) < DockVisuals.size() && DockVisuals[size_t(n)] != nullptr &&
           DockVisuals[size_t(n)]->IsActive())
        ++n;
    return n;
}

ChestVisualSpawner::ChestPlace ChestVisualSpawner::GetChestPos()
{
    // With n open docks there are n + 1 slots: for n = 2, slot 0 above the first dock, slot 1
    // between the two and slot 2 below the second.
    const int32_t n = OpenDockRun();
    m_TmpList.clear();
    m_TmpOccupiedList.assign(size_t(n) + 1, 0);
    for (int32_t slot = 0; slot <= n; ++slot)
        m_TmpList.push_back(slot);
    for (const ChestVisual* chest : m_ActiveChests)
    {
        // The open run may have become shorter since a model was placed, so its index can lie
        // outside the counters.
        if (chest->DockIndex < 0 || chest->DockIndex >= n + 1)
            continue;
        ++m_TmpOccupiedList[size_t(chest->DockIndex)];
        auto it = std::find(m_TmpList.begin(), m_TmpList.end(), chest->DockIndex);
        if (it != m_TmpList.end())
        {
            *it = m_TmpList.back();
            m_TmpList.pop_back();
        }
    }
    if (m_TmpList.empty())
    {
        const int32_t lastDock = std::max(0, int32_t(DockVisuals.size()) - 1);
        // With all slots taken, one is drawn from 0 to n + 1 and capped at the last dock's index.
        // For n = 2 and five docks that is 0 to 3.
        m_TmpList.push_back(std::min(Engine::Random::Range(0, n + 2), lastDock));
    }
    Shared::ListExtension::Shuffle(m_TmpList);
    ChestPlace place;
    place.DockIndex = m_TmpList.front();
    // The number of models already in the slot becomes the offset, so a free slot gives 0 and one
    // holding two models gives 2. Slot n + 1 has no counter, and the test keeps the index within
    // the array.
    place.DockOffsetIndex = place.DockIndex <= n ? m_TmpOccupiedList[size_t(place.DockIndex)] : 0;
    place.Position = GetChestPos(place.DockIndex, place.DockOffsetIndex);
    return place;
}

// Finds the upper end (from) and lower end (to) of the slot and places the chest between them. The
// x of both ends is dropped for CHEST_X.
Engine::Vector3 ChestVisualSpawner::GetChestPos(int32_t dockIndex, int32_t offsetIndex) const
{
    const int32_t count = int32_t(DockVisuals.size());
    if (count == 0)
        return {CHEST_X, 0.0f, 0.0f};
    auto height = [](DockVisual& dock) { return dock.GetSize(dock.DockSetup).first.y; };
    Engine::Vector3 from;
    Engine::Vector3 to;
    if (dockIndex <= 0)
    {
        DockVisual& dock = *DockVisuals[0];
        to = dock.GetTransform().Position();
        // There is no dock above slot 0, so its upper end is the first dock's height above that
        // dock, or half of it while the dock is not active.
        const float h = dock.IsActive() ? height(dock) : height(dock) * 0.5f;
        from = {to.x, to.y + h, 1.0f};
    }
    else if (dockIndex < count)
    {
        from = DockVisuals[size_t(dockIndex) - 1]->GetTransform().Position();
        to = DockVisuals[size_t(dockIndex)]->GetTransform().Position();
    }
    else
    {
        DockVisual& dock = *DockVisuals[size_t(count) - 1];
        from = dock.GetTransform().Position();
        to = {from.x, from.y - BELOW_LAST_SHARE * height(dock), 1.0f};
    }
    // Offsets above 3 share the last place. With the upper end at y = 500 and the lower at y =
    // 100, offset 0 gives 100 + 400 * 0.8 = 420 and offset 3 gives 180.
    const float share = SLOT_SHARES[size_t(std::clamp(offsetIndex, 0, 3))];
    const Engine::Vector3 p{to.x - (to.x - from.x) * share, to.y - (to.y - from.y) * share,
                            to.z - (to.z - from.z) * share};
    return {CHEST_X, p.y, p.z};
}

} // namespace Ostrel::Game
