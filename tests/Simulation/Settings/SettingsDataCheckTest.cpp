// Loads every settings file the game ships with and checks it: the files load without an error,
// every id carries its kind's prefix, every reference names an object that exists, and the
// numbers lie in the ranges the game relies on.
#include "Shared/Json/Data.h"
#include "Simulation/Enums/BoosterType.h"
#include "Simulation/Numbers/ErrorLog.h"
#include "Simulation/Quests/Rewards.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/CaptainSettings.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/ColorVariant.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/DockSettings.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/MedalSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/QuestSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Settings/SimulationSettings.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;
using Ostrel::Game::GameSettings;
using Ostrel::Game::GeneralRewardDefinition;
using Ostrel::Game::GenericSettings;
using Ostrel::Shared::ISettingsManager;
using Ostrel::Shared::SettingsBase;
using Ostrel::Shared::SettingsID;
using testing::IsEmpty;

// The faults found, each as one line naming the object and what is wrong with it.
class Faults
{
public:
    // Faults are collected and not raised at once, so that one run lists them together instead of
    // stopping at the first.
    void Add(const std::string& where, const std::string& what) { m_Lines.push_back(where + ": " + what); }
    // Both texts are built before the call, even when the check holds. They must therefore not
    // read from an object that may be null.
    void Check(bool ok, const std::string& where, const std::string& what)
    {
        if (!ok)
            Add(where, what);
    }

    // A present id must name an object of the registry; an absent one is allowed when optional.
    template <class T>
    void Reference(const GameSettings::Manager<T>& registry, const SettingsID& id, const std::string& where,
                   bool optional = false)
    {
        // Only an absent id is excused by optional. An id that is present but names nothing is
        // still reported, and an absent id that is required goes on to the lookup.
        if (!id && optional)
            return;
        Check(registry.Get(id) != nullptr, where, "'" + id.ToString() + "' is not a " + registry.Prefix());
    }

    // Zero is allowed, since a price or a reward may be left out; only a negative amount is a
    // fault.
    void Amount(const Currency& amount, const std::string& where)
    {
        Check(!amount.Amount().IsNeg(), where, "negative amount " + amount.ToString());
    }

    // A reward may leave out the booster and the blueprint, so both references are optional here.
    // That exactly one kind is set is not checked in this method.
    void Reward(const GameSettings& settings, const GeneralRewardDefinition& reward, const std::string& where)
    {
        Reference(*settings.Boosters, reward.Booster, where + " booster", true);
        Reference(*settings.Ships, reward.BlueprintID, where + " blueprint", true);
        Amount(reward.Currency, where);
        // The five numbers share one line, so the fault names the owner but not which of them is
        // negative.
        Check(reward.Multiplier >= 0 && reward.PortProduction >= 0 && reward.WorldProduction >= 0 &&
                  reward.BlueprintParts >= 0 && reward.Fame >= 0,
              where, "negative reward");
    }

    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
};

// The number of objects a collection asset's text holds.
size_t AuthoredObjects(const std::string& text)
{
    // Parses the text on its own, apart from the registries, so that an object dropped during
    // loading is still counted here.
    const auto json = Ostrel::Shared::Json::Data::FromJson(text);
    for (auto& member : *json)
    {
        if (member.Key == "m_Settings" && member.Value)
            return member.Value->EnsureArray().size();
    }
    // A text without an "m_Settings" member counts as holding no objects.
    return 0;
}

// Each test starts from the settings loaded out of the shipped files. The two logs are members and
// so exist before SetUp runs, which lets them catch the lines written while the settings load.
class SettingsDataCheckTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        m_Settings = GameSettings::Instance();
        ASSERT_NE(m_Settings, nullptr);
        // The lines from loading are set aside here, so a test can look at them apart from
        // anything logged later.
        m_LoadErrors = m_Errors.Take();
        m_LoadWarnings = m_Warnings.Take();
    }

    // Gathers the objects of a registry in a vector, which gives the tests a size and a plain
    // loop. The pointers do not own the objects, which stay with the settings.
    template <class T>
    static std::vector<T*> All(const GameSettings::Manager<T>& registry)
    {
        std::vector<T*> all;
        for (T* settings : registry.GetAllOf(false))
            all.push_back(settings);
        return all;
    }

    NumbersTest::ErrorLog m_Errors;
    NumbersTest::ErrorLog m_Warnings{Engine::LogType::Warning};
    GameSettings* m_Settings = nullptr;
    std::vector<std::string> m_LoadErrors;
    std::vector<std::string> m_LoadWarnings;
    Faults m_Faults;
};

