#pragma once

#include "Features/Expeditions/Expedition.h"
#include "Shared/SettingsID.h"
#include "Simulation/Services/IExpeditions.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class ExpeditionSettings;

namespace Ostrel::Game
{

class DataExpeditions;
class IExpeditionHost;
class IExpeditionTown;

// The expeditions of the whole world map, one game's worth. Each town has destination slots (the
// markers around it); free slots of an opened town are filled with expeditions drawn from the town's
// list, locked while its fleet is too small. The player sends one (it runs in UTC time, also while
// the game is closed), picks rewards from its grid of cards once it has finished, and ending it
// grants the picks. The state lives in the saved records (written in reverse order), the clock,
// the random source and everything else of the game come through the host. Main thread only.
class ExpeditionManager final : public IExpeditions
{
public:
    // Seconds between two state updates.
    static constexpr float UPDATE_INTERVAL = 0.5f;
    // How many ships a town may lack for an expedition it is offered (locked).
    static constexpr int32_t MAX_SHIPS_SHORT = 2;
    static constexpr std::string_view PLACE_ERROR =
        "ExpeditionManager.LoadUserData() ... unable to place expedition!";
    static constexpr std::string_view NOTIFICATION_ID = "Expeditions";

    // The records and the host must outlive the manager.
    ExpeditionManager(DataExpeditions& records, IExpeditionHost& host);
    ~ExpeditionManager() override;
    ExpeditionManager(const ExpeditionManager&) = delete;
    ExpeditionManager& operator=(const ExpeditionManager&) = delete;

    // One region per town, in this order (towns without settings get none); no expeditions.
    void GameInit(const std::vector<IExpeditionTown*>& towns);
    // The number of destination slots of the town; a town without a region is ignored.
    void RegisterTownExpeditions(const Shared::SettingsID& townID, int32_t count);
    // Loads the saved expeditions, then updates at the first frame and answers the reminders.
    void GameStart();
    // While unlocked: the state update every UPDATE_INTERVAL, then the generation.
    void GameUpdate(float dTime);
    // Lets go of the regions, the expeditions and every subscriber.
    void GameDone();

    int32_t Count() const override { return static_cast<int32_t>(m_Expeditions.size()); }
    I_Expedition& At(int32_t index) const override;
    bool StartExpedition(I_Expedition& expedition) override;
    bool SelectExpeditionReward(I_Expedition& expedition, int32_t index) override;
    bool EndExpedition(I_Expedition& expedition) override;
    Engine::Event<>& OnDataChange() override { return m_OnDataChange; }
    Engine::Event<I_Expedition&>& OnStateChange() override { return m_OnStateChange; }

    // Writes the expeditions into the records, last first, and asks for a forced save.
    void Save();
    // The regions, in the order made.
    const std::vector<std::unique_ptr<ExpeditionRegion>>& Regions() const { return m_Regions; }
    // The largest picks an expedition of the settings can allow (its levels' normal and ad picks and
    // the largest exclusive bonus) against the grid; logs when a grid could be picked clean.
    static bool CheckPicksAgainstGrid(const ExpeditionSettings& settings);

private:
    void UpdateStates();
    void Generate(float dTime);
    void GenerateFor(ExpeditionRegion& region, int32_t num);
    const ExpeditionSettings* Select(const std::vector<const ExpeditionSettings*>& candidates, int32_t ships);
    const ExpeditionSettings* ClosestToUnlock(const std::vector<const ExpeditionSettings*>& candidates,
                                              int32_t ships);
    DataExpedition NewRecord(const ExpeditionSettings& settings, const ExpeditionRegion& region,
                             int32_t ships, int32_t destination);
    void Load();
    bool LoadOne(const DataExpedition& record);
    void ScheduleReminders();
    Expedition* Find(const I_Expedition& expedition) const;
    // Takes it off the map: slot freed, state Invalid, out of the list (the last entry takes its
    // place); the caller gets the object.
    std::unique_ptr<Expedition> Remove(Expedition& expedition);
    int32_t CountLocked() const;
    ExpeditionRegion* RegionOf(const Shared::SettingsID& townID) const;
    template <typename T>
    void Shuffle(std::vector<T>& list);

    DataExpeditions* m_Records;
    IExpeditionHost* m_Host;
    std::vector<std::unique_ptr<ExpeditionRegion>> m_Regions;
    // The regions in this frame's random order.
    std::vector<ExpeditionRegion*> m_Order;
    std::vector<std::unique_ptr<Expedition>> m_Expeditions;
    float m_TimeToUpdate = -1.0f;
    int32_t m_ScheduleHandle = 0;
    Engine::Event<> m_OnDataChange;
    Engine::Event<I_Expedition&> m_OnStateChange;
};

} // namespace Ostrel::Game
