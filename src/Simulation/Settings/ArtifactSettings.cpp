/*
 * Looks up an artifact's picture by rank and describes the artifact settings, with their nested
 * booster setup, to the JSON type builder.
 */
#include "Simulation/Settings/ArtifactSettings.h"

using Ostrel::Shared::Json::TypeBuilder;

Ostrel::Game::Sprite ArtifactSettings::GetSprite(int32_t rank) const
{
    // Ranks index Images from 0: with three images, 0 to 2 give a picture and 3 an empty Sprite.
    // Testing the sign first keeps a negative rank out of the unsigned cast.
    if (rank < 0 || static_cast<size_t>(rank) >= Images.size())
        return {};
    return Images[static_cast<size_t>(rank)];
}

void ArtifactSettings::BoosterSetup::DescribeType(TypeBuilder<BoosterSetup>& t)
{
    t.Name("ArtifactSettings+BoosterSetup")
        .Field("BoosterValue", &BoosterSetup::BoosterValue)
        .Field("Duration", &BoosterSetup::Duration)
        .Field("Cooldown", &BoosterSetup::Cooldown);
}

void ArtifactSettings::DescribeType(TypeBuilder<ArtifactSettings>& t)
{
    t.Name("ArtifactSettings")
        .Base<Ostrel::Game::Settings>()
        .Field("Name", &ArtifactSettings::Name)
        .Field("Assignment", &ArtifactSettings::Assignment)
        .Field("Booster", &ArtifactSettings::Booster)
        .Field("BoosterSetups", &ArtifactSettings::BoosterSetups)
        .Field("Images", &ArtifactSettings::Images);
}