TEST_F(SettingsDataCheckTest, EveryFileLoadsWholeWithoutAnError)
{
    EXPECT_THAT(m_LoadErrors, IsEmpty());
    // The generic record is a single object outside the registries, so its file has to be listed
    // by hand.
    std::set<std::string> known = {"Settings/Settings_Generic"};
    for (const ISettingsManager* registry : m_Settings->Registries())
    {
        // The prefix of a registry also names its file: "Dock" gives "Settings/Settings_Dock".
        const std::string path = "Settings/Settings_" + registry->Prefix();
        known.insert(path);
        const auto text = Engine::Resources::LoadText(path);
        // This must stop the test, because the next check reads the text.
        ASSERT_TRUE(text.has_value()) << path;
        // No object was dropped as misnamed, repeated or of a foreign kind.
        EXPECT_EQ(registry->GetAll(false).Count(), AuthoredObjects(*text)) << path;
    }
    // Now the other way round: a JSON file in the folder that belongs to no registry would never
    // be loaded, for example after a kind was renamed. Files with other extensions are passed
    // over.
    for (const std::string& file : Engine::Resources::List("Settings"))
    {
        if (Engine::Resources::FindFile(file)->extension() == ".json")
            m_Faults.Check(known.contains(file), file, "is no settings asset of the game");
    }
    EXPECT_THAT(m_Faults.Lines(), IsEmpty());
}

// Every key of every shipped file names a member of its type: the loader's warnings list each
// misspelt or stale key once per file.
TEST_F(SettingsDataCheckTest, EveryKeyIsKnown)
{
    std::vector<std::string> unknown;
    // Other warnings do not fail this test; it picks out only the lines about keys.
    for (const std::string& line : m_LoadWarnings)
    {
        if (line.find("unknown key") != std::string::npos)
            unknown.push_back(line);
    }
    EXPECT_THAT(unknown, IsEmpty());
}

TEST_F(SettingsDataCheckTest, EveryIdCarriesItsKindsPrefixAndADot)
{
    for (const ISettingsManager* registry : m_Settings->Registries())
    {
        for (const SettingsBase* settings : registry->GetAll(false))
        {
            const std::string& id = settings->ID.ToString();
            // The second condition asks for at least one character after the dot: "Port." has 5
            // characters and fails, "Port.A" has 6 and passes.
            m_Faults.Check(id.starts_with(registry->Prefix() + ".") &&
                               id.size() > registry->Prefix().size() + 1,
                           id, "does not read " + registry->Prefix() + ".<name>");
        }
    }
    EXPECT_THAT(m_Faults.Lines(), IsEmpty());
}

TEST_F(SettingsDataCheckTest, TheTownsAreInMapOrderWithTheirSetups)
{
    const GenericSettings& generic = *m_Settings->Generic;
    ASSERT_GE(generic.PortsInGame.size(), 4u);
    // A new game starts in the first town of the list, so the two fields must agree.
    EXPECT_EQ(generic.InitialPort, generic.PortsInGame.front());
    int32_t coalTowns = 0;
    std::set<std::string> seen;
    for (const SettingsID& id : generic.PortsInGame)
    {
        const PortSettings* port = m_Settings->Ports->Get(id);
        // insert() reports false when the id is already in the set, which is how a repeated town
        // shows.
        m_Faults.Check(seen.insert(id.ToString()).second, id.ToString(), "is listed twice");
        if (port == nullptr)
        {
            m_Faults.Add(id.ToString(), "is not a port");
            // A town that was not found has nothing more to check, and reading it below would go
            // through a null pointer.
            continue;
        }
        coalTowns += port->IsCoalTown() ? 1 : 0;
    }
    const PortSettings* first = m_Settings->Ports->Get(generic.InitialPort);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ProducedCurrency, E_Currency::Soft);
    // The first town must cost nothing.
    EXPECT_EQ(first->UnlockCost.Amount(), LargeNumber(0));
    EXPECT_GE(coalTowns, 1);
    // The loop has already ruled out repeated and unknown towns, so equal counts mean that each
    // loaded port is listed exactly once.
    EXPECT_EQ(All(*m_Settings->Ports).size(), generic.PortsInGame.size());
    EXPECT_THAT(m_Faults.Lines(), IsEmpty());
}

