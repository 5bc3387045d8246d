/*
 * Builds one scene in code that exercises the GUI toolkit: a top bar with a coin counter, a card
 * of controls and a scrolling list, inside a safe area on a scaled canvas. Small helpers create
 * rectangles and put pictures, text and buttons on them, and the three larger builders combine
 * these. Handlers for the counter and the status line reach their widgets through one shared state
 * object, which BuildDemo resets before the builders fill it. Positions are plain numbers that
 * depend on each other, so moving one part often means moving its neighbours.
 */
#include "GuiDemo.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/CanvasScaler.h"
#include "engine/Gui/Font.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/InputField.h"
#include "engine/Gui/Label.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/SafeArea.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Gui/Scrollbar.h"
#include "engine/Gui/Slider.h"
#include "engine/Gui/Toggle.h"
#include "engine/Input/EventSystem.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/Tweens.h"

#include <array>
#include <cmath>
#include <string>

namespace App
{

namespace
{
using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

// Splits 0xRRGGBB into channels from 0 to 1. For 0xf7c948 red is 0xf7 = 247, and 247 / 255 is
// about 0.97. The top byte is ignored, so alpha comes only from the second argument.
Color Hex(uint32_t rgb, float alpha = 1.0f)
{
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// The translucent tints further down repeat this value as 0x24324a with their own alpha, so a new
// ink colour has to be changed there as well.
const Color kInk = Hex(0x24324a);
const Color kCream = Hex(0xfff4dc);
const Color kCopper = Hex(0xc98b52);
const Color kGold = Hex(0xf7c948);
const Color kGrass = Hex(0x7cc26b);
const Color kSea = Hex(0x1f6f8b);

struct Fonts
{
    Engine::Font bold{"Quicksand-Bold"};
    Engine::Font medium{"Quicksand-Medium"};
};

// Made on first use and never deleted: labels are given pointers to these fonts, which so stay
// valid up to the end of the process, whatever the order in which statics are destroyed.
Fonts& DemoFonts()
{
    static auto* fonts = new Fonts();
    return *fonts;
}

// A rectangle under parent pinned by its anchors: pivot and anchored position as given.
RectTransform* Place(const char* name, Engine::Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 pivot, Vector2 position, Vector2 size)
{
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    // Where the anchors of an axis meet, this is the size itself; where they lie apart, it is
    // added to the distance between them. Anchors 0 and 1 with -24 in a parent 540 wide give a
    // width of 516.
    rect->SetSizeDelta(size);
    return rect;
}

// A rectangle filling its parent inside margins.
RectTransform* Fill(const char* name, Engine::Transform& parent, float left = 0.0f, float bottom = 0.0f,
                    float right = 0.0f, float top = 0.0f)
{
    RectTransform* rect = RectTransform::Create(name, &parent);
    // The order is left, bottom, right, top, so one number after the parent indents only the left
    // side, as the name field's text does with 18.
    rect->SetStretched(left, bottom, right, top);
    return rect;
}

// With a null art path no sprite is set and the image has only its colour, as the list's rows and
// viewport use it.
Engine::Image* Picture(RectTransform& rect, const char* art, Color color = Color::White(),
                       Engine::Image::Type type = Engine::Image::Type::Simple)
{
    auto* image = rect.GetGameObject().AddComponent<Engine::Image>();
    if (art != nullptr)
        image->SetSpritePath(art);
    image->SetColor(color);
    image->SetType(type);
    return image;
}

Engine::Label* Text(RectTransform& rect, std::string_view text, float size, Color color,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter, bool bold = true)
{
    auto* label = rect.GetGameObject().AddComponent<Engine::Label>();
    label->SetFont(bold ? &DemoFonts().bold : &DemoFonts().medium);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Text does not catch the pointer, so a press on a caption is left to the button, toggle or
    // field it belongs to.
    label->SetRaycastTarget(false);
    return label;
}

// A gold button with a caption, pressed darker.
Engine::Button* MakeButton(const char* name, RectTransform& rect, std::string_view caption, float textSize)
{
    Picture(rect, "Art/Gui/Button", Color::White(), Engine::Image::Type::Sliced);
    auto* button = rect.GetGameObject().AddComponent<Engine::Button>();
    // The bottom margin of 4 moves the middle of the caption's rectangle up by 2, so the text sits
    // slightly above the button's centre.
    Text(*Fill("Caption", rect.GetTransform(), 0.0f, 4.0f, 0.0f, 0.0f), caption, textSize, kInk);
    rect.GetGameObject().SetName(name);
    return button;
}

// Inserts commas from the right, so that the positions still to come do not shift. 12345 has 5
// digits: the only comma goes in at index 2 and gives 12,345. For 120 the index starts at 0 and
// nothing is inserted.
std::string Grouped(int64_t value)
{
    std::string text = std::to_string(value);
    for (int64_t i = static_cast<int64_t>(text.size()) - 3; i > 0; i -= 3)
        text.insert(static_cast<size_t>(i), ",");
    return text;
}

// Sweeps the cooldown and the progress bar by frame number, so a run of N frames ends on the same
// picture every time.
class Cooldown : public Engine::Component
{
public:
    Cooldown(Engine::Image* radial, Engine::Image* bar) : m_Radial(radial), m_Bar(bar) {}
    Cooldown(const Cooldown&) = delete;

protected:
    void Update() override
    {
        // At frame 120 t is 0.5, so the sweep stands at 0.825 and the bar at 0.7. Frame 239 stays
        // just short of full, and frame 240 drops back to 0.65 and 0.4.
        const float t = static_cast<float>(Engine::Time::FrameCount() % 240) / 240.0f;
        m_Radial->SetFillAmount(0.65f + 0.35f * t);
        m_Bar->SetFillAmount(0.4f + 0.6f * t);
    }

private:
    // Not owned: both images sit on objects below the card that carries this component.
    Engine::Image* m_Radial;
    Engine::Image* m_Bar;
};

// What the click handlers change. The pointers are null until the builders run and then refer to
// the widgets of the scene built last.
struct DemoState
{
    int64_t coins = 12345;
    Engine::Label* counter = nullptr;
    Engine::Label* status = nullptr;
    RectTransform* coin = nullptr;
};

DemoState& State()
{
    // One object for the whole process, so handlers need no capture to find it and read the
    // current pointers at the moment of the click.
    static auto* state = new DemoState();
    return *state;
}

void BuildTopBar(Engine::Transform& safe)
{
    // Spans the width less 12 on each side and lies from 12 to 12 + 84 = 96 below the top. The
    // card starts another 12 lower, at 108, so a new height here moves the card and the list too.
    RectTransform* bar =
        Place("Top Bar", safe, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, {-24.0f, 84.0f});
    Picture(*bar, "Art/Demo/Panel", Color::White(), Engine::Image::Type::Sliced);
    RectTransform* coin = Place("Coin", bar->GetTransform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f},
                                {48.0f, 2.0f}, {48.0f, 48.0f});
    Picture(*coin, "Art/Demo/Coin");
    State().coin = coin;
    // The coin ends at 48 + 24 = 72, so the counter starts at 84. The -84 in its size takes that
    // shift off the width again, which keeps its right edge at the middle of the bar, where the
    // title begins.
    State().counter = Text(*Place("Coins", bar->GetTransform(), {0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.5f},
                                  {84.0f, 2.0f}, {-84.0f, 0.0f}),
                           Grouped(State().coins), 34.0f, kInk, Engine::TextAnchor::MiddleLeft);
    Text(*Place("Title", bar->GetTransform(), {0.5f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-28.0f, 2.0f},
                {-28.0f, 0.0f}),
         "GUI demo", 30.0f, kCopper, Engine::TextAnchor::MiddleRight);
}

void BuildCard(Engine::Transform& safe)
{
    RectTransform* card =
        Place("Card", safe, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -108.0f}, {-24.0f, 412.0f});
    Picture(*card, "Art/Demo/Panel", Color::White(), Engine::Image::Type::Sliced);
    Engine::Transform& inside = card->GetTransform();
    Text(*Place("Heading", inside, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -22.0f}, {-48.0f, 40.0f}),
         "Harbour office", 32.0f, kInk, Engine::TextAnchor::MiddleLeft);
    Engine::Label* body = Text(
        *Place("Body", inside, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -64.0f}, {-48.0f, 52.0f}),
        "Anchors keep this card's margins on every screen; the list below scrolls, clips and glides.", 19.0f,
        kInk, Engine::TextAnchor::UpperLeft, false);
    body->SetWrap(true);

    // Collect: the counter goes up and the coin pops.
    RectTransform* collect =
        Place("Collect", inside, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -126.0f}, {190.0f, 64.0f});
    Engine::Button* button = MakeButton("Collect", *collect, "Collect", 28.0f);
    button->OnClick.Subscribe(
        []
        {
            DemoState& state = State();
            state.coins += 250;
            state.counter->SetText(Grouped(state.coins));
            // Ends a pop that is still running, so that quick clicks do not leave two scale tweens
            // working on one coin.
            Engine::Tweens::Kill(&state.coin->GetTransform(), true);
            // Two yoyo loops are one way up to 1.3 and one way back, 0.24 seconds together; with a
            // single loop the coin would stay enlarged.
            Engine::Tweens::Scale(state.coin->GetTransform(), 1.3f, 0.12f)
                .SetLoops(2, Engine::LoopType::Yoyo);
        });

    // Music: a toggle with a check mark and its state.
    RectTransform* toggleRect =
        Place("Music", inside, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -130.0f}, {200.0f, 56.0f});
    RectTransform* box = Place("Box", toggleRect->GetTransform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f},
                               {0.0f, 0.0f}, {48.0f, 48.0f});
    Picture(*box, "Art/Gui/Box");
    RectTransform* check = Fill("Check", box->GetTransform());
    Engine::Image* checkImage = Picture(*check, "Art/Gui/Check");
    Engine::Label* musicText = Text(*Fill("Label", toggleRect->GetTransform(), 60.0f), "Music on", 24.0f,
                                    kInk, Engine::TextAnchor::MiddleLeft);
    auto* toggle = toggleRect->GetGameObject().AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(box->GetGraphic());
    toggle->SetCheckGraphic(checkImage);
    // Set before the handler is added. The label is created with the text for the on state, so the
    // two agree from the start.
    toggle->SetIsOn(true);
    toggle->OnValueChanged.Subscribe([musicText](bool on)
                                     { musicText->SetText(on ? "Music on" : "Music off"); });

    // Volume: a slider with a gold fill and a knob, and its value.
    Text(*Place("Volume Caption", inside, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -214.0f},
                {120.0f, 40.0f}),
         "Volume", 24.0f, kInk, Engine::TextAnchor::MiddleLeft);
    // Starts 150 from the left and, being 250 narrower than the card, ends 100 before its right
    // edge. That leaves room for the value, which is 70 wide and 24 from the edge.
    RectTransform* sliderRect = Place("Volume", inside, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f},
                                      {150.0f, -222.0f}, {-250.0f, 24.0f});
    Picture(*sliderRect, "Art/Gui/Bar", Hex(0x24324a, 0.35f), Engine::Image::Type::Sliced);
    RectTransform* fillArea = Fill("Fill Area", sliderRect->GetTransform());
    RectTransform* fill = Fill("Fill", fillArea->GetTransform());
    Picture(*fill, "Art/Gui/Bar", kGold, Engine::Image::Type::Sliced);
    // The knob moves inside this area, not the whole track; the 12 at each end keep its centre
    // away from the track's tips.
    RectTransform* handleArea = Fill("Handle Area", sliderRect->GetTransform(), 12.0f, 0.0f, 12.0f, 0.0f);
    // The vertical anchors span the track, so the height is 24 + 20 = 44, equal to the width.
    RectTransform* knob = Place("Knob", handleArea->GetTransform(), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 0.5f},
                                {0.0f, 0.0f}, {44.0f, 20.0f});
    Picture(*knob, "Art/Gui/Knob")->SetPreserveAspect(true);
    auto* slider = sliderRect->GetGameObject().AddComponent<Engine::Slider>();
    slider->SetTargetGraphic(knob->GetGraphic());
    slider->SetFillRect(fill);
    slider->SetHandleRect(knob);
    slider->SetRange(0.0f, 100.0f);
    slider->SetWholeNumbers(true);
    Engine::Label* volume = Text(*Place("Volume Value", inside, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f},
                                        {-24.0f, -214.0f}, {70.0f, 40.0f}),
                                 "70", 24.0f, kInk, Engine::TextAnchor::MiddleRight);
    slider->OnValueChanged.Subscribe([volume](float v) { volume->SetText(std::to_string(std::lround(v))); });
    // The handler is already connected, and the label was created as 70, so slider and text agree
    // whether or not this call raises the event.
    slider->SetValue(70.0f);

    // Cargo: a progress bar filling from the left, and a cooldown sweeping round a coin.
    Text(*Place("Cargo Caption", inside, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -270.0f},
                {120.0f, 40.0f}),
         "Cargo", 24.0f, kInk, Engine::TextAnchor::MiddleLeft);
    RectTransform* track =
        Place("Cargo", inside, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {150.0f, -278.0f}, {-250.0f, 24.0f});
    Picture(*track, "Art/Gui/Bar", Hex(0x24324a, 0.35f), Engine::Image::Type::Sliced);
    Engine::Image* progress =
        Picture(*Fill("Progress", track->GetTransform()), "Art/Gui/Bar", kGrass, Engine::Image::Type::Filled);
    progress->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    RectTransform* timer = Place("Cooldown", inside, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f},
                                 {-28.0f, -262.0f}, {56.0f, 56.0f});
    // The same art is used twice: this dim coin stays whole underneath, and the bright one above
    // it shows how far the sweep has come.
    Picture(*timer, "Art/Demo/Coin", Hex(0x24324a, 0.4f));
    Engine::Image* sweep = Picture(*Fill("Sweep", timer->GetTransform()), "Art/Demo/Coin", Color::White(),
                                   Engine::Image::Type::Filled);
    sweep->SetFillOrigin(Engine::Image::RadialTop);
    card->GetGameObject().AddComponent<Cooldown>(sweep, progress);

    // Name: a field of at most 16 characters.
    RectTransform* fieldRect =
        Place("Name", inside, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {-48.0f, 60.0f});
    Picture(*fieldRect, "Art/Gui/Field", Color::White(), Engine::Image::Type::Sliced);
    auto* field = fieldRect->GetGameObject().AddComponent<Engine::InputField>();
    Engine::Label* placeholder =
        Text(*Fill("Placeholder", fieldRect->GetTransform(), 18.0f), "Captain's name", 24.0f,
             Hex(0x24324a, 0.45f), Engine::TextAnchor::MiddleLeft, false);
    // Has the same rectangle, size and alignment as the placeholder, so typed text begins where
    // the hint stood.
    field->SetTextComponent(Text(*Fill("Text", fieldRect->GetTransform(), 18.0f), "", 24.0f, kInk,
                                 Engine::TextAnchor::MiddleLeft));
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(16);
    field->SetColors(
        {Color::White(), Color::White(), Hex(0xf2d398), Color::White(), Hex(0x9aa5b1), 1.0f, 0.1f});
}

