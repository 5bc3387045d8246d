/*
 * Rebuilds an expedition from its saved record and keeps its state, run progress, reward cards and
 * picks. Rejection should pass before construction, because the constructor reads the first level
 * and indexes the reward pool unchecked. Time is not counted up here: progress is worked out from
 * the recorded start and the host's frame clock. The cards own their rewards until TakePicked
 * moves the picked ones out, while the view vectors hold plain pointers in step with them.
 * Building can add artifact entries to the record, and picks reach it only through Written.
 */
#include "Features/Expeditions/Expedition.h"

#include "Features/Expeditions/ExpeditionHost.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/GenericSettings.h"

#include <algorithm>

namespace Ostrel::Game
{

bool ExpeditionRegion::InUse(int32_t slot) const
{
    return std::find(Existing.begin(), Existing.end(), slot) != Existing.end();
}

// A slot that is not listed is ignored, so freeing it twice does no harm.
void ExpeditionRegion::Free(int32_t slot)
{
    const auto found = std::find(Existing.begin(), Existing.end(), slot);
    if (found != Existing.end())
        Existing.erase(found);
}

// Region, settings and host are kept as pointers and must outlive the expedition.
Expedition::Expedition(DataExpedition data, ExpeditionRegion& region, const ExpeditionSettings& settings,
                       IExpeditionHost& host)
    : m_Data(std::move(data)), m_Region(&region), m_Settings(&settings), m_Host(&host)
{
    // The start time is tested before the fleet, so an expedition already sent does not fall back
    // to Locked when the town has fewer ships.
    if (IsSent())
        m_State = RunProgress() < 1.0f ? E_ExpeditionState::InProgress : E_ExpeditionState::Finished;
    else
        m_State = Locked() ? E_ExpeditionState::Locked : E_ExpeditionState::Available;
    const auto levels = static_cast<int32_t>(m_Settings->Levels.size());
    // Later level lookups rely on this range: with three levels, a recorded level of 5 becomes 2.
    m_Data.Level = std::clamp(m_Data.Level, 0, levels - 1);
    BuildRewards();
}

// The null test comes first because the later ones read the settings. With a pool of five rewards,
// indexes 0 to 4 pass.
std::string_view Expedition::Rejection(const DataExpedition& data, const ExpeditionSettings* settings)
{
    if (settings == nullptr)
        return "unknown expedition settings";
    if (settings->Levels.empty())
        return "expedition settings without levels";
    if (data.RewardsGenerated.empty())
        return "no generated rewards";
    const auto pool = static_cast<int32_t>(settings->Rewards.size());
    for (const int32_t index : data.RewardsGenerated)
    {
        if (index < 0 || index >= pool)
            return "a reward index beyond the settings' rewards";
    }
    return {};
}

const Shared::DateTime& Expedition::NotSent()
{
    return Shared::DateTime::MaxValue;
}

const ::PortSettings& Expedition::PortSettings() const
{
    return *m_Region->Town->Settings();
}

::SimPort* Expedition::SimPort() const
{
    return m_Region->Town->SimPort();
}

bool Expedition::IsSent() const
{
    // Only the years are compared, so any start time within the sentinel's own year also counts as
    // not sent.
    return m_Data.StartTime.Year() < NotSent().Year();
}

int32_t Expedition::ShipsInService() const
{
    return m_Region->Town->ShipsInService();
}

int32_t Expedition::ExclusiveShips() const
{
    return m_Region->Town->ExclusiveShips();
}

bool Expedition::Locked() const
{
    return ShipsInService() < m_Settings->Levels.front().ShipsInPort;
}

float Expedition::UnlockProgress() const
{
    const int32_t needed = m_Settings->Levels.front().ShipsInPort;
    // A level that needs no ships is complete at once, which also keeps zero out of the division
    // below.
    if (needed <= 0)
        return 1.0f;
    return std::clamp(static_cast<float>(ShipsInService()) / static_cast<float>(needed), 0.0f, 1.0f);
}

float Expedition::RunProgress() const
{
    if (!IsSent())
        return 0.0f;
    if (m_Settings->Duration <= 0.0f)
        return 1.0f;
    const double elapsed = (m_Host->FrameUtcNow() - m_Data.StartTime).TotalSeconds();
    // 150 seconds into a 600-second run gives 0.25; a clock earlier than the start gives 0.
    return std::clamp(static_cast<float>(elapsed / m_Settings->Duration), 0.0f, 1.0f);
}

// Not clamped, unlike RemainingTime: a 600-second run started 650 seconds ago gives -50.
double Expedition::SecondsToEnd() const
{
    return (m_Data.StartTime.AddSeconds(m_Settings->Duration) - m_Host->FrameUtcNow()).TotalSeconds();
}

void Expedition::Start(const Shared::DateTime& start)
{
    m_Data.StartTime = start;
    m_State = E_ExpeditionState::InProgress;
}

float Expedition::Progress() const
{
    return m_State == E_ExpeditionState::Locked ? UnlockProgress() : RunProgress();
}

float Expedition::RemainingTime() const
{
    return m_Settings->Duration * (1.0f - RunProgress());
}

int32_t Expedition::RewardsCountNormal() const
{
    return m_Settings->Levels[static_cast<size_t>(m_Data.Level)].NormalRewards;
}

int32_t Expedition::RewardsCountAds() const
{
    return m_Settings->Levels[static_cast<size_t>(m_Data.Level)].MaxRewardsForAds;
}

int32_t Expedition::RewardsCountExclusive() const
{
    return GenericSettingsAccess::Current().Expeditions.GetBonusRewardsCount(ExclusiveShips());
}

// Does not compare the number of picks with PicksAllowed.
bool Expedition::Pick(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(m_Generated.size()))
        return false;
    if (std::find(m_Selected.begin(), m_Selected.end(), index) != m_Selected.end())
        return false;
    m_Selected.push_back(index);
    m_SelectedView.push_back(m_GeneratedView[static_cast<size_t>(index)]);
    return true;
}

