// The save format of the world records: each record's saved members in the order they are
// written. Every record writes its own fields first and its base's after them (so Level of
// DataObject comes last); a property with a public setter comes before the fields. Runtime links
// (the statistics) are never written.
#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Data/DataWorld.h"

namespace Ostrel::Game
{

using Shared::Json::TypeBuilder;

// Pairs each status with a text name; renumbering a value would change the meaning of existing
// saves.
void DescribeType(TypeBuilder<CaptainStatus>& t)
{
    t.Name("Ostrel.Game.Captain+Status")
        .Value("WAITING_FOR_HIRE", CaptainStatus::WAITING_FOR_HIRE)
        .Value("HIRED", CaptainStatus::HIRED)
        .Value("ASSIGNED", CaptainStatus::ASSIGNED);
}

// Pulled in through Base by the dock, port, production, stable and town records, so a member added
// here shows up in all five.
void DataObject::DescribeType(TypeBuilder<DataObject>& t)
{
    t.Name("Ostrel.Game.SaveLoad.DataObject").Field("Level", &DataObject::Level);
}

void DataCaptain::DescribeType(TypeBuilder<DataCaptain>& t)
{
    // AssignmentIndex is saved whatever State says: after UnassignCaptains a captain is written as
    // HIRED with its last slot number still in place.
    t.Name("Ostrel.Game.SaveLoad.DataCaptain")
        .Field("SettingsID", &DataCaptain::SettingsID)
        .Field("ID", &DataCaptain::ID)
        .Field("State", &DataCaptain::State)
        .Field("AssignmentIndex", &DataCaptain::AssignmentIndex);
}

void DataShip::DescribeType(TypeBuilder<DataShip>& t)
{
    // SaveRequest is left out because a pointer has no meaning after a restart; DataDock::LinkSave
    // sets it again.
    t.Name("Ostrel.Game.SaveLoad.DataShip")
        .Field("UID", &DataShip::UID)
        .Field("NameID", &DataShip::NameID)
        .Field("ID", &DataShip::ID)
        .Field("HullID", &DataShip::HullID)
        .Field("SailsID", &DataShip::SailsID)
        .Field("RepaintCount", &DataShip::RepaintCount);
}

// A HIDDEN dock at Level 3 comes back as NOT_INITIALIZED at Level 1, because SkipWholeContent
// drops the base's Level together with the members below.
void DataDock::DescribeType(TypeBuilder<DataDock>& t)
{
    t.Name("Ostrel.Game.SaveLoad.DataDock")
        .Base<DataObject>()
        .Field("Ship", &DataDock::Ship)
        .Field("Cargo", &DataDock::Cargo)
        .Field("Status", &DataDock::Status)
        .Field("ElapsedDockBuildSteps", &DataDock::ElapsedDockBuildSteps)
        .Field("DebrisClearSpeedupUsed", &DataDock::DebrisClearSpeedupUsed)
        .Field("DebrisClearTimeEnd", &DataDock::DebrisClearTimeEnd)
        .Field("RebuildTimeEnd", &DataDock::RebuildTimeEnd);
}

void DataPort::DescribeType(TypeBuilder<DataPort>& t)
{
    // SerializedAs renames the field given just before it, so it has to stay directly behind
    // m_Docks. A dock's position in the written list is its index.
    t.Name("Ostrel.Game.SaveLoad.DataPort")
        .Base<DataObject>()
        .Field("m_Docks", &DataPort::m_Docks)
        .SerializedAs("Docks")
        .Field("DockCaptains", &DataPort::DockCaptains);
}

void DataProduction::DescribeType(TypeBuilder<DataProduction>& t)
{
    t.Name("Ostrel.Game.SaveLoad.DataProduction")
        .Base<DataObject>()
        .Field("Cargo", &DataProduction::Cargo)
        .Field("Captains", &DataProduction::Captains)
        .Field("AdLowProductionUseCount", &DataProduction::AdLowProductionUseCount)
        .Field("AdLowProductionLastUsed", &DataProduction::AdLowProductionLastUsed);
}

void DataStable::DescribeType(TypeBuilder<DataStable>& t)
{
    // AdLowProductionUseCount counts for one local day, so it needs its date beside it: a saved
    // count of 2 is out of date once AdLowProductionLastUsed lies on an earlier day.
    t.Name("Ostrel.Game.SaveLoad.DataStable")
        .Base<DataObject>()
        .Field("Captains", &DataStable::Captains)
        .Field("AdLowProductionUseCount", &DataStable::AdLowProductionUseCount)
        .Field("AdLowProductionLastUsed", &DataStable::AdLowProductionLastUsed);
}

void ChestSpawnData::DescribeType(TypeBuilder<ChestSpawnData>& t)
{
    // Spawned is counted from LastReset, so without that date a loaded count could not be tied to
    // its period.
    t.Name("Ostrel.Game.SaveLoad.ChestSpawnData")
        .Field("ChestID", &ChestSpawnData::ChestID)
        .Field("Spawned", &ChestSpawnData::Spawned)
        .Field("Active", &ChestSpawnData::Active)
        .Field("NextSpawn", &ChestSpawnData::NextSpawn)
        .Field("IsTutorial", &ChestSpawnData::IsTutorial)
        .Field("LastReset", &ChestSpawnData::LastReset);
}

void DataTown::DescribeType(TypeBuilder<DataTown>& t)
{
    // SetCanBeUnlocked(true) sets Level to 0 and false changes nothing. The property is placed
    // ahead of the base's Level, so when members are applied in written order, a saved Level of 4
    // replaces that 0.
    t.Name("Ostrel.Game.SaveLoad.DataTown")
        .Base<DataObject>()
        .Property("CanBeUnlocked", &DataTown::CanBeUnlocked, &DataTown::SetCanBeUnlocked)
        .Field("Production", &DataTown::Production)
        .Field("Stable", &DataTown::Stable)
        .Field("Port", &DataTown::Port)
        .Field("ChestSpawnInfo", &DataTown::ChestSpawnInfo)
        .Field("DeactivationTime", &DataTown::DeactivationTime)
        .Field("TownTier", &DataTown::TownTier)
        .Field("UnlockRewardClaimed", &DataTown::UnlockRewardClaimed);
}

void DataBooster::DescribeType(TypeBuilder<DataBooster>& t)
{
    // Expiration is a point in time rather than a remaining length, so a booster keeps running
    // down while the game is closed.
    t.Name("Ostrel.Game.SaveLoad.DataBooster")
        .Field("BoosterId", &DataBooster::BoosterId)
        .Field("Expiration", &DataBooster::Expiration)
        .Field("UnitID", &DataBooster::UnitID);
}

void DataArtifact::DescribeType(TypeBuilder<DataArtifact>& t)
{
    // PortId, AssignmentIndex and Slot locate a placed artifact only together.
    t.Name("Ostrel.Game.SaveLoad.DataArtifact")
        .Field("SettingsId", &DataArtifact::SettingsId)
        .Field("Id", &DataArtifact::Id)
        .Field("PortId", &DataArtifact::PortId)
        .Field("AssignmentIndex", &DataArtifact::AssignmentIndex)
        .Field("Slot", &DataArtifact::Slot)
        .Field("Assignment", &DataArtifact::Assignment)
        .Field("Count", &DataArtifact::Count)
        .Field("Rank", &DataArtifact::Rank)
        .Field("BoosterExpiration", &DataArtifact::BoosterExpiration)
        .Field("BoosterCooldown", &DataArtifact::BoosterCooldown);
}

void DataExpedition::DescribeType(TypeBuilder<DataExpedition>& t)
{
    // The lists are tied by position: an Artifacts entry with Card 2 belongs to the third entry of
    // RewardsGenerated, so reordering that list would attach artifacts to the wrong cards.
    t.Name("Ostrel.Game.SaveLoad.DataExpedition")
        .Field("SettingsID", &DataExpedition::SettingsID)
        .Field("PortSettingsID", &DataExpedition::PortSettingsID)
        .Field("Destination", &DataExpedition::Destination)
        .Field("Level", &DataExpedition::Level)
        .Field("StartTime", &DataExpedition::StartTime)
        .Field("RewardsGenerated", &DataExpedition::RewardsGenerated)
        .Field("RewardsSelected", &DataExpedition::RewardsSelected)
        .Field("Artifacts", &DataExpedition::Artifacts);
}

void DataExpeditionArtifact::DescribeType(TypeBuilder<DataExpeditionArtifact>& t)
{
    // These four members are also what the defaulted operator== compares; a new member would join
    // the comparison by itself but reaches the save only when added here.
    t.Name("Ostrel.Game.SaveLoad.DataExpeditionArtifact")
        .Field("Card", &DataExpeditionArtifact::Card)
        .Field("SettingsId", &DataExpeditionArtifact::SettingsId)
        .Field("Id", &DataExpeditionArtifact::Id)
        .Field("Rank", &DataExpeditionArtifact::Rank);
}

void DataExpeditions::DescribeType(TypeBuilder<DataExpeditions>& t)
{
    t.Name("Ostrel.Game.SaveLoad.DataExpeditions").Field("Expeditions", &DataExpeditions::Expeditions);
}

void DataRace::Cooldown::DescribeType(TypeBuilder<Cooldown>& t)
{
    // Date is the start of the rest, not its end, so a changed ship cooldown also applies to ships
    // already resting in a save.
    t.Name("Ostrel.Game.SaveLoad.DataRace+Cooldown")
        .Field("UID", &Cooldown::UID)
        .Field("Date", &Cooldown::Date);
}

void DataRace::DescribeType(TypeBuilder<DataRace>& t)
{
    // Charges is saved even at -1, which keeps a day without a chosen race town apart from one
    // with 0 recharges used. Town and Reward use -1 for none because 0 is a valid index and place.
    t.Name("Ostrel.Game.SaveLoad.DataRace")
        .Field("Unlocked", &DataRace::Unlocked)
        .Field("Tutorial", &DataRace::Tutorial)
        .Field("Date", &DataRace::Date)
        .Field("Races", &DataRace::Races)
        .Field("Charges", &DataRace::Charges)
        .Field("Town", &DataRace::Town)
        .Field("Reward", &DataRace::Reward)
        .Field("Cooldowns", &DataRace::Cooldowns);
}

void DataMapRewards::DescribeType(TypeBuilder<DataMapRewards>& t)
{
    // Both counters hold for the day of Date, so the three belong together in the save.
    t.Name("Ostrel.Game.SaveLoad.DataMapRewards")
        .Field("Date", &DataMapRewards::Date)
        .Field("ClaimedDiamonds", &DataMapRewards::ClaimedDiamonds)
        .Field("ClaimedRewards", &DataMapRewards::ClaimedRewards);
}

void TutorialSetup::DescribeType(TypeBuilder<TutorialSetup>& t)
{
    t.Name("Ostrel.Game.SaveLoad.TutorialSetup")
        .Field("Version", &TutorialSetup::Version)
        .Field("CurrentStep", &TutorialSetup::CurrentStep);
}

void AdSlotItem::DescribeType(TypeBuilder<AdSlotItem>& t)
{
    // UID is text here, unlike the numeric UID of ships and race cooldowns.
    t.Name("Ostrel.Game.SaveLoad.AdSlotItem")
        .Field("UID", &AdSlotItem::UID)
        .Field("UseCount", &AdSlotItem::UseCount)
        .Field("LastUsed", &AdSlotItem::LastUsed)
        .Field("BlockedUntil", &AdSlotItem::BlockedUntil);
}

void DataWorld::DescribeType(TypeBuilder<DataWorld>& t)
{
    // Root of the save tree: nested records are written through their own descriptions, and no
    // Base is named, so the world itself gets no Level.
    t.Name("Ostrel.Game.SaveLoad.DataWorld")
        .Field("LastActiveRegion", &DataWorld::LastActiveRegion)
        .Field("Towns", &DataWorld::Towns)
        .Field("FoundryRewardClaimed", &DataWorld::FoundryRewardClaimed)
        .Field("Boosters", &DataWorld::Boosters)
        .Field("Artifacts", &DataWorld::Artifacts)
        .Field("ArtifactsMerge", &DataWorld::ArtifactsMerge)
        .Field("ArtifactInstanceId", &DataWorld::ArtifactInstanceId)
        .Field("TutorialSetup", &DataWorld::TutorialSetup)
        .Field("Expeditions", &DataWorld::Expeditions)
        .Field("Race", &DataWorld::Race)
        .Field("MapRewards", &DataWorld::MapRewards)
        .Field("AdSlotItems", &DataWorld::AdSlotItems)
        .Field("AdSlotBlockedUntil", &DataWorld::AdSlotBlockedUntil)
        .Field("BirdSpawnCount", &DataWorld::BirdSpawnCount)
        .Field("BirdUnlocked", &DataWorld::BirdUnlocked)
        .Field("SeaAnimalUnlocked", &DataWorld::SeaAnimalUnlocked);
}

} // namespace Ostrel::Game
