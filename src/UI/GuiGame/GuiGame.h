#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "UI/GuiGame/GuiScreen.h"
#include "UI/GuiGame/GuiServices.h"
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "engine/Core/Vector2.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine
{
class AudioClip;
class AudioSource;
class Canvas;
class CanvasScaler;
class GameObject;
} // namespace Engine

namespace Ostrel::Game
{

class GuiSafeArea;
class IScreenHost;

// The screen manager: every screen and popup is a GuiScreen that lives, inactive, under it. It
// finds them once at game-init, shows them on a stack (one modal screen on top, the others below
// it, inactive or merely not interactable), closes them, routes the back key, drives the top
// screen's per-frame hook, owns the lifecycle registry of the HUD widgets below it, keeps the
// safe-area panels fitted, plays GUI sounds and reports every change of the stack to analytics.
// While any screen is open the town's scrolling and taps are blocked (InputBlockLayer::GameUI)
// and the background fade shows.
//
// The owning scene root drives it: GameInit, GameStart, GameUpdate every frame, GameDone, and
// OnDeactivate / OnActivate around region switches. Main thread only.
class GuiGame : public Engine::Component
{
public:
    GuiGame() = default;
    GuiGame(const GuiGame&) = delete;
    ~GuiGame() override;

    // The scene's parts: the sound source (may be absent), the canvas, its scaler and the
    // full-screen darkening behind the stack.
    void SetSceneParts(Engine::AudioSource* audio, Engine::Canvas* canvas, Engine::CanvasScaler* scaler,
                       Engine::GameObject* screenFade);

    // What its screens and HUD reach above them, handed in by the owner; nullptr (and until one is
    // handed in) the manager's own plain defaults.
    void SetHost(std::shared_ptr<IScreenHost> host);
    IScreenHost& Host();
    // The host of the screen manager above part; a part outside any manager gets plain defaults.
    static IScreenHost& HostOf(const Engine::Component& part);

    // The GUI reference resolution over the screen's pixels, per axis (computed at game-init).
    Engine::Vector2 ScreenScale() const { return m_ScreenScale; }
    void SetScreenScale(Engine::Vector2 scale) { m_ScreenScale = scale; }
    Engine::Canvas* Canvas() const { return m_Canvas; }
    Engine::AudioSource* Audio() const { return m_Audio; }
    Engine::GameObject* ScreenFade() const { return m_ScreenFade; }

    // Shows the registered screen of exactly class T on top: null when none is registered or one
    // is lower in the stack; the top itself (with no other effect) when it already is a T.
    template <class T>
    T* OpenScreen(bool hidePrevious);
    // The first registered screen whose class is exactly the one asked for (never a subclass).
    template <class T>
    T* FindScreen() const
    {
        return static_cast<T*>(FindScreen(std::type_index(typeid(T))));
    }
    GuiScreen* FindScreen(std::type_index type) const;
    // The first screen in the stack, from the bottom, whose class is exactly type.
    GuiScreen* FindActiveScreen(std::type_index type) const;
    GuiScreen* Top() const;
    // Closes the registered screen of that class when it is in the stack (wherever it is).
    bool CloseScreen(std::type_index type);
    template <class T>
    bool CloseScreen()
    {
        return CloseScreen(std::type_index(typeid(T)));
    }
    // Closes screens from the top until a T is on top; false when no T is registered or open.
    template <class T>
    bool CloseUntil();
    // Closes the top screen until the stack is empty or a close fails.
    void CloseAll();
    // "/" for an empty stack; else "/" and the full class name of each screen from the bottom.
    std::string TopScreenStackName() const;
    // The stack, bottom first (null entries are screens destroyed meanwhile).
    std::vector<GuiScreen*> Stack() const;
    // The registered screens in registry order.
    const std::vector<Engine::WeakRef<GuiScreen>>& AvailableScreens() const { return m_AvailableScreens; }

    virtual void GameInit();
    // Until game-init the screens (built active) are hidden: a screen that is not open never
    // shows, not even in the frames between the scene's load and the game's start.
    void Start() override;
    virtual void GameStart();
    void GameUpdate(float deltaTime, float unscaledDeltaTime);
    void GameDone();
    virtual void OnActivate();
    virtual void OnDeactivate();

    // The back key of this frame: closes the top screen, or offers the exit popup.
    void HandleBackButton();

    // Plays a sound once on the manager's source, its pitch lowered at random by up to 0.1 when
    // variatePitch (button clicks; counter sounds keep the pitch).
    void PlayOneShot(const std::shared_ptr<Engine::AudioClip>& clip, bool variatePitch);

    // "{0}/s" with the number in the large form (decimals on, trailing zeros off).
    static std::string FormatProductionPerSec(const LargeNumber& number, bool shortVersion = false);
    // The full class name of a screen class as the stack path writes it ("Ostrel.Game.GuiInfoPopup").
    static const std::string& FullTypeName(std::type_index type);

protected:
    // Shows or hides the background fade; screen is the class that caused it (none at game-init).
    virtual void BackgroundFadeEnable(bool enable, std::optional<std::type_index> screen);
    // The stack went from empty to one screen, and back.
    virtual void OnFirstScreenActivated() {}
    virtual void OnAllScreensClosed() {}

    IGuiFrameworkRegistry& FrameworkRegistry() { return *m_GameFrameworkManager; }

private:
    // OpenScreen after the registry and top checks (the class is exactly type).
    GuiScreen* Push(GuiScreen& screen, std::type_index type, bool hidePrevious);
    bool InStack(const GuiScreen* screen) const;
    bool CloseTop();

    std::shared_ptr<IScreenHost> m_Host;
    std::shared_ptr<IScreenHost> m_OwnHost;
    Engine::Vector2 m_ScreenScale{1.0f, 1.0f};
    Engine::AudioSource* m_Audio = nullptr;
    Engine::Canvas* m_Canvas = nullptr;
    Engine::CanvasScaler* m_CanvasScaler = nullptr;
    Engine::GameObject* m_ScreenFade = nullptr;
    std::vector<Engine::WeakRef<GuiScreen>> m_AvailableScreens;
    // The screens Start hid before game-init; game-init shows them again for their OnInitialize.
    std::vector<Engine::WeakRef<GuiScreen>> m_HiddenBeforeInit;
    bool m_Initialized = false;
    std::vector<Engine::WeakRef<GuiSafeArea>> m_SafeAreas;
    std::vector<Engine::WeakRef<GuiScreen>> m_Screens;
    std::unique_ptr<IGuiFrameworkRegistry> m_GameFrameworkManager = std::make_unique<IGuiFrameworkRegistry>();
    int32_t m_LastScreenOrientation = 0;
    float m_OriginalPitch = 1.0f;
};

template <class T>
T* GuiGame::OpenScreen(bool hidePrevious)
{
    const std::type_index type(typeid(T));
    GuiScreen* screen = FindScreen(type);
    if (screen == nullptr)
        return nullptr;
    if (T* top = dynamic_cast<T*>(Top()))
        return top;
    return static_cast<T*>(Push(*screen, type, hidePrevious));
}

template <class T>
bool GuiGame::CloseUntil()
{
    const std::type_index type(typeid(T));
    if (FindScreen(type) == nullptr || FindActiveScreen(type) == nullptr)
        return false;
    while (true)
    {
        if (dynamic_cast<T*>(Top()) != nullptr)
            return true;
        if (m_Screens.empty() || !CloseTop())
            return false;
    }
}

} // namespace Ostrel::Game
