/*
 * Describes a captain kind and its nested looks to the JSON type builder; Variants holds the
 * looks, so UIInfo needs a description of its own.
 */
#include "Simulation/Settings/CaptainSettings.h"

using Ostrel::Shared::Json::TypeBuilder;

void CaptainSettings::UIInfo::DescribeType(TypeBuilder<UIInfo>& t)
{
    t.Name("CaptainSettings+UIInfo")
        .Field("NameIdStart", &UIInfo::NameIdStart)
        .Field("NameIdEnd", &UIInfo::NameIdEnd)
        .Field("Image", &UIInfo::Image);
}

void CaptainSettings::DescribeType(TypeBuilder<CaptainSettings>& t)
{
    // The key Assigment is spelled exactly like the member; data written with another spelling
    // would not name this field.
    t.Name("CaptainSettings")
        .Base<Ostrel::Game::Settings>()
        .Field("Variants", &CaptainSettings::Variants)
        .Field("Description", &CaptainSettings::Description)
        .Field("NumberOfSlots", &CaptainSettings::NumberOfSlots)
        .Field("PremiumItemLevel", &CaptainSettings::PremiumItemLevel)
        .Field("Assigment", &CaptainSettings::Assigment)
        .Field("UnlockLevel", &CaptainSettings::UnlockLevel)
        .Field("BuyPriceExclusive", &CaptainSettings::BuyPriceExclusive);
}
