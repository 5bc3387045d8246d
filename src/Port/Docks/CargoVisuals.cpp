/*
 * Shows an amount of cargo as a number of visible child objects, and switches the looks of a
 * staged object. SetCargo derives a target stage from the cargo's logarithm; an active pile moves
 * there in a coroutine, an inactive one jumps. Init has to run first, because it collects the
 * children and sets the scale.
 */
#include "Port/Docks/CargoVisuals.h"

#include "Simulation/Numbers/LargeNumberExtensions.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{

void CargoVisuals::Init(const LargeNumber& minPortCargo, const LargeNumber& maxPortCargo, int32_t maxStages)
{
    m_MinPortCargoLog = 0.0;
    m_MinPortCargo = minPortCargo;
    m_MaxPortCargo = maxPortCargo;
    // The lower limit of 1 keeps the divisor in ComputeCargoStage above zero when the maximum is
    // 10 or less.
    m_PortCargoLogDiff = std::max(LargeNumberExtensions::Log10(maxPortCargo) - m_MinPortCargoLog, 1.0);
    m_VisibleStage = -1;
    m_CurrentStage = -1;
    m_CargoStages.clear();
    m_CargoStages.reserve(STAGE_CAPACITY);
    Engine::Transform& transform = GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
    {
        Engine::Transform* child = transform.GetChild(i);
        m_CargoStages.push_back(child);
        child->GetGameObject().SetActive(false);
    }
    m_MaxStageIndex = std::min(int32_t(m_CargoStages.size()) - 1, maxStages - 1);
    SetCargo(LargeNumber(0), true);
}

int32_t CargoVisuals::ComputeCargoStage(const LargeNumber& cargo)
{
    if (cargo.IsZero())
        return -1;
    m_CurrentCargo = cargo;
    const double x =
        std::clamp((LargeNumberExtensions::Log10(cargo) - m_MinPortCargoLog) / m_PortCargoLogDiff, 0.0, 1.0);
    // With a maximum of 1e6 and a top index of 9, a cargo of 1000 gives x = 0.5 and 4.501, so
    // stage 4 and five objects. The 0.001 keeps a product just under a whole number from losing a
    // stage.
    const auto stage = int32_t(std::floor(0.001 + x * double(m_MaxStageIndex)));
    return stage == 0 ? 1 : stage;
}

void CargoVisuals::SetCargoStage(int32_t newStage)
{
    const auto count = int32_t(m_CargoStages.size());
    auto show = [&](int32_t index, bool visible)
    {
        // ComputeCargoStage returns at least 1 for any cargo, even when the pile has a single
        // object, so indices outside the list are skipped.
        if (index >= 0 && index < count)
            m_CargoStages[size_t(index)]->GetGameObject().SetActive(visible);
    };
    if (newStage > m_VisibleStage)
    {
        for (int32_t i = m_VisibleStage + 1; i <= newStage; ++i)
            show(i, true);
    }
    else if (newStage < m_VisibleStage)
    {
        for (int32_t i = m_VisibleStage; i > newStage; --i)
            show(i, false);
    }
    m_VisibleStage = newStage;
}

int32_t CargoVisuals::VisibleCount() const
{
    int32_t count = 0;
    for (const Engine::Transform* stage : m_CargoStages)
        count += stage->GetGameObject().ActiveSelf() ? 1 : 0;
    return count;
}

void CargoVisuals::SetCargo(const LargeNumber& newCargo, bool forceNow)
{
    // An ignored change leaves m_CurrentCargo as it was, so small changes add up until they count.
    if (LargeNumberExtensions::Abs(m_CurrentCargo - newCargo) < LargeNumber(0.01))
        return;
    m_CurrentCargo = newCargo;
    if (IsActiveAndEnabled())
    {
        // A pile that already shows the new amount's stage has nothing to step (no routine is
        // started for it, which would cost one every frame while the cargo grows).
        const int32_t target = ComputeCargoStage(m_CurrentCargo);
        // All three must match: the target alone also matches while a run is still on its way.
        if (target == m_TargetStage && target == m_CurrentStage && target == m_VisibleStage)
            return;
        // Two runs at once would both step m_CurrentStage.
        if (m_Stepping)
            StopCoroutine(m_Stepping);
        m_Stepping = StartCoroutine(Stepping(forceNow));
        return;
    }
    m_CurrentStage = m_TargetStage = ComputeCargoStage(m_CurrentCargo);
    SetCargoStage(m_CurrentStage);
}

Engine::Routine CargoVisuals::Stepping(bool forceNow)
{
    // A pile with top index 9 steps every 0.4 / 10 = 0.04 s.
    const float step = FULL_PILE_SECONDS / float(m_MaxStageIndex + 1);
    m_TargetStage = ComputeCargoStage(m_CurrentCargo);
    if (forceNow)
    {
        m_CurrentStage = m_TargetStage;
        SetCargoStage(m_TargetStage);
        co_return;
    }
    while (m_CurrentStage < m_TargetStage)
    {
        ++m_CurrentStage;
        SetCargoStage(m_CurrentStage);
        co_yield Engine::WaitForSeconds(step);
    }
    while (m_CurrentStage > m_TargetStage)
    {
        --m_CurrentStage;
        SetCargoStage(m_CurrentStage);
        co_yield Engine::WaitForSeconds(step);
    }
    SetCargoStage(m_CurrentStage);
}

// ---- MultiStageVisual ----------------------------------------------------------------------------

void MultiStageVisual::OnCloned(const Engine::CloneMap& map)
{
    for (Engine::Transform*& stage : m_Stages)
        stage = map.Map(stage);
}

void MultiStageVisual::Show(int32_t stage)
{
    if (stage == m_Current)
        return;
    m_Current = stage;
    if (m_Mode != EMode::Exclusive && m_Mode != EMode::Additive)
        return;
    for (int32_t k = 0; k < STAGE_COUNT; ++k)
    {
        Engine::Transform* object = m_Stages[size_t(k)];
        if (object == nullptr)
            continue;
        // Stage 2 shows only object 2 in Exclusive mode and objects 0 to 2 in Additive mode; going
        // back to -1 hides them all.
        const bool visible = m_Mode == EMode::Exclusive ? stage == k : stage >= k;
        object->GetGameObject().SetActive(visible);
    }
}

} // namespace Ostrel::Game
