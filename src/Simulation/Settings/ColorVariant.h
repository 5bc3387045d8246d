#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Settings/SettingsBase.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"
#include "engine/Render/Color.h"

#include <cstdint>

// One hull or sail colour of the ship catalogue: the three colours of the ship material's palette,
// and whether the colour is reserved for exclusive ships or offered only when repainting.
class ColorVariant : public Ostrel::Shared::SettingsBase
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{
        "ColorVariant", "Settings/Settings_ColorVariant"};

    // Which ship parts the colour may paint (flags).
    enum class EType : int32_t
    {
        Hull = 1,
        Sails = 2,
    };

    // The type has the flag of part.
    bool IsFor(EType part) const;

    EType Type = static_cast<EType>(3);
    bool Exclusive = false;
    bool Painting = false;
    Engine::Color Color_1 = Engine::Color::Green();
    Engine::Color Color_2 = Engine::Color::Red();
    Engine::Color Color_3 = Engine::Color::Blue();

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<ColorVariant>& t);
};

void DescribeType(Ostrel::Shared::Json::TypeBuilder<ColorVariant::EType>& t);
