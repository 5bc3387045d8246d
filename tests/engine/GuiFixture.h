#pragma once

#include "EngineFixture.h"
#include "RenderFixture.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasScaler.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/EventSystem.h"
#include "engine/Input/Input.h"

#include <string>

namespace EngineTests
{

// GUI scenes for tests: an event system, overlay canvases with a scaler and a ray caster, boxes of
// one colour, and pointer gestures made frame by frame.
template <class Base>
class GuiFixtureOf : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        m_Events = Engine::GameObject::Create("Event System")->AddComponent<Engine::EventSystem>();
    }

    // A screen overlay canvas scaled from a reference resolution (by its width unless match says
    // otherwise), with a ray caster.
    Engine::Canvas* MakeCanvas(Engine::Vector2 reference = {1080.0f, 1920.0f}, float match = 0.0f)
    {
        Engine::GameObject* object = Engine::GameObject::Create("Canvas");
        auto* canvas = object->AddComponent<Engine::Canvas>();
        object->AddComponent<Engine::CanvasScaler>(reference, match);
        object->AddComponent<Engine::GraphicRaycaster>();
        return canvas;
    }

    static Engine::RectTransform& RectOf(const Engine::Component& component)
    {
        return *Engine::RectTransform::Of(component.GetGameObject());
    }

    // A box of one colour pinned at the parent's centre.
    static Engine::RectTransform* ColorBox(const std::string& name, Engine::Transform& parent,
                                           Engine::Vector2 position, Engine::Vector2 size,
                                           Engine::Color color = Engine::Color::White())
    {
        Engine::RectTransform* rect = Engine::RectTransform::Create(name, &parent);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        rect->GetGameObject().AddComponent<Engine::Image>()->SetColor(color);
        return rect;
    }

    // The screen point (pixels, origin bottom left) of a rectangle's centre.
    static Engine::Vector2 ScreenCentre(const Engine::RectTransform& rect)
    {
        const auto corners = rect.WorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    // A press and release at a screen point, a frame each.
    void Tap(Engine::Vector2 at)
    {
        Engine::Input::FingerDown(0, at);
        this->Frame(1.0 / 60.0);
        Engine::Input::FingerUp(0, at);
        this->Frame(1.0 / 60.0);
    }

    // A press at from, moves to to over steps frames of a 60th of a second, and a release there.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to, int32_t steps)
    {
        Engine::Input::FingerDown(0, from);
        this->Frame(1.0 / 60.0);
        for (int32_t i = 1; i <= steps; ++i)
        {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Engine::Input::FingerMoved(0, from + (to - from) * t);
            this->Frame(1.0 / 60.0);
        }
        Engine::Input::FingerUp(0, to);
        this->Frame(1.0 / 60.0);
    }

    Engine::EventSystem* m_Events = nullptr;
};

using GuiFixture = GuiFixtureOf<EngineFixture>;
using GuiDrawFixture = GuiFixtureOf<RenderFixture>;

} // namespace EngineTests
