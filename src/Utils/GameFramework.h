#pragma once

#include "Utils/GamePart.h"
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ostrel::Game
{

// Base of the scene objects that a region (a town, the world map) or a screen manager drives
// instead of the engine's own per-frame calls: they are registered with the owner's
// GameFrameworkManager, which calls them through the game's lifecycle.
class GameFramework : public Engine::Component, public IGameLifecycle
{
public:
    // The update buckets, run in this order. LAST is their number and never an object's priority.
    enum class Priority : int32_t
    {
        Port = 0,
        AllVisuals = 1,
        SceneUI = 2,
        GameUI = 3,
        LAST = 4,
    };
    // What an object asks to be called for. Every registered object gets the per-frame update
    // whatever it answers: there is no late-update pass.
    enum class EventType : int32_t
    {
        Update = 0,
        LateUpdate = 1,
        None = 2,
    };

    virtual Priority ObjectPriority() const = 0;
    virtual EventType RegisterFor() const = 0;
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

protected:
    GameFramework() = default;
    GameFramework(const GameFramework&) = default;
};

// The lifecycle registry of one owner (a region or a screen manager): it runs the game-init,
// game-start, per-frame update, activate, deactivate and game-done passes over its objects, the
// updates bucket by bucket (Port, AllVisuals, SceneUI, GameUI), each bucket in registration order.
// Registrations and removals asked for during a pass take effect right after it; an object
// registered once the start pass has run gets its init and start at once. The manager does not own
// the objects; an object the engine has destroyed is skipped by every pass (it stays listed until
// it is unregistered), and an object that is inactive or disabled is skipped by the update pass
// only. The update pass allocates nothing. Main thread only.
class GameFrameworkManager
{
public:
    static constexpr size_t ALL_OBJECTS_CAPACITY = 200;
    static constexpr size_t BUCKET_CAPACITY = 10;
    static constexpr size_t PENDING_CAPACITY = 10;

    struct PendingOperation
    {
        enum class EType : int32_t
        {
            Register = 0,
            Unregister = 1,
        };
        EType Type = EType::Register;
        Engine::WeakRef<GameFramework> Object;
    };

    GameFrameworkManager();
    GameFrameworkManager(const GameFrameworkManager&) = delete;
    GameFrameworkManager& operator=(const GameFrameworkManager&) = delete;

    // Registering an object twice lists it twice (it then gets every pass twice).
    void Register(GameFramework* object);
    // Removes the object's first entry; a missing object is ignored, but an initialised manager
    // still sends it GameDone.
    void Unregister(GameFramework* object);

    void GameInit();
    // Then the manager is initialised.
    void GameStart();
    // Nothing before GameStart.
    void GameUpdate(float deltaTime, float unscaledDeltaTime);
    void OnActivate();
    void OnDeactivate();
    // GameDone of every object; then the manager is no longer initialised (it can start again).
    void GameDeinit();

    bool IsInitialized() const { return m_IsInitialized; }
    bool IsBusy() const { return m_IsBusy; }
    // Entries, destroyed objects included.
    size_t Count() const { return m_AllObjects.size(); }

private:
    using Entry = Engine::WeakRef<GameFramework>;

    void Add(GameFramework* object);
    void Remove(GameFramework* object);
    // One pass: busy, the objects as counted once at its start, the state change, pending work.
    template <typename Call>
    void Pass(std::vector<Entry>& objects, Call&& call, int32_t initialized);
    void ProcessPending();
    static size_t Bucket(const GameFramework& object);

    bool m_IsInitialized = false;
    bool m_IsBusy = false;
    std::vector<Entry> m_AllObjects;
    std::array<std::vector<Entry>, size_t(GameFramework::Priority::LAST)> m_UpdateObjects;
    std::vector<PendingOperation> m_PendingOps;
};

} // namespace Ostrel::Game
