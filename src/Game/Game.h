#pragma once

#include "Game/GameSubsystems.h"
#include "Port/GameCamera.h"
#include "Port/IGameRegion.h"
#include "Port/InputTouch.h"
#include "Shared/DateTime.h"
#include "Shared/SettingsID.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Port/BoosterManager.h"
#include "UI/InputBlockLayer.h"
#include "User/Components/PlayerComponents.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class BlueprintGenerator;

namespace Ostrel::Shared
{
class GlobalResourceCache;
}

namespace Ostrel::Game
{

class CommoditySettings;
class GameBlackBoard;
class ScreenHost;
class Port;
class IGameUnlocks;
class IPortHost;
class Town;
class User;
class UserWorld;
class WorldMap;

// The one root object of the main scene: the spine of the running game. When it wakes it makes the
// shared template cache and the parts of the game's table (GameSubsystems), wakes them, applies
// the device options and loads the player (the save root); when it starts it sets the parts up, makes the
// managers and one town per configured port in a fixed order, then its start-up routine runs the
// init pass, the intro (once per device), opens the last region and the start pass. From then on
// its Update is the game's one per-frame update: the parts' steps and its own, in the frame's
// order (FrameStep). It keeps the single active region, switches between the world map and the
// towns, saves at pause, focus loss, quit and when the map opens, and runs the game-done pass at
// quit. Everything else reaches it through Instance().
//
// A second root that wakes while one exists removes itself and changes nothing. Main thread only.
class Game final : public Engine::Component
{
public:
    static constexpr float PORT_X_POS = -1000.0f;
    static constexpr float DOCK_X_OFFSET = 30.0f;
    // Seconds of game time between two refreshes of the production figures.
    static constexpr float PRODUCTION_REFRESH_SECONDS = 0.5f;
    // A resume this long after a pause starts a new ad session.
    static constexpr double AD_SESSION_PAUSE_SECONDS = 600.0;
    static constexpr int32_t INTRO_FPS = 60;
    static constexpr int32_t INTRO_RELEASE_FRAMES = 10;
    static constexpr const char* INTRO_PLAYED_KEY = "IntroPlayed";
    static constexpr int32_t TWEEN_CAPACITY = 3125;
    static constexpr int32_t SEQUENCE_CAPACITY = 50;

    // The steps of one frame, in their order.
    using FrameStep = ::Ostrel::Game::FrameStep;

    explicit Game(GameSubsystems subsystems = GameSubsystems::Defaults());
    Game(const Game&) = delete;
    ~Game() override;

    // The live root; nullptr before it wakes and after it is gone.
    static Game* Instance() { return s_Instance; }
    // The player's save root, made when the root wakes.
    static ::Ostrel::Game::User* User() { return s_User.get(); }
    // Set at application quit.
    static bool IsQuitting() { return s_IsQuitting; }
    // The feature unlock flags and the session blackboard of this run.
    static IGameUnlocks& Unlocks();
    static GameBlackBoard& BlackBoard();
    // The scaled frame time of this frame is (almost) 0.
    static bool IsPaused();
    // Raised before each step of the frame (for tools and tests that follow the frame).
    static Engine::Event<FrameStep>& OnFrameStep() { return s_FrameStep; }
    // The shared template-instance cache, rooted at the root's object; nullptr without a root.
    static Shared::GlobalResourceCache* Cache();

    // The active town's booster time scale; 1 on the world map and before any region.
    float TimeScale() const;
    // The time scale softened for moving texts.
    float ReducedTimeScaleUI() const { return ReducedTimeScale(TimeScale()); }
    static float ReducedTimeScale(float timeScale);

    // The active town's commodities; nullptr when no town is active or its port has none.
    const CommoditySettings* PrimaryCommodity() const;
    const CommoditySettings* SecondaryCommodity() const;
    const BoosterManager::BoosterList& ActiveGlobalBoosters() const;

    IGameRegion* ActiveRegion() const { return m_ActiveRegion; }
    Town* ActiveTown() const { return m_ActiveTown; }
    // The towns in the order of the configured ports.
    const std::vector<Town*>& Towns() const { return m_TownList; }
    Town* FindTown(const Shared::SettingsID& portID) const;
    // nullptr once the map's object is gone.
    ::Ostrel::Game::WorldMap* WorldMap() const { return m_WorldMap.Get(); }
    BoosterManager* Boosters() const { return m_BoosterManager.get(); }
    IArtifactManager* ArtifactManager() const { return m_ArtifactManager.get(); }
    // What the main GUI's screens reach of this run; made when the root wakes, gone with it.
    const std::shared_ptr<ScreenHost>& Screens() const { return m_ScreenHost; }
    // The first part of the table that is a T; nullptr when there is none (or the parts are gone).
    template <class T>
    T* Part() const
    {
        for (const std::unique_ptr<IGamePart>& part : m_Parts)
        {
            if (auto* found = dynamic_cast<T*>(part.get()))
                return found;
        }
        return nullptr;
    }
    ::BlueprintGenerator* BlueprintGenerator() const { return m_BlueprintGenerator.get(); }
    // True once the start-up routine has finished; the frame loop runs from then on.
    bool Initialized() const { return m_Initialized; }

    // Multiplies unit upgrade, dock build and debris clearing prices.
    double GlobalSoftPriceModifier = 1.0;
    // The summed production per second of the available coin towns and of the coal towns.
    LargeNumber TotalProductionPerSec;
    LargeNumber CoalProductionPerSec;

