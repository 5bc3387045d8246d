#pragma once

#include "Shared/HashString.h"
#include "Simulation/Quests/Condition.h"

#include <memory>
#include <string_view>

namespace Ostrel::Game
{

// Always holds.
class AlwaysCondition final : public Condition
{
public:
    float Progress() const override { return 1.0f; }
    std::unique_ptr<Condition> Clone() const override { return std::make_unique<AlwaysCondition>(*this); }
    std::string_view TypeName() const override { return "AlwaysCondition"; }
    static void DescribeType(Shared::Json::TypeBuilder<AlwaysCondition>& t);

protected:
    void OnInitialize(IContext&) override {}
    bool OnEvaluate(IContext&) override { return true; }
};

// What a statistics condition reads: the value of a counter by name, of the whole game when
// global is set, else of the town the context stands for (0 without one).
class StatisticsConditionContext : public Condition::IContext
{
public:
    virtual double Statistics_Get(const Shared::HashString& key, bool global) = 0;
};

// Holds once the counter Key has grown by Target since the condition was initialised.
class StatisticsCondition final : public ConditionT<StatisticsConditionContext>
{
public:
    using IContext = StatisticsConditionContext;

    // (CurrentValue - InitialValue) / Target, not clamped (a zero target gives infinity or NaN).
    float Progress() const override { return float((CurrentValue - InitialValue) / Target); }
    std::unique_ptr<Condition> Clone() const override { return std::make_unique<StatisticsCondition>(*this); }
    std::string_view TypeName() const override { return "StatisticsCondition"; }
    void Test_Init(const Shared::HashString& key, double target)
    {
        Key = key;
        Target = target;
    }

    // The counter name.
    Shared::HashString Key;
    // How much the counter must grow.
    double Target = 0;
    // Read the whole game's counter instead of the town's.
    bool Global = false;
    double InitialValue = 0;
    double CurrentValue = 0;
    double FinalValue = 0;

    static void DescribeType(Shared::Json::TypeBuilder<StatisticsCondition>& t);

protected:
    void OnInitialize(IContext& context) override;
    bool OnEvaluate(IContext& context) override;
};

// A condition completed by a game event. No event completes it yet: it never holds and shows no
// progress.
class EventCondition final : public ConditionT<StatisticsConditionContext>
{
public:
    float Progress() const override { return 0.0f; }
    std::unique_ptr<Condition> Clone() const override { return std::make_unique<EventCondition>(*this); }
    std::string_view TypeName() const override { return "EventCondition"; }
    static void DescribeType(Shared::Json::TypeBuilder<EventCondition>& t);

protected:
    void OnInitialize(StatisticsConditionContext&) override {}
    bool OnEvaluate(StatisticsConditionContext&) override { return false; }
};

} // namespace Ostrel::Game
