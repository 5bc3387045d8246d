#pragma once

#include "Port/IGameRegion.h"
#include "Port/WorldMap/CameraPanning.h"
#include "Port/WorldMap/WorldMapUI.h"
#include "Utils/GameFramework.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class BoxCollider2D;
class GameObject;
} // namespace Engine

namespace Ostrel::Game
{

class Town;
class UserRewards;
class UserWorld;

// The region of the world map, a component of the main scene. It runs the lifecycle objects found
// on its object and its active children through its own registry, in the root's init, start and
// done passes and in its per-frame update while it is the active region. While active it fits the
// camera to its camera box, pans with one finger inside its camera area (reopening centred where
// it was first shown), shows its picture, and once open shows the first of the player's pending
// reward collections as soon as no screen is open. Main thread only.
class WorldMap final : public Engine::Component, public IGameRegion
{
public:
    static const Shared::SettingsID& WorldMapID();
    static constexpr const char* NAME = "WorldMap";
    // The pending rewards: the first look after opening, the wait for a free screen, the wait
    // before the reward screen opens.
    static constexpr float REWARDS_FIRST_WAIT = 1.0f;
    static constexpr float REWARDS_BUSY_WAIT = 1.0f;
    static constexpr float REWARDS_OPEN_WAIT = 0.5f;

    WorldMap();
    WorldMap(const WorldMap&) = delete;
    ~WorldMap() override;

    const Shared::SettingsID& ID() const override { return WorldMapID(); }
    const std::string& Name() const override { return m_Name; }
    void Activate(GameCamera* camera, InputTouch* input) override;
    void Deactivate() override;
    // The registry's update pass and the overlays' update with the engine's scaled and real frame
    // times, then the panning's step.
    void GameUpdate() override;

    // Registers every lifecycle object on the map object and its active children, then the
    // registry's init pass and the overlays' init.
    void GameInit();
    void GameStart();
    void GameDone();

    // The map's parts (set by the scene builder): the area that bounds panning, the box that sets
    // the camera's size, and the picture shown while the map is active.
    Engine::BoxCollider2D* m_CameraArea = nullptr;
    Engine::BoxCollider2D* m_CameraSize = nullptr;
    Engine::GameObject* m_MapArt = nullptr;
    // The overlays; the default does nothing.
    void SetWorldMapUI(std::unique_ptr<IWorldMapUI> ui);
    IWorldMapUI& WorldMapUI() { return *m_WorldMapUI; }
    // The player's pending rewards, the towns the map's pins open and the world record whose towns
    // a purchase unlocks (each may be nullptr; all must outlive their use here).
    void SetPlayer(UserRewards* rewards, const std::vector<Town*>* towns, UserWorld* world = nullptr);
    const std::vector<Town*>* Towns() const { return m_Towns; }
    // The world record the map's markers read (nullptr before the player is set).
    const UserWorld* World() const { return m_World; }
    // The town of that port among the map's towns (nullptr: none).
    Town* FindTown(const Shared::SettingsID& port) const;

    // The screen that sells a locked town: it shows the town and, on a successful purchase, runs
    // onUnlock; false when it did not open. The root installs the town unlock screen; the default
    // (none) opens nothing.
    using TownUnlockScreen =
        std::function<bool(const Shared::SettingsID& town, std::function<void()> onUnlock)>;
    void SetTownUnlockScreen(TownUnlockScreen screen) { m_TownUnlockScreen = std::move(screen); }
    // The town markers' padlocks follow which towns are open (when the map opens and after a
    // purchase).
    void RefreshPins();
    // Offers a locked town of the map for sale; the purchase unlocks it (UnlockTown). False when
    // the town is not one of the map's locked towns or no screen opened.
    bool OpenTownUnlockScreen(const Shared::SettingsID& town);
    // A bought town: its record is made unlockable, then unlocked (a save is requested); the player
    // enters it from its marker. A town already open is left as it is.
    void UnlockTown(const Shared::SettingsID& town);
    // The player has the stars a town asks for: its record (only one that exists) may now be
    // bought, and a save is requested. A town already open is left as it is.
    void MakeTownUnlockable(const Shared::SettingsID& town);

    // The foundry's screens, which the root installs: the lock (how many stars are missing), the
    // one-time gift of the opened foundry, whose claim runs onClaimed, and the merge screen; the
    // player's stars. Each screen answers whether it opened. The defaults open nothing and know no
    // stars.
    struct FoundryScreens
    {
        std::function<bool()> Locked;
        std::function<bool(std::function<void()> onClaimed)> Gift;
        std::function<int32_t()> Stars;
        std::function<bool()> Merge;
    };
    void SetFoundryScreens(FoundryScreens screens) { m_FoundryScreens = std::move(screens); }
    // The player's stars (0 until the root installs the foundry's screens).
    int32_t PlayerStars() const { return m_FoundryScreens.Stars ? m_FoundryScreens.Stars() : 0; }
    // The foundry's marker was tapped: with fewer stars than the foundry needs its lock shows; once
    // open, its gift shows until it has been taken (the world record keeps that, saved), and the
    // merge screen opens the frame after the claim; after the gift the merge screen opens here.
    // False when no screen opened.
    bool OpenFoundry();

    // No screen is open.
    bool CanShowRewardScreen() const;
    bool IsActive() const { return m_IsActive; }
    GameFrameworkManager& FrameworkManager() { return m_GameFrameworkManager; }
    CameraPanning& Panning() { return m_CameraPanning; }

private:
    Engine::Routine PendingRewards();

    std::string m_Name = NAME;
    std::unique_ptr<IWorldMapUI> m_WorldMapUI;
    CameraPanning m_CameraPanning;
    GameFrameworkManager m_GameFrameworkManager;
    bool m_IsActive = false;
    UserRewards* m_Rewards = nullptr;
    const std::vector<Town*>* m_Towns = nullptr;
    UserWorld* m_World = nullptr;
    TownUnlockScreen m_TownUnlockScreen;
    FoundryScreens m_FoundryScreens;
    // The gift was claimed: the merge screen opens at the next update.
    bool m_OpenMergeNextFrame = false;
    Engine::RoutineHandle m_RewardsRoutine;
    // The liveness token of the reward screen's answer.
    std::shared_ptr<int32_t> m_Alive = std::make_shared<int32_t>(0);
};

} // namespace Ostrel::Game
