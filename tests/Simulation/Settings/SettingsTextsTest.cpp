// The texts the settings name: every text id a settings object of the shipped data shows has an
// English and a German text with the same placeholders, objects of one kind have names of their own,
// and no text id is defined twice, within a table or across the tables of a language.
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
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/QuestSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/Settings/SettingsTestData.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Utils/TextDatabase.h"
#include "Utils/TextDatabaseDataProvider_Local.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using Ostrel::Game::GameSettings;
using Ostrel::Game::GenericSettings;
using Ostrel::Shared::GameLanguage;
using Ostrel::Shared::TextDatabase;
using Provider = Ostrel::Shared::TextDatabaseDataProvider_Local;
using testing::Contains;
using testing::IsEmpty;

// One place where a settings object shows a text.
struct TextUse
{
    std::string Where;
    int32_t Id = 0;
    // The text may hold "{0}", which the game fills with a value (a duration, a target).
    bool MayHoldValue = false;
};

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// Longest id range a settings object may name; a longer one is a typing error.
constexpr int32_t MAX_RANGE = 1000;

// Every text id the settings name, gathered field by field from the loaded objects (disabled ones
// too, as they may be enabled without a look at the texts), with the fields that lack a required id.
class SettingsTextUses
{
public:
    explicit SettingsTextUses(const GameSettings& settings)
    {
        AddPorts(settings);
        AddBoosters(settings);
        AddCatalogue(settings);
        AddFeatures(settings);
        AddShop(settings);
        AddGeneric(*settings.Generic);
    }

    const std::vector<TextUse>& Uses() const { return m_Uses; }
    // The name uses of each kind whose objects a player tells apart by name.
    const std::map<std::string, std::vector<TextUse>>& Names() const { return m_Names; }
    const std::vector<std::string>& Faults() const { return m_Faults; }

private:
    static std::string Where(const Ostrel::Shared::SettingsBase& settings, const std::string& field)
    {
        return settings.ID.ToString() + " " + field;
    }

    // A text the object always shows.
    void Require(const std::string& where, int32_t id, bool mayHoldValue = false)
    {
        if (id <= 0)
            m_Faults.push_back(where + " has no text id");
        else
            m_Uses.push_back({where, id, mayHoldValue});
    }

    // A text shown only when its id is above 0.
    void Optional(const std::string& where, int32_t id)
    {
        if (id > 0)
            m_Uses.push_back({where, id, false});
    }

    // The name of an object of a kind that must not share its name with another of the kind.
    void Name(const std::string& kind, const std::string& where, int32_t id, bool mayHoldValue = false)
    {
        Require(where, id, mayHoldValue);
        if (id > 0)
            m_Names[kind].push_back({where, id, mayHoldValue});
    }

    // Every id of an inclusive range.
    void Range(const std::string& where, int32_t first, int32_t last)
    {
        if (first <= 0 || first > last || last - first >= MAX_RANGE)
        {
            m_Faults.push_back(where + " names the range " + std::to_string(first) + "-" +
                               std::to_string(last));
            return;
        }
        for (int32_t id = first; id <= last; ++id)
            m_Uses.push_back({where + " " + std::to_string(id), id, false});
    }

    void AddPorts(const GameSettings& settings)
    {
        for (const PortSettings* port : settings.Ports->GetAllOf(false))
        {
            Name("Port", Where(*port, "Name"), port->Name);
            Require(Where(*port, "Description"), port->Description);
            Require(Where(*port, "ProductionName"), port->ProductionName);
            Require(Where(*port, "StableName"), port->StableName);
        }
    }

    void AddBoosters(const GameSettings& settings)
    {
        for (const BoosterSettings* booster : settings.Boosters->GetAllOf(false))
        {
            // Only a booster that runs out has a duration for its name.
            Name("Booster", Where(*booster, "Name"), booster->Name, booster->DurationInSeconds > 0);
            Require(Where(*booster, "ShopName"), booster->ShopName);
            Require(Where(*booster, "EffectDescription"), booster->EffectDescription);
        }
    }

