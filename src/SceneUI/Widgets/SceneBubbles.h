#pragma once

#include "Simulation/Settings/Sprite.h"
#include "Utils/GameFramework.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"

#include <functional>
#include <vector>

namespace Engine
{
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class Slider;
} // namespace Engine

namespace Ostrel::Game
{
class ICaptain;
}

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace SceneUI
{

// The lifecycle base of the world-map markers: driven in the GameUI bucket, every frame.
class Base : public Ostrel::Game::GameFramework
{
public:
    Priority ObjectPriority() const override { return Priority::GameUI; }
    EventType RegisterFor() const override { return EventType::Update; }

protected:
    Base() = default;
    Base(const Base&) = default;
};

// Alpha of a show that fades in, holds and fades out within liveTime: the linear ramp (to be
// squared by the caller where the look asks for it).
float FadeInHoldOut(float timer, float liveTime, float fadeInTime, float fadeOutTime);

// A short-lived bubble (the captain's portrait) that fades in, holds and fades out.
class AutomatedInfoUI : public Engine::Component
{
public:
    AutomatedInfoUI() = default;
    AutomatedInfoUI(const AutomatedInfoUI& other);

    Engine::CanvasGroup* Root = nullptr;
    Engine::Image* Image = nullptr; // optional
    std::vector<Ostrel::Shared::LocalizedText*> Texts;
    float LiveTime = 3.0f;
    float FadeInTime = 0.5f;
    float FadeOutTime = 0.5f;

    bool IsVisible = false;

    void Show(const Ostrel::Game::Sprite& sprite);
    // One frame of the show (the engine's update calls it with the frame time).
    void Advance(float deltaTime);
    float Timer() const { return m_Timer; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    float m_Timer = 0.0f;
    std::vector<Engine::Color> m_TextColorNew;
};

// The "ad boost running" badge: a fading group with a progress slider, texts and particles.
class BoostedFarmStableUI : public Engine::Component
{
public:
    BoostedFarmStableUI() = default;
    BoostedFarmStableUI(const BoostedFarmStableUI& other);

    Engine::CanvasGroup* Root = nullptr;
    Engine::Slider* Slider = nullptr;
    std::vector<Ostrel::Shared::LocalizedText*> Texts;
    std::vector<Engine::ParticleSystem*> Particles;
    float FadeInTime = 0.3f;
    float FadeOutTime = 0.3f;

    bool IsVisible = false;

    void Show(bool show);
    void UpdateProgress(float progress01);
    void SetText(const std::string& text);
    void VisualUpdate(float deltaTime);
    bool IsFading() const { return m_FadeInProgress || m_FadeOutProgress; }

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Apply(float alpha);

    float m_Timer = 0.0f;
    bool m_FadeInProgress = false;
    bool m_FadeOutProgress = false;
    std::vector<Engine::Color> m_TextColorNew;
    std::vector<Engine::Vector3> m_OrigParticleScale;
};

// The captain slot: the captain's badge and portrait, or the empty look.
class CaptainUI : public Engine::Component
{
public:
    // A captain's background and portrait pictures: a town's captain's own (a port captain), else
    // none, and the slot keeps its own pictures.
    struct Portrait
    {
        Ostrel::Game::Sprite BackgroundSprite;
        Ostrel::Game::Sprite CaptainSprite;
    };
    static Portrait PortraitOf(const Ostrel::Game::ICaptain& captain);

    CaptainUI() = default;
    CaptainUI(const CaptainUI& other);

    Engine::GameObject* m_Active = nullptr;
    Engine::GameObject* m_Inactive = nullptr;
    Engine::Image* m_Badge = nullptr;
    Engine::Image* m_Image = nullptr;

    const Ostrel::Game::ICaptain* Captain = nullptr;

    void Init() { RemoveCaptain(); }
    void RemoveCaptain();
    void SetCaptain(const Ostrel::Game::ICaptain* captain);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace SceneUI
