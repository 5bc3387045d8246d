/*
 * Connects the expeditions to the saved records and the reminders, and holds the start and the end
 * of a game. GameStart needs the regions and their slot counts in place, because LoadOne checks
 * each record against them and turns it into a live expedition. Save goes the other way and
 * rebuilds the records from the live list, so a record that could not be loaded disappears with
 * the next save. CheckPicksAgainstGrid stands apart and reads settings only.
 */
#include "Features/Expeditions/ExpeditionManager.h"

#include "Features/Expeditions/ExpeditionHost.h"
#include "Shared/LogSink.h"
#include "Simulation/Data/DataExpeditions.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"

#include <algorithm>
#include <string>

namespace Ostrel::Game
{

void ExpeditionManager::GameStart()
{
    Load();
    if (!m_Expeditions.empty())
        m_OnDataChange.Invoke();
    // A value below zero makes the first unlocked GameUpdate run the state update at once.
    m_TimeToUpdate = -1.0f;
    // Handle 0 stands for no subscription, so a repeated start does not subscribe twice.
    if (m_ScheduleHandle == 0)
        m_ScheduleHandle = m_Host->SubscribeSchedule([this] { ScheduleReminders(); });
}

void ExpeditionManager::GameDone()
{
    // The expeditions go before the regions they refer to.
    m_Expeditions.clear();
    m_Order.clear();
    m_Regions.clear();
    m_OnDataChange = {};
    m_OnStateChange = {};
    if (m_ScheduleHandle != 0)
        m_Host->UnsubscribeSchedule(m_ScheduleHandle);
    // Clearing the handle lets the destructor call this again after an explicit GameDone without
    // unsubscribing twice.
    m_ScheduleHandle = 0;
}

void ExpeditionManager::Save()
{
    m_Records->Expeditions.clear();
    for (size_t i = m_Expeditions.size(); i-- > 0;)
    {
        Expedition& expedition = *m_Expeditions[i];
        if (expedition.State() != E_ExpeditionState::Invalid)
            m_Records->Expeditions.push_back(expedition.Written());
    }
    m_Host->RequestSave();
}

void ExpeditionManager::Load()
{
    const std::vector<DataExpedition> saved = m_Records->Expeditions;
    // Save writes last first, so reading last first restores the order: A, B, C is stored as C, B,
    // A and comes back as A, B, C.
    for (size_t i = saved.size(); i-- > 0;)
        LoadOne(saved[i]);
}

bool ExpeditionManager::LoadOne(const DataExpedition& record)
{
    ExpeditionRegion* region = RegionOf(record.PortSettingsID);
    const GameSettings* game = GameSettings::Instance();
    const ExpeditionSettings* settings =
        game != nullptr && game->Expeditions ? game->Expeditions->Get(record.SettingsID) : nullptr;
    // The settings may be null here and are dereferenced further down, so this relies on Rejection
    // refusing a record without them.
    const std::string_view rejection =
        region == nullptr ? std::string_view("no such town") : Expedition::Rejection(record, settings);
    if (!rejection.empty())
    {
        Shared::LogSink::LogWarning("ExpeditionManager: saved expedition " + record.SettingsID.ToString() +
                                    " of " + record.PortSettingsID.ToString() +
                                    " skipped: " + std::string(rejection));
        return false;
    }
    DataExpedition placed = record;
    // A saved slot that is out of range or taken is replaced by the highest free one. With 3
    // slots, of which 0 and 2 are in use, a record for slot 5 goes to slot 1; with no free slot
    // the record is not placed.
    if (placed.Destination < 0 || placed.Destination >= region->Possible || region->InUse(placed.Destination))
    {
        placed.Destination = -1;
        for (int32_t slot = region->Possible; slot-- > 0;)
        {
            if (!region->InUse(slot))
            {
                placed.Destination = slot;
                break;
            }
        }
        if (placed.Destination < 0)
        {
            Shared::LogSink::LogError(PLACE_ERROR);
            return false;
        }
    }
    auto expedition = std::make_unique<Expedition>(std::move(placed), *region, *settings, *m_Host);
    region->Existing.push_back(expedition->Destination());
    m_Expeditions.push_back(std::move(expedition));
    return true;
}

void ExpeditionManager::ScheduleReminders()
{
    // Delays are taken from the time left at this call, and a notification that fails is not tried
    // again here.
    for (size_t i = m_Expeditions.size(); i-- > 0;)
    {
        const Expedition& expedition = *m_Expeditions[i];
        if (expedition.State() == E_ExpeditionState::InProgress)
            m_Host->ScheduleNotification(NOTIFICATION_ID, expedition.Settings().PushNotificationCategory,
                                         Shared::TimeSpan::FromSeconds(expedition.SecondsToEnd()));
    }
}

bool ExpeditionManager::CheckPicksAgainstGrid(const ExpeditionSettings& settings)
{
    const GenericSettings::ExpeditionsData& limits = GenericSettingsAccess::Current().Expeditions;
    int32_t bonus = 0;
    for (const GenericSettings::ExpeditionsData::Bonus& row : limits.ExclusiveShipsBonuses)
        bonus = std::max(bonus, row.BonusRewards);
    const int32_t cards = limits.RewardsGridSize.x * limits.RewardsGridSize.y;
    bool fits = true;
    for (const ExpeditionSettings::Level& level : settings.Levels)
    {
        const int32_t picks = level.NormalRewards + bonus + level.MaxRewardsForAds;
        // Picks equal to the number of cards already count as too many, since a card must be left
        // over. On 9 cards, 3 normal, 2 bonus and 3 ad picks make 8 and fit; a fourth ad pick
        // makes 9 and is logged. The loop goes on, so each such level gets its own warning.
        if (picks < cards)
            continue;
        fits = false;
        Shared::LogSink::LogWarning("ExpeditionManager: " + settings.ID.ToString() + " level " +
                                    std::to_string(level.Index) + " allows " + std::to_string(picks) +
                                    " picks on " + std::to_string(cards) + " cards");
    }
    return fits;
}

} // namespace Ostrel::Game
