/*
 * Builds a harbour scene that shows off the renderer: sprites, shapes, text, masks, sorting groups
 * and a HUD. RegisterRenderDemo hands BuildDemo to the scene manager; BuildDemo names the sorting
 * layers, then makes the cameras, the world and the HUD in that order. World and HUD are kept
 * apart by kGuiLayer, which one camera leaves out and the other draws alone. Small components then
 * animate the objects, working each position or number out afresh from the frame count, while a
 * tap on a ship is the one thing that changes state. Fonts and the shared palette material come
 * from Assets().
 */
#include "RenderDemo.h"

#include "Utils/DynamicMaterial.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Font.h"
#include "engine/Gui/Label.h"
#include "engine/Gui/MeshText.h"
#include "engine/Input/Collider2D.h"
#include "engine/Input/EventSystem.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/Palette.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/SortingLayer.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace App
{

namespace
{
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Serves both as an object's layer number and as a bit position in the culling masks (1u << 5 is
// 32), so it has to stay within 0 to 31.
constexpr int32_t kGuiLayer = 5;
// One full turn in radians, so that Bob can count its time in whole cycles.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Motion by frame number, so that a run of N frames ends on the same picture every time.
class Bob : public Engine::Component
{
public:
    // The amplitude is in the parent's units, the period in frames and the phase in cycles, not
    // radians: a phase of 0.25 starts at the top of the swing. The period divides, so it must not
    // be zero.
    Bob(float amplitude, float periodFrames, float phase)
        : m_Amplitude(amplitude), m_Period(periodFrames), m_Phase(phase)
    {
    }
    Bob(const Bob&) = default;

protected:
    // The rest position is taken once. Update offsets from it and not from the current position,
    // so the swing never creeps away; a position set by other code after this is overwritten at
    // the next Update.
    void Start() override { m_Base = GetTransform().LocalPosition(); }
    void Update() override
    {
        // With a period of 90 and no phase, frame 45 gives t = 0.5 and the object is back at its
        // base on the way down; frame 90 completes the cycle.
        const float t = static_cast<float>(Engine::Time::FrameCount()) / m_Period + m_Phase;
        GetTransform().SetLocalPosition(m_Base + Vector3(0.0f, m_Amplitude * std::sin(kTau * t), 0.0f));
    }

private:
    float m_Amplitude;
    float m_Period;
    float m_Phase;
    Vector3 m_Base;
};

// Moves along x at a speed per frame, wrapping from right to left.
class Drift : public Engine::Component
{
public:
    // The bounds are local x positions and right must be greater than left, as their difference
    // divides in Update. A negative speed moves left and wraps the other way.
    Drift(float speed, float left, float right) : m_Speed(speed), m_Left(left), m_Right(right) {}
    Drift(const Drift&) = default;

protected:
    void Start() override { m_Start = GetTransform().LocalPosition(); }
    void Update() override
    {
        const float span = m_Right - m_Left;
        // The distance from the left bound, had there been no wrapping. It grows from the start
        // position and the frame count alone, so no rounding error builds up from frame to frame.
        const float moved = m_Start.x - m_Left + m_Speed * static_cast<float>(Engine::Time::FrameCount());
        // floor, unlike a cast to an integer, also brings negative distances back into the span.
        // From -60 to 60 at -0.8 a frame, starting at 0, frame 100 gives moved = -20; floor(-20 /
        // 120) is -1, so the distance becomes 100 and x is 40.
        const float x = m_Left + (moved - span * std::floor(moved / span));
        GetTransform().SetLocalPosition({x, m_Start.y, m_Start.z});
    }

private:
    float m_Speed;
    float m_Left;
    float m_Right;
    Vector3 m_Start;
};

// The paints a tap steps through, in this order. Paint takes its index modulo the size, so the
// array may grow (with its count) but must not be empty.
const std::array<Engine::Palette, 4> kPalettes = {{
    {{Color::FromHex(0xe05a47), Color::FromHex(0xfff4dc), Color::FromHex(0xf7c948)}},
    {{Color::FromHex(0x3f7fd9), Color::FromHex(0xffffff), Color::FromHex(0xe05a47)}},
    {{Color::FromHex(0x4a9a4f), Color::FromHex(0xf7c948), Color::FromHex(0xffffff)}},
    {{Color::FromHex(0x8e5cc4), Color::FromHex(0xf2d398), Color::FromHex(0x3fa7c9)}},
}};

// A ship whose paint changes on a tap: its renderers get a private copy of the shared palette
// material, and each tap writes the next palette into it.
class Repaint : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    // The source material is only pointed to and must still exist when Awake runs. The first index
    // may be past the end, since Paint wraps it.
    Repaint(Engine::Material* source, size_t first) : m_Source(source), m_Index(first) {}
    Repaint(const Repaint&) = delete;

    // Index 3 plus one wraps to 0 in Paint, so tapping goes round the palettes without end.
    void OnPointerClick(Engine::PointerEventData&) override { Paint(m_Index + 1); }

protected:
    void Awake() override
    {
        // The copy is made from this object's transform, so the renderer must already be on the
        // object when it wakes; BuildHarbour keeps the ship inactive until then. Painting comes
        // last, as it writes into the material set up by Initialize.
        m_Material = std::make_unique<Ostrel::DynamicMaterial>(&GetTransform(), m_Source);
        m_Material->Initialize();
        Paint(m_Index);
    }
    void OnDestroy() override { m_Material->Discard(); }

private:
    // Stores the wrapped index, so that the next tap counts on from the palette now shown.
    void Paint(size_t index)
    {
        m_Index = index % kPalettes.size();
        const Engine::Palette& p = kPalettes[m_Index];
        m_Material->SetColors(p.colors[0], p.colors[1], p.colors[2]);
    }

    Engine::Material* m_Source;
    size_t m_Index;
    std::unique_ptr<Ostrel::DynamicMaterial> m_Material;
};

// A coin counter that shows a new number every frame (the text cache stays bounded).
class Counter : public Engine::Component
{
public:
    // The label is not owned; BuildHud passes the one on the counter's own object, so the two
    // belong together.
    explicit Counter(Engine::Label* label) : m_Label(label) {}
    Counter(const Counter&) = delete;

protected:
    void Update() override
    {
        const int64_t coins = 12000 + Engine::Time::FrameCount() * 7;
        std::string text = std::to_string(coins);
        // Commas go in from the right, so an insertion never shifts the places still to come:
        // 1234567 becomes 1234,567 and then 1,234,567. Stopping at i > 0 avoids a leading comma
        // when the digits divide evenly by three.
        for (int64_t i = static_cast<int64_t>(text.size()) - 3; i > 0; i -= 3)
            text.insert(static_cast<size_t>(i), ",");
        m_Label->SetText(text);
    }

private:
    Engine::Label* m_Label;
};

// Labels and renderers hold plain pointers to these members, so the object has to outlive whatever
// is built from it.
struct DemoAssets
{
    Engine::Font bold{"Quicksand-Bold"};
    Engine::Font medium{"Quicksand-Medium"};
    Engine::MeshFont worldFont{"Quicksand-Bold"};
    Engine::Material shipPalette{"ShipPalette"};
};

DemoAssets& Assets()
{
    // Created on the first call and kept until the process ends, so the pointers handed out stay
    // valid even while scenes are torn down.
    static auto* assets = new DemoAssets();
    return *assets;
}

// TextType is named by the caller and FontType follows from the font: Label goes with Font,
// MeshText with MeshFont. The font is passed on by address, so it must not be a temporary. The
// label is returned for settings that only some texts need, such as an outline or wrapping.
template <class TextType, class FontType>
TextType* Text(const char* name, const FontType& font, std::string_view text, Vector2 position, float size,
               Color color, const char* layer, int32_t order, Engine::Transform* parent = nullptr)
{
    auto* label = Engine::CreateObjectAt(name, position, parent)->AddComponent<TextType>();
    label->SetFont(&font);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetSortingLayerName(layer);
    label->SetSortingOrder(order);
    return label;
}

void BuildCameras()
{
    auto* world =
        Engine::CreateObjectAt("World Camera", {0.0f, 0.0f}, nullptr, -10.0f)->AddComponent<Engine::Camera>();
    // The size is half the view's height, so the world view is 9.6 units tall and one unit covers
    // 100 pixels of the 960-pixel reference screen.
    world->SetOrthographicSize(4.8f);
    world->SetBackgroundColor(Color::FromHex(0x9fd8f0));
    // Everything but the GUI layer. Without this the HUD objects, laid out in pixels, would also
    // be candidates for the world view.
    world->SetCullingMask(Engine::Camera::EverythingMask & ~(1u << kGuiLayer));
    world->SetMainCamera(true);
    // Taps on ships need three parts together: this raycaster on the camera, a collider on the
    // ship and the event system created below.
    world->GetGameObject().AddComponent<Engine::Physics2DRaycaster>();

    // The GUI camera sees one unit per pixel of the 540 x 960 reference screen.
    GameObject* gui = Engine::CreateObjectAt("GUI Camera", {0.0f, 0.0f}, nullptr, -10.0f);
    gui->SetLayer(kGuiLayer);
    auto* camera = gui->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(480.0f);
    camera->SetDepth(10.0f);
    // The GUI goes on top of the finished world picture, so this camera must not clear it; the
    // depth puts it after the world camera.
    camera->SetClearFlags(Engine::CameraClearFlags::Nothing);
    camera->SetCullingMask(1u << kGuiLayer);

    Engine::CreateObjectAt("Event System", {0.0f, 0.0f})->AddComponent<Engine::EventSystem>();
}

void BuildHarbour()
{
    DemoAssets& assets = Assets();
    Engine::CreateShape("Sun", Engine::ShapeKind::Circle, {1.65f, 3.35f}, {0.9f, 0.9f},
                        Color::FromHex(0xf7c948), "Background", 0);
    Engine::CreateSprite("Sea", "Art/Demo/Sea", {0.0f, 1.3f}, "Background", 1)
        ->GetTransform()
        .SetLocalScale({1.0f, 1.8f, 1.0f});
    Engine::CreateSprite("Island", "Art/Demo/Island", {-1.55f, 1.37f}, "Background", 2);
    // The third number does not shift the start but adds to the speed: 0.4 gives 0.004 + 0.0016 =
    // 0.0056 units a frame. The bounds of 3.6 lie beyond the 2.7 units of half width that a 540 x
    // 960 view shows, so the wrap happens off to the side.
    for (const auto& [x, y, phase] : {std::array{-1.25f, 3.05f, 0.0f}, std::array{1.0f, 2.35f, 0.4f}})
    {
        auto* cloud = Engine::CreateSprite("Cloud", "Art/Demo/Cloud", {x, y}, "Foreground", 0);
        cloud->GetGameObject().AddComponent<Drift>(0.004f + phase * 0.004f, -3.6f, 3.6f);
    }
    Engine::CreateSprite("Gull", "Art/Demo/Gull", {0.25f, 2.75f}, "Default", 0)
        ->GetGameObject()
        .AddComponent<Bob>(0.06f, 90.0f, 0.0f);
    Engine::CreateSprite("Gull", "Art/Demo/Gull", {0.7f, 3.0f}, "Default", 0)
        ->GetGameObject()
        .AddComponent<Bob>(0.05f, 110.0f, 0.3f);

    // Three ships of one picture, each repainted through its own copy of the palette material;
    // their sorting orders stack them front to back.
    Engine::Palette::WriteToMaterial(assets.shipPalette, kPalettes[0]);
    const std::array<Vector2, 3> places{Vector2{-0.85f, 1.05f}, Vector2{0.35f, 0.72f}, Vector2{1.25f, 0.38f}};
    for (size_t i = 0; i < places.size(); ++i)
    {
        GameObject* ship = Engine::CreateObjectAt("Ship", places[i]);
        ship->SetActive(false); // the repaint needs the renderer when it wakes
        auto* renderer =
            ship->AddComponent<Engine::SpriteRenderer>(std::vector<Engine::Material*>{&assets.shipPalette});
        renderer->SetSprite("Art/Demo/Ship");
        renderer->SetSortingLayerName("Ships");
        renderer->SetSortingOrder(static_cast<int32_t>(i));
        renderer->SetFlipX(i == 1);
        // The box is raised by 0.55, so it reaches from 0.15 below the ship's origin to 1.25 above
        // it.
        ship->AddComponent<Engine::BoxCollider2D>(Vector2{1.7f, 1.4f}, Vector2{0.0f, 0.55f});
        // The ships start with palettes 0, 1 and 2; the fourth one appears only through taps,
        // first on the last ship.
        ship->AddComponent<Repaint>(&assets.shipPalette, i);
        // Periods of 70, 83 and 96 frames and staggered phases keep the ships from rocking in
        // step.
        ship->AddComponent<Bob>(0.035f, 70.0f + 13.0f * static_cast<float>(i), 0.25f * static_cast<float>(i));
        ship->SetActive(true);
    }
    Text<Engine::MeshText>("Ship Hint", assets.worldFont, "tap a ship to repaint it", {-0.3f, 0.1f}, 0.2f,
                           Color::FromHex(0xfff4dc), "Foreground", 5)
        ->SetOutline(0.025f, Color::FromHex(0x24324a));

    // Sorting groups: each stack of crates sorts as one unit, so the right-hand stack (group order
    // 1) covers the left one although its crates have lower orders.
    const auto stack = [](const char* name, Vector2 at, int32_t groupOrder, int32_t crateOrder)
    {
        GameObject* group = Engine::CreateObjectAt(name, at);
        auto* sorting = group->AddComponent<Engine::SortingGroup>();
        sorting->SetSortingLayerName("Ships");
        sorting->SetSortingOrder(groupOrder);
        // Each crate sits 0.58 above the last and has the next higher order, so an upper crate is
        // drawn over the one below it.
        for (int32_t i = 0; i < 3; ++i)
            Engine::CreateSprite("Crate", "Art/Demo/Crate", {0.0f, 0.58f * static_cast<float>(i)}, "Ships",
                                 crateOrder + i, &group->GetTransform());
    };
    stack("Crates A", {-1.95f, -1.25f}, 0, 10);
    stack("Crates B", {-1.5f, -1.5f}, 1, 0);

    // A porthole: the sprite mask shows the sea and a passing ship only inside the circle.
    GameObject* porthole = Engine::CreateObjectAt("Porthole", {1.5f, -0.86f});
    porthole->GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
    porthole->AddComponent<Engine::SpriteMask>(Engine::Sprite::Load("Art/Demo/Porthole"));
    // Sea and sky meet at local y = 0.1: the sea reaches up to -0.55 + 0.65, the sky down to 0.55
    // - 0.45. Changing one rectangle means changing the other, or a gap or overlap shows.
    auto* water =
        Engine::CreateShape("Porthole Sea", Engine::ShapeKind::Rectangle, {0.0f, -0.55f}, {2.4f, 1.3f},
                            Color::FromHex(0x1f6f8b), "Foreground", 10, &porthole->GetTransform());
    water->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    auto* sky = Engine::CreateShape("Porthole Sky", Engine::ShapeKind::Rectangle, {0.0f, 0.55f}, {2.4f, 0.9f},
                                    Color::FromHex(0xe8f6fa), "Foreground", 10, &porthole->GetTransform());
    sky->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    auto* passing = Engine::CreateSprite("Porthole Ship", "Art/Demo/Ship", {0.0f, -0.2f}, "Foreground", 11,
                                         &porthole->GetTransform());
    passing->GetTransform().SetLocalScale({0.6f, 0.6f, 1.0f});
    passing->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    // Drift works in local positions, so these bounds are scaled by the porthole's 0.8 and come to
    // 1.28 world units either side of its centre.
    passing->GetGameObject().AddComponent<Drift>(0.01f, -1.6f, 1.6f);
    // The rim has no mask interaction and the highest order here, so it is drawn whole and covers
    // the cut edge of the masked pictures.
    Engine::CreateSprite("Porthole Rim", "Art/Demo/PortholeRim", {0.0f, 0.0f}, "Foreground", 12,
                         &porthole->GetTransform());

    // A pennant of tinted triangles on a pole by the island.
    Engine::CreateShape("Pole", Engine::ShapeKind::Rectangle, {-2.3f, 1.75f}, {0.06f, 0.9f},
                        Color::FromHex(0x7a4e2d), "Background", 3);
    auto* pennant = Engine::CreateObjectAt("Pennant", {-2.27f, 1.75f})->AddComponent<Engine::ShapeRenderer>();
    pennant->SetTriangle({Vector2{0.0f, 0.0f}, Vector2{0.0f, 0.45f}, Vector2{0.55f, 0.22f}},
                         {Color::FromHex(0xe05a47), Color::FromHex(0xf7c948), Color::FromHex(0xf39c40)});
    pennant->SetSortingLayerName("Background");
    pennant->SetSortingOrder(3);
    pennant->GetGameObject().AddComponent<Bob>(0.02f, 50.0f, 0.0f);
}

void BuildHud()
{
    DemoAssets& assets = Assets();
    // Called for each HUD object, children included, because the GUI camera draws this layer
    // alone.
    const auto gui = [](GameObject* object) { object->SetLayer(kGuiLayer); };

    // The top bar: a nine-slice panel with a coin and a counter that changes every frame.
    auto* bar = Engine::CreateSprite("Top Bar", "Art/Demo/Panel", {0.0f, 420.0f}, "Hud", 0);
    bar->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    bar->SetSize({500.0f, 84.0f});
    // One picture pixel per unit, which under the GUI camera is one pixel of the reference screen.
    bar->GetSprite()->SetPixelsPerUnit(1.0f);
    gui(&bar->GetGameObject());
    auto* coin = Engine::CreateSprite("Coin", "Art/Demo/Coin", {-200.0f, 420.0f}, "Hud", 1);
    coin->GetSprite()->SetPixelsPerUnit(1.0f);
    gui(&coin->GetGameObject());
    auto* counter = Text<Engine::Label>("Coins", assets.bold, "12,000", {-150.0f, 420.0f}, 40.0f,
                                        Color::FromHex(0x24324a), "Hud", 1);
    // Pivot and alignment are both at the left, so the number's left edge stays at x = -150 while
    // its width changes with the digits.
    counter->SetPivot({0.0f, 0.5f});
    counter->SetRectSize({230.0f, 60.0f});
    counter->SetAlignment(Engine::TextAnchor::MiddleLeft);
    gui(&counter->GetGameObject());
    counter->GetGameObject().AddComponent<Counter>(counter);
    auto* title = Text<Engine::Label>("Title", assets.bold, "Render demo", {150.0f, 420.0f}, 24.0f,
                                      Color::FromHex(0xc98b52), "Hud", 1);
    gui(&title->GetGameObject());

    // The news panel: a heading, a wrapped paragraph, an outlined line, a best-fit box, and a strip
    // of shapes that scrolls inside a rectangular mask.
    auto* panel = Engine::CreateSprite("News Panel", "Art/Demo/Panel", {0.0f, -325.0f}, "Hud", 0);
    panel->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    panel->SetSize({500.0f, 290.0f});
    gui(&panel->GetGameObject());
    // Positions of the objects below are relative to the panel's centre: the heading's 105 lands
    // at -325 + 105 = -220 on the screen.
    Engine::Transform* inside = &panel->GetTransform();
    auto* heading = Text<Engine::Label>("Heading", assets.bold, "Harbour news", {0.0f, 105.0f}, 34.0f,
                                        Color::FromHex(0x24324a), "Hud", 1, inside);
    heading->SetShadow({0.0f, 2.0f}, Color::FromHex(0xc98b52));
    gui(&heading->GetGameObject());
    auto* body = Text<Engine::Label>("Body", assets.medium,
                                     "Three ships share one picture; each wears its own palette. The crates "
                                     "sort as two groups, the porthole "
                                     "is a sprite mask.",
                                     {0.0f, 35.0f}, 20.0f, Color::FromHex(0x24324a), "Hud", 1, inside);
    body->SetRectSize({420.0f, 80.0f});
    body->SetWrap(true);
    body->SetAlignment(Engine::TextAnchor::UpperLeft);
    gui(&body->GetGameObject());
    auto* fit = Text<Engine::Label>("Best Fit", assets.bold, "Best fit shrinks long words to the box",
                                    {-105.0f, -35.0f}, 30.0f, Color::FromHex(0xfff4dc), "Hud", 2, inside);
    // The text box is 10 narrower and 8 lower than the coloured box behind it, which leaves a
    // margin of 5 at the sides and 4 above and below.
    fit->SetRectSize({200.0f, 44.0f});
    fit->SetBestFit(true, 10.0f, 30.0f);
    fit->SetWrap(true);
    gui(&fit->GetGameObject());
    auto* fitBox = Engine::CreateShape("Best Fit Box", Engine::ShapeKind::RoundedRectangle, {-105.0f, -35.0f},
                                       {210.0f, 52.0f}, Color::FromHex(0x3fa7c9), "Hud", 1, inside);
    fitBox->SetCornerRadius(14.0f);
    gui(&fitBox->GetGameObject());
    auto* outlined = Text<Engine::Label>("Outlined", assets.bold, "Outlined!", {110.0f, -35.0f}, 30.0f,
                                         Color::FromHex(0xf7c948), "Hud", 2, inside);
    outlined->SetOutline(2.5f, Color::FromHex(0x24324a));
    gui(&outlined->GetGameObject());

    // The frame hangs on the panel, not on the masked strip, so it is not clipped. Its order of 3
    // puts it over the items' 2.
    auto* frame = Engine::CreateShape("Strip Frame", Engine::ShapeKind::RoundedRectangle, {0.0f, -100.0f},
                                      {432.0f, 62.0f}, Color::FromHex(0xc98b52), "Hud", 3, inside);
    frame->SetFilled(false);
    frame->SetOutlineWidth(4.0f);
    frame->SetCornerRadius(12.0f);
    gui(&frame->GetGameObject());
    GameObject* strip = Engine::CreateObjectAt("Strip", {0.0f, -100.0f}, inside);
    gui(strip);
    // Position and size relative to the strip. The 424 x 54 opening is 4 units smaller on each
    // side than the frame, the same as the outline's width.
    strip->AddComponent<Engine::RectMask>(Engine::Rect{-212.0f, -27.0f, 424.0f, 54.0f});
    GameObject* row = Engine::CreateObjectAt("Strip Row", {0.0f, 0.0f}, &strip->GetTransform());
    gui(row);
    // The drift is on a row inside the strip, so the items move while the mask stays where it is.
    row->AddComponent<Drift>(-0.8f, -60.0f, 60.0f);
    const Color colours[] = {Color::FromHex(0xe05a47), Color::FromHex(0xf39c40), Color::FromHex(0xf7c948),
                             Color::FromHex(0x7cc26b), Color::FromHex(0x3fa7c9), Color::FromHex(0x8e5cc4)};
    for (int32_t i = 0; i < 12; ++i)
    {
        // Item centres run from -330 to 330. With the row shifted by up to 60 either way they
        // still reach past the mask's edges at -212 and 212, so the strip never runs empty.
        const float x = -330.0f + 60.0f * static_cast<float>(i);
        const Engine::ShapeKind kind =
            i % 2 == 0 ? Engine::ShapeKind::Circle : Engine::ShapeKind::RoundedRectangle;
        auto* item = Engine::CreateShape("Item", kind, {x, 0.0f}, {40.0f, 40.0f}, colours[i % 6], "Hud", 2,
                                         &row->GetTransform());
        item->SetCornerRadius(10.0f);
        gui(&item->GetGameObject());
    }
}

void BuildDemo(Engine::Scene&)
{
    // The layers come first, since the objects built next refer to them by name. The list runs
    // from back to front.
    Engine::SortingLayer::SetLayers({"Background", "Default", "Ships", "Foreground", "Hud"});
    BuildCameras();
    BuildHarbour();
    BuildHud();
}
} // namespace

void RegisterRenderDemo()
{
    // The check lets this be called more than once without registering the scene name a second
    // time.
    if (!Engine::SceneManager::IsSceneRegistered(RenderDemoSceneName))
        Engine::SceneManager::RegisterScene(RenderDemoSceneName, &BuildDemo);
}

} // namespace App
