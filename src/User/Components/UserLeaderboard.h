#pragma once

#include "User/Components/KeptDocument.h"

#include <string_view>

namespace Ostrel::Game
{

// The player's league record, a user component of the save root ("User.Leaderboard.2.json"). The
// leagues of the meta features fill it; until they do, its document is kept as loaded ("{}" for a
// new player).
class UserLeaderboard final : public KeptDocument
{
public:
    static constexpr std::string_view FILE_NAME = "User.Leaderboard.2.json";

    UserLeaderboard() : KeptDocument(FILE_NAME) {}
};

} // namespace Ostrel::Game
