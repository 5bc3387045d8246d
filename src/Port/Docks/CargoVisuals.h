#pragma once

#include "Port/Units/UnitParts.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "UI/GuiGame/GuiSpriteRenderer.h"
#include "engine/Core/Component.h"
#include "engine/Core/RoutineScheduler.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine
{
class Routine;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// An amount of cargo shown as a pile of stacked objects (its direct children, bottom first): how
// many are visible follows a logarithmic scale between the range's minimum and maximum, and a
// change steps one object at a time, a full pile building up or emptying in 0.4 s. The objects
// exist once and are only shown or hidden. The dock's pile, and the farm's through IUnitCargoPile.
// Main thread only.
class CargoVisuals final : public Engine::Component, public IUnitCargoPile
{
public:
    static constexpr size_t STAGE_CAPACITY = 30;
    static constexpr float FULL_PILE_SECONDS = 0.4f;

    CargoVisuals() = default;
    CargoVisuals(const CargoVisuals& other) : Component(other), IUnitCargoPile(other) {}

    void Init(const LargeNumber& minPortCargo, const LargeNumber& maxPortCargo, int32_t maxStages) override;
    void SetCargo(const LargeNumber& newCargo, bool forceNow) override;
    // The highest stage that shows the cargo: -1 for none, at least 1 for any cargo.
    int32_t ComputeCargoStage(const LargeNumber& cargo);
    void SetCargoStage(int32_t newStage);

    int32_t VisibleStage() const { return m_VisibleStage; }
    int32_t CurrentStage() const { return m_CurrentStage; }
    int32_t TargetStage() const { return m_TargetStage; }
    int32_t MaxStageIndex() const { return m_MaxStageIndex; }
    // The objects shown now.
    int32_t VisibleCount() const;
    const LargeNumber& CurrentCargo() const { return m_CurrentCargo; }

private:
    Engine::Routine Stepping(bool forceNow);

    int32_t m_MaxStageIndex = 1;
    LargeNumber m_CurrentCargo = LargeNumber(-1);
    std::vector<Engine::Transform*> m_CargoStages;
    LargeNumber m_MaxPortCargo;
    LargeNumber m_MinPortCargo;
    double m_MinPortCargoLog = 0.0;
    double m_PortCargoLogDiff = 1.0;
    int32_t m_VisibleStage = -1;
    int32_t m_CurrentStage = -1;
    int32_t m_TargetStage = -1;
    Engine::RoutineHandle m_Stepping;
};

// One of six stage objects (Exclusive) or the first ones up to a stage (Additive): the farm's and
// the stable's looks by level (IUnitStages), and of their copies in the GUI (IMultiStageVisual).
class MultiStageVisual final : public Engine::Component, public IUnitStages, public IMultiStageVisual
{
public:
    enum class EMode : int32_t
    {
        Exclusive = 0,
        Additive = 1,
    };
    static constexpr int32_t STAGE_COUNT = 6;

    MultiStageVisual() = default;
    MultiStageVisual(const MultiStageVisual&) = default;

    void Show(int32_t stage) override;
    int32_t Current() const { return m_Current; }

    EMode m_Mode = EMode::Exclusive;
    std::array<Engine::Transform*, STAGE_COUNT> m_Stages{};

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    int32_t m_Current = -1;
};

} // namespace Ostrel::Game