    void AddCatalogue(const GameSettings& settings)
    {
        for (const ShipSettings* ship : settings.Ships->GetAllOf(false))
            Name("Ship", Where(*ship, "DefaultName"), ship->DefaultName);
        for (const ChestSettings* chest : settings.Chests->GetAllOf(false))
            Name("Chest", Where(*chest, "Name"), chest->Name);
        for (const Ostrel::Game::CommoditySettings* commodity : settings.Commodities->GetAllOf(false))
            Name("Commodity", Where(*commodity, "CommodityName"), commodity->CommodityName);
        for (const ArtifactSettings* artifact : settings.Artifacts->GetAllOf(false))
            Name("Artifact", Where(*artifact, "Name"), artifact->Name);
        for (const CaptainSettings* captain : settings.Captains->GetAllOf(false))
        {
            Require(Where(*captain, "Description"), captain->Description);
            for (const CaptainSettings::UIInfo& look : captain->Variants)
                Range(Where(*captain, "Variants"), look.NameIdStart, look.NameIdEnd);
        }
    }

    void AddFeatures(const GameSettings& settings)
    {
        for (const ExpeditionSettings* expedition : settings.Expeditions->GetAllOf(false))
        {
            Name("Expedition", Where(*expedition, "Name"), expedition->Name);
            Require(Where(*expedition, "Description"), expedition->Description);
        }
        for (const MedalSettings* medal : settings.Medals->GetAllOf(false))
        {
            Name("Medal", Where(*medal, "Name"), medal->Name);
            // The game puts the target value in place of "{0}".
            Require(Where(*medal, "Description"), medal->Description, true);
        }
        for (const QuestSettings* quest : settings.Quests->GetAllOf(false))
        {
            Name("Quest", Where(*quest, "NameID"), quest->NameID);
            Require(Where(*quest, "DescriptionID"), quest->DescriptionID);
        }
    }

    void AddShop(const GameSettings& settings)
    {
        for (const IAPSettings* product : settings.IAP->GetAllOf(false))
        {
            Name("IAP", Where(*product, "NameID"), product->NameID);
            Optional(Where(*product, "SubtitleID"), product->SubtitleID);
            Optional(Where(*product, "DescriptionID"), product->DescriptionID);
            Optional(Where(*product, "BuyConfirmationID"), product->BuyConfirmationID);
            Optional(Where(*product, "MainScreenIconText"), product->MainScreenIconText);
        }
    }

    void AddGeneric(const GenericSettings& generic)
    {
        Require("Generic m_SoftCurrencyName", generic.m_SoftCurrencyName);
        Require("Generic m_HardCurrencyName", generic.m_HardCurrencyName);
        Require("Generic m_CoalCurrencyName", generic.m_CoalCurrencyName);
        Require("Generic ExclusiveShipGiftName", generic.ExclusiveShipGiftName);
        Range("Generic BasicShipNames", generic.BasicShipNames.FirstID, generic.BasicShipNames.LastID);
        Range("Generic ExclisiveShipNames", generic.ExclisiveShipNames.FirstID,
              generic.ExclisiveShipNames.LastID);
        if (generic.ItemMergeSetup)
            Require("Generic ItemMergeSetup Name", generic.ItemMergeSetup->Name);
        if (const auto& prestige = generic.PrestigeSetup)
        {
            for (const auto* entry :
                 {&prestige->RemoveCliffPrestige, &prestige->BuildDockPrestige, &prestige->UpgradePrestige,
                  &prestige->StarPrestige, &prestige->SendExpeditionPrestige, &prestige->UnlockTownPrestige})
                Require("Generic PrestigeSetup TextID", entry->TextID);
        }
        if (const auto& leagues = generic.Leagues)
        {
            for (size_t i = 0; i < leagues->LeaguesSetups.size(); ++i)
            {
                const std::string where = "Generic Leagues[" + std::to_string(i) + "] ";
                Name("League", where + "Name", leagues->LeaguesSetups[i].Name);
                Require(where + "ShortName", leagues->LeaguesSetups[i].ShortName);
            }
            Range("Generic Leagues FakePlayerName", leagues->FakePlayerNameFirst,
                  leagues->FakePlayerNameLast);
        }
    }

