/*
 * Loads the real settings and text tables and checks that they fit together: ids used in one table
 * exist in another, ranges are in order, and each category, rarity or unit kind the tests ask for
 * is present. The fixture loads the settings before every test and collects the errors reported
 * meanwhile. Most tests walk the enabled entries of one registry and look up what these refer to,
 * with the entry's id in the failure message. A failure here usually points at a data file and not
 * at code.
 */
#include "Simulation/Numbers/ErrorLog.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/CaptainSettings.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/MedalSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::GameSettings;
using Ostrel::Game::GeneralRewardDefinition;
using Ostrel::Game::ShipBuilder;
using Ostrel::Shared::SettingsID;
using Ostrel::Shared::TextDatabase;
using testing::HasSubstr;
using testing::Not;

// The ship catalogue and feature settings the game ships with (data/Settings), as the game loads
// them.
class ShippedCatalogueTest : public TestSupport::GlobalsFixture
{
protected:
    // The assertion is fatal, and a fatal failure in SetUp keeps the test body from running, so
    // the tests can use m_Settings without checking it.
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        m_Settings = GameSettings::Instance();
        ASSERT_NE(m_Settings, nullptr);
    }

    // Copies the pointers from a registry into a vector, so that callers can test it for emptiness
    // as well as loop over it. The element type is taken from what the registry's Get returns, so
    // one helper serves every registry. The objects stay with the registry.
    template <class Registry>
    static std::vector<typename std::remove_pointer_t<decltype(std::declval<Registry&>().Get(SettingsID()))>*>
    Enabled(const Registry& registry)
    {
        std::vector<std::remove_pointer_t<decltype(registry.Get(SettingsID()))>*> all;
        for (auto* settings : registry.GetAllOf(true))
            all.push_back(settings);
        return all;
    }

    // The reward's references name loaded objects.
    void ExpectReferencesExist(const GeneralRewardDefinition& reward, const std::string& owner) const
    {
        // A reward need not have a booster or a blueprint, so an unset id is skipped and only a
        // set one has to be found.
        if (reward.Booster)
        {
            EXPECT_NE(m_Settings->Boosters->Get(reward.Booster), nullptr)
                << owner << ": " << reward.Booster.ToString();
        }
        if (reward.BlueprintID)
        {
            EXPECT_NE(m_Settings->Ships->Get(reward.BlueprintID), nullptr)
                << owner << ": " << reward.BlueprintID.ToString();
            // A reward that names a blueprint but gives no parts of it would be empty.
            EXPECT_GT(reward.BlueprintParts, 0) << owner;
        }
    }

    // As a member it is constructed before SetUp runs, so it is already in place when the settings
    // are loaded there.
    NumbersTest::ErrorLog m_Errors;
    GameSettings* m_Settings = nullptr;
};

TEST_F(ShippedCatalogueTest, EveryFileOfTheCatalogueReads)
{
    for (const std::string& error : m_Errors.Take())
    {
        // The closing quote belongs to the match: it ends the file name, so "Settings_Ship'" does
        // not match a file whose name merely begins that way. Errors about files outside this list
        // do not fail the test.
        for (const char* file : {"Ship", "ColorVariant", "Expedition", "IAP", "Chest", "Medal", "Artifact",
                                 "Captain", "Commodity"})
            EXPECT_THAT(error, Not(HasSubstr(std::string("Settings_") + file + "'"))) << error;
    }
    // Silence in the log does not prove that anything was read, so some registries are also
    // checked for content.
    EXPECT_FALSE(Enabled(*m_Settings->ColorVariants).empty());
    EXPECT_FALSE(Enabled(*m_Settings->Commodities).empty());
    EXPECT_FALSE(Enabled(*m_Settings->Medals).empty());
}

