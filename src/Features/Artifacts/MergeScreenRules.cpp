/*
 * Sorts artifact stacks by rank for the merge screen and turns coal shortages and remaining merge
 * time into gem prices. Fill rebuilds the buckets, counts and highest filled rank; stepping and
 * the mergeable check read that snapshot, so they are only as current as the last Fill. The
 * pricing functions are static and use none of this state.
 */
#include "Features/Artifacts/MergeScreenRules.h"

#include "Simulation/Services/ArtifactMergeOperation.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Settings/GenericSettings.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{

MergeScreenRules::MergeScreenRules()
{
    for (std::vector<IArtifact*>& bucket : m_ArtifactsByRank)
        bucket.reserve(BUCKET_CAPACITY);
}

int32_t MergeScreenRules::Fill(std::span<IArtifact* const> available)
{
    for (std::vector<IArtifact*>& bucket : m_ArtifactsByRank)
        bucket.clear();
    m_ArtifactsCountByRank.fill(0);
    m_MaxItemRank = 0;
    for (IArtifact* stack : available)
    {
        // A null stack gets rank -1 and is dropped by the same test as ranks without a bucket.
        const int32_t rank = stack != nullptr ? stack->Rank() : -1;
        if (rank < 0 || rank >= RANKS || stack->Count() <= 0)
            continue;
        // A stack of 5 adds its pointer three times here but 5 to the count below, so a bucket
        // reaches three entries exactly when its rank has at least three pieces.
        m_ArtifactsByRank[size_t(rank)].insert(m_ArtifactsByRank[size_t(rank)].end(),
                                               size_t(std::min(SOURCES, stack->Count())), stack);
        m_ArtifactsCountByRank[size_t(rank)] += stack->Count();
        m_MaxItemRank = std::max(m_MaxItemRank, rank);
    }
    if (m_CurrentItemRank >= RANKS)
        m_CurrentItemRank = 0;
    int32_t availableRanks = 0;
    for (int32_t rank = 0; rank < RANKS; ++rank)
    {
        if (Count(rank) <= 0)
            continue;
        ++availableRanks;
        if (Count(m_CurrentItemRank) == 0)
            m_CurrentItemRank = rank;
    }
    return availableRanks;
}

void MergeScreenRules::Step(int32_t direction)
{
    int32_t rank = m_CurrentItemRank;
    // One try more than the highest rank lets the walk come back to its start, so a lone filled
    // rank stays selected. With ranks 0 and 3 filled, a step right from 0 passes 1 and 2 and stops
    // at 3.
    for (int32_t tries = 0; tries <= m_MaxItemRank; ++tries)
    {
        rank += direction;
        if (rank < 0)
            rank = m_MaxItemRank;
        else if (rank > m_MaxItemRank)
            rank = 0;
        if (Count(rank) > 0)
            break;
    }
    m_CurrentItemRank = rank;
}

bool MergeScreenRules::OtherRankMergeable() const
{
    if (SelectedBucket().size() >= size_t(SOURCES))
        return false;
    return std::any_of(m_ArtifactsByRank.begin(), m_ArtifactsByRank.end(),
                       [](const std::vector<IArtifact*>& bucket)
                       { return bucket.size() >= size_t(SOURCES); });
}

Currency MergeScreenRules::PriceForMissingCoal(const Currency& requiredCoal, const LargeNumber& coalBalance,
                                               const LargeNumber& coalPerSec, const GenericSettings& settings,
                                               Currency& missingCoal)
{
    missingCoal = Currency::Coal(0);
    if (requiredCoal.Type() != E_Currency::Coal || !(coalBalance < requiredCoal.Amount()))
        return Currency::Hard(0);
    missingCoal = Currency::Coal(requiredCoal.Amount() - coalBalance);
    const double missing = missingCoal.Amount().ToDouble();
    // Without production the shortage itself counts as seconds, which avoids dividing by zero: 600
    // missing coal takes 300 s at 2 per second and 600 s at none.
    const double seconds = coalPerSec.IsZero() ? missing : missing / coalPerSec.ToDouble();
    if (seconds > settings.MaxCoalMissingSeconds)
        return Currency::Hard(-1);
    return SecondsToHardCurrency(seconds, settings);
}

Currency MergeScreenRules::SecondsToHardCurrency(double seconds, const GenericSettings& settings)
{
    const double t1 = settings.SecsPerCoalMissing_1_TimeLimit;
    const double t2 = settings.SecsPerCoalMissing_2_TimeLimit;
    // With limits of 100 and 300 s, 400 s split into 100, 200 and 100, and 250 s into 100, 150 and
    // 0.
    const double first = std::min(seconds, t1);
    const double second = seconds < t2 ? seconds - first : std::max(t2 - t1, 0.0);
    const double third = std::max(seconds - t2, 0.0);
    const double gems = first / settings.SecsPer1HardCurrency_CoalMissing_1 +
                        second / settings.SecsPer1HardCurrency_CoalMissing_2 +
                        third / settings.SecsPer1HardCurrency_CoalMissing_3;
    return Currency::Hard(std::nearbyint(std::max(gems, 1.0)));
}

Currency MergeScreenRules::PremiumFastFinishCost(std::span<ArtifactMergeOperation* const> running,
                                                 const GenericSettings& settings)
{
    // The times are added before converting, so the settings price one total and not each merge.
    double seconds = 0.0;
    for (const ArtifactMergeOperation* operation : running)
        seconds += operation->RemainingTime();
    return settings.SecondsToHardCurrency(seconds);
}

} // namespace Ostrel::Game