void BuildList(Engine::Transform& safe)
{
    // The list sits in a fading group, itself in a group: the nested groups the screens use.
    RectTransform* panel =
        Place("List Panel", safe, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0.0f, 12.0f}, {});
    // The two offsets replace the position and empty size given to Place, putting the corners 12
    // from the left, bottom and right edges. The top lies at 532: the card ends at 108 + 412 =
    // 520, and 12 is the gap.
    panel->SetOffsetMin({12.0f, 12.0f});
    panel->SetOffsetMax({-12.0f, -532.0f});
    panel->GetGameObject().AddComponent<Engine::CanvasGroup>();
    Picture(*panel, "Art/Demo/Panel", Color::White(), Engine::Image::Type::Sliced);
    Text(*Place("List Title", panel->GetTransform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -18.0f},
                {-48.0f, 40.0f}),
         "Cargo for sale", 28.0f, kInk, Engine::TextAnchor::MiddleLeft);
    // Shares the title's rectangle; only the opposite alignments keep the two texts apart, so both
    // have to stay short.
    State().status = Text(*Place("Status", panel->GetTransform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                 {0.0f, -18.0f}, {-48.0f, 40.0f}),
                          "tap Buy", 20.0f, kCopper, Engine::TextAnchor::MiddleRight, false);

    // The right margin of 52 holds the scrollbar, 20 wide and 20 from the edge, and a gap of 12.
    // The top margin of 66 clears the title, which ends at 18 + 40 = 58.
    RectTransform* viewport = Fill("Viewport", panel->GetTransform(), 20.0f, 20.0f, 52.0f, 66.0f);
    Picture(*viewport, nullptr, Hex(0xf2d398, 0.45f));
    viewport->GetGameObject().AddComponent<Engine::Mask>();
    viewport->GetGameObject().AddComponent<Engine::CanvasGroup>();
    auto* scroll = viewport->GetGameObject().AddComponent<Engine::ScrollRect>();
    // Hangs from the viewport's top edge with its pivot there, so it grows downwards when the
    // fitter raises its height from zero.
    RectTransform* content = Place("Content", viewport->GetTransform(), {0.0f, 1.0f}, {1.0f, 1.0f},
                                   {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* layout = content->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout->Padding = {8.0f, 8.0f, 8.0f, 8.0f};
    layout->Spacing = 8.0f;
    // Rows keep their preferred height instead of being stretched to share out spare space.
    layout->ChildForceExpandHeight = false;
    // Width is left to the anchors, height follows the layout: 12 rows of 64, 11 gaps of 8 and 16
    // of padding make 872.
    content->GetGameObject().AddComponent<Engine::ContentSizeFitter>(
        Engine::ContentSizeFitter::FitMode::Unconstrained, Engine::ContentSizeFitter::FitMode::PreferredSize);
    static const std::array<const char*, 4> kGoods = {"Tea", "Spice", "Silk", "Timber"};
    static const std::array<const char*, 2> kIcons = {"Art/Demo/Crate", "Art/Demo/Coin"};
    for (int32_t i = 0; i < 12; ++i)
    {
        RectTransform* row = RectTransform::Create("Row", &content->GetTransform());
        row->GetGameObject().AddComponent<Engine::LayoutElement>()->PreferredHeight = 64.0f;
        Picture(*row, nullptr, i % 2 == 0 ? kCream : Hex(0xfffaf0));
        Picture(*Place("Icon", row->GetTransform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f},
                       {44.0f, 44.0f}),
                kIcons[static_cast<size_t>(i % 2)])
            ->SetPreserveAspect(true);
        // The goods repeat every four rows while the number runs on: i = 4 is Tea 5, and the last
        // row, i = 11, is Timber 12.
        const std::string name =
            std::string(kGoods[static_cast<size_t>(i % 4)]) + " " + std::to_string(i + 1);
        // The price is added for display only and stays out of name, so the status line shows the
        // goods without it. Prices run from 120 to 120 + 35 * 11 = 505. The right margin of 120
        // clears the Buy button, which takes 8 + 96 = 104.
        Text(*Fill("Name", row->GetTransform(), 66.0f, 0.0f, 120.0f, 0.0f),
             name + "   " + Grouped(120 + 35 * i), 22.0f, kInk, Engine::TextAnchor::MiddleLeft, false);
        RectTransform* buy = Place("Buy", row->GetTransform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f},
                                   {-8.0f, 0.0f}, {96.0f, 48.0f});
        // The handler holds its own copy of name, because the loop's string is gone after this
        // pass, long before a click.
        MakeButton("Buy", *buy, "Buy", 22.0f)
            ->OnClick.Subscribe([name] { State().status->SetText("bought " + name); });
    }
    scroll->SetContent(content);
    // The content is exactly as wide as the viewport, so there is nothing to scroll sideways.
    scroll->SetHorizontal(false);

    // Covers the same height as the viewport: 86 is its bottom margin of 20 plus its top margin of
    // 66, and the centre moves down by half their difference, (66 - 20) / 2 = 23. A change to
    // those margins has to be repeated here.
    RectTransform* trackRect = Place("Scrollbar", panel->GetTransform(), {1.0f, 0.0f}, {1.0f, 1.0f},
                                     {1.0f, 0.5f}, {-20.0f, -23.0f}, {20.0f, -86.0f});
    Picture(*trackRect, "Art/Gui/Bar", Hex(0x24324a, 0.2f), Engine::Image::Type::Sliced);
    RectTransform* handle = Fill("Handle", trackRect->GetTransform());
    Picture(*handle, "Art/Gui/Bar", kCopper, Engine::Image::Type::Sliced);
    auto* bar = trackRect->GetGameObject().AddComponent<Engine::Scrollbar>();
    bar->SetDirection(Engine::SlideDirection::BottomToTop);
    bar->SetHandleRect(handle);
    bar->SetTargetGraphic(handle->GetGraphic());
    scroll->SetVerticalScrollbar(bar);
}

