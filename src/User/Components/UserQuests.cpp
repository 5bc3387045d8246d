/*
 * Holds quest lists keyed by town id and keeps a context whose statistics pointer follows the
 * active town. Activate may run before Init: it then only records the town, and Init picks up that
 * town's counters. Lists are created on first access, so looking one up can add an entry to the
 * saved document.
 */
#include "User/Components/UserQuests.h"

#include "Shared/Exceptions.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/Save/UserComponentIO.h"

#include <utility>

namespace Ostrel::Game
{

using Shared::SettingsID;

const SettingsID UserQuests::WorldID{"World"};

double UserQuests::QuestContext::Statistics_Get(const Shared::HashString& key, bool)
{
    return m_Statistics != nullptr ? m_Statistics->Get(key) : 0.0;
}

IUserData& UserQuests::QuestContext::UserData()
{
    return m_UserData;
}

UserQuests::UserQuests()
{
    m_Quests.InsertOrAssign(WorldID.ToString(), {});
    if (const GameSettings* settings = GameSettings::Instance(); settings != nullptr && settings->Ports)
    {
        for (const PortSettings* port : settings->Ports->GetAllOf(false))
            Get(port->ID);
    }
}

void UserQuests::Load(const Shared::IStorage& storage)
{
    const std::optional<std::string> json = UserComponentIO::Read(storage, FILE_NAME);
    if (!json)
        return;
    // Parsed into a local map and checked first, so a parse error or a missing "World" list throws
    // while the current lists are still untouched.
    Map quests = Shared::Json::Mapper::ToObject<Map>(*json);
    if (!quests.ContainsKey(WorldID.ToString()))
        throw Shared::InvalidOperationException(std::string(FILE_NAME) + " has no World list");
    m_Quests = std::move(quests);
}

void UserQuests::Save(Shared::IStorage& storage)
{
    UserComponentIO::Write(storage, FILE_NAME, m_Quests);
}

void UserQuests::Init(UserData& userData, UserStatistics& statistics)
{
    // Replaces any earlier context, so a pointer taken from Context() before this call must not be
    // kept.
    m_Context = std::make_unique<QuestContext>(userData, statistics);
    m_Context->SetStatistics(&statistics.Get(m_ActiveTownID));
}

void UserQuests::Activate(const SettingsID& townID)
{
    if (townID == m_ActiveTownID)
        return;
    const SettingsID id = townID == WorldID ? SettingsID("") : townID;
    if (m_Context)
        m_Context->SetStatistics(&m_Context->UserStatistics().Get(id));
    m_ActiveTownID = id;
    // Called only for its side effect: the newly active town gets its list now if it had none.
    Get(m_ActiveTownID);
}

std::vector<Quest>& UserQuests::Get(const SettingsID& townID)
{
    return m_Quests[townID.ToString()];
}

} // namespace Ostrel::Game
