#include "RenderFixture.h"

#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/SpriteMask.h"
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

namespace
{
TEST_F(DrawTest, MaskDebug)
{
    MakeCamera(5.0f, Engine::Color::Black());
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    const std::string circle = "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400'><circle cx='200' cy='200' r='200' fill='#fff'/></svg>";
    holder->AddComponent<Engine::SpriteMask>(Engine::Sprite::FromSvg("Circle", circle));
    auto* fill = Engine::GameObject::Create("Fill", &holder->GetTransform())->AddComponent<Engine::ShapeRenderer>(Engine::ShapeKind::Rectangle, Engine::Vector2{6.0f, 6.0f}, Engine::Color::Red());
    fill->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    fill->SetSortingOrder(10);
    auto* sky = Engine::GameObject::Create("Sky", &holder->GetTransform())->AddComponent<Engine::ShapeRenderer>(Engine::ShapeKind::Rectangle, Engine::Vector2{6.0f, 2.0f}, Engine::Color::Blue());
    sky->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    sky->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    sky->SetSortingOrder(10);
    auto* sprite = Engine::GameObject::Create("S", &holder->GetTransform())->AddComponent<Engine::SpriteRenderer>(SolidSprite("#00ff00"));
    sprite->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    sprite->SetSortingOrder(11);
    auto* rim = Engine::GameObject::Create("Rim", &holder->GetTransform())->AddComponent<Engine::SpriteRenderer>(SolidSprite("#ffffff", 30, 30));
    rim->SetSortingOrder(12);
    holder->GetTransform().SetLocalPosition({1.0f, -0.5f, 0.0f});
    Draw();
    SavePng("/tmp/mask_debug.png");
}
} // namespace
