#pragma once

#include "Features/Tutorial/Overlay/TutorialHandUI.h"
#include "Features/Tutorial/Overlay/TutorialOverlayStep.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"

#include <array>
#include <functional>
#include <optional>

namespace Engine
{
class Canvas;
class GameObject;
class Image;
class RectTransform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

// The overlay canvas over every screen: the fade with its clear hole over the target, and one hand
// with its caption bubble per hint slot (the tip touches the target's edge, so neither covers the
// control), or the message bubble with its close button. It draws what the shown overlay's hints
// say; it takes only the message bubble's taps. It also draws the hand hints' one hand with its tip
// at the world point a unit panel asks for, seen through the game camera; the hand follows the
// control it belongs to and, as a part of the town, is not drawn while a screen covers the town or
// while that control is hidden or gone. Main thread only.
class TutorialOverlayView final : public ITutorialHandView
{
public:
    // Sorted over the main GUI's screens.
    static constexpr int32_t SORTING_ORDER = 20;
    // The fade's clear margin around the target, screen pixels.
    static constexpr float HOLE_MARGIN = 10.0f;
    static constexpr float HAND_SIZE = 90.0f;

    // Builds the canvas (a root object of the current scene); onCloseBubble answers the bubble's close.
    explicit TutorialOverlayView(std::function<void()> onCloseBubble);
    // The canvas belongs to the scene: it goes with it unless released before.
    ~TutorialOverlayView() override = default;
    TutorialOverlayView(const TutorialOverlayView&) = delete;
    TutorialOverlayView& operator=(const TutorialOverlayView&) = delete;

    // Shows the step's hints and fade (none: nothing); screenOpen: a screen covers the town.
    void Refresh(const GuiTutorialStep* step, bool screenOpen = false);
    // Removes the canvas.
    void Release();

    void Show(bool tapAndHold, Engine::Transform* parent, Engine::Vector3 position) override;
    void HideAll() override { m_HandShown = false; }
    bool HandShown() const { return m_HandShown; }
    // Where the hand hint's tip is drawn, screen pixels from the bottom left; none while not drawn.
    std::optional<Engine::Vector2> HandTip() const;
    // Null once the canvas is gone.
    Engine::GameObject* Root() const { return m_Root.Get(); }

private:
    struct HandWidget
    {
        Engine::RectTransform* Rect = nullptr;
        Engine::Image* Up = nullptr;
        Engine::Image* Down = nullptr;
        Engine::Image* Hold = nullptr;
        Engine::RectTransform* Caption = nullptr;
        Engine::Image* CaptionBack = nullptr;
        Shared::LocalizedText* CaptionText = nullptr;
        bool CaptionAbove = false;
    };

    HandWidget BuildHand(Engine::Transform& parent, size_t slot);
    void ShowHand(HandWidget& widget, const TutorialHint& hint, bool hold, int32_t caption, float scale);
    void ShowHandHint(float scale, bool screenOpen);
    void ShowFade(bool shown, const Engine::Rect& hole, float scale);

    Engine::WeakRef<Engine::GameObject> m_Root;
    Engine::Canvas* m_Canvas = nullptr;
    std::array<Engine::RectTransform*, 4> m_Fade{};
    std::array<HandWidget, 4> m_Hands{};
    HandWidget m_HandHint;
    bool m_HandShown = false;
    bool m_HandHold = false;
    // The control the hand belongs to and the tapped point's offset from it, world units.
    Engine::WeakRef<Engine::GameObject> m_HandParent;
    bool m_HandHasParent = false;
    Engine::Vector3 m_HandWorld;
    Engine::RectTransform* m_Bubble = nullptr;
    Shared::LocalizedText* m_BubbleText = nullptr;
    std::function<void()> m_OnCloseBubble;
};

} // namespace Ostrel::Game
