#pragma once

#include "Shared/VersionInfo.h"
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Engine
{
class AudioListener;
}

namespace Ostrel::Game
{

class AsyncSceneLoad;
class GuiGameInit;

// The one behaviour of the loading scene: the game's start-up. It shows the loading screen, starts
// the cloud services (waiting at most 5 s), starts remote configuration and the country lookup
// beside it, signs the player in (the games platform first, then anonymously) and fetches the
// cloud copy of the save and the cloud rewards, checks the published version (with a mandatory or
// optional update prompt), then loads the main scene additively and removes the loading scene and
// its screen manager. Every online step is optional: without ready cloud services the start goes
// straight on offline (no account, no analytics user, no cloud fetch). Each finished step is sent
// as a start-up analytics step.
//
// Everything runs on the main thread; the platform answers only set results that these routines
// poll every 0.1 s with their time-outs.
class InitGame final : public Engine::Component
{
public:
    static constexpr const char* MAIN_SCENE = "Marigold";
    // How long the start waits for the cloud services, in real time, and how often it looks.
    static constexpr float CLOUD_SERVICES_TIMEOUT = 5.0f;
    static constexpr float POLL_STEP = 0.1f;
    // The short pauses between the steps.
    static constexpr float STEP_WAIT = 0.2f;

    // One visible step of the start: the bar's value, the info line's text id, and a label for
    // diagnostics (never shown).
    struct ProgressStep
    {
        int32_t Progress;
        int32_t TextID;
        std::string_view Label;
    };
    static constexpr std::array<ProgressStep, 5> PROGRESS_STEPS{{
        {10, 21000010, "Initializing plugins..."},
        {20, 21000020, "Downloading Game Config..."},
        {40, 21000030, "Downloading Game data..."},
        {60, 21000040, "Downloading User data..."},
        {70, 21000050, "Loading main scene..."},
    }};

    // The popups' texts.
    static constexpr int32_t UPDATE_CAPTION_ID = 21001001;
    static constexpr int32_t UPDATE_MANDATORY_TEXT_ID = 21001002;
    static constexpr int32_t UPDATE_OPTIONAL_TEXT_ID = 21001003;
    static constexpr int32_t LINK_FAILED_CAPTION_ID = 21002001;
    static constexpr int32_t LINK_FAILED_TEXT_ID = 21002002;
    static constexpr int32_t AUTH_FAILED_CAPTION_ID = 21002011;
    static constexpr int32_t AUTH_FAILED_TEXT_ID = 21002012;
    static constexpr int32_t YES_TEXT_ID = 20300500;
    static constexpr int32_t OK_TEXT_ID = 20300502;
    static constexpr int32_t NO_TEXT_ID = 20300510;

    // The start-up analytics steps, in their order.
    static constexpr std::array<std::string_view, 5> ANALYTICS_STEPS{"Plugins", "Config", "GameData",
                                                                     "UserData", "InitMainScene"};

    // audioListener: the loading scene's listener, switched off before the main scene (which
    // brings its own) loads; may be null.
    explicit InitGame(Engine::AudioListener* audioListener = nullptr) : m_AudioListener(audioListener) {}
    InitGame(const InitGame&) = delete;

    // The loading scene's screen manager while it lives.
    GuiGameInit* Gui() const { return m_Gui.Get(); }
    // The main scene's load while it runs; null otherwise.
    const std::shared_ptr<AsyncSceneLoad>& MainSceneLoader() const { return m_MainSceneLoader; }
    // The start-up routine has reached its end (or left for the store).
    bool Finished() const { return m_Finished; }

    // Opens the store page of the game and quits the app.
    static void UpdateAndExit();

    // Whether the published version asks this build to update: never when either version is
    // 0.0.0 (nothing published, the read failed, a build without a version), nor when the
    // published one is not higher.
    static bool IsUpdateNeeded(const Shared::VersionInfo& published, const Shared::VersionInfo& build);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Routine StartUp();
    void Progress(int32_t step);
    Engine::Routine InitializeCloudServices();
    Engine::Routine AutoSignIn();
    Engine::Routine AuthPass_GooglePlayGames();
    Engine::Routine AuthPass_Anonymous();
    Engine::Routine CheckVersion();
    // The information popup, when the manager lives.
    Engine::Routine ShowInfo(int32_t captionID, int32_t textID);

    Engine::WeakRef<GuiGameInit> m_Gui;
    std::shared_ptr<AsyncSceneLoad> m_MainSceneLoader;
    Engine::AudioListener* m_AudioListener = nullptr;
    bool m_Exiting = false;
    bool m_Finished = false;
};

} // namespace Ostrel::Game