    std::vector<TextUse> m_Uses;
    std::map<std::string, std::vector<TextUse>> m_Names;
    std::vector<std::string> m_Faults;
};

// The "{n}" placeholders of a text.
std::set<std::string> Placeholders(const std::string& text)
{
    std::set<std::string> found;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
    {
        size_t end = open + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        if (end > open + 1 && end < text.size() && text[end] == '}')
            found.insert(text.substr(open, end - open + 1));
    }
    return found;
}

// The faults of one use against the English and the German table.
std::vector<std::string> CheckUse(const TextUse& use, const TextDatabase::TextMap& english,
                                  const TextDatabase::TextMap& german)
{
    const std::string where = use.Where + " (" + std::to_string(use.Id) + ")";
    const auto englishText = english.find(use.Id);
    const auto germanText = german.find(use.Id);
    std::vector<std::string> faults;
    if (englishText == english.end() || englishText->second.empty())
        faults.push_back(where + " has no English text");
    if (germanText == german.end() || germanText->second.empty())
        faults.push_back(where + " has no German text");
    if (!faults.empty())
        return faults;
    const std::set<std::string> placeholders = Placeholders(englishText->second);
    const std::set<std::string> allowed =
        use.MayHoldValue ? std::set<std::string>{"{0}"} : std::set<std::string>{};
    for (const std::string& placeholder : placeholders)
    {
        if (!allowed.contains(placeholder))
            faults.push_back(where + " holds " + placeholder + ", which nothing fills");
    }
    if (Placeholders(germanText->second) != placeholders)
        faults.push_back(where + " has other placeholders in German than in English");
    return faults;
}

// The fields without an id, then the faults of every use.
std::vector<std::string> CheckAll(const SettingsTextUses& uses, const TextDatabase::TextMap& english,
                                  const TextDatabase::TextMap& german)
{
    std::vector<std::string> faults = uses.Faults();
    for (const TextUse& use : uses.Uses())
    {
        for (std::string& fault : CheckUse(use, english, german))
            faults.push_back(std::move(fault));
    }
    return faults;
}

// The shipped settings and text tables, as the game loads them.
class SettingsTextsTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        m_Settings = GameSettings::Instance();
        ASSERT_NE(m_Settings, nullptr);
        m_English = Table(GameLanguage::English);
        m_German = Table(GameLanguage::German);
        m_LoadErrors = m_Errors.Take();
    }

    static TextDatabase::TextMap Table(GameLanguage language)
    {
        TextDatabase::TextMap texts;
        EXPECT_TRUE(Provider().GetTexts(language, false, texts));
        return texts;
    }

    NumbersTest::ErrorLog m_Errors;
    GameSettings* m_Settings = nullptr;
    TextDatabase::TextMap m_English;
    TextDatabase::TextMap m_German;
    std::vector<std::string> m_LoadErrors;
};

TEST_F(SettingsTextsTest, EveryTextTheSettingsNameExistsInEnglishAndGerman)
{
    EXPECT_THAT(m_LoadErrors, IsEmpty());
    const SettingsTextUses uses(*m_Settings);
    EXPECT_THAT(CheckAll(uses, m_English, m_German), IsEmpty());
    // The settings of every kind were read, so the check above did not pass on an empty list.
    for (const char* kind : {"Port", "Booster", "Ship", "Chest", "Commodity", "Artifact", "Expedition",
                             "Medal", "Quest", "IAP", "League"})
        EXPECT_TRUE(uses.Names().contains(kind)) << kind;
}

