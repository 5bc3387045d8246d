// One portrait frame (540 x 960) in the software renderer, warm: 600 sprites of 40 distinct
// pictures, 150 text labels and 50 shapes, drawn by the engine (collect, sort, cull, issue) and,
// as the peer in the same run, the very textures and rectangles of that frame issued as raw
// SDL_RenderCopy, SDL_RenderFillRect and SDL_RenderGeometry calls. Also a frame in which 20 labels
// show new text. Each reports texture creations and heap allocations per frame.
#include "bench/AllocationCounter.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Gui/Label.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/SpriteRenderer.h"

#include <SDL.h>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Each benchmark builds its own Scene, which fills the engine with seeded objects and draws a few
// frames before any timing starts. The timed loop then passes one frame's work to
// FrameCounters::Count, which sums the differences of running totals, and Report turns the sums
// into averages. The raw benchmark first records one engine frame, converts its triangle batches
// to SDL vertices and lets Replay issue the same draws in the same order. Scene must be checked
// with Ok before its device is used, and it must outlive everything that holds the device or its
// textures.
constexpr int32_t kWidth = 540;
constexpr int32_t kHeight = 960;
constexpr int32_t kPictures = 40;
constexpr int32_t kSprites = 600;
constexpr int32_t kLabels = 150;
constexpr int32_t kShapes = 50;
constexpr int32_t kChangingLabels = 20;

const char* const kColours[] = {"#e05a47", "#f39c40", "#f7c948", "#7cc26b", "#3fa7c9",
                                "#8e5cc4", "#b07a4a", "#9aa5b1", "#fff4dc", "#1f6f8b"};

// Picture i: one of four outlined shapes, 48 to 96 pixels, in one of ten colours.
std::string Picture(int32_t i)
{
    // The size cycles through five steps: picture 7 gets 48 + 2 * 12 = 72 pixels, picture 4 the
    // largest, 96.
    const int32_t size = 48 + (i % 5) * 12;
    const char* fill = kColours[i % 10];
    // snprintf cuts the text at this size, and a cut SVG would be broken markup. The longest form,
    // in the default case, stays well below it.
    char svg[768];
    switch (i % 4)
    {
    // The inset of 3 leaves room for the outline: half of the 4 pixel stroke lies outside the
    // edge, so one pixel stays clear on each side.
    case 0:
        std::snprintf(
            svg, sizeof(svg),
            "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d'><rect x='3' y='3' width='%d' "
            "height='%d' rx='8' fill='%s' stroke='#24324a' stroke-width='4'/></svg>",
            size, size, size - 6, size - 6, fill);
        break;
    case 1:
        std::snprintf(
            svg, sizeof(svg),
            "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d'><circle cx='%d' cy='%d' r='%d' "
            "fill='%s' stroke='#24324a' stroke-width='4'/></svg>",
            size, size, size / 2, size / 2, size / 2 - 3, fill);
        break;
    // The path is a triangle with its tip at the top centre. Picture 2 has size 72, which gives
    // M36 3 L69 69 L3 69.
    case 2:
        std::snprintf(
            svg, sizeof(svg),
            "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d'><path d='M%d 3 L%d %d L3 %d Z' "
            "fill='%s' stroke='#24324a' stroke-width='4' stroke-linejoin='round'/></svg>",
            size, size, size / 2, size - 3, size - 3, size - 3, fill);
        break;
    // A box with a disc centred on its top edge. Picture 3 has size 84: the box starts at y 28 and
    // is 42 high, the disc sits at (42, 28) with radius 84 / 5 = 16.
    default:
        std::snprintf(
            svg, sizeof(svg),
            "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d'><rect x='3' y='%d' width='%d' "
            "height='%d' fill='%s' stroke='#24324a' stroke-width='4'/><circle cx='%d' cy='%d' r='%d' "
            "fill='#fff4dc' stroke='#24324a' stroke-width='3'/></svg>",
            size, size, size / 3, size - 6, size / 2, fill, size / 2, size / 3, size / 5);
        break;
    }
    return svg;
}

