#pragma once

#include "Simulation/Boosters/GeneralRewardHelper.h"
#include "Simulation/Data/DataExpeditions.h"
#include "Simulation/Services/IExpeditions.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class ExpeditionSettings;
class PortSettings;

namespace Ostrel::Game
{

class IExpeditionHost;
class IExpeditionTown;

// The destination slots of one town and the pause before it gets new expeditions (in memory only).
struct ExpeditionRegion
{
    // Seconds a region waits when it is made and after one of its expeditions ended.
    static constexpr float SPAWN_DELAY = 2.0f;

    IExpeditionTown* Town = nullptr;
    float Time2Spawn = SPAWN_DELAY;
    // Destination slots; 0 until the map registers them.
    int32_t Possible = 0;
    // The slots in use.
    std::vector<int32_t> Existing;

    bool InUse(int32_t slot) const;
    void Free(int32_t slot);
};

// One expedition on the map: its record, its state and its reward cards. Built from the record: the
// state follows from the start time and the clock, each card's reward is made from the settings'
// reward at the card's index (an artifact card from its recorded artifact when the record has one).
class Expedition final : public I_Expedition
{
public:
    // The record must name settings with levels and only reward indexes of its pool (Rejection).
    Expedition(DataExpedition data, ExpeditionRegion& region, const ExpeditionSettings& settings,
               IExpeditionHost& host);

    // Why a record cannot be rebuilt, or empty when it can.
    static std::string_view Rejection(const DataExpedition& data, const ExpeditionSettings* settings);

    E_ExpeditionState State() const override { return m_State; }
    const ExpeditionSettings& Settings() const override { return *m_Settings; }
    const ::PortSettings& PortSettings() const override;
    int32_t Destination() const override { return m_Data.Destination; }
    float Progress() const override;
    float RemainingTime() const override;
    int32_t RewardsCountNormal() const override;
    int32_t RewardsCountExclusive() const override;
    int32_t RewardsCountAds() const override;
    const std::vector<GeneralReward*>& RewardsGenerated() const override { return m_GeneratedView; }
    const std::vector<GeneralReward*>& RewardsSelected() const override { return m_SelectedView; }
    int32_t Level() const override { return m_Data.Level; }
    int32_t ExclusiveShips() const override;

    ExpeditionRegion& Region() const { return *m_Region; }
    const DataExpedition& Data() const { return m_Data; }
    void SetState(E_ExpeditionState state) { m_State = state; }
    // Sent now: running from start.
    void Start(const Shared::DateTime& start);
    // The town's fleet against the first level's ships, 0 to 1.
    float UnlockProgress() const;
    // The part of the run done by the frame's clock, 0 to 1 (0 while not sent).
    float RunProgress() const;
    bool IsSent() const;
    // Seconds from the clock now to the end of the run.
    double SecondsToEnd() const;
    int32_t PicksAllowed() const
    {
        return RewardsCountNormal() + RewardsCountExclusive() + RewardsCountAds();
    }
    int32_t PickCount() const { return static_cast<int32_t>(m_Selected.size()); }
    // Adds card index to the picks; false when it is out of range or already picked.
    bool Pick(int32_t index);
    // The record with its picks written back.
    const DataExpedition& Written();
    // The picked cards' rewards, taken out of the cards (the expedition is ended).
    GeneralRewardHelper::RewardList TakePicked();
    ::SimPort* SimPort() const;

    // The start time of an expedition not sent yet.
    static const Shared::DateTime& NotSent();

private:
    bool Locked() const;
    int32_t ShipsInService() const;
    void BuildRewards();
    std::unique_ptr<GeneralReward> MakeCard(int32_t card, int32_t rewardIndex);
    std::unique_ptr<GeneralReward> RecordedArtifact(int32_t card) const;
    void RecordArtifact(int32_t card, const GeneralReward& reward);

    DataExpedition m_Data;
    ExpeditionRegion* m_Region;
    const ExpeditionSettings* m_Settings;
    IExpeditionHost* m_Host;
    E_ExpeditionState m_State = E_ExpeditionState::Invalid;
    GeneralRewardHelper::RewardList m_Generated;
    std::vector<GeneralReward*> m_GeneratedView;
    // Card positions, in the order picked.
    std::vector<int32_t> m_Selected;
    std::vector<GeneralReward*> m_SelectedView;
};

} // namespace Ostrel::Game
