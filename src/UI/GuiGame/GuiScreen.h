#pragma once

#include "engine/Core/Component.h"

#include <functional>

namespace Engine
{
class CanvasGroup;
}

namespace Ostrel::Game
{

class GuiGame;

// Base of every full screen and popup. A screen lives, inactive, under its screen manager and is
// never shown directly: callers ask the manager for it with OpenScreen<T> and then configure the
// returned instance through the screen's own SetData. OpenScreen has already called OnPreopen and
// OnActivated when it returns, so a screen's SetData runs after those hooks and refreshes what they
// prepared.
class GuiScreen : public Engine::Component
{
public:
    ~GuiScreen() override = default;

    // One-shot notice: invoked and cleared by Close.
    std::function<void()> HasClosed;

    GuiGame* GetGuiGame() const { return m_GuiGame; }
    void SetGuiGame(GuiGame* game) { m_GuiGame = game; }
    // The screen's root group: its interactable flag is the screen's.
    Engine::CanvasGroup* Frame() const { return m_Frame; }
    void SetFrame(Engine::CanvasGroup* frame) { m_Frame = frame; }

    // Asks the manager to close this screen (by its class), then invokes HasClosed once whatever
    // the manager answered.
    void Close();
    void SetAsInteractable(bool set);

    // Whether the back key closes the screen while it is on top. Screens whose result must be
    // acknowledged answer false.
    virtual bool IsClosedByBackButton() const { return true; }
    // Whether the manager's background fade darkens what lies behind the screen. A notice that
    // leaves the game in view answers false.
    virtual bool DimsBackground() const { return true; }
    // Once, at the manager's game-init, before the screen's object is deactivated.
    virtual void OnInitialize() {}
    // Once, at the manager's game-done (in reverse registry order).
    virtual void OnDeinitialize() {}
    // By OpenScreen, before the push, while the screen's object is still inactive.
    virtual void OnPreopen() {}
    // By OpenScreen after the push and activation, and again each time the screen becomes the top
    // because a screen above it closed.
    virtual void OnActivated() {}
    // By CloseScreen, while the screen is still in the stack.
    virtual void OnClosed() {}
    // Once per frame while the screen is on top, with the unscaled frame time.
    virtual void OnUpdate(float /*deltaTime*/) {}

protected:
    GuiScreen() = default;
    GuiScreen(const GuiScreen&) = delete;

private:
    GuiGame* m_GuiGame = nullptr;
    Engine::CanvasGroup* m_Frame = nullptr;
};

} // namespace Ostrel::Game