    // The most leading revealed docks of any configured town in the saved world; -1 without ports.
    static int32_t MaxDocksInSave(UserWorld& world);
    // Marks the intro as played on this device and writes the preferences at once.
    static void DoNotShowIntro();

    // Region switches; false (nothing happens) while another switch runs. Opening the map saves.
    bool ShowMap();
    bool ShowPort(const Shared::SettingsID& portID);
    // From the map to the town shown last; from a town (or nothing) to the map.
    bool SwitchGameRegions();
    // Blocks or unblocks the active town's scrolling and scene taps for one layer; nothing
    // without a root or while no town is active.
    static void BlockSceneInteractions(bool block, InputBlockLayer layer);
    // Leaves the app as remote configuration says: to the background (default), a forced exit
    // (after the quit handler when so configured), or the engine's quit.
    static void Quit();
    // The quit handler: watchdog stopped, app reminder, game-done pass, save, analytics ended,
    // cloud services shut down. Runs once.
    void OnQuit();

    // Where the scene puts the world map and the world camera (the camera is switched off while
    // the game starts).
    void SetWorldMap(::Ostrel::Game::WorldMap* map);
    void SetCameraObject(Engine::GameObject* camera) { m_CameraObject = camera; }
    // The world camera and the touch input that the active region binds, and the port scene
    // template instantiated once per town (the root keeps it; nullptr: towns without a scene).
    void SetCamera(GameCamera* camera) { m_Camera = camera; }
    void SetInput(InputTouch* input) { m_Input = input; }
    void SetPortTemplate(std::unique_ptr<Engine::GameObject> portTemplate);
    GameCamera* Camera() const { return m_Camera.Get(); }
    InputTouch* Input() const { return m_Input.Get(); }

    // The root's statics back to a fresh process (between tests).
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void MakeMainSceneActive();
    // The reward model over the player, the artifact manager, the boosters and the HUD.
    void InstallRewards();
    void PrepareTown(const Shared::SettingsID& portID, int32_t portIndex);
    Engine::Routine StartUp();
    Engine::Routine PlayIntro();
    Engine::Routine OverallProduction();
    void RefreshProduction();
    void GameInit();
    void GameStart();
    void GameDone();
    void ActivateLastRegion();
    void ActivateRegion(IGameRegion& region);
    void DeactivateRegion();
    // Tells the parts the region now active (the empty id for none).
    void RegionEntered();
    IGameRegion* LiveActiveRegion();
    void SwitchCameras(bool on);
    void Step(FrameStep step) { s_FrameStep.Invoke(step); }
    // Installs the seams of the lower layers that reach the player and this run, and removes them.
    void InstallSeams();
    void UninstallSeams();
    // The parts of the table, made in its order when the root wakes, and the frame's order of
    // their steps and the root's own; released in the reverse order before the player goes.
    void MakeParts();
    // The parts in the done pass's order: those DoneOrder names, then the others in the table's.
    void OrderDonePass(const std::vector<std::string_view>& names);
    void ReleaseParts();
    // One pass over the parts in the table's order.
    template <class Call>
    void EachPart(Call&& call);
    // A step of the frame that the root runs itself.
    void RunOwnStep(FrameStep step);

    static inline Game* s_Instance = nullptr;
    static std::unique_ptr<::Ostrel::Game::User> s_User;
    static inline bool s_IsQuitting = false;
    static inline Engine::Event<FrameStep> s_FrameStep;

    GameSubsystems m_Subsystems;
    // The loaded player's nine components (the save root loads only when the root wakes).
    std::optional<PlayerParts> m_Player;
    bool m_Initialized = false;
    bool m_Duplicate = false;
    bool m_Quit = false;
    bool m_Switching = false;
    std::unique_ptr<Shared::GlobalResourceCache> m_Cache;
    // The port world's host, handed to the towns and the map (they hold it weakly).
    std::shared_ptr<IPortHost> m_PortHost;
    std::unique_ptr<::BlueprintGenerator> m_BlueprintGenerator;
    std::unique_ptr<BoosterManager> m_BoosterManager;
    std::unique_ptr<IArtifactManager> m_ArtifactManager;
    std::vector<std::unique_ptr<IGamePart>> m_Parts;
    // The frame in its order: a part's update, or the root's own step (no part).
    struct FrameEntry
    {
        FrameStep Step;
        IGamePart* Part;
    };
    std::vector<FrameEntry> m_Frame;
    std::vector<IGamePart*> m_DoneOrder;
    // What the main GUI's screens and HUD reach of this run.
    std::shared_ptr<ScreenHost> m_ScreenHost;
    // The towns own their simulations; the list keeps the configured order.
    std::vector<std::unique_ptr<Town>> m_Towns;
    std::vector<Town*> m_TownList;
    Town* m_ActiveTown = nullptr;
    IGameRegion* m_ActiveRegion = nullptr;
    Shared::SettingsID m_LastTown;
    // The map is a scene object: it may go before the root when the scene is torn down.
    Engine::WeakRef<::Ostrel::Game::WorldMap> m_WorldMap;
    Engine::GameObject* m_CameraObject = nullptr;
    Engine::WeakRef<GameCamera> m_Camera;
    Engine::WeakRef<InputTouch> m_Input;
    std::unique_ptr<Engine::GameObject> m_PortTemplate;
    Shared::DateTime m_PauseTime;
    // The owner of the intro's frame-rate request.
    std::shared_ptr<int32_t> m_FpsOwner = std::make_shared<int32_t>(0);
};

} // namespace Ostrel::Game
