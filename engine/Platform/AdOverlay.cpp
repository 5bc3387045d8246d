/*
 * Builds the ad as a small object tree, runs its countdown and draws it. Show makes a root with
 * the overlay and its renderer, and below it a camera with a ray caster, a backdrop collider and
 * the close button. Update fits the colliders to the view and advances the time until the overlay
 * is closed by the button, the timer or other code. Drawing and colliders take their measures from
 * the same overlay methods, so picture and taps agree. The close callback runs at most once,
 * whichever way the overlay goes.
 */
#include "engine/Platform/AdOverlay.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Collider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DrawContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Engine
{
namespace
{
constexpr float HalfHeight = AdOverlay::ViewHeight * 0.5f;
constexpr float PanelHeight = 4.2f;
constexpr float PanelMaxWidth = 7.0f;
constexpr float RingSize = 1.6f;
constexpr float RingY = 0.15f;
constexpr float BarY = -1.25f;
constexpr float BarHeight = 0.22f;
constexpr float CloseZ = -1.0f; // the button lies in front of the backdrop for the taps

float PanelWidth(float viewWidth)
{
    // A square view 10 wide would give 8.6, so the limit of 7 holds; a tall view 5 wide gives a
    // panel of 4.3.
    return std::min(viewWidth * 0.86f, PanelMaxWidth);
}

Rect Centred(Vector2 centre, float width, float height)
{
    return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

// A thick line from a to b as two triangles.
void AddBar(std::array<Vertex2D, 12>& out, size_t at, Vector2 a, Vector2 b, float halfWidth, Color color)
{
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The normal of the line, scaled to half its width: from (0, 0) to (3, 4) with half width 0.5
    // it is (-0.4, 0.3). Equal end points give a zero normal instead of a division by zero, and
    // triangles without area.
    const Vector2 n =
        length > 0.0f ? Vector2{-d.y / length * halfWidth, d.x / length * halfWidth} : Vector2{};
    const Vector2 corners[4] = {a + n, a - n, b - n, b + n};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        out[at + i] = Vertex2D{corners[order[i]], color, {}};
}
} // namespace

AdOverlay* AdOverlay::Show(const Settings& settings, Callbacks callbacks)
{
    GameObject* root = GameObject::Create("LocalAdOverlay");
    // The root stays inactive until the camera and colliders are in place and Layout has run, so
    // the overlay is not active half built.
    root->SetActive(false);
    root->SetLayer(Layer);
    root->GetTransform().SetLocalPosition({WorldX, WorldY, 0.0f});
    GameObject::DontDestroyOnLoad(root);
    auto* overlay = root->AddComponent<AdOverlay>(settings, std::move(callbacks));
    root->AddComponent<AdOverlayRenderer>(overlay);

    GameObject* cameraObject = GameObject::Create("Camera", &root->GetTransform());
    cameraObject->SetLayer(Layer);
    cameraObject->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(HalfHeight);
    camera->SetDepth(CameraDepth);
    // Layer 31 is the top bit of the mask, so the shifted 1 must be unsigned.
    camera->SetCullingMask(1u << Layer);
    camera->SetClearFlags(CameraClearFlags::Nothing);
    camera->SetDrawsOverOverlay(true);
    auto* raycaster = cameraObject->AddComponent<AdOverlayRaycaster>();
    raycaster->SetEventMask(1u << Layer);
    overlay->m_Camera = camera;

    // Takes every tap that misses the close button, so that nothing behind the ad gets it.
    GameObject* backdrop = GameObject::Create("Backdrop", &root->GetTransform());
    backdrop->SetLayer(Layer);
    overlay->m_Backdrop = backdrop->AddComponent<BoxCollider2D>();

    GameObject* close = GameObject::Create("CloseButton", &root->GetTransform());
    close->SetLayer(Layer);
    overlay->m_CloseButton = close->AddComponent<BoxCollider2D>(Vector2{CloseButtonSize, CloseButtonSize});
    close->AddComponent<AdOverlayCloseButton>(overlay);

    // Pointer events need an event system; the game has one, a bare scene may not.
    if (EventSystem::Current() == nullptr)
        GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<EventSystem>();

    overlay->Layout();
    root->SetActive(true);
    return overlay;
}

AdOverlay::AdOverlay(Settings settings, Callbacks callbacks)
    : m_Settings(settings), m_Callbacks(std::move(callbacks))
{
    // A negative countdown becomes 0, which finishes in the first Update that counts time.
    m_Settings.CountdownSeconds = std::max(m_Settings.CountdownSeconds, 0.0f);
}

void AdOverlay::Awake()
{
    m_Elapsed = 0.0f;
}

float AdOverlay::Remaining() const
{
    return std::max(m_Settings.CountdownSeconds - m_Elapsed, 0.0f);
}

float AdOverlay::ViewWidth() const
{
    const Camera* camera = m_Camera.Get();
    return ViewHeight * (camera != nullptr ? camera->Aspect() : 1.0f);
}

Vector2 AdOverlay::CloseButtonCentre() const
{
    // In a view 16 wide the centre is (7.3, 4.3), which leaves a gap of 0.25 between the button
    // and the right and top edges.
    return {ViewWidth() * 0.5f - CloseButtonMargin, HalfHeight - CloseButtonMargin};
}

Vector2 AdOverlay::CloseButtonScreenPosition() const
{
    const Camera* camera = m_Camera.Get();
    if (camera == nullptr)
        return {};
    const Vector2 centre = CloseButtonCentre();
    const Vector3 screen = camera->WorldToScreenPoint({WorldX + centre.x, WorldY + centre.y, 0.0f});
    return {screen.x, screen.y};
}

std::string AdOverlay::CountdownText() const
{
    if (m_Finished)
        return "Done";
    // Rounding up shows 5 at the start of five seconds and 1 during the last one, so 0 does not
    // appear while time is left.
    return std::to_string(static_cast<int32_t>(std::ceil(Remaining())));
}

std::string AdOverlay::HintText() const
{
    return m_Finished ? "Reward earned - close the ad" : "Closing now earns no reward";
}

void AdOverlay::Close()
{
    if (m_Closed)
        return;
    // Set before the callback, so a callback that calls Close again changes nothing.
    m_Closed = true;
    const bool watched = m_Finished;
    Object::Destroy(&GetGameObject());
    // Emptying the member keeps OnDestroy from reporting a second time, and the callable lives on
    // in a local while it runs.
    if (auto onClosed = std::exchange(m_Callbacks.OnClosed, nullptr))
        onClosed(watched);
}

void AdOverlay::Finish()
{
    if (m_Finished)
        return;
    // Set before the callback, so a callback that closes the overlay has it reported as watched.
    m_Finished = true;
    if (m_Callbacks.OnCountdownFinished)
        m_Callbacks.OnCountdownFinished();
}

void AdOverlay::Update()
{
    if (m_Closed)
        return;
    Layout();
    // The frame the overlay appears in does not count: the ad starts when it is seen.
    if (!m_Started)
    {
        m_Started = true;
        if (m_Settings.AutoCloseSeconds && *m_Settings.AutoCloseSeconds <= 0.0f)
            Close();
        return;
    }
    // With both limits at 5 and frames of 0.5, the first frame only starts the clock, the eleventh
    // reaches 5 and finishes, and the twelfth closes as watched.
    if (m_Settings.AutoCloseSeconds && m_Elapsed >= *m_Settings.AutoCloseSeconds)
    {
        Close();
        return;
    }
    m_Elapsed += Time::UnscaledDeltaTime();
    if (m_Elapsed >= m_Settings.CountdownSeconds)
        Finish();
}

void AdOverlay::OnDestroy()
{
    m_Closed = true;
    // Reports an overlay destroyed without Close; after Close the member is already empty.
    if (auto onClosed = std::exchange(m_Callbacks.OnClosed, nullptr))
        onClosed(m_Finished);
}

void AdOverlay::Layout()
{
    // The camera's aspect can change while the ad is up, so the sizes are set anew from the
    // current width.
    const float width = ViewWidth();
    if (BoxCollider2D* backdrop = m_Backdrop.Get())
        backdrop->SetSize({width, ViewHeight});
    if (BoxCollider2D* close = m_CloseButton.Get())
    {
        const Vector2 centre = CloseButtonCentre();
        // The camera stands at z -10, so the button is 9 units in front of it and the backdrop 10.
        close->GetTransform().SetLocalPosition({centre.x, centre.y, CloseZ});
    }
}

// ---- drawing ------------------------------------------------------------------------------------

bool AdOverlayRenderer::GetLocalBounds(Rect& bounds) const
{
    const float width = m_Overlay->ViewWidth();
    bounds = {-width * 0.5f, -HalfHeight, width, AdOverlay::ViewHeight};
    return true;
}

void AdOverlayRenderer::DrawLabel(DrawContext& context, TextLayout& layout, std::string& shown,
                                  uint64_t& version, const std::string& text, Rect rect, float size,
                                  Color color)
{
    // The version goes up only with a new text, so DrawText gets the same number for as long as
    // the words stay the same.
    if (text != shown)
    {
        shown = text;
        ++version;
    }
    TextStyle style;
    style.fontSize = size;
    style.alignment = TextAnchor::MiddleCenter;
    context.DrawText(layout, {}, shown, style, rect, color, version);
}

void AdOverlayRenderer::Draw(DrawContext& context)
{
    const float width = m_Overlay->ViewWidth();
    // Painted from back to front: later shapes cover earlier ones, so the order of the calls below
    // matters.
    context.FillRect({-width * 0.5f, -HalfHeight, width, AdOverlay::ViewHeight}, Backdrop);

    const float panelWidth = PanelWidth(width);
    const Rect panel = Centred({0.0f, 0.0f}, panelWidth, PanelHeight);
    context.FillRoundedRect(panel, 0.3f, Panel);
    DrawLabel(context, m_TitleLayout, m_TitleShown, m_TitleVersion, "Advertisement",
              {panel.x, panel.YMax() - 0.9f, panel.width, 0.7f}, 0.42f, TextColor);

    const bool finished = m_Overlay->Finished();
    const Rect ring = Centred({0.0f, RingY}, RingSize, RingSize);
    context.FillEllipse(ring, finished ? Earned : Counting);
    DrawLabel(context, m_CountLayout, m_CountShown, m_CountVersion, m_Overlay->CountdownText(), ring,
              finished ? 0.36f : 0.5f, CloseCross);

    const float countdown = m_Overlay->GetSettings().CountdownSeconds;
    // 2 of 5 seconds give 0.4. A countdown of 0 counts as full, which avoids dividing by zero, and
    // time past the end is held at 1.
    const float progress = countdown > 0.0f ? std::clamp(m_Overlay->Elapsed() / countdown, 0.0f, 1.0f) : 1.0f;
    const Rect track = Centred({0.0f, BarY}, panelWidth - 0.8f, BarHeight);
    context.FillRoundedRect(track, BarHeight * 0.5f, Track);
    if (progress > 0.0f)
    {
        context.FillRoundedRect({track.x, track.y, track.width * progress, track.height}, BarHeight * 0.5f,
                                finished ? Earned : Counting);
    }
    DrawLabel(context, m_HintLayout, m_HintShown, m_HintVersion, m_Overlay->HintText(),
              {panel.x, panel.y + 0.15f, panel.width, 0.6f}, 0.26f, TextColor);

    const Vector2 centre = m_Overlay->CloseButtonCentre();
    context.FillEllipse(Centred(centre, AdOverlay::CloseButtonSize, AdOverlay::CloseButtonSize), CloseFill);
    const float arm = AdOverlay::CloseButtonSize * 0.22f;
    std::array<Vertex2D, 12> cross;
    // Each bar fills six vertices, so the offsets 0 and 6 fill all twelve.
    AddBar(cross, 0, {centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm}, 0.05f, CloseCross);
    AddBar(cross, 6, {centre.x - arm, centre.y + arm}, {centre.x + arm, centre.y - arm}, 0.05f, CloseCross);
    context.DrawTriangles(cross);
}

void AdOverlayCloseButton::OnPointerClick(PointerEventData& eventData)
{
    // The click is used up even when the overlay is already gone, which the weak reference below
    // checks.
    eventData.Use();
    if (AdOverlay* overlay = m_Overlay.Get())
        overlay->Close();
}

} // namespace Engine
