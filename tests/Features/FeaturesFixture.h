#pragma once

// The meta features' tests: the test towns of the economy (PortFixture) with artifact and captain
// settings of their own, the game's artifact manager over the test world and the captain managers
// installed, on a seeded random source and a UTC clock the test moves.

#include "Features/Artifacts/ArtifactManager.h"
#include "Features/Captains/CaptainManager.h"
#include "Features/Captains/CaptainPart.h"
#include "Simulation/Port/PortTestSupport.h"
#include "engine/Core/Random.h"

#include <string>

namespace FeaturesTest
{

using namespace Ostrel::Game;
using PortTest::Town;

// Seven ranks per type: two farm types, a stable type, a dock type and one for every unit.
inline std::string ArtifactJson(std::string_view name, std::string_view assignment)
{
    std::string setups;
    std::string images;
    for (int32_t rank = 0; rank < 7; ++rank)
    {
        const std::string r = std::to_string(rank);
        setups += std::string(rank > 0 ? ", " : "") + R"({"BoosterValue": 0.)" + std::to_string(rank + 1) +
                  R"(, "Duration": 100, "Cooldown": 50})";
        images += std::string(rank > 0 ? ", " : "") + "\"Art/Test/" + std::string(name) + "_" + r + "\"";
    }
    return R"({"$Type": "ArtifactSettings", "m_Name": "Artifact.)" + std::string(name) +
           R"(", "Name": 1, "Assignment": ")" + std::string(assignment) +
           R"(", "Booster": "Booster.Town2x", "BoosterSetups": [)" + setups + "], \"Images\": [" + images +
           "]}";
}

// Farm captains of 1, 2 and 3 (gem-priced) slots and one beyond the farm's levels; a stable
// captain; a dock captain of one look (names 100 to 102), one of two looks and a gem-priced one.
inline constexpr std::string_view CAPTAINS = R"(
    {"$Type": "CaptainSettings", "m_Name": "Captain.Farm1", "m_Sprites": {"m_Small": "Art/Test/Card"},
     "Variants": [{"NameIdStart": 10, "NameIdEnd": 19, "Image": "Art/Test/Farm1"}], "NumberOfSlots": 1,
     "Assigment": "Production", "UnlockLevel": 10},
    {"$Type": "CaptainSettings", "m_Name": "Captain.Farm2",
     "Variants": [{"NameIdStart": 20, "NameIdEnd": 29, "Image": "Art/Test/Farm2"}], "NumberOfSlots": 2,
     "Assigment": "Production", "UnlockLevel": 5},
    {"$Type": "CaptainSettings", "m_Name": "Captain.FarmGems",
     "Variants": [{"NameIdStart": 30, "NameIdEnd": 39, "Image": "Art/Test/Farm3"}], "NumberOfSlots": 3,
     "Assigment": "Production", "UnlockLevel": 30, "BuyPriceExclusive": {"m_Currency": "Hard", "m_Amount": 150}},
    {"$Type": "CaptainSettings", "m_Name": "Captain.FarmHigh", "NumberOfSlots": 1, "Assigment": "Production",
     "UnlockLevel": 400},
    {"$Type": "CaptainSettings", "m_Name": "Captain.Stable1", "NumberOfSlots": 1, "Assigment": "Stable",
     "UnlockLevel": 10},
    {"$Type": "CaptainSettings", "m_Name": "Captain.Dock1",
     "Variants": [{"NameIdStart": 100, "NameIdEnd": 102, "Image": "Art/Test/Dock1"}], "NumberOfSlots": 1,
     "Assigment": "Dock", "UnlockLevel": 10},
    {"$Type": "CaptainSettings", "m_Name": "Captain.Dock2",
     "Variants": [{"NameIdStart": 200, "NameIdEnd": 299, "Image": "Art/Test/Dock2a"},
                  {"NameIdStart": 300, "NameIdEnd": 399, "Image": "Art/Test/Dock2b"}],
     "NumberOfSlots": 2, "Assigment": "Dock", "UnlockLevel": 12},
    {"$Type": "CaptainSettings", "m_Name": "Captain.DockGems", "NumberOfSlots": 2, "Assigment": "Dock",
     "UnlockLevel": 10, "BuyPriceExclusive": {"m_Currency": "Hard", "m_Amount": 50}})";

