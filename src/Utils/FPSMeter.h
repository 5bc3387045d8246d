#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Render/Color.h"

#include <cstdint>

namespace Engine
{
class Label;
}

namespace Ostrel::Shared
{

// An on-screen frame counter. It removes its own object as soon as it is created, so the meter
// never stays on screen; while its object lives it samples the frame rate every 0.4 s of real
// time into a text among its children.
class FPSMeter final : public Engine::Component
{
public:
    static constexpr double SAMPLE_SECONDS = 0.4;

    // Shows a rate: "{rate} ?" in white with alpha 0.2 above 30, orange above 20, else red.
    static void Show(Engine::Label& text, int32_t rate);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine Meter();
};

} // namespace Ostrel::Shared
