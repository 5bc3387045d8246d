#pragma once

#include "User/Components/KeptDocument.h"

#include <string_view>

namespace Ostrel::Game
{

// The player's medals, a user component of the save root ("User.Medals.json"). The medals of the
// meta features fill it; until they do, its document is kept as loaded ("{}" for a new player).
class UserMedals final : public KeptDocument
{
public:
    static constexpr std::string_view FILE_NAME = "User.Medals.json";

    UserMedals() : KeptDocument(FILE_NAME) {}
};

} // namespace Ostrel::Game
