#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "UI/GuiGame/GuiBehaviour.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Sprite.h"

#include <cstdint>

namespace Engine
{
class CloneMap;
class GameObject;
class Image;
class RectTransform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GeneralReward;
class RewardArtifact;
class RewardBooster;
struct GuiRewardView;

// The display of one reward: its picture, name, amount or count (a multiplier card: its factor)
// and, for boosters and artifacts, the effect. Shown a second time with larger values (after an ad or a
// purchase multiplied the reward), it counts up from the first value to the new one, the text pulsing at each
// step. Any part may be absent from a template; the parts of other kinds are left as the template has them.
class GuiGeneralRewardItem : public GuiBehaviour
{
public:
    // The pulse of the amount at each count-up step, and of the count.
    static constexpr float VALUE_PULSE = 1.25f;
    static constexpr float COUNT_PULSE = 3.0f;
    // Seconds of a pulse's rise, its hold and its fall.
    static constexpr float PULSE_RISE = 0.1f;
    static constexpr float PULSE_HOLD = 0.2f;
    static constexpr float PULSE_END = 0.4f;

    struct Parts
    {
        Engine::Image* ItemImage = nullptr;
        Shared::LocalizedText* ItemName = nullptr;
        Shared::LocalizedText* ItemValue = nullptr;
        Shared::LocalizedText* ItemCaption = nullptr;
        Shared::LocalizedText* BoostDesc = nullptr;
        Shared::LocalizedText* BoostValue = nullptr;
        Shared::LocalizedText* Count = nullptr;
        Shared::LocalizedText* ItemRank = nullptr;
        Engine::GameObject* ItemTopRankGroup = nullptr;
        Shared::LocalizedText* ItemTopRank = nullptr;
    };

    explicit GuiGeneralRewardItem(const Parts& parts) : m_Parts(parts) {}
    // A copy shows nothing and runs nothing yet.
    GuiGeneralRewardItem(const GuiGeneralRewardItem& other);

    const Parts& GetParts() const { return m_Parts; }

    // Shows the reward (null, or a kind without a display, shows nothing). With storeOrigValues
    // the shown amount or count becomes the starting value and the texts return to their scales;
    // without it, it becomes the target and the count-up from the starting value runs.
    void Init(const GeneralReward* reward, bool storeOrigValues);
    // The picture's rectangle (flyovers start there).
    Engine::RectTransform* ImageTransform() const;

    // The pulse's scale factor t seconds after it started, for a multiplier m.
    static float PulseFactor(float t, float m);

    const LargeNumber& OrigValueL() const { return m_OrigValueL; }
    const LargeNumber& NewValueL() const { return m_NewValueL; }
    int32_t OrigValueI() const { return m_OrigValueI; }
    int32_t NewValueI() const { return m_NewValueI; }
    Engine::Vector3 OrigItemValueScale() const { return m_OrigItemValueScale; }
    Engine::Vector3 OrigCountScale() const { return m_OrigCountScale; }
    // A count-up is running.
    bool CountingUp() const;

protected:
    // Remembers the texts' scales.
    void OnInitialize() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    enum class Kind : int32_t
    {
        None,
        Currency,
        Count,
    };

    void ShowCurrency(const GuiRewardView& view, bool storeOrigValues);
    void ShowBooster(const RewardBooster& reward, bool storeOrigValues);
    // The reward's card picture, else the template's.
    void ShowCardPicture(const GeneralReward& reward);
    void ShowArtifact(const RewardArtifact& artifactReward, bool storeOrigValues);
    void StoreCount(int32_t count, bool storeOrigValues);
    void StopRoutines();
    void StartCountUp();
    Engine::Routine CountUpCurrency();
    Engine::Routine CountUpCount();
    Engine::Routine ScaleText(Shared::LocalizedText* text, Engine::Vector3 startScale, float scaleMultiplier);
    void Pulse(Shared::LocalizedText* text, Engine::Vector3 startScale, float scaleMultiplier);
    void ShowCountText(int32_t count);

    Parts m_Parts;
    Kind m_Kind = Kind::None;
    LargeNumber m_OrigValueL;
    LargeNumber m_NewValueL;
    int32_t m_OrigValueI = 0;
    int32_t m_NewValueI = 0;
    Engine::Vector3 m_OrigItemValueScale = Engine::Vector3::One();
    Engine::Vector3 m_OrigCountScale = Engine::Vector3::One();
    // The picture the template showed, for rewards without one of their own.
    Engine::SpritePtr m_TemplatePicture;
    bool m_TemplatePictureKept = false;
    Engine::RoutineHandle m_CountUp;
    Engine::RoutineHandle m_Pulse;
};

} // namespace Ostrel::Game