TEST_F(ShippedCatalogueTest, ShipsOfEveryCategoryWithExistingColoursBoostersAndNames)
{
    std::set<ShipSettings::ECategory> categories;
    for (const ShipSettings* ship : Enabled(*m_Settings->Ships))
    {
        const std::string id = ship->ID.ToString();
        categories.insert(ship->ShipCategory);
        // The subcategories are combined as flags. A ship with none set would belong to no group
        // of the ship choice.
        EXPECT_NE(static_cast<int32_t>(ship->ShipSubcategory), 0) << id;
        EXPECT_FALSE(ship->ShipVisual.ResourcePath().empty()) << id;
        // The own name is also what a ship falls back to when its name pool runs out, so it must
        // have a text.
        EXPECT_TRUE(TextDatabase::Contains(ship->DefaultName)) << id;
        EXPECT_GT(ship->BlueprintCount, 0) << id;
        for (const auto* list : {&ship->HullVariants, &ship->SailsVariants, &ship->HullRepaintVariants,
                                 &ship->SailsRepaintVariants})
        {
            for (const SettingsID& color : *list)
                EXPECT_NE(m_Settings->ColorVariants->Get(color), nullptr) << id << ": " << color.ToString();
        }
        std::vector<SettingsID> boosters = ship->ShipBoosters;
        // The speed booster is a field of its own. Adding it to a copy of the list puts it through
        // the same check; the loop skips it when it is unset.
        boosters.push_back(ship->ShipSpeedBooster);
        for (const SettingsID& booster : boosters)
        {
            if (booster)
            {
                EXPECT_NE(m_Settings->Boosters->Get(booster), nullptr) << id << ": " << booster.ToString();
            }
        }
    }
    // Uses the numeric values of the categories, so a new category needs a higher upper bound
    // here.
    for (int32_t category = 1; category <= 6; ++category)
        EXPECT_TRUE(categories.contains(static_cast<ShipSettings::ECategory>(category))) << category;
    // Every colour pool of the catalogue has colours to hand out.
    ShipBuilder& builder = ShipBuilder::Instance();
    // Kinds without colours of their own draw from these pools, and an empty one would give them
    // no colour.
    for (const ShipBuilder::Variants* pools : {&builder.HullVariants, &builder.SailsVariants})
    {
        EXPECT_GT(pools->Standard.Count(), 0);
        EXPECT_GT(pools->Exclusive.Count(), 0);
        EXPECT_GT(pools->Repaint.Count(), 0);
    }
}

// The order of NUMBERED_NAME_SHIPS fixes which block of ids a ship owns, and the ship's settings
// must agree with it.
TEST_F(ShippedCatalogueTest, TheNumberedExclusiveShipsNameTheirSecondShip)
{
    // Needed for the Localize call on base + 2 below, whose text is built from the ship's name.
    ShipBuilder::Initialize();
    for (size_t block = 0; block < ShipBuilder::NUMBERED_NAME_SHIPS.size(); ++block)
    {
        const ShipSettings* ship = m_Settings->Ships->Get(ShipBuilder::NUMBERED_NAME_SHIPS[block]);
        ASSERT_NE(ship, nullptr) << block;
        EXPECT_TRUE(ship->IsExclusive());
        EXPECT_TRUE(ship->UseNumberedName);
        // Blocks follow one another without gaps. With the first at 80100000 and a size of 10000,
        // the second ship's names start from 80110000.
        const int32_t base =
            ShipBuilder::NUMBERED_NAME_BASE + static_cast<int32_t>(block) * ShipBuilder::NUMBERED_NAME_BLOCK;
        EXPECT_EQ(ship->NameRangeBase, base);
        // NameRangeMax is exclusive and the numbers begin at 2, so it must exceed base + 2 to
        // allow even one numbered name.
        EXPECT_GT(ship->NameRangeMax, base + 2);
        // The numeral is the remainder by 1000. A maximum of base + 1000 ends the names at 999;
        // beyond that the numerals would start over.
        EXPECT_LE(ship->NameRangeMax, base + 1000);
        EXPECT_EQ(TextDatabase::Localize(base + 2), TextDatabase::Localize(ship->DefaultName) + " II");
    }
    EXPECT_NE(m_Settings->Ships->Get(SettingsID("Ship.001_Exc_001")), nullptr);
    // The name pools of the generic settings exist in the text tables.
    EXPECT_NE(ShipBuilder::GenerateName(false), 0);
    EXPECT_NE(ShipBuilder::GenerateName(true), 0);
}

TEST_F(ShippedCatalogueTest, ChestsOfEveryRarityAndTheRaceChests)
{
    std::set<ChestSettings::Rarity> rarities;
    for (const ChestSettings* chest : Enabled(*m_Settings->Chests))
    {
        rarities.insert(chest->ChestRarity);
        EXPECT_GT(chest->RewardCount, 0) << chest->ID.ToString();
        // A chest cannot give more rewards than it lists.
        EXPECT_LE(static_cast<size_t>(chest->RewardCount), chest->Rewards.size()) << chest->ID.ToString();
        for (const GeneralRewardDefinition& reward : chest->Rewards)
            ExpectReferencesExist(reward, chest->ID.ToString());
    }
    // Counted over enabled chests only, so disabling the last chest of a rarity fails here.
    EXPECT_EQ(rarities.size(), 4u);
    const ChestSettings* free = m_Settings->Chests->Get(ChestSettings::FREE_CHEST);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->ChestRarity, ChestSettings::Rarity::FREE);
    for (const SettingsID& race : ChestSettings::RACE_CHEST)
        EXPECT_NE(m_Settings->Chests->Get(race), nullptr) << race.ToString();
}

