#pragma once

#include "Simulation/Numbers/Currency.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Ostrel::Game
{

class ArtifactMergeOperation;
class GenericSettings;
class IArtifact;

// The foundry screen's rules without its widgets: the free pieces sorted into one bucket per
// mergeable rank (a stack at most three times), the rank selection and its stepping, and the gem
// prices of missing coal and of finishing the running merges now.
class MergeScreenRules
{
public:
    // Ranks 0 .. 5 can be merged (6 is the top).
    static constexpr int32_t RANKS = 6;
    static constexpr size_t BUCKET_CAPACITY = 50;
    static constexpr int32_t SOURCES = 3;

    MergeScreenRules();

    // The buckets and counts from the inventory's stacks; the selected rank then moves to the first
    // rank with pieces when its own has none (0 when none has any). The number of ranks with
    // pieces.
    int32_t Fill(std::span<IArtifact* const> available);
    const std::vector<IArtifact*>& Bucket(int32_t rank) const { return m_ArtifactsByRank[size_t(rank)]; }
    const std::vector<IArtifact*>& SelectedBucket() const { return Bucket(m_CurrentItemRank); }
    std::vector<IArtifact*>& SelectedBucket() { return m_ArtifactsByRank[size_t(m_CurrentItemRank)]; }
    int32_t Count(int32_t rank) const { return m_ArtifactsCountByRank[size_t(rank)]; }
    int32_t MaxItemRank() const { return m_MaxItemRank; }
    int32_t CurrentRank() const { return m_CurrentItemRank; }
    // A stored rank outside 0 .. 5 gives 0.
    void SetCurrentRank(int32_t rank) { m_CurrentItemRank = rank >= 0 && rank < RANKS ? rank : 0; }
    // The next rank down (or up) with pieces, wrapping over 0 .. MaxItemRank; it stays on the last
    // rank tried when none has any.
    void StepLeft() { Step(-1); }
    void StepRight() { Step(1); }
    // The selected bucket holds too few for a merge while another holds enough.
    bool OtherRankMergeable() const;

    // The gem price of the coal missing for requiredCoal: 0 gems when it is not coal or the
    // balance suffices, -1 gems (not offered) when producing it would take longer than
    // MaxCoalMissingSeconds. missingCoal gets the missing amount (0 coal otherwise).
    static Currency PriceForMissingCoal(const Currency& requiredCoal, const LargeNumber& coalBalance,
                                        const LargeNumber& coalPerSec, const GenericSettings& settings,
                                        Currency& missingCoal);
    // The gem price of that many seconds of coal production, by the three tiers; at least 1,
    // rounded to the nearest whole gem with halves to even.
    static Currency SecondsToHardCurrency(double seconds, const GenericSettings& settings);
    // The gem price of finishing every running merge now.
    static Currency PremiumFastFinishCost(std::span<ArtifactMergeOperation* const> running,
                                          const GenericSettings& settings);

private:
    void Step(int32_t direction);

    std::array<std::vector<IArtifact*>, RANKS> m_ArtifactsByRank;
    std::array<int32_t, RANKS> m_ArtifactsCountByRank{};
    int32_t m_CurrentItemRank = 0;
    int32_t m_MaxItemRank = 1;
};

} // namespace Ostrel::Game
