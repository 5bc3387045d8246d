#pragma once

#include "Features/Tutorial/TutorialStepObject.h"

namespace Ostrel::Game
{

// The steps that open the game's features one by one (the chest unlocks are with the chest
// steps), and the world map's guided step.

class PiggyUnlockStep final : public UnlockStep
{
public:
    using UnlockStep::UnlockStep;
    Step GetStep() const override { return Step::PIGGY_UNLOCK; }
    void ApplyFinalState(bool fromLoad) override;
};

class ProductionUpgradeUnlockStep final : public UnlockStep
{
public:
    using UnlockStep::UnlockStep;
    Step GetStep() const override { return Step::PRODUCTION_UPGRADE_UNLOCK; }
    void ApplyFinalState(bool fromLoad) override;
};

class StableUpgradeUnlockStep final : public UnlockStep
{
public:
    using UnlockStep::UnlockStep;
    Step GetStep() const override { return Step::STABLE_UPGRADE_UNLOCK; }
    void ApplyFinalState(bool fromLoad) override;
};

// Opens repainting as soon as it becomes current; finished once the repaint-unlocked popup has
// been seen.
class ShipRepaintUnlockStep final : public UnlockStep
{
public:
    using UnlockStep::UnlockStep;
    Step GetStep() const override { return Step::SHIP_REPAINT_UNLOCK; }
    bool IsFinished() override;
    void ApplyFinalState(bool fromLoad) override;

protected:
    void OnStatusUpdated() override;
};

// Opens the world map once the player's prestige reaches the generic settings' FameToUnlockMap.
class MapUnlockStep final : public UnlockStep
{
public:
    using UnlockStep::UnlockStep;
    Step GetStep() const override { return Step::MAP_UNLOCK; }
    bool PrerequisitiesSatisfied() override;
    void ApplyFinalState(bool fromLoad) override;
};

class ExpeditionUnlockStep final : public UnlockStep
{
public:
    using UnlockStep::UnlockStep;
    Step GetStep() const override { return Step::EXPEDITION; }
    void ApplyFinalState(bool fromLoad) override;
};

// Finished once the map overlay's step reports the map was used.
class TutorialStepMap final : public StepObject
{
public:
    using StepObject::StepObject;
    Step GetStep() const override { return Step::MAP_TUTORIAL; }
    bool PrerequisitiesSatisfied() override { return true; }
    bool IsFinished() override;

protected:
    void OnStatusUpdated() override;
};

class ShopUnlockStep final : public UnlockStep
{
public:
    using UnlockStep::UnlockStep;
    Step GetStep() const override { return Step::SHOP_UNLOCK; }
    void ApplyFinalState(bool fromLoad) override;
};

// From the second prestige rank; finished once the offline-money tutorial screen has closed; opens
// offline rewards and the leaderboard together.
class TutorialOfflineRewardUnlockStep final : public StepObject
{
public:
    using StepObject::StepObject;
    Step GetStep() const override { return Step::OFFLINE_REWARD_TUTORIAL; }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;
    void ApplyFinalState(bool fromLoad) override;

protected:
    void OnStatusUpdated() override;
};

// Opens ship changing 20 s after it became current; finished once its popup has been seen.
class ShipChangeUnlockStep final : public UnlockStep
{
public:
    static constexpr float DELAY = 20.0f;

    using UnlockStep::UnlockStep;
    Step GetStep() const override { return Step::SHIP_CHANGE_UNLOCK; }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;
    void ApplyFinalState(bool fromLoad) override;

    float StartTime = 0.0f;

protected:
    void OnStatusUpdated() override;
};

// Offers the exclusive-ship gift; finished once the player claimed it.
class ShipChangeTutorialStep final : public UnlockStep
{
public:
    using UnlockStep::UnlockStep;
    Step GetStep() const override { return Step::SHIP_CHANGE_TUTORIAL; }
    bool IsFinished() override;

protected:
    void OnStatusUpdated() override;
};

} // namespace Ostrel::Game