// The scene of the frame, on a fresh engine and device.
class Scene
{
public:
    Scene()
    {
        Engine::Application::Reset();
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(kWidth, kHeight, error);
        if (!m_Device)
        {
            // Returning here leaves the device null and the scene empty, which callers detect
            // through Ok.
            std::fprintf(stderr, "no render device: %s\n", error.c_str());
            return;
        }
        Engine::GameObject* camera = Engine::GameObject::Create("Camera");
        camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<Engine::Camera>()->SetOrthographicSize(4.8f); // 100 pixels a unit

        // The fixed seed gives every Scene the same layout, so the benchmarks draw comparable
        // frames. Positions and sorting orders come from one sequence, so an extra random call
        // here shifts all later objects.
        Engine::Random::InitState(20240601u);
        // The margin keeps object centres away from the screen edge: with 0.5, x stays within 2.2
        // units of the centre and y within 4.3.
        const auto place = [](float margin)
        {
            return Engine::Vector3(Engine::Random::Range(-2.7f + margin, 2.7f - margin),
                                   Engine::Random::Range(-4.8f + margin, 4.8f - margin), 0.0f);
        };
        std::vector<Engine::SpritePtr> pictures;
        for (int32_t i = 0; i < kPictures; ++i)
            pictures.push_back(Engine::Sprite::FromSvg("Picture" + std::to_string(i), Picture(i)));
        for (int32_t i = 0; i < kSprites; ++i)
        {
            Engine::GameObject* object = Engine::GameObject::Create("Sprite");
            object->GetTransform().SetLocalPosition(place(0.5f));
            // Pictures are dealt out in turn, so sprites 0, 40, 80 and so on share picture 0, and
            // each picture serves 15 sprites.
            auto* sprite =
                object->AddComponent<Engine::SpriteRenderer>(pictures[static_cast<size_t>(i % kPictures)]);
            sprite->SetSortingOrder(Engine::Random::Range(0, 10));
        }
        for (int32_t i = 0; i < kShapes; ++i)
        {
            Engine::GameObject* object = Engine::GameObject::Create("Shape");
            object->GetTransform().SetLocalPosition(place(0.4f));
            // The index cycles through kind values 0 to 2, and red climbs from 0.2 to 0.935 at
            // shape 49. Alpha 0.9 makes the shapes translucent.
            auto* shape = object->AddComponent<Engine::ShapeRenderer>(
                static_cast<Engine::ShapeKind>(i % 3), Engine::Vector2{0.6f, 0.4f},
                Engine::Color{0.2f + 0.015f * static_cast<float>(i), 0.5f, 0.8f, 0.9f});
            shape->SetCornerRadius(0.12f);
            // Shapes 0, 5, 10 and so on are unfilled, 10 of the 50.
            shape->SetFilled(i % 5 != 0);
            shape->SetOutlineWidth(0.04f);
            shape->SetSortingOrder(10);
        }
        for (int32_t i = 0; i < kLabels; ++i)
        {
            Engine::GameObject* object = Engine::GameObject::Create("Label");
            object->GetTransform().SetLocalPosition(place(0.6f));
            auto* label = object->AddComponent<Engine::Label>();
            // The index makes each text different; label 3 reads "Dock 3: 121 K".
            label->SetText("Dock " + std::to_string(i) + ": " + std::to_string(100 + i * 7) + " K");
            label->SetFontSize(0.2f);
            label->SetColor(Engine::Color::White());
            label->SetOutline(0.02f, Engine::Color{0.14f, 0.2f, 0.29f, 1.0f});
            label->SetSortingOrder(11);
            m_Labels.push_back(label);
        }
        // Warm: everything drawn once, the frame loop's start calls made.
        Engine::Application::RunFrame();
        for (int32_t i = 0; i < 3; ++i)
            m_Device->RenderFrame();
    }
    // The engine is reset while the device still exists, so objects going away can still reach it.
    // The label pointers must not be used after that reset.
    ~Scene()
    {
        Engine::Application::Reset();
        m_Device.reset();
    }

