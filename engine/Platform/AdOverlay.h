#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "engine/Input/EventSystem.h"
#include "engine/Input/PointerEvents.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine
{

class BoxCollider2D;
class Camera;

// The local ad: a full-screen panel of our own over the game, with a countdown and a close button.
// Watching the countdown to its end earns the reward; closing it earlier earns nothing. It draws
// itself through its own camera (in front of every other camera) on a layer of its own, far away
// from the game's world, and takes the pointer before anything else does: a tap anywhere on it
// never reaches the game behind it. It survives scene loads and destroys itself when closed.
// Main thread.
class AdOverlay final : public Component
{
public:
    // The object layer the overlay draws and takes taps on.
    static constexpr int32_t Layer = 31;
    // The camera's depth: after every camera of the game.
    static constexpr float CameraDepth = 1000.0f;
    // Where the overlay lies in the world (far from anything of the game).
    static constexpr float WorldX = 100000.0f;
    static constexpr float WorldY = 100000.0f;
    // Height of the overlay's view in its own units (the width follows the screen's aspect).
    static constexpr float ViewHeight = 10.0f;
    static constexpr float CloseButtonSize = 0.9f;
    static constexpr float CloseButtonMargin = 0.7f;

    struct Settings
    {
        // Real seconds until the reward is earned.
        float CountdownSeconds = 5.0f;
        // A scripted viewer: presses close once that many real seconds have passed since the
        // overlay opened, checked before the countdown advances (so 0 closes it in its first frame
        // and the countdown's length closes it in the frame after the countdown ended).
        std::optional<float> AutoCloseSeconds;
    };

    struct Callbacks
    {
        // The countdown reached its end (once).
        std::function<void()> OnCountdownFinished;
        // The overlay closed; watched when the countdown had ended. Also when it is destroyed
        // without being closed (watched then tells the same).
        std::function<void(bool watched)> OnClosed;
    };

    // Builds the overlay and shows it from the next frame on.
    static AdOverlay* Show(const Settings& settings, Callbacks callbacks);

    explicit AdOverlay(Settings settings, Callbacks callbacks);

    // The close button: closes the overlay now (the object goes at the end of the frame).
    void Close();

    float Elapsed() const { return m_Elapsed; }
    float Remaining() const;
    bool Finished() const { return m_Finished; }
    bool IsClosed() const { return m_Closed; }
    const Settings& GetSettings() const { return m_Settings; }
    Camera* OverlayCamera() const { return m_Camera.Get(); }
    // The close button's centre in screen pixels (origin at the bottom left), for scripted taps.
    Vector2 CloseButtonScreenPosition() const;
    // The texts shown now: the countdown inside the ring and the line under the bar.
    std::string CountdownText() const;
    std::string HintText() const;
    // Width of the view in overlay units for the camera's current aspect.
    float ViewWidth() const;

    // The close button's centre in overlay units, relative to the overlay's centre.
    Vector2 CloseButtonCentre() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Layout();
    void Finish();

    Settings m_Settings;
    Callbacks m_Callbacks;
    float m_Elapsed = 0.0f;
    bool m_Finished = false;
    bool m_Closed = false;
    bool m_Started = false;
    WeakRef<Camera> m_Camera;
    WeakRef<BoxCollider2D> m_Backdrop;
    WeakRef<BoxCollider2D> m_CloseButton;
};

// Draws the overlay: backdrop, panel, title, countdown ring, progress bar, hint and close button.
class AdOverlayRenderer final : public Renderer
{
public:
    // Colours, so that tests can find the parts in a picture.
    static constexpr Color Backdrop = Color::FromBytes(16, 20, 33);
    static constexpr Color Panel = Color::FromBytes(41, 56, 87);
    static constexpr Color Counting = Color::FromBytes(250, 194, 51);
    static constexpr Color Earned = Color::FromBytes(77, 199, 102);
    static constexpr Color Track = Color::FromBytes(25, 33, 52);
    static constexpr Color CloseFill = Color::FromBytes(235, 235, 242);
    static constexpr Color CloseCross = Color::FromBytes(30, 30, 40);
    static constexpr Color TextColor = Color::White();

    explicit AdOverlayRenderer(const AdOverlay* overlay) : m_Overlay(overlay) {}

    bool GetLocalBounds(Rect& bounds) const override;
    void Draw(DrawContext& context) override;

private:
    void DrawLabel(DrawContext& context, TextLayout& layout, std::string& shown, uint64_t& version,
                   const std::string& text, Rect rect, float size, Color color);

    const AdOverlay* m_Overlay;
    TextLayout m_TitleLayout;
    TextLayout m_CountLayout;
    TextLayout m_HintLayout;
    std::string m_TitleShown;
    std::string m_CountShown;
    std::string m_HintShown;
    uint64_t m_TitleVersion = 0;
    uint64_t m_CountVersion = 0;
    uint64_t m_HintVersion = 0;
};

// The overlay's close button: a click closes the overlay.
class AdOverlayCloseButton final : public Component, public IPointerClickHandler
{
public:
    explicit AdOverlayCloseButton(AdOverlay* overlay) : m_Overlay(overlay) {}
    void OnPointerClick(PointerEventData& eventData) override;

private:
    WeakRef<AdOverlay> m_Overlay;
};

// Takes the taps on the overlay before every other ray caster, whatever their cameras and canvases.
class AdOverlayRaycaster final : public Physics2DRaycaster
{
public:
    int32_t SortOrderPriority() const override { return INT32_MAX; }
    int32_t RenderOrderPriority() const override { return INT32_MAX; }
};

} // namespace Engine
