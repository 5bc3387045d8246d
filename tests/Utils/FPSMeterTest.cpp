/*
 * Checks a frame rate meter from two sides: as a component it has its whole object destroyed
 * within one frame, and its static Show writes a rate and a matching colour into a label.
 */
#include "Utils/FPSMeter.h"

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Label.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

namespace
{

using Ostrel::Shared::FPSMeter;

using FPSMeterTest = TestSupport::GlobalsFixture;

TEST_F(FPSMeterTest, TheMeterRemovesItsObjectRightAway)
{
    Engine::GameObject* meter = Engine::GameObject::Create("Meter");
    Engine::GameObject::Create("Text", &meter->GetTransform())->AddComponent<Engine::Label>();
    // A weak reference can still be asked after the object is gone, when the raw pointer would
    // dangle.
    const Engine::WeakRef<Engine::GameObject> watch = meter;
    meter->AddComponent<FPSMeter>();
    Engine::Application::RunFrame();
    EXPECT_FALSE(watch.IsAlive());
}

TEST_F(FPSMeterTest, RatesAreShownWithTheirColour)
{
    Engine::Label* text = Engine::GameObject::Create("Text")->AddComponent<Engine::Label>();
    // The rates sit on both sides of each colour edge: 31 and up is faint white, 30 down to 21
    // orange, 20 and below red.
    const struct
    {
        int32_t Rate;
        const char* Text;
        Engine::Color Color;
    } cases[] = {
        {60, "60 ?", {1.0f, 1.0f, 1.0f, 0.2f}}, {31, "31 ?", {1.0f, 1.0f, 1.0f, 0.2f}},
        {30, "30 ?", {1.0f, 0.5f, 0.3f, 1.0f}}, {21, "21 ?", {1.0f, 0.5f, 0.3f, 1.0f}},
        {20, "20 ?", Engine::Color::Red()},     {0, "0 ?", Engine::Color::Red()},
    };
    for (const auto& c : cases)
    {
        // One label serves all cases, so each call must replace the text and colour left by the
        // one before.
        FPSMeter::Show(*text, c.Rate);
        EXPECT_EQ(text->Text(), c.Text);
        EXPECT_EQ(text->GetColor(), c.Color) << c.Rate;
    }
}

} // namespace
