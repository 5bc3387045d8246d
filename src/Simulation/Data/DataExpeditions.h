#pragma once

#include "Shared/DateTime.h"
#include "Shared/SettingsID.h"

#include <cstdint>
#include <vector>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// The artifact an artifact card of an expedition was made with, so that a restart shows and grants
// the same artifact under the same instance id.
class DataExpeditionArtifact
{
public:
    // The card's position in RewardsGenerated.
    int32_t Card = 0;
    Shared::SettingsID SettingsId;
    int32_t Id = 0;
    int32_t Rank = 0;

    bool operator==(const DataExpeditionArtifact&) const = default;
    static void DescribeType(Shared::Json::TypeBuilder<DataExpeditionArtifact>& t);
};

// One expedition on the world map.
class DataExpedition
{
public:
    // The expedition settings and the town it starts from.
    Shared::SettingsID SettingsID;
    Shared::SettingsID PortSettingsID;
    int32_t Destination = 0;
    int32_t Level = 0;
    Shared::DateTime StartTime;
    // Indexes of the rewards drawn and of those the player picked.
    std::vector<int32_t> RewardsGenerated;
    std::vector<int32_t> RewardsSelected;
    // The artifact of each artifact card.
    std::vector<DataExpeditionArtifact> Artifacts;

    static void DescribeType(Shared::Json::TypeBuilder<DataExpedition>& t);
};

// The player's expeditions.
class DataExpeditions
{
public:
    std::vector<DataExpedition> Expeditions;

    static void DescribeType(Shared::Json::TypeBuilder<DataExpeditions>& t);
};

} // namespace Ostrel::Game
