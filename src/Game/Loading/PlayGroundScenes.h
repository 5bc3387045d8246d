#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"
#include "engine/Render/Sprite.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class GameObject;
class Image;
class Scene;
class ScrollRect;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class AsyncSceneLoad;
class GuiButton;
class GuiGameInit;

// The base of the developer test components. No scene of the game uses them; they run the loading
// screen and the account services on their own, in scenes reached only with the binary's
// developer flag (--scene PlayGround_InitGame, --scene PlayGround_SignIn).
class PlayGround : public Engine::Component
{
};

// The loading screen on its own: the cloud services started as at the real start, then its steps
// over and over with the update question in between, then (after Rounds rounds; 0 for never) the
// main scene loaded as at the real start.
class PlayGround_InitGame final : public PlayGround
{
public:
    static constexpr float STEP_SECONDS = 0.2f;
    static constexpr float LEAVE_WAIT = 0.5f;
    static constexpr float CLOUD_SERVICES_TIMEOUT = 5.0f;
    static constexpr float POLL_STEP = 0.1f;
    // The steps shown in one round, before and after the question.
    struct Step
    {
        int32_t Progress;
        std::string_view Info;
    };
    static constexpr std::array<Step, 3> FIRST_STEPS{{{10, "Step 1"}, {20, "Step 2"}, {50, "Step 3"}}};
    static constexpr std::array<Step, 2> LAST_STEPS{{{80, "Step 4"}, {100, "Step 5"}}};

    explicit PlayGround_InitGame(int32_t rounds = 0) : Rounds(rounds) {}
    PlayGround_InitGame(const PlayGround_InitGame&) = delete;

    int32_t Rounds = 0;
    Engine::WeakRef<GuiGameInit> Gui;
    std::shared_ptr<AsyncSceneLoad> MainSceneLoader;

    int32_t RoundsDone() const { return m_RoundsDone; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine Run();
    Engine::Routine Leave();

    Engine::Scene* m_Scene = nullptr;
    int32_t m_RoundsDone = 0;
};

// An on-screen panel of the account services: a status line, the games client's and the account
// manager's state (each line cut to 25 characters), and one button per operation, disabled while
// an operation runs. Button and label texts are 2 % of the screen height.
class PlayGround_SignIn final : public PlayGround
{
public:
    static constexpr size_t LINE_LENGTH = 25;
    static constexpr const char* INITIALIZE_CLOUD_SERVICES = "Initialize CloudServices";
    static constexpr std::array<const char*, 13> BUTTONS{
        INITIALIZE_CLOUD_SERVICES,
        "Initialize AccountManager",
        "Log CurrentUser Info",
        "SignIn - Anonimous",
        "SignIn - GooglePlayGames",
        "Link - GooglePlayGames",
        "Unlink - GooglePlayGames",
        "SignOut",
        "Google Play Games - Initialize",
        "Google Play Games - Silent SignIn",
        "Google Play Games - Full SignIn",
        "Google Play Games - NewServerCode",
        "Google Play Games - Sign Out",
    };

    PlayGround_SignIn() = default;
    PlayGround_SignIn(const PlayGround_SignIn&) = delete;

    float FontSizeMult = 0.02f;

    // The panel's lines as drawn now.
    std::vector<std::string> StatusLines() const;
    const std::string& StatusText() const { return mStatusText; }
    // Presses the panel's button of that caption (as a tap does); false when there is none or it
    // is disabled.
    bool Press(std::string_view caption);
    static bool OperationInProgress() { return m_OperationInProgress; }

    // What the panel does not show: a read of the database's ".info" node printed to the log.
    Engine::Routine ReadDatabaseInfo();

    // Also not shown: the sign-in test through the engine's social interface. The status line
    // says "Authenticating..." until the platform answers, then "Welcome " and the user's name, or
    // "Authentication failed."; a second start while an answer is awaited does nothing.
    static constexpr const char* AUTHENTICATING = "Authenticating...";
    static constexpr const char* WELCOME = "Welcome ";
    static constexpr const char* AUTHENTICATION_FAILED = "Authentication failed.";
    static constexpr const char* SIGNING_OUT = "Signing out.";
    static constexpr const char* READY = "Ready";
    static constexpr const char* NO_IMAGE = "No image available";
    void SocialSignIn();
    bool WaitingForAuth() const { return mWaitingForAuth; }
    // "Signing out."; in the next frame the platform signs out and the status is "Ready".
    void SocialSignOut();
    // The social user's profile picture (none without one), and the caption shown in its place
    // ("" while there is a picture).
    Engine::SpritePtr ProfileImage() const;
    std::string ProfileImageCaption() const;

    // The log view, built hidden: placeholder lines in a scroll view and a button that does nothing.
    static constexpr std::array<const char*, 3> LOG_LINES{"one", "two", "three"};
    static constexpr const char* NOTHING_BUTTON = "Nothing";
    Engine::GameObject* Extras() const { return m_Extras; }
    Engine::ScrollRect* LogView() const { return m_LogView; }
    float LogScrollPosition() const { return m_ScrolPos; }

    // Two routines kept for tests still to come; they end at once.
    static Engine::Routine FirstSpareTest();
    static Engine::Routine SecondSpareTest();

    // Forgets the running operation (between tests).
    static void ResetStatics() { m_OperationInProgress = false; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct PanelButton
    {
        std::string Caption;
        GuiButton* Button = nullptr;
        std::function<Engine::Routine()> Operation;
    };

    void Run(std::function<Engine::Routine()> operation);
    Engine::Routine Wrapped(std::function<Engine::Routine()> operation);
    Engine::Routine SignOutNextFrame();
    static std::string Cut(std::string line);
    void BuildExtras(Engine::Transform& panel, float fontSize);
    void ShowProfileImage();

    bool mWaitingForAuth = false;
    std::string mStatusText = "Ready.";
    static inline bool m_OperationInProgress = false;
    float m_ScrolPos = 0.0f;
    Shared::LocalizedText* m_Status = nullptr;
    std::vector<PanelButton> m_Buttons;
    Engine::GameObject* m_Extras = nullptr;
    Engine::ScrollRect* m_LogView = nullptr;
    Engine::Image* m_ProfileImage = nullptr;
    Shared::LocalizedText* m_ProfileCaption = nullptr;
};

// Test components without behaviour.
class PlayGround_Quests final : public PlayGround
{
};
class PlayGround_Storage final : public PlayGround
{
};
class PlayGround_UIShips final : public PlayGround
{
};
class PlayGround_Ads final : public PlayGround
{
};

// The developer test scenes.
class PlayGroundScenes
{
public:
    static constexpr const char* INIT_GAME_SCENE = "PlayGround_InitGame";
    static constexpr const char* SIGN_IN_SCENE = "PlayGround_SignIn";
    // Rounds of the loading test in its scene before it loads the main scene.
    static constexpr int32_t INIT_GAME_ROUNDS = 2;

    static void Register();
    static void BuildInitGame(Engine::Scene& scene);
    static void BuildSignIn(Engine::Scene& scene);
};

} // namespace Ostrel::Game