class FeaturesFixture : public PortTest::PortFixture
{
protected:
    void SetUp() override
    {
        PortFixture::SetUp();
        WriteCollection("Settings/Settings_Artifact",
                        ArtifactJson("Rake", "Production") + "," + ArtifactJson("Hoe", "Production") + "," +
                            ArtifactJson("Whip", "Stable") + "," + ArtifactJson("Anchor", "Dock") + "," +
                            ArtifactJson("Lamp", "All"));
        WriteCollection("Settings/Settings_Captain", CAPTAINS);
        GameSettings::Reset();
        ASSERT_NE(GameSettings::Instance(), nullptr);
        Engine::Random::InitState(11);
        CaptainPart::Install();
        ArtifactManager = &Inventory;
        // As the game root routes the units' artifact saves.
        GameServices::SetArtifactSaver([this](IArtifact& artifact)
                                       { ArtifactManager->SaveArtifact(artifact); });
        m_Errors.Take();
    }

    static const ArtifactSettings& Type(std::string_view name)
    {
        return *GameSettings::Instance()->Artifacts->Get(
            Ostrel::Shared::SettingsID("Artifact." + std::string(name)));
    }
    // A new registered artifact of the type and rank (a stack of its own, or grown into one).
    Artifact* Registered(std::string_view name, int32_t rank)
    {
        IArtifact* made = Inventory.CreateArtifact(Type(name).ID, -1, 1, rank);
        return static_cast<Artifact*>(Inventory.RegisterNewArtifact(made));
    }
    // A town whose units are at level, started (captains, then artifacts).
    Town& StartedTown(int32_t level, std::string_view settings = "Port.Test")
    {
        Town& town = AddTown(settings, 1,
                             [level](DataTown& data)
                             {
                                 data.Production.Level = level;
                                 data.Stable.Level = level;
                                 for (auto& dock : data.Port.m_Docks)
                                     dock->Level = level;
                             });
        town.Port->GameStart();
        return town;
    }
    static CaptainManager& Captains(Town& town)
    {
        return static_cast<CaptainManager&>(town.Port->CaptainManager());
    }
    // The captain of those settings among the list, or nullptr.
    static Captain* Find(const std::vector<IPortCaptain*>* list, std::string_view settings)
    {
        if (list == nullptr)
            return nullptr;
        for (IPortCaptain* captain : *list)
        {
            if (captain->SettingsID().ToString() == "Captain." + std::string(settings))
                return static_cast<Captain*>(captain);
        }
        return nullptr;
    }
    // Hires the unit's offer of those settings, with money for it; whether it was assigned.
    bool Hire(Town& town, SimUnit& unit, std::string_view settings)
    {
        Captain* captain = Find(town.Port->CaptainsToBuy(unit), settings);
        if (captain == nullptr)
            return false;
        User->AddCurrency(captain->Price(), "Test");
        bool assigned = false;
        town.Port->AssignCaptain(&unit, captain, [&assigned](bool result) { assigned = result; });
        return assigned;
    }

    // The same town started again as after a restart: a new town over a copy of the first one's
    // levels and captain records, with the artifact manager given (loaded first, as the game does).
    Town& Reloaded(Town& first, Ostrel::Game::ArtifactManager& artifacts)
    {
        ArtifactManager = &artifacts;
        artifacts.GameInit();
        Town& town = AddTown("Port.Test", 1,
                             [&first](DataTown& data)
                             {
                                 data.Production.Level = first.Data.Production.Level;
                                 data.Stable.Level = first.Data.Stable.Level;
                                 for (size_t i = 0; i < data.Port.m_Docks.size(); ++i)
                                     data.Port.m_Docks[i]->Level = first.Data.Port.m_Docks[i]->Level;
                                 data.Production.Captains = first.Data.Production.Captains;
                                 data.Stable.Captains = first.Data.Stable.Captains;
                                 data.Port.DockCaptains = first.Data.Port.DockCaptains;
                             });
        town.Port->GameStart();
        return town;
    }

    Ostrel::Game::ArtifactManager Inventory{World};
};

} // namespace FeaturesTest