TEST_F(SettingsDataCheckTest, PortsNameExistingObjectsAndKeepTheirNumbersInRange)
{
    for (const PortSettings* port : All(*m_Settings->Ports))
    {
        // The id opens each line of this port, and a word such as "docks" is added where several
        // references would otherwise read the same.
        const std::string where = port->ID.ToString();
        m_Faults.Check(port->DockCount() >= 1 && port->DockCount() <= PortSettings::MAX_DOCK_COUNT, where,
                       "has " + std::to_string(port->DockCount()) + " docks");
        // These references are all required: a port that leaves one out is reported just like one
        // that names an unknown object.
        m_Faults.Reference(*m_Settings->Simulation, port->ProductionSimSetup, where + " production");
        m_Faults.Reference(*m_Settings->Simulation, port->StableSimSetup, where + " stable");
        m_Faults.Reference(*m_Settings->Simulation, port->DockSimSetup, where + " docks");
        m_Faults.Reference(*m_Settings->Docks, port->VisualDocks, where + " visual docks");
        m_Faults.Reference(*m_Settings->Commodities, port->PrimaryCommodity, where);
        m_Faults.Reference(*m_Settings->Commodities, port->SecondaryCommodity, where);
        for (const SettingsID& expedition : port->m_Expeditions)
            m_Faults.Reference(*m_Settings->Expeditions, expedition, where);
        // A layout that was not found has been reported above, so here it is simply skipped. One
        // that is larger than needed is fine; a smaller one would leave some docks without an
        // entry.
        if (const DockSettings* docks = m_Settings->Docks->Get(port->VisualDocks))
            m_Faults.Check(docks->DockSettingArray.size() >= size_t(port->DockCount()), where,
                           "has more docks than its visual docks");
        // Rows are demanded only of the curves used for docks; the production and stable curves
        // may go without stages.
        if (const SimulationSettings* curves = m_Settings->Simulation->Get(port->DockSimSetup))
            m_Faults.Check(!curves->Setup.StageSetups.empty(), where, "docks need stage rows");
        // The production, stable and dock units follow the same rules, so one loop covers the
        // three sets of values.
        for (const ProductionInitValue* values :
             {port->ProductionInitValues.get(), port->StableInitValues.get(), port->DockInitValues.get()})
        {
            m_Faults.Check(values->MaxLevel >= 1 && values->Workers >= 1, where,
                           "needs a level and a worker");
            m_Faults.Check(values->ValuePerSec > LargeNumber(0), where, "produces nothing");
            // The times must be above zero and not merely non-negative, unlike the build times of
            // the stage rows.
            m_Faults.Check(values->LoadTime > 0 && values->TravelTime > 0 && values->UnloadTime > 0, where,
                           "has a time that is not positive");
            // Units are paid in the currency the town earns.
            m_Faults.Check(values->Cost.Type() == port->ProducedCurrency &&
                               values->Cost.Amount() > LargeNumber(0),
                           where, "upgrade cost " + values->Cost.ToString());
            // Unlike the upgrade cost, the unlock cost may be zero and is not tied to the currency
            // of the town.
            m_Faults.Amount(values->UnlockCost, where);
        }
        m_Faults.Check(port->ShipLoadWorkerCycles >= 1 && port->UnlockStars >= 0, where, "cycles or stars");
        // A factor of exactly 1 is allowed and leaves the values unchanged; anything lower would
        // make a promotion shrink them.
        m_Faults.Check(port->PromoteProductionMult >= LargeNumber(1) &&
                           port->PromoteCostMult >= LargeNumber(1) &&
                           port->PromoteProductionAddMult >= LargeNumber(1) &&
                           port->PromoteCostAddMult >= LargeNumber(1),
                       where, "a promotion multiplier below 1");
        // The docks needed grow with the tier but are held at MaxDocksToEnablePromotion. Keeping
        // both the start and that maximum within the dock count means that a higher tier never
        // asks for docks the port does not have.
        m_Faults.Check(port->DocksToEnablePromotion >= 1 &&
                           port->DocksToEnablePromotion <= port->DockCount() &&
                           port->MaxDocksToEnablePromotion <= port->DockCount(),
                       where, "asks for more active docks than it has");
        m_Faults.Amount(port->UnlockCost, where);
        m_Faults.Amount(port->WelcomeReward, where);
    }
    EXPECT_THAT(m_Faults.Lines(), IsEmpty());
}

