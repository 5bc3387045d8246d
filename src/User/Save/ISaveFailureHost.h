#pragma once

#include <string_view>

namespace Ostrel::Game
{

// Who tells the player that the save cannot be written (the game root's save-failure popup). The
// save root calls it after every save pass that could not write its local file, with the reason,
// and once a pass has written it again. Main thread only.
class ISaveFailureHost
{
public:
    virtual ~ISaveFailureHost() = default;

    virtual void SaveFailed(std::string_view reason) = 0;
    virtual void SaveWritten() = 0;
};

} // namespace Ostrel::Game
