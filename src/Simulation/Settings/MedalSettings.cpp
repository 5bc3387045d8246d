/*
 * Describes the medal rank and the medal settings to the JSON type builder; the medal's own fields
 * come on top of its Settings base.
 */
#include "Simulation/Settings/MedalSettings.h"

using Ostrel::Shared::Json::TypeBuilder;

// Stands outside MedalSettings because MedalSet is an enum of its own, which can have no member
// functions.
void DescribeType(TypeBuilder<MedalSet>& t)
{
    t.Name("MedalSet")
        .Value("Bronze", MedalSet::Bronze)
        .Value("Silver", MedalSet::Silver)
        .Value("Gold", MedalSet::Gold);
}

void MedalSettings::DescribeType(TypeBuilder<MedalSettings>& t)
{
    t.Name("MedalSettings")
        .Base<Ostrel::Game::Settings>()
        .Field("Name", &MedalSettings::Name)
        .Field("Description", &MedalSettings::Description)
        .Field("Image", &MedalSettings::Image)
        .Field("Set", &MedalSettings::Set)
        .Field("Reward", &MedalSettings::Reward)
        .Field("Secret", &MedalSettings::Secret)
        .Field("OnlyOnce", &MedalSettings::OnlyOnce)
        .Field("ShowProgressbar", &MedalSettings::ShowProgressbar)
        .Field("TargetValue", &MedalSettings::TargetValue);
}