TEST_F(SettingsDataCheckTest, DockLayoutsNameExistingShips)
{
    for (const DockSettings* docks : All(*m_Settings->Docks))
    {
        for (size_t i = 0; i < docks->DockSettingArray.size(); ++i)
        {
            const DockSetting& dock = docks->DockSettingArray[i];
            // The index is part of the name, as in "Dock.X[3]", because the entries have no id of
            // their own.
            const std::string where = docks->ID.ToString() + "[" + std::to_string(i) + "]";
            // The ship is required, so an entry without one is a fault too.
            m_Faults.Reference(*m_Settings->Ships, dock.Ship, where);
            m_Faults.Check(!dock.ArtPrefabPath.empty() && dock.ArtPrefabVariant >= 0, where, "art template");
        }
        // An upper limit for the layout itself; the port test sets the lower one by comparing it
        // with the dock count.
        m_Faults.Check(docks->DockSettingArray.size() <= size_t(PortSettings::MAX_DOCK_COUNT),
                       docks->ID.ToString(), "lays out more than 60 docks");
    }
    EXPECT_THAT(m_Faults.Lines(), IsEmpty());
}

TEST_F(SettingsDataCheckTest, SimulationCurvesKeepTheirOrder)
{
    for (const SimulationSettings* curves : All(*m_Settings->Simulation))
    {
        const std::string where = curves->ID.ToString();
        const ProductionSetup2& setup = curves->Setup;
        m_Faults.Check(!setup.UpgradeProgress.empty(), where, "has no upgrade rows");
        for (size_t i = 0; i < setup.UpgradeProgress.size(); ++i)
        {
            const UpgradeProgress& row = setup.UpgradeProgress[i];
            m_Faults.Check(row.ValueMult > 0 && row.CostMult > 0, where, "upgrade factor not positive");
            // The first pair compared is rows 1 and 2, so the start level of row 0 is left free.
            // From there on the levels must rise strictly, and two rows with the same start are a
            // fault.
            if (i >= 2)
                m_Faults.Check(row.StartLevel > setup.UpgradeProgress[i - 1].StartLevel, where,
                               "upgrade rows out of order");
        }
        for (size_t i = 0; i < setup.StarBonus.size(); ++i)
        {
            const StarBonus& star = setup.StarBonus[i];
            // The factors must be above zero, since a zero would wipe out the value or the cost it
            // multiplies. A timer of zero and no extra workers are both allowed, but a star row
            // must give at least one star.
            m_Faults.Check(star.ValueMult > 0 && star.CostMult > 0 && star.StarsReward >= 1 &&
                               star.Timer >= 0 && star.ExtraWorkers >= 0,
                           where, "star row out of range");
            // Star rows are compared from the first pair on, because here row 0 has a level that
            // counts too.
            if (i >= 1)
                m_Faults.Check(star.LevelToAchieve > setup.StarBonus[i - 1].LevelToAchieve, where,
                               "star rows out of order");
        }
        for (size_t i = 0; i < setup.StageSetups.size(); ++i)
        {
            const StageSetup& stage = setup.StageSetups[i];
            // Clearing debris may be free and the times may be zero, while building must always
            // cost something.
            m_Faults.Check(stage.ValueMult > 0 && stage.CostMult > 0 && stage.BuildMultCost > 0 &&
                               stage.ClearDebrisMultCost >= 0 && stage.ClearDebrisTime >= 0 &&
                               stage.BuildTime >= 0,
                           where, "stage row out of range");
            // As with the upgrade rows, the start of row 0 is not compared.
            if (i >= 2)
                m_Faults.Check(stage.StartStage > setup.StageSetups[i - 1].StartStage, where,
                               "stage rows out of order");
        }
    }
    EXPECT_THAT(m_Faults.Lines(), IsEmpty());
}

