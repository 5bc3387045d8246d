#pragma once

#include "Features/Race/RaceRules.h"
#include "Features/Race/RaceRun.h"
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Vector3.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class AudioListener;
class AudioSource;
class Camera;
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class GuiMiniGameRace;
class IMiniGameScreen;
class RaceContext;
class ShipVisual;

// What a mini-game asks of the host that owns the screen: the main GUI's switch to its HUD and
// back, and the flag that it runs.
class IMiniGameScreen
{
public:
    virtual ~IMiniGameScreen() = default;
    virtual bool SwitchToRace() = 0;
    virtual void SwitchToDefaultMode() = 0;
    virtual void SetRunning(bool running) = 0;
};

// The race scene object: a strip of sea before its own camera with five racing lines, the start
// and finish pieces and the waves. A race (Run) takes the screen from the game (its camera pushed
// on the game camera, the music lowered, 30 frames a second, the race HUD), sails the five ships
// in, runs the race (RaceRun) with the player's contests, shows the result and gives everything
// back as it was, also when the player quits in mid-race.
class MiniGameRace final : public Engine::Component, private IRaceRunView
{
public:
    using StartData = RaceStartData;
    using Engine = RaceEngine;
    using Racer = RaceRacer;
    static constexpr int32_t RACERS_COUNT = RaceRun::RACERS_COUNT;
    static constexpr int32_t PLAYER_LINE = RaceRun::PLAYER_LINE;
    static constexpr float SPEED_MULT = RaceRun::SPEED_MULT;
    static constexpr const char* CANNONS_NAME_ORIG = "Cannons_Fire";
    static constexpr const char* CANNONS_NAME_TEMP = "Cannons_Fire_Tmp";
    static constexpr int32_t FPS = 30;
    static constexpr int32_t FPS_RELEASE_FRAMES = 10;
    static constexpr float MUSIC_DOWN = 0.7f;
    static constexpr float MUSIC_FADE = 0.5f;
    // The view is this many ship heights tall.
    static constexpr float VIEW_SHIP_HEIGHTS = 7.0f;

    // The scene's parts, made by the race's builder.
    struct Parts
    {
        ::Engine::Camera* Camera = nullptr;
        ::Engine::AudioListener* AudioListener = nullptr;
        ::Engine::Transform* Sea = nullptr;
        std::array<::Engine::Transform*, 2> Start{};
        std::array<::Engine::Transform*, 2> Finish{};
        std::vector<::Engine::Transform*> Waves;
        ::Engine::GameObject* BoostGfx = nullptr;
        ::Engine::GameObject* Sfx = nullptr;
        ::Engine::AudioSource* StartSound = nullptr;
        ::Engine::AudioSource* BoostSound = nullptr;
        ::Engine::AudioSource* FinishSound = nullptr;
        float EmptySpaceTop = 0.2f;
        float EmptySpaceBottom = 0.2f;
    };

    MiniGameRace() = default;
    explicit MiniGameRace(const Parts& parts) : m_Parts(parts) {}
    MiniGameRace(const MiniGameRace&) = delete;
    ~MiniGameRace() override;

    // The first race object awake; nullptr without one.
    static MiniGameRace* Instance() { return s_Instance; }

    // Starts a race; false (nothing done) while one runs or when the screen cannot be taken.
    bool Run(const StartData& data);
    void GameInit(RaceContext& context, GuiMiniGameRace* gui, IMiniGameScreen& screen);
    void GameStart();
    void GameDone();
    void GameUpdate(float) {}

    void OnPauseButton();
    void OnContestButton();
    // The pause popup's answer.
    void OnQuitAnswer(bool quit);

    bool Running() const { return m_Running; }
    const RaceRun& Race() const { return m_Run; }
    RaceRun& Race() { return m_Run; }
    const std::string& PlayerName() const { return m_PlayerName; }
    // The ship model of a line during a race.
    ShipVisual* ShipOnLine(int32_t line) const { return m_Ships[size_t(line)]; }
    float AreaCenter() const { return m_AreaCenter; }
    float AreaWidth() const { return m_AreaWidth; }
    float AreaHeight() const { return m_AreaHeight; }
    float LineY(int32_t line) const;
    const Parts& GetParts() const { return m_Parts; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ::Engine::Routine Do(ShipBuilder::ShipVariant playerShip);
    ::Engine::Routine Arrival();
    ::Engine::Routine RaceRoutine();
    ::Engine::Routine Finish();
    ::Engine::Routine Scenery();
    void InitArea();
    void InitScenery();
    void RaceStart(const ShipBuilder::ShipVariant& playerShip);
    void CreateRacers(const ShipBuilder::ShipVariant& playerShip);
    void DestroyRacers();
    void RaceEnd();
    void UpdateScenery(float v);
    void ShowPieces(bool shown);
    void UpdateContestPanel();
    void ShowContest(bool shown);
    void PlaceLabel();
    void CountRace(bool won);

    // IRaceRunView
    void Place(const Racer& racer, float offset) override;
    void Finished(const Racer& racer) override;
    void PlayerRank(int32_t rank) override;
    void ContestOpened() override;
    void ContestClosed() override;
    void Boosted(const Racer& racer, int32_t boost) override;

    static inline MiniGameRace* s_Instance = nullptr;

    Parts m_Parts;
    RaceContext* m_Context = nullptr;
    GuiMiniGameRace* m_Gui = nullptr;
    ::Engine::WeakRef<GuiMiniGameRace> m_GuiRef;
    IMiniGameScreen* m_Screen = nullptr;
    const GenericSettings::RaceParams* m_Params = nullptr;
    Shared::SettingsID m_TownID;
    std::string m_PlayerName;
    RaceRun m_Run;
    std::array<ShipVisual*, RACERS_COUNT> m_Ships{};
    std::vector<float> m_WaveBase;
    float m_WaveShift = 0.0f;
    float m_AreaCenter = -1.0f;
    float m_AreaWidth = 0.0f;
    float m_AreaHeight = 0.0f;
    float m_CameraY = 0.0f;
    bool m_Running = false;
    bool m_Racing = false;
    bool m_FinishDone = false;
    std::shared_ptr<int> m_FpsOwner = std::make_shared<int>(0);
    int32_t m_PauseHandle = 0;
    int32_t m_ContestHandle = 0;
};

} // namespace Ostrel::Game