TEST_F(SettingsTextsTest, ObjectsOfOneKindHaveNamesOfTheirOwn)
{
    const SettingsTextUses uses(*m_Settings);
    for (const auto& [kind, names] : uses.Names())
    {
        for (const TextDatabase::TextMap* table : {&m_English, &m_German})
        {
            std::map<std::string, std::string> owners;
            for (const TextUse& name : names)
            {
                const auto text = table->find(name.Id);
                if (text == table->end())
                    continue; // reported by the test above
                const auto [owner, added] = owners.emplace(text->second, name.Where);
                EXPECT_TRUE(added) << name.Where << " and " << owner->second << " are both \"" << text->second
                                   << "\"";
            }
        }
    }
}

TEST_F(SettingsTextsTest, NoIdIsDefinedTwice)
{
    for (GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        // Read line by line: a table keeps only the last of two lines with one id.
        std::map<int32_t, std::string> definedBy;
        const std::vector<std::string> files = Provider::GetFileNames(Provider::FOLDER, language);
        EXPECT_GE(files.size(), 2u);
        for (const std::string& file : files)
        {
            const std::optional<std::string> content = Engine::Resources::LoadText(file);
            ASSERT_TRUE(content.has_value()) << file;
            std::string_view body = *content;
            if (body.starts_with(UTF8_BOM))
                body.remove_prefix(UTF8_BOM.size());
            Provider::TextLineReader reader(body);
            std::string_view line;
            for (int32_t number = 1; reader.ReadLine(line); ++number)
            {
                int32_t id = -1;
                std::string text;
                const std::string where = file + ":" + std::to_string(number);
                EXPECT_EQ(Provider::ProcessLine(line, id, text), Provider::LineResult::Good) << where;
                if (id < 0)
                    continue;
                const auto [other, added] = definedBy.emplace(id, where);
                EXPECT_TRUE(added) << id << " is defined at " << where << " and at " << other->second;
            }
        }
    }
}

// The check itself, on a small data folder: a field without an id, an id no table defines, a stray
// placeholder and a placeholder lost in translation are all reported.
class SettingsTextsCheckTest : public SettingsTest::SettingsFixture
{
protected:
    void WriteTable(const std::string& name, const std::string& lines)
    {
        const std::filesystem::path dir = Engine::Resources::DataDir() / "Texts";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / name) << lines;
    }
};

TEST_F(SettingsTextsCheckTest, ReportsMissingIdsTextsAndPlaceholders)
{
    WriteCollection("Settings/Settings_Chest",
                    R"({"$Type": "ChestSettings", "m_Name": "Chest.Unnamed"},
                       {"$Type": "ChestSettings", "m_Name": "Chest.Untranslated", "Name": 7001},
                       {"$Type": "ChestSettings", "m_Name": "Chest.Stray", "Name": 7002},
                       {"$Type": "ChestSettings", "m_Name": "Chest.Lost", "Name": 7003})");
    WriteTable("T.eng.txt", "7001 Chest\n7002 Chest {1}\n7003 Chest {0}\n");
    WriteTable("T.ger.txt", "7002 Truhe {1}\n7003 Truhe\n");
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    TextDatabase::TextMap english;
    TextDatabase::TextMap german;
    ASSERT_TRUE(Provider().GetTexts(GameLanguage::English, false, english));
    ASSERT_TRUE(Provider().GetTexts(GameLanguage::German, false, german));
    const std::vector<std::string> faults = CheckAll(SettingsTextUses(*settings), english, german);
    EXPECT_THAT(faults, Contains("Chest.Unnamed Name has no text id"));
    EXPECT_THAT(faults, Contains("Chest.Untranslated Name (7001) has no German text"));
    EXPECT_THAT(faults, Contains("Chest.Stray Name (7002) holds {1}, which nothing fills"));
    EXPECT_THAT(faults, Contains("Chest.Lost Name (7003) holds {0}, which nothing fills"));
    EXPECT_THAT(faults, Contains("Chest.Lost Name (7003) has other placeholders in German than in English"));
}

} // namespace
