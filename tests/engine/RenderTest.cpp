#include "RenderFixture.h"

#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/SpriteRenderer.h"

namespace
{

using EngineTests::RenderFixture;

class DrawTest : public RenderFixture
{
};

TEST_F(DrawTest, Smoke)
{
    MakeCamera(5.0f, Engine::Color::FromBytes(20, 40, 80));
    auto* a = Engine::GameObject::Create("A")->AddComponent<Engine::SpriteRenderer>(SolidSprite("#ff0000"));
    a->GetTransform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    auto* b = Engine::GameObject::Create("B")->AddComponent<Engine::SpriteRenderer>(SolidSprite("#00ff00"));
    b->GetTransform().SetLocalPosition({-0.5f, 0.5f, 0.0f});
    auto* shape = Engine::GameObject::Create("S")->AddComponent<Engine::ShapeRenderer>(
        Engine::ShapeKind::Circle, Engine::Vector2{2.0f, 2.0f}, Engine::Color::FromBytes(250, 200, 40));
    shape->GetTransform().SetLocalPosition({3.0f, 2.0f, 0.0f});
    auto* rr = Engine::GameObject::Create("R")->AddComponent<Engine::ShapeRenderer>(
        Engine::ShapeKind::RoundedRectangle, Engine::Vector2{3.0f, 1.5f},
        Engine::Color::FromBytes(250, 250, 250, 200));
    rr->GetTransform().SetLocalPosition({3.0f, -2.5f, 0.0f});
    rr->GetTransform().SetLocalEulerAngles({0, 0, 20});
    rr->SetCornerRadius(0.4f);
    Draw();
    SavePng("/tmp/render_smoke.png");
}

} // namespace