TEST_F(SettingsDataCheckTest, BoostersCoverEveryTypeWithSoundValues)
{
    // Collects the types met in the loop, so that the types without a booster can be found
    // afterwards.
    std::set<BoosterType> types;
    for (const BoosterSettings* booster : All(*m_Settings->Boosters))
    {
        const std::string where = booster->ID.ToString();
        types.insert(booster->Type);
        // A value above -1 keeps 1 + value positive. The finite test also turns away infinities
        // and values that are not a number.
        m_Faults.Check(std::isfinite(booster->Value) && booster->Value > -1.0, where, "value out of range");
        // Two forms pass: a negative duration, or one of at least a second. Zero and fractions
        // such as 0.5 are faults.
        m_Faults.Check(booster->DurationInSeconds < 0 || booster->DurationInSeconds >= 1, where, "duration");
        // This range relies on the global types lying side by side in the enumeration. Global_3x
        // is named separately in the check below, so both places matter when a global type is
        // added.
        const bool global =
            booster->Type >= BoosterType::Global_2x && booster->Type <= BoosterType::Global_10x;
        const bool worldSpeed = booster->TimeScale >= BoosterSettings::TIME_SCALE_MIN;
        // The comparison works in both directions: a global booster without a time scale is a
        // fault, and so is a time scale on another type.
        m_Faults.Check(worldSpeed == (global || booster->Type == BoosterType::Global_3x), where,
                       "a time scale belongs to the global boosters only");
        // This rules out the negative durations that the earlier check lets through.
        m_Faults.Check(!worldSpeed || booster->DurationInSeconds > 0, where, "a world speed-up must run out");
    }
    // Walks the numbers from 0 up to Global_3x, which therefore has to stay the last type. A type
    // placed after it would not be looked for until this bound is moved.
    for (int32_t type = 0; type <= int32_t(BoosterType::Global_3x); ++type)
        m_Faults.Check(types.contains(BoosterType(type)), "Booster",
                       "no booster of type " + std::to_string(type));
    EXPECT_THAT(m_Faults.Lines(), IsEmpty());
}

TEST_F(SettingsDataCheckTest, QuestsNameExistingObjects)
{
    for (const QuestSettings* quest : All(*m_Settings->Quests))
    {
        const std::string where = quest->ID.ToString();
        m_Faults.Check(quest->Activation && quest->Completion && quest->Reward, where, "lacks a part");
        // The cast of a null reward gives null, so a quest that lacks its reward is reported above
        // and passed over here. A reward of some other kind is not checked further.
        if (const auto* booster = dynamic_cast<const Ostrel::Game::BoosterReward*>(quest->Reward.get()))
            m_Faults.Reference(*m_Settings->Boosters, booster->BoosterID, where);
        if (const auto* currency = dynamic_cast<const Ostrel::Game::CurrencyReward*>(quest->Reward.get()))
            m_Faults.Amount(currency->Amount, where);
    }
    // These quests are looked up by their fixed ids, so renaming one in the data fails here.
    for (const char* id : {"Quest.Clicks-005", "Quest.GamePlayTime-10m", "Quest.GamePlayTime-Test-Dynamic"})
        m_Faults.Reference(*m_Settings->Quests, SettingsID(id), "the test quests");
    EXPECT_THAT(m_Faults.Lines(), IsEmpty());
}

