// The per-frame cost of a busy GUI screen and its heap allocations once warm: 300 GUI elements
// (100 list rows, each a button with its background image, an icon and a text) in a scroll list
// inside two nested canvas groups, with 200 tweens running on them (icon scales, row tints, text
// fades), and one finger held on the list. A frame is the whole frame loop without drawing: the
// components' updates (the event system ray casting the finger through the canvas's ray caster,
// the buttons following their state), the tween step and the canvas layout; the parts are timed on
// their own too. The share of a 60 fps frame (16.7 ms) is reported with each.
#define MARIGOLD_DEFINE_ALLOCATION_COUNTER
#include "bench/AllocationCounter.h"
#include "bench/FrameCost.h"

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/CanvasScaler.h"
#include "engine/Gui/Font.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/Label.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Input/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr double kFrame = Bench::kFrameSeconds;
constexpr int32_t kRows = 100;
const Engine::Vector2 kFinger{270.0f, 400.0f};

struct Screen
{
    std::shared_ptr<Engine::ManualClock> clock;
    Engine::EventSystem* events = nullptr;
    int32_t elements = 0;
};

Engine::RectTransform* Child(const char* name, Engine::Transform& parent, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size)
{
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, &parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// The screen: canvas, outer group, list group, viewport with a mask and the scroll view, content
// with a column layout and a size fitter, and the rows; then the tweens.
Screen MakeScreen()
{
    Screen screen;
    Engine::Application::Reset();
    screen.clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(screen.clock);
    Engine::Screen::SetSize(540, 960);
    Engine::Tweens::SetCapacity(3125, 50);
    static const Engine::Font font("Quicksand-Bold");

    screen.events = Engine::GameObject::Create("Event System")->AddComponent<Engine::EventSystem>();
    Engine::GameObject* root = Engine::GameObject::Create("Canvas");
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::CanvasScaler>(Engine::Vector2{540.0f, 960.0f}, 0.0f);
    root->AddComponent<Engine::GraphicRaycaster>();
    Engine::RectTransform* frame = Engine::RectTransform::Create("Screen", &root->GetTransform());
    frame->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    frame->GetGameObject().AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform* list = Engine::RectTransform::Create("List", &frame->GetTransform());
    list->SetStretched(20.0f, 20.0f, 20.0f, 120.0f);
    list->GetGameObject().AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform* viewport = Engine::RectTransform::Create("Viewport", &list->GetTransform());
    viewport->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    viewport->GetGameObject().AddComponent<Engine::Image>()->SetColor({0.9f, 0.85f, 0.7f, 1.0f});
    viewport->GetGameObject().AddComponent<Engine::Mask>();
    auto* scroll = viewport->GetGameObject().AddComponent<Engine::ScrollRect>();
    Engine::RectTransform* content =
        Child("Content", viewport->GetTransform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    content->SetPivot({0.5f, 1.0f});
    auto* layout = content->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout->Spacing = 6.0f;
    layout->ChildForceExpandHeight = false;
    content->GetGameObject().AddComponent<Engine::ContentSizeFitter>(
        Engine::ContentSizeFitter::FitMode::Unconstrained, Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);

    std::vector<Engine::Transform*> icons;
    std::vector<Engine::Image*> backgrounds;
    std::vector<Engine::Label*> texts;
    for (int32_t i = 0; i < kRows; ++i)
    {
        Engine::RectTransform* row = Engine::RectTransform::Create("Row", &content->GetTransform());
        row->GetGameObject().AddComponent<Engine::LayoutElement>()->PreferredHeight = 60.0f;
        backgrounds.push_back(row->GetGameObject().AddComponent<Engine::Image>());
        row->GetGameObject().AddComponent<Engine::Button>();
        Engine::RectTransform* icon =
            Child("Icon", row->GetTransform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {30.0f, 0.0f}, {44.0f, 44.0f});
        icon->GetGameObject().AddComponent<Engine::Image>();
        icons.push_back(&icon->GetTransform());
        Engine::RectTransform* text = Engine::RectTransform::Create("Text", &row->GetTransform());
        text->SetStretched(64.0f, 0.0f, 10.0f, 0.0f);
        auto* label = text->GetGameObject().AddComponent<Engine::Label>();
        label->SetFont(&font);
        label->SetText("Crate of tea " + std::to_string(i + 1));
        label->SetFontSize(22.0f);
        texts.push_back(label);
        screen.elements += 3;
    }
    for (int32_t i = 0; i < 200; ++i)
    {
        const float duration = 0.4f + 0.01f * static_cast<float>(i % 40);
        if (i < 100)
            Engine::Tweens::Scale(*icons[static_cast<size_t>(i)], 1.15f, duration)
                .SetLoops(-1, Engine::LoopType::Yoyo);
        else if (i < 150)
            Engine::Tweens::Tint(*backgrounds[static_cast<size_t>(i - 100)],
                                 Engine::Color{1.0f, 0.9f, 0.6f, 1.0f}, duration)
                .SetLoops(-1, Engine::LoopType::Yoyo);
        else
            Engine::Tweens::Fade(*texts[static_cast<size_t>(i - 150)], 0.3f, duration)
                .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    return screen;
}

void Frame(Screen& screen)
{
    screen.clock->Advance(kFrame);
    Engine::Application::RunFrame();
}

// A finger held on the list (a stationary touch, ray cast every frame), and the screen warmed up:
// every tween started, the layout and the texts' first placement done.
void Warm(Screen& screen)
{
    Engine::Input::FingerDown(0, kFinger);
    for (int32_t i = 0; i < 120; ++i)
        Frame(screen);
}

template <class Step>
void Measure(benchmark::State& state, const Screen& screen, Step&& step)
{
    Bench::MeasureFrames(state, step);
    state.counters["elements"] = screen.elements;
    state.counters["tweens"] = Engine::Tweens::TweenCount();
    Engine::Input::Reset();
    Engine::Application::Reset();
}

// The whole frame loop of the screen (updates and ray cast, tween step, layout), without drawing.
void BM_GuiFrame(benchmark::State& state)
{
    Screen screen = MakeScreen();
    Warm(screen);
    if (!screen.events->IsPointerOverGameObject(0))
        state.SkipWithError("the held finger hits nothing");
    Measure(state, screen, [&] { Frame(screen); });
}

// The canvas update alone: scaling, rectangles, the column layout and size fitter, group state.
void BM_GuiLayout(benchmark::State& state)
{
    Screen screen = MakeScreen();
    Warm(screen);
    Measure(state, screen, [] { Engine::Canvas::UpdateCanvases(); });
}

// The tween step alone: 200 tweens on the screen's icons, backgrounds and texts.
void BM_GuiTweenStep(benchmark::State& state)
{
    Screen screen = MakeScreen();
    Warm(screen);
    Measure(state, screen,
            [&]
            {
                screen.clock->Advance(kFrame);
                Engine::Time::BeginFrame();
                Engine::Tweens::Update();
            });
}

// The ray cast of one pointer through every ray caster, front first.
void BM_GuiRaycast(benchmark::State& state)
{
    Screen screen = MakeScreen();
    Warm(screen);
    Engine::PointerEventData pointer;
    pointer.position = kFinger;
    std::vector<Engine::RaycastResult> results;
    results.reserve(64);
    Measure(state, screen,
            [&]
            {
                screen.events->RaycastAll(pointer, results);
                benchmark::DoNotOptimize(results.data());
            });
}

} // namespace

BENCHMARK(BM_GuiFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuiLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuiTweenStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuiRaycast)->Unit(benchmark::kMicrosecond);
