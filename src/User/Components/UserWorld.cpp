/*
 * Loads, saves and links the world's town records and guards access to them by town id. Load
 * replaces the world and fills null records, and Init then connects the records to statistics and
 * save requests, so it has to run after each load. Lookups of unknown towns end in one shared
 * placeholder instead of a new record.
 */
#include "User/Components/UserWorld.h"

#include "Shared/Json/Data.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IAnalytics.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "User/Components/UserStatistics.h"
#include "User/Save/UserComponentIO.h"

#include <utility>

namespace Ostrel::Game
{

namespace
{
DataTown& InvalidTown()
{
    static DataTown town;
    return town;
}
} // namespace

void UserWorld::Load(const Shared::IStorage& storage)
{
    const std::optional<std::string> json = UserComponentIO::Read(storage, FILE_NAME);
    if (!json)
        return;
    // Parsing into a local first keeps the current world intact if the document raises an error.
    DataWorld world = Shared::Json::Mapper::ToObject<DataWorld>(*json);
    m_World = std::move(world);
    RepairMissingRecords();
    // Cleared first so that the flag speaks for this document and not for one loaded earlier.
    m_FreeRepaintUsedInOlderSave = false;
    // The plain text search spares most loads a second parse. A hit only shows that the text
    // occurs somewhere, so the parsed document decides.
    if (json->find("\"FreeRepaintUsed\"") != std::string::npos)
    {
        const std::unique_ptr<Shared::Json::Data> document = Shared::Json::Data::FromJson(*json);
        const Shared::Json::Data* used = document ? document->Find("FreeRepaintUsed") : nullptr;
        m_FreeRepaintUsedInOlderSave = used != nullptr && used->AsBool();
    }
}

void UserWorld::Save(Shared::IStorage& storage)
{
    UserComponentIO::Write(storage, FILE_NAME, m_World);
}

void UserWorld::Register()
{
    UserComponentIO::RegisterTypes();
}

void UserWorld::Init(UserStatistics& statistics, ISaveRequest& saveRequest)
{
    m_World.Init(&statistics, &saveRequest);
    // A docked ship that has a name marks it as used, so no other ship draws the same name.
    for (const auto& [id, town] : m_World.Towns)
    {
        if (town == nullptr)
            continue;
        for (const auto& dock : town->Port.Docks())
        {
            if (dock != nullptr && dock->Ship.NameID > 0)
                ShipBuilder::MarkNameAsUsed(dock->Ship.NameID);
        }
    }
}

void UserWorld::Unlock(const Shared::SettingsID& townID)
{
    // Analytics hears of the town only when the world reports that the unlock took effect.
    if (m_World.Unlock(townID))
        GameServices::Analytics().TownUnlocked(townID.ToString());
}

DataTown& UserWorld::operator[](const Shared::SettingsID& townID)
{
    if (DataTown* town = m_World.Find(townID))
        return *town;
    DataTown& placeholder = InvalidTown();
    // All unknown ids share this object, so a reference kept from an earlier failed lookup is
    // reset here as well.
    placeholder = DataTown();
    placeholder.Level = 0;
    return placeholder;
}

bool UserWorld::ClaimWelcomeReward(const Shared::SettingsID& townID, IUserData& user)
{
    DataTown* town = m_World.Find(townID);
    if (town == nullptr || !town->IsAvailable() || town->UnlockRewardClaimed)
        return false;
    const GameSettings* settings = GameSettings::Instance();
    const PortSettings* port =
        settings != nullptr && settings->Ports ? settings->Ports->Get(townID) : nullptr;
    // Leaving before the claim is recorded means a town whose reward is zero now can still claim
    // one if its settings later grant it.
    if (port == nullptr || port->WelcomeReward.Amount().IsZero())
        return false;
    // Marked before the currency is added, so a further claim made while AddCurrency runs would be
    // refused. The save request follows once both changes are made.
    town->UnlockRewardClaimed = true;
    user.AddCurrency(port->WelcomeReward, "WelcomeReward");
    town->ForceSave();
    return true;
}

void UserWorld::RepairMissingRecords()
{
    for (auto& [id, town] : m_World.Towns)
    {
        // The reference lets the new record take the null one's place under the same town id.
        if (!town)
            town = std::make_unique<DataTown>();
        for (std::unique_ptr<DataDock>& dock : town->Port.m_Docks)
        {
            if (!dock)
                dock = std::make_unique<DataDock>();
        }
    }
}

} // namespace Ostrel::Game