TEST_F(ShippedCatalogueTest, CaptainsAndArtifactsForEveryUnitKind)
{
    std::set<AssignmentType> captains;
    for (const CaptainSettings* captain : Enabled(*m_Settings->Captains))
    {
        captains.insert(captain->Assigment);
        EXPECT_FALSE(captain->Variants.empty()) << captain->ID.ToString();
        // Equal ends are allowed and give a range of one name.
        for (const CaptainSettings::UIInfo& look : captain->Variants)
            EXPECT_LE(look.NameIdStart, look.NameIdEnd) << captain->ID.ToString();
    }
    std::set<AssignmentType> artifacts;
    for (const ArtifactSettings* artifact : Enabled(*m_Settings->Artifacts))
    {
        artifacts.insert(artifact->Assignment);
        EXPECT_FALSE(artifact->BoosterSetups.empty()) << artifact->ID.ToString();
        // The two lists belong together entry by entry, one image for each booster setup.
        EXPECT_EQ(artifact->Images.size(), artifact->BoosterSetups.size()) << artifact->ID.ToString();
        EXPECT_NE(m_Settings->Boosters->Get(artifact->Booster), nullptr) << artifact->ID.ToString();
    }
    // Checked after both loops, since one kind may have several captains or artifacts and only its
    // presence matters.
    for (const AssignmentType kind :
         {AssignmentType::Production, AssignmentType::Stable, AssignmentType::Dock})
    {
        EXPECT_TRUE(captains.contains(kind)) << static_cast<int32_t>(kind);
        EXPECT_TRUE(artifacts.contains(kind)) << static_cast<int32_t>(kind);
    }
}

TEST_F(ShippedCatalogueTest, TheWellKnownProductsExistWithTheirKinds)
{
    const auto& products = *m_Settings->IAP;
    // The cast gives null both for a missing product and for one of another class, so a single
    // check covers existence and kind.
    EXPECT_NE(dynamic_cast<const IAPSettings_VIP*>(products.Get(IAPSettings::VIP_PASS)), nullptr);
    EXPECT_NE(dynamic_cast<const IAPSettings_RemoveAds*>(products.Get(IAPSettings::REMOVE_ADS)), nullptr);
    EXPECT_NE(
        dynamic_cast<const IAPSettings_OfflineSuperboost*>(products.Get(IAPSettings::OFFLINE_SUPERBOOST)),
        nullptr);
    EXPECT_NE(dynamic_cast<const IAPSettings_ArtisanBundle*>(products.Get(IAPSettings::LIMITED_OFFER_O5)),
              nullptr);
    for (const SettingsID& offer : {IAPSettings::LIMITED_OFFER_O1, IAPSettings::LIMITED_OFFER_O2,
                                    IAPSettings::LIMITED_OFFER_O3, IAPSettings::LIMITED_OFFER_O4})
        EXPECT_NE(dynamic_cast<const IAPSettings_LimitedOffer*>(products.Get(offer)), nullptr)
            << offer.ToString();
    EXPECT_NE(products.Get(IAPSettings::FREE_CHEST), nullptr);
    int32_t gemPacks = 0;
    for (const IAPSettings* product : Enabled(products))
    {
        // Gem packs are counted in the same pass that checks the rewards of all enabled products.
        gemPacks += product->Category == IAPSettings::ECategory::Gem ? 1 : 0;
        for (const GeneralRewardDefinition& reward : product->Rewards)
            ExpectReferencesExist(reward, product->ID.ToString());
    }
    // The spend flow offers a gem pack when gems are missing.
    EXPECT_GT(gemPacks, 0);
}

TEST_F(ShippedCatalogueTest, ExpeditionsHaveLevelsRewardsAndAnExpeditionNotification)
{
    const auto expeditions = Enabled(*m_Settings->Expeditions);
    EXPECT_FALSE(expeditions.empty());
    for (const ExpeditionSettings* expedition : expeditions)
    {
        const std::string id = expedition->ID.ToString();
        EXPECT_GT(expedition->Duration, 0.0f) << id;
        // Fatal, because the next line dereferences the level.
        ASSERT_NE(expedition->GetLevel(0), nullptr) << id;
        // The first level must ask for no ships, or a new player could not reach it.
        EXPECT_EQ(expedition->GetLevel(0)->ShipsInPort, 0) << id;
        // The probabilities are weights, and a draw needs a total above zero.
        EXPECT_GT(expedition->RewardsProbabilitySum(), 0.0f) << id;
        const auto category = static_cast<int32_t>(expedition->PushNotificationCategory);
        // Both ends are included: the categories from 3 to 9 are the ones accepted for
        // expeditions.
        EXPECT_GE(category, 3) << id;
        EXPECT_LE(category, 9) << id;
        for (const ExpeditionSettings::Reward& reward : expedition->Rewards)
            ExpectReferencesExist(reward, id);
    }
}

} // namespace