// Until this runs, the record returned by Data lacks picks made since it was last written.
const DataExpedition& Expedition::Written()
{
    m_Data.RewardsSelected = m_Selected;
    return m_Data;
}

GeneralRewardHelper::RewardList Expedition::TakePicked()
{
    GeneralRewardHelper::RewardList picked;
    picked.reserve(m_Selected.size());
    for (const int32_t index : m_Selected)
        picked.push_back(std::move(m_Generated[static_cast<size_t>(index)]));
    m_Selected.clear();
    m_SelectedView.clear();
    // The view keeps its size but all its entries become null, including those of unpicked cards,
    // which m_Generated still owns.
    std::fill(m_GeneratedView.begin(), m_GeneratedView.end(), nullptr);
    return picked;
}

void Expedition::BuildRewards()
{
    const auto count = static_cast<int32_t>(m_Data.RewardsGenerated.size());
    m_Generated.reserve(static_cast<size_t>(count));
    for (int32_t card = 0; card < count; ++card)
        m_Generated.push_back(MakeCard(card, m_Data.RewardsGenerated[static_cast<size_t>(card)]));
    // The view must be filled before the picks are restored, since Pick copies its pointers. With
    // four cards, saved picks 2, 2, 7 leave just 2.
    for (const auto& reward : m_Generated)
        m_GeneratedView.push_back(reward.get());
    // The saved picks, each card once; positions off the grid are dropped.
    const std::vector<int32_t> saved = m_Data.RewardsSelected;
    for (const int32_t index : saved)
        Pick(index);
}

std::unique_ptr<GeneralReward> Expedition::MakeCard(int32_t card, int32_t rewardIndex)
{
    if (std::unique_ptr<GeneralReward> recorded = RecordedArtifact(card))
        return recorded;
    const ExpeditionSettings::Reward& definition = m_Settings->Rewards[static_cast<size_t>(rewardIndex)];
    std::unique_ptr<GeneralReward> reward = m_Host->CreateReward(definition, SimPort());
    // Recording a newly made artifact lets a later rebuild from the record ask for the same
    // settings, id and rank instead of a new reward.
    if (reward != nullptr)
        RecordArtifact(card, *reward);
    // A null reward is returned too and still takes its place, so card positions keep matching the
    // record.
    return reward;
}

std::unique_ptr<GeneralReward> Expedition::RecordedArtifact(int32_t card) const
{
    IArtifactManager* artifacts = m_Host->Artifacts();
    if (artifacts == nullptr)
        return nullptr;
    for (const DataExpeditionArtifact& recorded : m_Data.Artifacts)
    {
        if (recorded.Card != card)
            continue;
        // If the artifact cannot be created, the search goes on; when no entry works, MakeCard
        // creates a reward from the settings.
        if (IArtifact* artifact =
                artifacts->CreateArtifact(recorded.SettingsId, recorded.Id, 1, recorded.Rank))
            return RewardArtifact::Create(artifact);
    }
    return nullptr;
}

void Expedition::RecordArtifact(int32_t card, const GeneralReward& reward)
{
    const auto* artifactCard = dynamic_cast<const RewardArtifact*>(&reward);
    if (artifactCard == nullptr || artifactCard->Artifact() == nullptr)
        return;
    const IArtifact& artifact = *artifactCard->Artifact();
    // Older entries for the card go first, so it ends with a single entry and RecordedArtifact
    // cannot find an outdated one.
    std::erase_if(m_Data.Artifacts,
                  [card](const DataExpeditionArtifact& entry) { return entry.Card == card; });
    m_Data.Artifacts.push_back({card, artifact.SettingsID(), artifact.ID(), artifact.Rank()});
}

} // namespace Ostrel::Game
