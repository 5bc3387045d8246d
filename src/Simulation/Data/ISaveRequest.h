#pragma once

namespace Ostrel::Game
{

// Where the persisted records send their save requests: the save root, which turns each one into
// a debounced save of the whole player data. The owner of the records (the player's world
// component) hands it in when it links them; a record never saves inside the call.
class ISaveRequest
{
public:
    virtual ~ISaveRequest() = default;

    // A record changed; a save of the player data follows.
    virtual void RequestSave() = 0;
};

} // namespace Ostrel::Game
