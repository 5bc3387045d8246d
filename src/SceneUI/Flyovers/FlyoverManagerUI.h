#pragma once

#include "Simulation/Settings/Sprite.h"
#include "Utils/GamePart.h"
#include "engine/Core/Component.h"
#include "engine/Core/RingQueue.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class CanvasGroup;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedMeshText;
class LocalizedText;
} // namespace Ostrel::Shared

namespace Ostrel::Game
{
enum class FlyoverUIType : int32_t;
}

namespace SceneUI
{

// The kinds of floating world texts; one pool per kind.
enum class FlyoverUIType : int32_t
{
    CARGO = 0,
    SOFT_CURRENCY = 1,
    BOOSTED_CARGO = 2,
    WAGGON_CARGO = 3,
    TEXT_BOOSTED = 4,
    WORLD_MAP_STAR = 5,
    MANUAL_BOOSTER = 6,
    SOFT_CURRENCY_BONUS = 7,
    BOOSTED_SOFT_CURRENCY = 8,
    COAL_CURRENCY = 9,
    BOOSTED_COAL_CURRENCY = 10,
    RACE_BOOST_LOW = 11,
    RACE_BOOST_HIGH = 12,
    RACE_FINISH = 13,
};
inline constexpr size_t FLYOVER_TYPE_COUNT = 14;

// The movement curve of a flyover over its live time.
enum class FlyoverInterpolation : int32_t
{
    EASY_IN = 0,
    LINEAR = 1,
    EASY_OUT = 2,
};

// t squared, t, 1 - (1 - t) squared.
float FlyoverCurve(FlyoverInterpolation interpolation, float t);
// The arc from start to target at curve value c: it bulges up by height at half way and lands on
// the target at c = 1.
Engine::Vector3 FlyoverArc(Engine::Vector3 start, Engine::Vector3 target, float c, float height);

class FlyoverUI;

// One kind's set-up (scene data): the template, how many are made in advance, the timing, the rise
// or arc speed, the curve and an optional sprite animation.
class FlyoverUISetup : public Engine::Component
{
public:
    FlyoverUISetup() = default;
    FlyoverUISetup(const FlyoverUISetup&) = default;

    FlyoverUI* Root = nullptr;
    int32_t CACHE_SIZE = 30;
    FlyoverUIType Type = FlyoverUIType::CARGO;
    float LiveTime = 1.0f;
    float FadeInTime = 0.2f;
    float FadeOutTime = 0.3f;
    float MoveSpeed = 100.0f;
    FlyoverInterpolation Interpolation = FlyoverInterpolation::EASY_OUT;
    std::vector<Ostrel::Game::Sprite> ImageAnim;
    float ImageAnimFrame = 0.1f;
};

// One shown flyover: it rises straight up, or arcs to a target, and fades in and out.
class FlyoverUI : public Engine::Component
{
public:
    FlyoverUI() = default;
    FlyoverUI(const FlyoverUI& other);

    Engine::CanvasGroup* m_FlyoverInfoRoot = nullptr;
    Ostrel::Shared::LocalizedText* m_Text = nullptr;  // optional
    Ostrel::Shared::LocalizedText* m_Text2 = nullptr; // optional
    Engine::Image* m_Image = nullptr;                 // optional

    const FlyoverUISetup* Setup = nullptr;
    float MoveSpeed = 0.0f;

    FlyoverUIType Type() const { return Setup->Type; }
    bool IsFinished() const { return m_Timer >= Setup->LiveTime; }
    float Timer() const { return m_Timer; }

    void Init(const FlyoverUISetup& setup);
    void Show(Engine::Vector3 pos, std::string_view text, const Ostrel::Game::Sprite& sprite);
    void Show(Engine::Vector3 pos, Engine::Vector3 targetPos, std::string_view text,
              const Ostrel::Game::Sprite& sprite);
    void FlyoverUpdate(float deltaTime);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowInternal(Engine::Vector3 pos, std::string_view text, const Ostrel::Game::Sprite& sprite);
    void ApplyAlpha(float alpha);

    float m_Timer = 0.0f;
    Engine::Vector3 m_StartPos;
    Engine::Vector3 m_TargetPos;
    Engine::Color m_TextColor = Engine::Color::White();
    Engine::Color m_Text2Color = Engine::Color::White();
    int32_t m_AnimPhase = 0;
    float m_AnimTimer = 0.0f;
    bool m_MoveStandard = true;
};

// The one scene object that shows the floating world texts: pools per kind made at game-init from
// the setups below it, one instance taken per request and put back when its live time ends.
// Requests off screen or of a kind without a set-up show nothing and answer 0. Main thread only.
class FlyoverManagerUI final : public Engine::Component, public Ostrel::Game::IGameLifecycle
{
public:
    static constexpr size_t FLYOVER_CACHE_SIZE = 30;
    using Visibility = std::function<bool(Engine::Vector3 position)>;
    using TimeScale = std::function<float()>;

    FlyoverManagerUI() { m_Active.reserve(FLYOVER_CACHE_SIZE); }
    FlyoverManagerUI(const FlyoverManagerUI&) = delete;
    ~FlyoverManagerUI() override;

    static FlyoverManagerUI* Instance() { return s_Instance; }
    // Whether a position is on or near the view (default: always), and the softened world time
    // scale of the UI (default 1). The game root installs both.
    static void SetVisibility(Visibility visibility);
    static void SetTimeScale(TimeScale scale);
    // A floating text of the port's ships and creatures, shown through the instance (none: not
    // shown).
    static void ShowWorldFlyover(Ostrel::Game::FlyoverUIType type, std::string_view text,
                                 const Ostrel::Game::Sprite& sprite, Engine::Vector3 position);

    float ShowFlyoverInfo(Engine::Vector3 pos, std::string_view text, FlyoverUIType type);
    float ShowFlyoverInfo(Engine::Vector3 pos, std::string_view text, const Ostrel::Game::Sprite& sprite,
                          FlyoverUIType type);
    float ShowFlyoverInfo(Engine::Vector3 pos, Engine::Vector3 targetPos, std::string_view text,
                          const Ostrel::Game::Sprite& sprite, FlyoverUIType type);
    float ShowFlyoverInfo(Engine::Vector3 pos, Engine::Vector3 targetPos, const Ostrel::Game::Sprite& sprite,
                          FlyoverUIType type);
    // The core every other form calls.
    float ShowFlyoverInfo(Engine::Vector3 pos, Engine::Vector3 targetPos, std::string_view text,
                          const Ostrel::Game::Sprite& sprite, FlyoverUIType type, bool useTargetPos);

    void GameInit() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    void GameDone() override;

    size_t PoolSize(FlyoverUIType type) const;
    size_t ActiveCount() const { return m_Active.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    FlyoverUI* Make(const FlyoverUISetup& setup);

    static inline FlyoverManagerUI* s_Instance = nullptr;
    std::array<Engine::RingQueue<FlyoverUI*>, FLYOVER_TYPE_COUNT> m_Cache;
    std::array<bool, FLYOVER_TYPE_COUNT> m_HasQueue{};
    std::vector<FlyoverUI*> m_Active;
    std::vector<FlyoverUISetup*> m_OrigFlyovers;
};

} // namespace SceneUI
