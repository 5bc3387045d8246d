#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/Sprite.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class Animation;
class GameObject;
class Image;
class Slider;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace SceneUI
{

// A cargo counter: an amount, or an amount per second with an empty mark; a boosted mark and a
// flash at most once per CARGO_FLASH_INTERVAL of scene time.
class CargoInfoUI : public Engine::Component
{
public:
    static constexpr float CARGO_FLASH_INTERVAL = 3.0f;
    // An empty amount once dock upgrades are unlocked.
    static const Engine::Color EMPTY_COLOR;

    CargoInfoUI() = default;
    CargoInfoUI(const CargoInfoUI& other);

    Ostrel::Shared::LocalizedText* m_Cargo = nullptr;
    Engine::Image* m_NoCargoImage = nullptr;
    std::vector<Engine::Image*> m_CommodityImages;
    Engine::Animation* m_Animation = nullptr; // optional
    Engine::GameObject* m_BoostGroup = nullptr;

    bool IsBoosted = false;
    bool IsEmpty = false;
    bool IsVisible = true;
    LargeNumber ActualNumber = LargeNumber(-1);

    void Init();
    void Show(bool show);
    void InitImage(const Ostrel::Game::Sprite& sprite);
    void SetBoosted(bool boosted);
    void SetNumber(const LargeNumber& number);
    void SetNumberPerSec(const LargeNumber& number, bool isEmpty);
    void PlayFlashAnim();
    bool IsProductionPerSec() const { return m_IsProductionPerSec; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Display(bool isEmpty);

    bool m_IsProductionPerSec = false;
    Engine::Color m_OrigColor = Engine::Color::White();
    float m_LastCargoFlashMoment = -1.0f;
};

// A cargo bar with its amount and percentage, a boosted mark and a rate-limited flash; hidden while
// the amount is zero.
class CargoProgressUI : public Engine::Component
{
public:
    static constexpr float CARGO_FLASH_INTERVAL = 3.0f;

    CargoProgressUI() = default;
    CargoProgressUI(const CargoProgressUI& other);

    Engine::Slider* m_ProgressBar = nullptr;
    Ostrel::Shared::LocalizedText* m_ProgressText = nullptr; // optional
    Ostrel::Shared::LocalizedText* m_ProgressPct = nullptr;  // optional
    Engine::Animation* m_Animation = nullptr;                // optional
    Engine::GameObject* m_BoostGroup = nullptr;

    bool IsEnabled = false;
    bool IsBoosted = false;

    Engine::Transform& Transform();
    // A copy of a bar under the same parent, not boosted.
    static CargoProgressUI* Instantiate(const CargoProgressUI& original);
    static void Destroy(CargoProgressUI* copy);
    void SetPos(Engine::Vector3 position);
    void Enable(bool enable);
    void SetBoosted(bool boosted);
    void SetProgress(float progress01, const LargeNumber& number);
    void FlashProgressText();

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Transform* m_TransformDontUse = nullptr;
    LargeNumber m_Cargo = LargeNumber(-1);
    float m_LastCargoFlashMoment = -1.0f;
    int32_t m_LastIntProgress = -1;
};

// Plays a flash clip from its start when more than interval seconds of scene time have passed since
// lastMoment (which it then records); false when it did not.
bool PlayRateLimited(Engine::Animation* animation, float& lastMoment, float interval);

} // namespace SceneUI
