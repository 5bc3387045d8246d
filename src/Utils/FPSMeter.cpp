/*
 * Measures the frame rate in a coroutine that Start launches, and rewrites a child label when the
 * whole-number rate changes.
 */
#include "Utils/FPSMeter.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Label.h"

#include <string>

namespace Ostrel::Shared
{
namespace
{
constexpr Engine::Color FAST = {1.0f, 1.0f, 1.0f, 0.2f};
constexpr Engine::Color SLOW = {1.0f, 0.5f, 0.3f, 1.0f};
} // namespace

void FPSMeter::Show(Engine::Label& text, int32_t rate)
{
    text.SetText(std::to_string(rate) + " ?");
    text.SetColor(rate > 30 ? FAST : rate > 20 ? SLOW : Engine::Color::Red());
}

void FPSMeter::Awake()
{
    Destroy(&GetGameObject());
}

void FPSMeter::Start()
{
    StartCoroutine(Meter());
}

Engine::Routine FPSMeter::Meter()
{
    Engine::Label* text = GetComponentInChildren<Engine::Label>(true);
    // Starting from zero makes the first rate an average since startup: frame 300 at 10 seconds
    // gives 30. Later rates cover one sample interval.
    int64_t lastFrame = 0;
    double lastTime = 0.0;
    // No measured rate is negative, so -1 makes the first sample show.
    int32_t shown = -1;
    while (text != nullptr)
    {
        while (Engine::Time::RealtimeSinceStartup() < lastTime + SAMPLE_SECONDS)
            co_yield nullptr;
        const int64_t frame = Engine::Time::FrameCount();
        const double now = Engine::Time::RealtimeSinceStartup();
        const auto rate = static_cast<int32_t>(static_cast<double>(frame - lastFrame) / (now - lastTime));
        lastFrame = frame;
        lastTime = now;
        if (rate != shown)
            Show(*text, rate);
        shown = rate;
    }
}

} // namespace Ostrel::Shared