TEST_F(SettingsDataCheckTest, TheGenericRecordNamesExistingObjectsAndSoundNumbers)
{
    const GenericSettings& generic = *m_Settings->Generic;
    for (const auto& chest : generic.PortChests)
    {
        // The chest is required, and its id then names the faults found in the numbers of the same
        // entry.
        m_Faults.Reference(*m_Settings->Chests, chest.Chest, "PortChests");
        m_Faults.Check(chest.MaxChestsPerDay >= 1 && chest.SpawnCooldownInSec > 0, chest.Chest.ToString(),
                       "spawn numbers");
        m_Faults.Amount(chest.PremiumChestRewardCost, chest.Chest.ToString());
    }
    m_Faults.Reference(*m_Settings->Ships, generic.ExclusiveShipGift, "ExclusiveShipGift");
    // An unknown gift has been reported by the line above; only a ship that exists can be asked
    // whether it is exclusive.
    if (const ShipSettings* gift = m_Settings->Ships->Get(generic.ExclusiveShipGift))
        m_Faults.Check(gift->IsExclusive(), "ExclusiveShipGift", "is not an exclusive ship");
    // The loop runs over pointers to the two optional records, so a reward is reached through two
    // steps: the pointer first, then the optional.
    for (const auto* reward : {&generic.AdsLowProductionRewardFarm, &generic.AdsLowProductionRewardStable})
    {
        m_Faults.Check(reward->has_value(), "AdsLowProductionReward", "is missing");
        // The check above only notes that the record is absent and does not stop the test, so the
        // content needs its own guard.
        if (reward->has_value())
            m_Faults.Reward(*m_Settings, **reward, "AdsLowProductionReward");
    }
    // The UID of the slot names the fault, because these entries are not settings objects with an
    // id.
    for (const auto& slot : generic.AdSpecialSetup)
        m_Faults.Reward(*m_Settings, slot.Reward, slot.UID);
    for (const auto& step : generic.PiggyBankSettings)
    {
        for (const auto& reward : step.Rewards)
            m_Faults.Reward(*m_Settings, reward, "PiggyBank");
    }
    // The gem price of time grows with the time, from 1 gem on.
    m_Faults.Check(generic.m_SecsPerHardCurrency_1 > 0 && generic.m_SecsPer1HardCurrency_2 > 0 &&
                       generic.m_SecsPer1HardCurrency_3 > 0 &&
                       generic.m_SecsPerHardCurrency_2_TimeLimit >= generic.m_SecsPerHardCurrency_1_TimeLimit,
                   "Generic", "gem price tiers");
    // The shortest absence that counts must not exceed either cap, since the version of the save
    // decides which one applies. Both multipliers are fractions from 0 to 1, so time away never
    // earns more than the full rate.
    m_Faults.Check(
        generic.OfflineMoneyMinSeconds <= generic.OfflineMoneyMaxSecondsNew &&
            generic.OfflineMoneyMinSeconds <= generic.OfflineMoneyMaxSecondsOld &&
            generic.OfflineMoneyPerSecMultiplier >= 0 && generic.OfflineMoneyPerSecMultiplier <= 1 &&
            generic.OfflineMoneyPerSecMultiplier2 >= 0 && generic.OfflineMoneyPerSecMultiplier2 <= 1,
        "Generic", "offline earnings");
    m_Faults.Check(generic.TapsToBuildDock >= 1 && generic.DockLevelToUnlockIncStep >= 1 &&
                       generic.DockLevelToUnlock2ndDockTutorial >= 1 &&
                       generic.DockLevelToUnlock3rdDockTutorial >= 1,
                   "Generic", "dock building");
    // Equal ends are allowed and give a range with a single name.
    m_Faults.Check(generic.BasicShipNames.FirstID <= generic.BasicShipNames.LastID &&
                       generic.ExclisiveShipNames.FirstID <= generic.ExclisiveShipNames.LastID,
                   "Generic", "ship name ranges");
    m_Faults.Check(generic.InitialSoftCurrency >= 0 && generic.InitialHardCurrency >= 0 &&
                       generic.InitialCoalCurrency >= 0,
                   "Generic", "starting balances");
    // The order matters: the list is read only after the optional record is known to be there.
    m_Faults.Check(generic.Leagues.has_value() && !generic.Leagues->LeaguesSetups.empty(), "Generic",
                   "leagues");
    // These records are optional members, so leaving one out of the asset does not by itself make
    // the record invalid; their presence has to be checked here.
    m_Faults.Check(generic.PrestigeSetup.has_value() && generic.ItemMergeSetup.has_value() &&
                       generic.GameLinks.has_value() && generic.ShipBlueprintProbabilities.has_value(),
                   "Generic", "a record the features read is missing");
    EXPECT_THAT(m_Faults.Lines(), IsEmpty());
}