void BuildDemo(Engine::Scene&)
{
    // Puts the coins back to 12345 and drops pointers to an earlier scene's widgets. It has to
    // come before the builders, which store the new ones and read the coins for the first text.
    State() = DemoState();
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera->SetBackgroundColor(kSea);
    Engine::GameObject::Create("Event System")->AddComponent<Engine::EventSystem>();

    Engine::GameObject* root = Engine::GameObject::Create("Canvas");
    root->AddComponent<Engine::Canvas>();
    // The positions and sizes in this scene are meant for a 540 x 960 layout, the same as
    // ScreenWidth and ScreenHeight but written out here, so a change to those does not reach it.
    root->AddComponent<Engine::CanvasScaler>(Vector2{540.0f, 960.0f}, 0.0f);
    root->AddComponent<Engine::GraphicRaycaster>();
    // The parent of all three parts, so a change of the safe area moves them together.
    RectTransform* safe = Fill("Safe Area", root->GetTransform());
    safe->GetGameObject().AddComponent<Engine::SafeArea>();
    BuildTopBar(safe->GetTransform());
    BuildCard(safe->GetTransform());
    BuildList(safe->GetTransform());
}
} // namespace

void RegisterGuiDemo()
{
    // A repeated call leaves the first registration in place.
    if (!Engine::SceneManager::IsSceneRegistered(GuiDemoSceneName))
        Engine::SceneManager::RegisterScene(GuiDemoSceneName, &BuildDemo);
}

} // namespace App
