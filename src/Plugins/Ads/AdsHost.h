#pragma once

#include <functional>
#include <memory>

class Statistics;

namespace Ostrel::Game
{

class User;
class UserData;

// What the ads manager reaches of the rest of the game: the player, the statistics counters, the
// save and the main-scene root's end of frame. The game root installs the one built on its save
// root (UserAdsHost); until then no player is loaded and nothing is saved. Main thread.
class IAdsHost
{
public:
    virtual ~IAdsHost() = default;

    // The loaded player's profile, or nullptr while no player is loaded.
    virtual UserData* Player() { return nullptr; }
    // The active town's counters, or nullptr.
    virtual ::Statistics* ActiveTownStatistics() { return nullptr; }
    // The whole game's counters (the gameplay time), or nullptr.
    virtual ::Statistics* GlobalStatistics() { return nullptr; }
    // Saves the player now.
    virtual void SavePlayer() {}
    // Runs action once the current frame has been drawn. The default runs it from a routine of the
    // global routine host (stopped by a scene load, as the main scene's own routines are).
    virtual void RunAtEndOfFrame(std::function<void()> action);
};

// The host on the game's save root: its profile, its statistics (the active town's and the
// whole game's) and its immediate save.
class UserAdsHost final : public IAdsHost
{
public:
    explicit UserAdsHost(User& user) : m_User(user) {}

    UserData* Player() override;
    ::Statistics* ActiveTownStatistics() override;
    ::Statistics* GlobalStatistics() override;
    void SavePlayer() override;

private:
    User& m_User;
};

} // namespace Ostrel::Game
