#pragma once

#include "SceneUI/Widgets/SceneWidgetBuilders.h"
#include "UI/UiFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/RectTransform.h"

namespace SceneUITests
{

using UiTests::CaseName;

// A fresh engine per test (see UiFixture) with one world-space canvas to build widgets under.
class SceneUIFixture : public UiTests::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Root = Engine::GameObject::Create("World");
        Canvas =
            SceneUI::SceneWidgetBuilders::AddWorldCanvas("Panel", Root->GetTransform(), {700.0f, 500.0f});
    }

    Engine::Transform& Panel() const { return Canvas->GetTransform(); }
    static Ostrel::Game::GuiLayout At(float x, float y, float w, float h)
    {
        return Ostrel::Game::GuiLayout::Centered({x, y}, {w, h});
    }

    Engine::GameObject* Root = nullptr;
    Engine::Canvas* Canvas = nullptr;
};

// Whether an object is active itself.
inline bool Shown(const Engine::Component* part)
{
    return part != nullptr && part->GetGameObject().ActiveSelf();
}

} // namespace SceneUITests
