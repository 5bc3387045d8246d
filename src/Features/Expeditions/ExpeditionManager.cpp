/*
 * Takes expeditions from offer to payout. GameInit builds the regions and RegisterTownExpeditions
 * gives them their slots; after that GameUpdate advances the states on a timer and refills empty
 * towns, while the player's calls send an expedition, pick its cards and end it. An expedition is
 * held in m_Expeditions and its slot in the region's Existing list, and both must change together,
 * which is why GenerateFor adds to both and Remove takes from both. Changes to the set of
 * expeditions or to the picks end in Save, which rewrites the records as a whole.
 */
#include "Features/Expeditions/ExpeditionManager.h"

#include "Features/Expeditions/ExpeditionHost.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Stats/Statistics.h"

#include <algorithm>
#include <stdexcept>

namespace Ostrel::Game
{
namespace
{
const GenericSettings::ExpeditionsData& Limits()
{
    return GenericSettingsAccess::Current().Expeditions;
}

// The product is kept at 1 or more, so a record has room for its first card even with an empty
// grid: 4 by 3 gives 12, 0 by 3 gives 1.
int32_t GridCards()
{
    const auto& grid = Limits().RewardsGridSize;
    return std::max(1, grid.x * grid.y);
}

const ExpeditionSettings* SettingsOf(const Shared::SettingsID& id)
{
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->Expeditions ? settings->Expeditions->Get(id) : nullptr;
}

} // namespace

ExpeditionManager::ExpeditionManager(DataExpeditions& records, IExpeditionHost& host)
    : m_Records(&records), m_Host(&host)
{
}

// The reminder subscription captures this manager, so it has to be undone before the object goes;
// that needs a host that is still alive.
ExpeditionManager::~ExpeditionManager()
{
    GameDone();
}

void ExpeditionManager::GameInit(const std::vector<IExpeditionTown*>& towns)
{
    m_Regions.clear();
    m_Expeditions.clear();
    for (IExpeditionTown* town : towns)
    {
        // Towns without settings are left out here, which lets GenerateFor use Settings() and
        // RegionOf use Town without a null check.
        if (town == nullptr || town->Settings() == nullptr)
            continue;
        auto region = std::make_unique<ExpeditionRegion>();
        region->Town = town;
        m_Regions.push_back(std::move(region));
    }
    m_Order.clear();
    for (const auto& region : m_Regions)
        m_Order.push_back(region.get());
}

// Call it after GameInit, which makes the regions, and before GameStart, because loading places
// saved expeditions only in slots below Possible. A negative count becomes 0, and a town with 0
// slots generates nothing.
void ExpeditionManager::RegisterTownExpeditions(const Shared::SettingsID& townID, int32_t count)
{
    if (ExpeditionRegion* region = RegionOf(townID))
        region->Possible = std::max(0, count);
}

ExpeditionRegion* ExpeditionManager::RegionOf(const Shared::SettingsID& townID) const
{
    for (const auto& region : m_Regions)
    {
        if (region->Town->ID() == townID)
            return region.get();
    }
    return nullptr;
}

// An index holds only until the next removal, since Remove moves the last entry into the gap.
I_Expedition& ExpeditionManager::At(int32_t index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("ExpeditionManager: expedition index out of range");
    return *m_Expeditions[static_cast<size_t>(index)];
}

void ExpeditionManager::GameUpdate(float dTime)
{
    if (!m_Host->Unlocked())
        return;
    m_TimeToUpdate -= dTime;
    if (m_TimeToUpdate <= 0.0f)
    {
        // The timer restarts at the full interval and drops any overshoot, so a long frame leads
        // to one state update and not to several in a row.
        m_TimeToUpdate = UPDATE_INTERVAL;
        UpdateStates();
    }
    Generate(dTime);
}

void ExpeditionManager::UpdateStates()
{
    // An expedition makes at most one step per pass. Finished ones are left alone here and stay on
    // the map until EndExpedition.
    for (size_t i = m_Expeditions.size(); i-- > 0;)
    {
        Expedition& expedition = *m_Expeditions[i];
        if (expedition.State() == E_ExpeditionState::Locked && expedition.UnlockProgress() >= 1.0f)
        {
            expedition.SetState(E_ExpeditionState::Available);
            m_OnStateChange.Invoke(expedition);
        }
        else if (expedition.State() == E_ExpeditionState::InProgress && expedition.RunProgress() >= 1.0f)
        {
            expedition.SetState(E_ExpeditionState::Finished);
            m_Host->ExpeditionEnded(expedition.Settings().ID.ToString());
            m_OnStateChange.Invoke(expedition);
        }
    }
}

// Walks from the back and swaps each place with a random one at or before it. The upper bound n is
// exclusive, so an element may also stay where it is. Lists of zero or one element draw no random
// number.
template <typename T>
void ExpeditionManager::Shuffle(std::vector<T>& list)
{
    for (auto n = static_cast<int32_t>(list.size()); n >= 2; --n)
        std::swap(list[static_cast<size_t>(m_Host->RandomRange(0, n))], list[static_cast<size_t>(n - 1)]);
}

void ExpeditionManager::Generate(float dTime)
{
    const size_t before = m_Expeditions.size();
    // A new order each frame keeps the same towns from always coming first when the map has little
    // room left.
    Shuffle(m_Order);
    const GenericSettings::ExpeditionsData& limits = Limits();
    for (size_t i = m_Order.size(); i-- > 0;)
    {
        // Worked out again for each town because Count() grows inside the loop. With 3 per town,
        // 10 on the map and 8 present, the first town gets at most 2 and, if both are made, the
        // next pass stops at 0.
        const int32_t num = std::min(limits.MaxAvailablePerTown, limits.MaxOnMap - Count());
        if (num <= 0)
            break;
        ExpeditionRegion& region = *m_Order[i];
        // Only a town with no expeditions at all is refilled, so one that is still running or
        // waiting for its picks holds back new offers. The spawn timer stands still for the towns
        // skipped here.
        if (region.Possible <= 0 || !region.Existing.empty() || !region.Town->IsAvailable())
            continue;
        region.Time2Spawn -= dTime;
        // The timer is not reset here, so a town for which nothing could be made tries again in
        // the next frame it is reached. EndExpedition sets the next delay.
        if (region.Time2Spawn <= 0.0f)
            GenerateFor(region, num);
    }
    if (m_Expeditions.size() > before)
    {
        Save();
        m_OnDataChange.Invoke();
    }
}

void ExpeditionManager::GenerateFor(ExpeditionRegion& region, int32_t num)
{
    std::vector<const ExpeditionSettings*> candidates;
    for (const Shared::SettingsID& id : region.Town->Settings()->m_Expeditions)
    {
        const ExpeditionSettings* settings = SettingsOf(id);
        // Later steps dereference GetLevel and draw from the rewards, so settings without levels
        // or rewards must not become candidates.
        if (settings != nullptr && !settings->Levels.empty() && !settings->Rewards.empty())
            candidates.push_back(settings);
    }
    if (candidates.empty())
        return;
    std::vector<int32_t> slots(static_cast<size_t>(region.Possible));
    for (int32_t slot = 0; slot < region.Possible; ++slot)
        slots[static_cast<size_t>(slot)] = slot;
    Shuffle(slots);
    Shuffle(candidates);
    const int32_t ships = region.Town->ShipsInService();
    // With 5 ships, an expedition that needs 7 stays as a locked offer, and one that needs 8 is
    // dropped.
    std::erase_if(candidates, [ships](const ExpeditionSettings* candidate)
                  { return candidate->GetLevel(ships)->ShipsInPort > ships + MAX_SHIPS_SHORT; });
    // Generate calls this only for a town with nothing in Existing, so all slots are free and the
    // shuffled numbers can be used directly. With 4 slots and num 2, slots[1] and then slots[0]
    // are taken.
    for (int32_t k = std::min(region.Possible, num); k >= 1; --k)
    {
        const ExpeditionSettings* chosen = Select(candidates, ships);
        if (chosen == nullptr)
            break;
        auto expedition = std::make_unique<Expedition>(
            NewRecord(*chosen, region, ships, slots[static_cast<size_t>(k - 1)]), region, *chosen, *m_Host);
        region.Existing.push_back(expedition->Destination());
        m_Expeditions.push_back(std::move(expedition));
        // Taking the chosen one out keeps a town from offering the same expedition twice in one
        // fill.
        std::erase(candidates, chosen);
    }
}

// The shuffled list is read from the back. The first candidate the fleet can man wins; one it
// cannot man leads to the closest locked one, if the locked limit allows, and is passed over
// otherwise. With 5 ships and needs of 4, 6 and 7, the 7 is met first: with room for a locked one
// the 6 is returned, without room the 4. A negative limit means no limit, and nullptr ends the
// fill.
const ExpeditionSettings* ExpeditionManager::Select(const std::vector<const ExpeditionSettings*>& candidates,
                                                    int32_t ships)
{
    const int32_t maxLocked = Limits().MaxLockedOnMap;
    for (size_t i = candidates.size(); i-- > 0;)
    {
        if (ships >= candidates[i]->GetLevel(ships)->ShipsInPort)
            return candidates[i];
        if (maxLocked < 0 || CountLocked() < maxLocked)
            return ClosestToUnlock(candidates, ships);
    }
    return nullptr;
}

const ExpeditionSettings*
ExpeditionManager::ClosestToUnlock(const std::vector<const ExpeditionSettings*>& candidates, int32_t ships)
{
    int32_t fewest = 0;
    std::vector<const ExpeditionSettings*> closest;
    for (const ExpeditionSettings* candidate : candidates)
    {
        const int32_t missing = candidate->GetLevel(ships)->ShipsInPort - ships;
        if (missing <= 0)
            continue;
        // The empty check makes the first short candidate set the minimum, as the starting 0 is
        // not a real one. For shortages 2, 1, 1 the list holds the 2, is cleared at the first 1
        // and ends with both 1s, between which the draw decides.
        if (closest.empty() || missing < fewest)
        {
            closest.clear();
            fewest = missing;
        }
        if (missing == fewest)
            closest.push_back(candidate);
    }
    if (closest.empty())
        return nullptr;
    return closest[static_cast<size_t>(m_Host->RandomRange(0, static_cast<int32_t>(closest.size())))];
}

DataExpedition ExpeditionManager::NewRecord(const ExpeditionSettings& settings,
                                            const ExpeditionRegion& region, int32_t ships,
                                            int32_t destination)
{
    DataExpedition record;
    record.SettingsID = settings.ID;
    record.PortSettingsID = region.Town->ID();
    record.Level = settings.GetLevel(ships)->Index;
    record.Destination = destination;
    record.StartTime = Expedition::NotSent();
    record.RewardsSelected = {0};
    const int32_t cards = GridCards();
    record.RewardsGenerated.reserve(static_cast<size_t>(cards));
    const int32_t defaults = settings.DefaultRewardCount();
    // The first card comes from the default rewards, with index 0 when there are none, which also
    // avoids a draw from an empty range. The other cards are drawn by probability; the float range
    // includes its end, so a roll can equal the full sum.
    record.RewardsGenerated.push_back(
        defaults == 0 ? 0 : settings.DefaultRewardFor(m_Host->RandomRange(0, defaults)));
    while (static_cast<int32_t>(record.RewardsGenerated.size()) < cards)
        record.RewardsGenerated.push_back(
            settings.ChooseRewardFor(m_Host->RandomRange(0.0f, settings.RewardsProbabilitySum())));
    return record;
}

int32_t ExpeditionManager::CountLocked() const
{
    return static_cast<int32_t>(std::count_if(m_Expeditions.begin(), m_Expeditions.end(),
                                              [](const auto& e)
                                              { return e->State() == E_ExpeditionState::Locked; }));
}

// Compares addresses, so it both confirms that the expedition is still on this map and turns the
// interface reference into the manager's own object.
Expedition* ExpeditionManager::Find(const I_Expedition& expedition) const
{
    for (const auto& entry : m_Expeditions)
    {
        if (entry.get() == &expedition)
            return entry.get();
    }
    return nullptr;
}

std::unique_ptr<Expedition> ExpeditionManager::Remove(Expedition& expedition)
{
    expedition.Region().Free(expedition.Destination());
    expedition.SetState(E_ExpeditionState::Invalid);
    for (size_t i = m_Expeditions.size(); i-- > 0;)
    {
        if (m_Expeditions[i].get() != &expedition)
            continue;
        std::unique_ptr<Expedition> removed = std::move(m_Expeditions[i]);
        // If the removed entry is itself the last one, this moves an already empty pointer onto
        // itself, and pop_back then drops it.
        m_Expeditions[i] = std::move(m_Expeditions.back());
        m_Expeditions.pop_back();
        return removed;
    }
    return nullptr;
}

bool ExpeditionManager::StartExpedition(I_Expedition& expedition)
{
    Expedition* sent = Find(expedition);
    if (sent == nullptr || sent->State() != E_ExpeditionState::Available)
        return false;
    sent->Start(m_Host->UtcNow());
    // The sent expedition is spared only by its state, so Start has to come before this loop.
    // Going backwards suits Remove: the entry it moves into the gap comes from the end and has
    // already been checked.
    for (size_t i = m_Expeditions.size(); i-- > 0;)
    {
        Expedition& other = *m_Expeditions[i];
        const E_ExpeditionState state = other.State();
        if (&other.Region() == &sent->Region() && state != E_ExpeditionState::InProgress &&
            state != E_ExpeditionState::Finished)
            Remove(other);
    }
    Save();
    m_Host->ExpeditionStarted(sent->Settings().ID.ToString(), sent->Settings().Duration);
    m_Host->RequestNotificationPermissions();
    m_OnDataChange.Invoke();
    m_OnStateChange.Invoke(*sent);
    return true;
}

bool ExpeditionManager::SelectExpeditionReward(I_Expedition& expedition, int32_t index)
{
    Expedition* found = Find(expedition);
    if (found == nullptr || found->State() != E_ExpeditionState::Finished ||
        found->PickCount() >= found->PicksAllowed())
        return false;
    if (!found->Pick(index))
        return false;
    Save();
    return true;
}

bool ExpeditionManager::EndExpedition(I_Expedition& expedition)
{
    Expedition* found = Find(expedition);
    if (found == nullptr || found->State() != E_ExpeditionState::Finished)
        return false;
    // Without this delay the emptied town could be refilled in the very next frame.
    found->Region().Time2Spawn = ExpeditionRegion::SPAWN_DELAY;
    // Holding the object here keeps its picks, settings and region readable after it has left the
    // list. Listeners of the data change already see the map without it.
    std::unique_ptr<Expedition> ended = Remove(*found);
    m_OnDataChange.Invoke();
    const GeneralRewardHelper::RewardList picked = ended->TakePicked();
    m_Host->Claim(picked, ended->Settings().ID.ToString(), ended->SimPort());
    if (::Statistics* statistics = m_Host->TownStatistics(ended->Region().Town->ID()))
        statistics->Expeditions.Inc();
    // Saving comes last, so the save is requested once the expedition is gone and its rewards and
    // statistics have been handed out.
    Save();
    return true;
}

} // namespace Ostrel::Game
