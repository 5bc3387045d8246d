#include "Features/Artifacts/Artifact.h"

#include "Simulation/Units/UnitAssignment.h"

#include <algorithm>
#include <utility>

namespace Ostrel::Game
{

Artifact::Artifact(const ArtifactSettings& settings, int32_t id, int32_t rank,
                   std::unique_ptr<::Booster> booster, int32_t count)
    : m_Settings(&settings), m_ID(id), m_Count(count), m_Assignment(settings.Assignment), m_Rank(rank),
      m_Booster(std::move(booster))
{
}

Artifact::~Artifact() = default;

bool Artifact::IsSameTypeAndRank(const ArtifactSettings* settings, int32_t rank) const
{
    return settings == m_Settings && (rank < 0 || rank == m_Rank);
}

void Artifact::AddCount(int32_t count)
{
    m_Count = std::max(0, m_Count + count);
}

bool Artifact::IsSameTypeAndRank(const Artifact* other) const
{
    return other != nullptr && other->m_Settings == m_Settings && other->m_Rank == m_Rank;
}

bool Artifact::IsSameType(const Artifact* other) const
{
    return other != nullptr && other->m_Settings == m_Settings;
}

bool Artifact::IsSuitableFor(const SimUnit* unit) const
{
    if (m_Settings->Assignment == AssignmentType::All)
        return true;
    return unit != nullptr && UnitAssignment(*unit) == m_Settings->Assignment;
}

void Artifact::Unassign()
{
    m_PortId = -1;
    m_AssignmentIndex = -1;
    m_SlotIndex = -1;
}

void Artifact::Assign(int32_t portId, int32_t slotIndex, AssignmentType assignment, int32_t assignmentIndex)
{
    m_PortId = portId;
    m_SlotIndex = slotIndex;
    m_Assignment = assignment;
    m_AssignmentIndex = assignmentIndex;
}

} // namespace Ostrel::Game
