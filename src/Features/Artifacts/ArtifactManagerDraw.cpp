// The weighted random draw of new artifacts.
#include "Features/Artifacts/ArtifactManager.h"

#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "engine/Core/Random.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{
// The total weight is lowered by this, so that a draw at the top still lands in the last interval.
constexpr float TOTAL_MARGIN = 0.00001f;
} // namespace

IArtifact* ArtifactManager::GenerateArtifacts(SimPort* port, bool registerArtifact, AssignmentType assignment,
                                              int32_t count, bool unique, std::vector<IArtifact*>& artifacts,
                                              int32_t minLevel, int32_t maxLevel)
{
    return GenerateInto(port, registerArtifact, assignment, count, unique, &artifacts, minLevel, maxLevel);
}

IArtifact* ArtifactManager::GenerateArtifact(SimPort* port, bool registerArtifact, AssignmentType assignment,
                                             int32_t minLevel, int32_t maxLevel)
{
    return GenerateInto(port, registerArtifact, assignment, 1, false, nullptr, minLevel, maxLevel);
}

IArtifact* ArtifactManager::GenerateInto(SimPort* port, bool registerArtifact, AssignmentType assignment,
                                         int32_t count, bool unique, std::vector<IArtifact*>* artifacts,
                                         int32_t minLevel, int32_t maxLevel)
{
    const int32_t min = minLevel < 0 ? 0 : std::clamp(minLevel, 0, MAX_ITEM_LEVEL);
    const int32_t max = maxLevel < 0 ? min : std::clamp(maxLevel, min, MAX_ITEM_LEVEL);
    float total = GenerateListOfArtifacts(port, min, max, assignment, unique);
    if (m_Tmp.empty() || count <= 0)
        return nullptr;
    IArtifact* result = nullptr;
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t picked = Draw(total, unique);
        if (picked < 0)
            return nullptr;
        const ArtifactInfo info = m_Tmp[static_cast<size_t>(picked)];
        if (unique)
            m_Tmp.erase(m_Tmp.begin() + picked);
        IArtifact* made = Make(*info.Settings, -1, info.ArtifactLevel, 1);
        if (made == nullptr)
            return nullptr;
        if (registerArtifact)
            made = RegisterNewArtifact(made);
        if (artifacts != nullptr)
            artifacts->push_back(made);
        result = made;
    }
    return result;
}

int32_t ArtifactManager::Draw(float& total, bool unique)
{
    const float r = Engine::Random::Range(0.0f, total);
    for (size_t i = 0; i < m_Tmp.size(); ++i)
    {
        const ArtifactInfo& info = m_Tmp[i];
        if (!(info.ProbValMin < r && info.ProbValMax >= r))
            continue;
        if (unique)
        {
            // The picked interval's width leaves the line: no type is drawn twice.
            const float width = info.ProbValMax - info.ProbValMin;
            total -= width;
            for (size_t later = i + 1; later < m_Tmp.size(); ++later)
            {
                m_Tmp[later].ProbValMin -= width;
                m_Tmp[later].ProbValMax -= width;
            }
        }
        return static_cast<int32_t>(i);
    }
    return -1;
}

float ArtifactManager::GenerateListOfArtifacts(SimPort* port, int32_t minLevel, int32_t maxLevel,
                                               AssignmentType assignment, bool unique)
{
    m_Tmp.clear();
    float total = 0.0f;
    const GameSettings* game = GameSettings::Instance();
    if (game == nullptr || !game->Artifacts)
        return total;
    for (const ArtifactSettings* settings : game->Artifacts->GetAllOf(true))
    {
        if (assignment != AssignmentType::All && assignment != settings->Assignment)
            continue;
        const int32_t last = static_cast<int32_t>(settings->BoosterSetups.size()) - 1;
        for (int32_t rank = 0; rank <= last; ++rank)
        {
            if (rank < minLevel || rank > maxLevel)
                continue;
            const float weight = CandidateWeight(*settings, rank, port);
            // Unique: the type's first rank in range stands for it, at a rank drawn in range (a
            // type without that rank keeps its highest).
            const int32_t level =
                unique ? std::min(Engine::Random::Range(minLevel, maxLevel + 1), last) : rank;
            m_Tmp.push_back({settings, level, total, total + weight});
            total += weight;
            if (unique)
                break;
        }
    }
    // Built in ascending order of interval start, so the list is sorted as it stands.
    return total - TOTAL_MARGIN;
}

float ArtifactManager::CandidateWeight(const ArtifactSettings& settings, int32_t rank, const SimPort* port)
{
    switch (settings.Assignment)
    {
    case AssignmentType::Production:
        if (port == nullptr)
            return WEIGHT_NO_TOWN;
        return port->Production().FindArtifactSlot(&settings, rank) >= 0 ? WEIGHT_HELD : WEIGHT_NEW;
    case AssignmentType::Stable:
        if (port == nullptr)
            return WEIGHT_NO_TOWN;
        return port->Stable().FindArtifactSlot(&settings, rank) >= 0 ? WEIGHT_HELD : WEIGHT_NEW;
    case AssignmentType::Dock:
        return WEIGHT_DOCK;
    case AssignmentType::All:
        break;
    }
    return 0.0f;
}

} // namespace Ostrel::Game