    bool Ok() const { return m_Device != nullptr; }
    // Dereferences the pointer without a check, so it may be called only when Ok is true.
    Engine::RenderDevice& Device() { return *m_Device; }
    std::vector<Engine::Label*>& Labels() { return m_Labels; }

private:
    std::unique_ptr<Engine::RenderDevice> m_Device;
    std::vector<Engine::Label*> m_Labels;
};

// Texture creations and heap allocations of the timed frames only, as per-frame counters.
class FrameCounters
{
public:
    explicit FrameCounters(Engine::RenderDevice& device) : m_Device(device) {}

    // Runs one frame's work, counting what it creates.
    template <class Work>
    void Count(Work&& work)
    {
        // Both totals are read right before and after the work, so whatever the benchmark does
        // between two calls, such as setting label texts, is left out.
        const uint64_t textures = m_Device.Stats().texturesCreated;
        const int64_t allocations = Bench::AllocationCount();
        work();
        m_Allocations += Bench::AllocationCount() - allocations;
        m_Textures += m_Device.Stats().texturesCreated - textures;
    }

    void Report(benchmark::State& state) const
    {
        // kAvgIterations divides the sum by the iteration count: 200 textures over 10 iterations
        // are reported as 20.
        state.counters["textures_per_frame"] =
            benchmark::Counter(static_cast<double>(m_Textures), benchmark::Counter::kAvgIterations);
        state.counters["allocations_per_frame"] =
            benchmark::Counter(static_cast<double>(m_Allocations), benchmark::Counter::kAvgIterations);
        // A plain value, not an average: it is what the device's statistics hold when the loop has
        // ended.
        state.counters["items_drawn"] = m_Device.Stats().itemsDrawn;
    }

private:
    Engine::RenderDevice& m_Device;
    uint64_t m_Textures = 0;
    int64_t m_Allocations = 0;
};

// A recorded triangle batch, ready for SDL.
struct Geometry
{
    // Borrowed from the device's recorded draw and not freed here, so it is usable only while the
    // scene lives.
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
};

void Replay(SDL_Renderer* sdl, const std::vector<Engine::RecordedDraw>& draws,
            const std::vector<Geometry>& geometries);

void BM_EngineFrame(benchmark::State& state)
{
    Scene scene;
    if (!scene.Ok())
    {
        state.SkipWithError("no render device");
        return;
    }
    Engine::RenderDevice& device = scene.Device();
    FrameCounters counters(device);
    for (auto _ : state)
    {
        counters.Count(
            [&]
            {
                device.RenderFrame();
                // SDL may queue render calls; the flush makes it carry them out inside the counted
                // work. Replay ends with one too, which keeps the two timings comparable.
                SDL_RenderFlush(device.Sdl());
            });
    }
    counters.Report(state);
}

void BM_RawSdlCalls(benchmark::State& state)
{
    Scene scene;
    if (!scene.Ok())
    {
        state.SkipWithError("no render device");
        return;
    }
    Engine::RenderDevice& device = scene.Device();
    // The draws of one engine frame, recorded once, replayed as they are.
    std::vector<Engine::RecordedDraw> draws;
    device.SetRecorder(&draws);
    device.RenderFrame();
    // The recorder points at a local vector that is destroyed before the scene, so it is detached
    // as soon as the frame is recorded.
    device.SetRecorder(nullptr);
    std::vector<Geometry> geometries;
    for (const Engine::RecordedDraw& draw : draws)
    {
        if (!draw.geometry)
            continue;
        Geometry geometry{draw.texture, {}};
        // Eight floats make one vertex: position, red, green, blue, alpha, then texture
        // coordinates. The bound skips an incomplete tail, so 20 floats would give two vertices.
        for (size_t i = 0; i + 8 <= draw.vertices.size(); i += 8)
        {
            const float* v = &draw.vertices[i];
            // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128 and 1.0 becomes 255. The
            // input must lie within 0 to 1 for the result to fit.
            const auto byte = [](float c) { return static_cast<uint8_t>(c * 255.0f + 0.5f); };
            geometry.vertices.push_back(
                SDL_Vertex{{v[0], v[1]}, {byte(v[2]), byte(v[3]), byte(v[4]), byte(v[5])}, {v[6], v[7]}});
        }
        // Batches are stored in draw order without gaps for other draws; Replay depends on that to
        // pair them up again.
        geometries.push_back(std::move(geometry));
    }
    SDL_Renderer* sdl = device.Sdl();
    FrameCounters counters(device);
    for (auto _ : state)
    {
        counters.Count([&] { Replay(sdl, draws, geometries); });
    }
    counters.Report(state);
    // Counts the recorded draws, not the clear, the flush or the colour and blend settings Replay
    // adds.
    state.counters["calls_per_frame"] = static_cast<double>(draws.size());
}

