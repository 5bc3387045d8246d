#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "UI/GuiGame/GuiBehaviour.h"
#include "engine/Core/Object.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"
#include "engine/Tween/Ease.h"

#include <string_view>

namespace Engine
{
class Animation;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

// One flying reward object (a coin, a gem, a star, a plus-amount text): a template per kind under
// GuiFlyovers, copied into the kind's pool. Kinds that fly move to their target anchor; the others
// play their own animation in place, which hides the flyover when it ends.
class GuiFlyover : public GuiBehaviour
{
public:
    // How a flyover flies (scene content).
    struct AnimSetup
    {
        // Seconds, or units per second when IsSpeedBased.
        float Duration = 1.0f;
        float Delay = 0.0f;
        bool IsSpeedBased = false;
        Engine::Ease Ease = Engine::DefaultEase;
        // The GUI anchor to fly to; none: no flight.
        Engine::WeakRef<Engine::Transform> TargetTransform;
        bool AnimateScale = false;
        Engine::Vector3 TargetScale = Engine::Vector3::One();
    };

    GuiFlyover(float activationDelay, AnimSetup setup, Shared::LocalizedText* text,
               Engine::Animation* animator)
        : m_ActivationDelay(activationDelay), m_FlyToTargetSetup(setup), m_Text(text), m_Animator(animator)
    {
    }
    // A copy with the same setup; its caption and animation are the copy's own.
    GuiFlyover(const GuiFlyover& other);

    // Seconds hidden before it shows; 0 or less: none.
    float ActivationDelay() const { return m_ActivationDelay; }
    const AnimSetup& FlyToTargetSetup() const { return m_FlyToTargetSetup; }
    void SetFlyToTargetSetup(const AnimSetup& setup) { m_FlyToTargetSetup = setup; }
    Shared::LocalizedText* Text() const { return m_Text; }
    Engine::Animation* Animator() const { return m_Animator; }

    // The caption, when the flyover has one.
    void SetText(std::string_view text);
    // "+{0}" with the number in the large form (decimals on, trailing zeros off).
    void SetNumber(const LargeNumber& number);
    void SetColor(Engine::Color color);
    // The own animation back to its start.
    void RebindAnimator();

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    float m_ActivationDelay;
    AnimSetup m_FlyToTargetSetup;
    Shared::LocalizedText* m_Text;
    Engine::Animation* m_Animator;
};

} // namespace Ostrel::Game
