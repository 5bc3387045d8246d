#pragma once

#include "User/Components/UserMedals.h"

#include <cstdint>

namespace Ostrel::Game
{

// The text ids of the medal screens (data/Texts/Medals.*.txt).
struct MedalsTextIds
{
    // Shown instead of the description of a secret medal not yet earned.
    static constexpr int32_t SecretDescription = UserMedals::SECRET_DESCRIPTION;
    static constexpr int32_t ScreenCaption = 25000581;
    static constexpr int32_t Acquired = 25000582;
};

} // namespace Ostrel::Game
