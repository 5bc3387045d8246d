/*
 * Tests which ship parts a colour may paint, and registers its fields and part names with the JSON
 * type builder.
 */
#include "Simulation/Settings/ColorVariant.h"

bool ColorVariant::IsFor(EType part) const
{
    // Type is a bit mask: the default 3 holds both flags, so 3 & 2 is non-zero and passes for
    // Sails, while 1 & 2 is 0 and fails.
    return (static_cast<int32_t>(Type) & static_cast<int32_t>(part)) != 0;
}

void ColorVariant::DescribeType(Ostrel::Shared::Json::TypeBuilder<ColorVariant>& t)
{
    t.Name("ColorVariant")
        .Base<Ostrel::Shared::SettingsBase>()
        .Field("Type", &ColorVariant::Type)
        .Field("Exclusive", &ColorVariant::Exclusive)
        .Field("Painting", &ColorVariant::Painting)
        .Field("Color_1", &ColorVariant::Color_1)
        .Field("Color_2", &ColorVariant::Color_2)
        .Field("Color_3", &ColorVariant::Color_3);
}

void DescribeType(Ostrel::Shared::Json::TypeBuilder<ColorVariant::EType>& t)
{
    t.Name("ColorVariant+EType")
        .Value("Hull", ColorVariant::EType::Hull)
        .Value("Sails", ColorVariant::EType::Sails);
}