void Replay(SDL_Renderer* sdl, const std::vector<Engine::RecordedDraw>& draws,
            const std::vector<Geometry>& geometries)
{
    {
        // Set on every replay, because fills change the renderer's draw colour and the clear uses
        // the current one.
        SDL_SetRenderDrawColor(sdl, 48, 77, 120, 255);
        SDL_RenderClear(sdl);
        // Advances on geometry draws only: if draws 1 and 4 are geometry, they take entries 0 and
        // 1.
        size_t geometry = 0;
        for (const Engine::RecordedDraw& draw : draws)
        {
            if (draw.geometry)
            {
                const Geometry& g = geometries[geometry++];
                // Without indices SDL takes the vertices in order, three to a triangle.
                SDL_RenderGeometry(sdl, g.texture, g.vertices.data(), static_cast<int>(g.vertices.size()),
                                   nullptr, 0);
                continue;
            }
            const SDL_Rect dst{static_cast<int>(draw.dstX), static_cast<int>(draw.dstY),
                               static_cast<int>(draw.dstW), static_cast<int>(draw.dstH)};
            if (draw.fill)
            {
                SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl, draw.r, draw.g, draw.b, draw.a);
                SDL_RenderFillRect(sdl, &dst);
                continue;
            }
            const SDL_Rect src{draw.srcX, draw.srcY, draw.srcW, draw.srcH};
            // Colour and alpha modulation stay on the texture between calls, so they are set
            // before each copy; otherwise a shared texture would keep the tint of its previous
            // draw.
            SDL_SetTextureColorMod(draw.texture, draw.r, draw.g, draw.b);
            SDL_SetTextureAlphaMod(draw.texture, draw.a);
            SDL_RenderCopy(sdl, draw.texture, &src, &dst);
        }
        SDL_RenderFlush(sdl);
    }
}

void BM_EngineFrameTwentyLabelsChange(benchmark::State& state)
{
    Scene scene;
    if (!scene.Ok())
    {
        state.SkipWithError("no render device");
        return;
    }
    Engine::RenderDevice& device = scene.Device();
    std::vector<Engine::Label*>& labels = scene.Labels();
    // The new texts are made before timing: only the drawing's own work is measured.
    std::vector<std::string> texts;
    // At 20 texts a frame, the 20000 strings last 1000 iterations before one comes round again.
    for (int32_t i = 0; i < 20000; ++i)
        texts.push_back("Coins " + std::to_string(1000000 + i));
    size_t next = 0;
    FrameCounters counters(device);
    for (auto _ : state)
    {
        state.PauseTiming();
        // The first iteration gives labels 0 to 19 the texts 0 to 19, the next one texts 20 to 39.
        // The modulo wraps the index, so any number of iterations stays in range.
        for (int32_t i = 0; i < kChangingLabels; ++i)
            labels[static_cast<size_t>(i)]->SetText(texts[next++ % texts.size()]);
        state.ResumeTiming();
        counters.Count(
            [&]
            {
                device.RenderFrame();
                SDL_RenderFlush(device.Sdl());
            });
    }
    counters.Report(state);
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFrameTwentyLabelsChange)->Unit(benchmark::kMillisecond);

} // namespace
