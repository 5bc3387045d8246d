#pragma once

#include "Features/Tutorial/TutorialStepObject.h"
#include "Simulation/Settings/ChestSettings.h"

#include <cstdint>

namespace Ostrel::Game
{

// The chest steps: the unlocks that open bronze (BASIC) and golden (EPIC) chests in the first
// town, and the guided steps that wait for one of them to be taken.

// Counts the chests of its rarity available while it waits and starts once there is one; finished
// once fewer are available than it counted (one was opened or collected).
class TutorialChestStep : public StepObject
{
public:
    TutorialChestStep(const TutorialData& data, ChestSettings::Rarity rarity)
        : StepObject(data), m_Rarity(rarity)
    {
    }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;

    int32_t ActiveChests() const { return m_ActiveChests; }

private:
    ChestSettings::Rarity m_Rarity;
    int32_t m_ActiveChests = 0;
};

class TutorialStepBronzeChest final : public TutorialChestStep
{
public:
    explicit TutorialStepBronzeChest(const TutorialData& data)
        : TutorialChestStep(data, ChestSettings::Rarity::BASIC)
    {
    }
    Step GetStep() const override { return Step::BRONZE_CHEST_TUTORIAL; }
};

class TutorialStepGoldenChest final : public TutorialChestStep
{
public:
    explicit TutorialStepGoldenChest(const TutorialData& data)
        : TutorialChestStep(data, ChestSettings::Rarity::EPIC)
    {
    }
    Step GetStep() const override { return Step::GOLDEN_CHEST_TUTORIAL; }
};

// Opens bronze chests once the player's prestige reaches the generic settings'
// FameBronzeChestUnlocked; a completion (not a replay) unlocks the town's bronze chests at once.
class BronzeChestUnlockStep final : public UnlockStep
{
public:
    using UnlockStep::UnlockStep;
    Step GetStep() const override { return Step::BRONZE_CHEST_UNLOCK; }
    bool PrerequisitiesSatisfied() override;
    void ApplyFinalState(bool fromLoad) override;
};

// Opens golden chests 60 s after it became current.
class GoldenChestUnlockStep final : public UnlockStep
{
public:
    static constexpr float DELAY = 60.0f;

    using UnlockStep::UnlockStep;
    Step GetStep() const override { return Step::GOLDEN_CHEST_UNLOCK; }
    bool PrerequisitiesSatisfied() override;
    void ApplyFinalState(bool fromLoad) override;

    float StartTime = 0.0f;

protected:
    void OnStatusUpdated() override;
};

} // namespace Ostrel::Game
