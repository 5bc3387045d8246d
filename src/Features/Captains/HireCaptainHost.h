#pragma once

namespace Ostrel::Game
{

// What the captain screen reaches above it: the foundry (opened over the artifact list by its
// upgrade action) and the global refresh of every notification checker. Both quiet by default.
class IHireCaptainHost
{
public:
    virtual ~IHireCaptainHost() = default;
    virtual bool OpenMergeScreen() { return false; }
    virtual void AskForGlobalNotificationRefresh() {}
};

} // namespace Ostrel::Game
