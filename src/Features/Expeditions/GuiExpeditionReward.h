#pragma once

#include "Features/Expeditions/ExpeditionPicks.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "UI/GuiGame/GuiBehaviour.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Vector2.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine
{
class Animation;
class CanvasGroup;
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GeneralReward;
class GuiButton;

// One card of the expedition reward grid: its back until it is picked, then its face with the
// reward's picture and amount (or a multiplier's value). At the claim it plays its part of the end
// sequence: an unpicked card turns over and fades, a multiplier card multiplies the others in its
// turn, any other picked card counts its amount up by each multiplier and flies its currency to the
// HUD.
class GuiExpeditionReward final : public GuiBehaviour
{
public:
    static constexpr std::string_view ANIM_PICK = "ExpeditionReward_Pick_01";
    static constexpr std::string_view ANIM_PICK_MULTIPLIER = "ExpeditionReward_Multi_01";
    static constexpr std::string_view ANIM_MULTIPLIER = "ExpeditionMultiplay_01";
    static constexpr Engine::Vector2 FLYOVER_AREA{80.0f, 80.0f};

    enum class ValueType : int32_t
    {
        LargeNumber = 0,
        Integer = 1,
        Time = 2,
    };

    struct Parts
    {
        Engine::GameObject* Back = nullptr;
        Engine::GameObject* Face = nullptr;
        Engine::CanvasGroup* RewardGroup = nullptr;
        Engine::CanvasGroup* MultiplierGroup = nullptr;
        Shared::LocalizedText* Amount = nullptr;
        Shared::LocalizedText* BoosterAmount = nullptr;
        Engine::Image* RewardImage = nullptr;
        Shared::LocalizedText* MultiplierValue = nullptr;
        GuiButton* Button = nullptr;
        Engine::Animation* Animation = nullptr;
    };

    GuiExpeditionReward() = default;
    explicit GuiExpeditionReward(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }

    void Init(int32_t index, std::function<void(int32_t)> onClick);
    void Setup(const GeneralReward* reward, bool selected);
    void Clear();
    void Lock(bool value);
    void StartEndSequence(ExpeditionEndSequence& sync);

    bool Selected() const { return m_Selected; }
    int32_t Multiplier() const { return m_Multiplier; }
    const LargeNumber& ValueFinal() const { return m_ValueFinal; }
    ValueType GetValueType() const { return m_ValueType; }
    // The amount written as the value type writes it.
    std::string AmountText(const LargeNumber& value) const;
    // Picks the card as its button does.
    void Press();

protected:
    void OnDeinitialize() override;

private:
    Engine::Routine EndSequence(ExpeditionEndSequence& sync);
    Engine::Routine TurnOver(ExpeditionEndSequence& sync);
    Engine::Routine Multiply(ExpeditionEndSequence& sync);
    Engine::Routine CountAndFly(ExpeditionEndSequence& sync);
    void Fly(const ExpeditionEndSequence& sync);
    void ShowContent();
    void ShowTurned(bool turned);
    bool IsPlaying() const;
    void PlayClip(std::string_view clip);

    Parts m_Parts;
    float m_Delay = 0.5f;
    int32_t m_Index = 0;
    std::function<void(int32_t)> m_Callback;
    const GeneralReward* m_Reward = nullptr;
    bool m_Selected = false;
    int32_t m_Multiplier = 0;
    LargeNumber m_Value;
    LargeNumber m_ValueFinal;
    ValueType m_ValueType = ValueType::Integer;
    int32_t m_ClickHandle = 0;
};

} // namespace Ostrel::Game
