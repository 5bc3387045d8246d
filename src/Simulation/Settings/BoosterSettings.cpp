/*
 * Describes BoosterSettings to the JSON type builder, with Settings as its base. Each string is
 * the name a value is registered under, so a new member stays unknown to the builder until it gets
 * a Field line here.
 */
#include "Simulation/Settings/BoosterSettings.h"

#include "Shared/Json/TypeBuilder.h"

void BoosterSettings::DescribeType(Ostrel::Shared::Json::TypeBuilder<BoosterSettings>& t)
{
    t.Name("BoosterSettings")
        .Base<Ostrel::Game::Settings>()
        .Field("ShopName", &BoosterSettings::ShopName)
        .Field("EffectDescription", &BoosterSettings::EffectDescription)
        .Field("Type", &BoosterSettings::Type)
        .Field("Value", &BoosterSettings::Value)
        .Field("DurationInSeconds", &BoosterSettings::DurationInSeconds)
        .Field("CooldownInSeconds", &BoosterSettings::CooldownInSeconds)
        .Field("Name", &BoosterSettings::Name)
        .Field("TimeScale", &BoosterSettings::TimeScale)
        .Field("Placement", &BoosterSettings::Placement);
}