TEST_F(SettingsDataCheckTest, CatalogueObjectsNameExistingObjects)
{
    for (const ShipSettings* ship : All(*m_Settings->Ships))
    {
        const std::string where = ship->ID.ToString();
        // Ships may leave booster entries empty, but one that is filled in must exist. The colours
        // below have no such exception.
        for (const SettingsID& booster : ship->ShipBoosters)
            m_Faults.Reference(*m_Settings->Boosters, booster, where, true);
        m_Faults.Reference(*m_Settings->Boosters, ship->ShipSpeedBooster, where, true);
        // The four colour lists share one rule, so the loop visits them by pointer without copying
        // them.
        for (const auto* colours : {&ship->HullVariants, &ship->SailsVariants, &ship->HullRepaintVariants,
                                    &ship->SailsRepaintVariants})
        {
            for (const SettingsID& colour : *colours)
                m_Faults.Reference(*m_Settings->ColorVariants, colour, where);
        }
        m_Faults.Amount(ship->BuyCost, where);
        m_Faults.Amount(ship->RepaintShipCost, where);
    }
    for (const ChestSettings* chest : All(*m_Settings->Chests))
    {
        for (const auto& reward : chest->Rewards)
            m_Faults.Reward(*m_Settings, reward, chest->ID.ToString());
        // Both parts are needed: a count without rewards has nothing to draw from, and rewards
        // with a count of zero would never be given.
        m_Faults.Check(chest->RewardCount >= 1 && !chest->Rewards.empty(), chest->ID.ToString(),
                       "has no rewards");
    }
    for (const IAPSettings* product : All(*m_Settings->IAP))
    {
        for (const auto& reward : product->Rewards)
            m_Faults.Reward(*m_Settings, reward, product->ID.ToString());
        m_Faults.Amount(product->InGamePrice, product->ID.ToString());
    }
    for (const ExpeditionSettings* expedition : All(*m_Settings->Expeditions))
    {
        for (const auto& reward : expedition->Rewards)
        {
            m_Faults.Reward(*m_Settings, reward, expedition->ID.ToString());
            // Zero is accepted, so a reward can stay in the list without having a chance.
            m_Faults.Check(reward.Probability >= 0, expedition->ID.ToString(), "negative probability");
        }
        m_Faults.Check(!expedition->Levels.empty() && expedition->Duration > 0, expedition->ID.ToString(),
                       "levels or duration");
    }
    for (const ArtifactSettings* artifact : All(*m_Settings->Artifacts))
    {
        // An artifact must name its booster, unlike a ship, where the reference may be empty.
        m_Faults.Reference(*m_Settings->Boosters, artifact->Booster, artifact->ID.ToString());
        m_Faults.Check(!artifact->BoosterSetups.empty(), artifact->ID.ToString(), "has no rank");
    }
    for (const CaptainSettings* captain : All(*m_Settings->Captains))
        m_Faults.Check(captain->NumberOfSlots >= 1 && captain->UnlockLevel >= 1, captain->ID.ToString(),
                       "slots or unlock level");
    // A target of 0 would be reached before the player has done anything, so the smallest one
    // allowed is 1.
    for (const MedalSettings* medal : All(*m_Settings->Medals))
        m_Faults.Check(medal->TargetValue >= 1, medal->ID.ToString(), "target");
    EXPECT_THAT(m_Faults.Lines(), IsEmpty());
}

} // namespace
