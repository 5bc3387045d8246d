#pragma once

#include "Shared/HashString.h"
#include "Shared/OrderedMap.h"
#include "Shared/SettingsID.h"
#include "Simulation/Quests/Conditions.h"
#include "Simulation/Quests/Rewards.h"
#include "Simulation/Settings/Quest.h"
#include "User/Components/IUserComponent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Statistics;

namespace Ostrel::Game
{

class UserData;
class UserStatistics;

// The player's quest lists per town id and for the whole world ("World"), stored as
// "User.Quests.json" (the map of lists is the whole document), with the context that quest
// conditions read statistics from and quest rewards pay into. The lists are held, saved and
// loaded; nothing activates or evaluates quests during play. Main thread only.
class UserQuests final : public IUserComponent
{
public:
    static constexpr std::string_view FILE_NAME = "User.Quests.json";
    static const Shared::SettingsID WorldID;

    using Map = Shared::OrderedMap<std::string, std::vector<Quest>>;

    // What quest conditions and rewards see: the player's data, the statistics component and the
    // counters of the active town; rewards are earned with the source "Quests".
    class QuestContext final : public StatisticsConditionContext, public CurrencyRewardContext
    {
    public:
        QuestContext(Ostrel::Game::UserData& userData, Ostrel::Game::UserStatistics& userStatistics)
            : m_UserData(userData), m_UserStatistics(userStatistics)
        {
        }

        // The key's value in the context's counters (0 without them); global is not looked at.
        double Statistics_Get(const Shared::HashString& key, bool global) override;
        std::string Source() const override { return "Quests"; }
        IUserData& UserData() override;

        Ostrel::Game::UserStatistics& UserStatistics() const { return m_UserStatistics; }
        ::Statistics* Statistics() const { return m_Statistics; }
        void SetStatistics(::Statistics* statistics) { m_Statistics = statistics; }

    private:
        Ostrel::Game::UserData& m_UserData;
        Ostrel::Game::UserStatistics& m_UserStatistics;
        ::Statistics* m_Statistics = nullptr;
    };

    // An empty "World" list and one empty list per configured port.
    UserQuests();

    std::string_view FileName() const override { return FILE_NAME; }
    // The document's lists replace the lists; a document without a "World" list fails (the
    // candidate is refused) and changes nothing. A missing document is reported when a save was
    // expected.
    void Load(const Shared::IStorage& storage) override;
    void Save(Shared::IStorage& storage) override;

    // A new context over the player's data and statistics; the save root runs it after every load.
    void Init(UserData& userData, UserStatistics& statistics);
    // Makes the town's list active (nothing when it already is); "World" stands for no town. The
    // context reads that town's counters.
    void Activate(const Shared::SettingsID& townID);
    // The list of the town id, created empty on first use.
    std::vector<Quest>& Get(const Shared::SettingsID& townID);

    std::vector<Quest>& World() { return Get(WorldID); }
    const Shared::SettingsID& ActiveTownID() const { return m_ActiveTownID; }
    std::vector<Quest>& ActiveTown() { return Get(m_ActiveTownID); }
    // Null until Init.
    QuestContext* Context() const { return m_Context.get(); }
    const Map& All() const { return m_Quests; }

private:
    Map m_Quests;
    Shared::SettingsID m_ActiveTownID;
    std::unique_ptr<QuestContext> m_Context;
};

} // namespace Ostrel::Game
