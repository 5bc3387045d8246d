/*
 * Connects the ads code to the user's profile, statistics and save, and to the coroutine host for
 * work put off to the end of the frame.
 */
#include "Plugins/Ads/AdsHost.h"

#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/User.h"
#include "Utils/Coroutines.h"
#include "Utils/WaitFor.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{
Engine::Routine AtEndOfFrame(std::function<void()> action)
{
    // The routine holds its own action, taken by value, so the callable outlives the caller that
    // returned long before the frame ended.
    co_yield Shared::WaitFor::EndOfFrame();
    if (action)
        action();
}
} // namespace

void IAdsHost::RunAtEndOfFrame(std::function<void()> action)
{
    Shared::Coroutines::Start(AtEndOfFrame(std::move(action)), true);
}

UserData* UserAdsHost::Player()
{
    return m_User.Get<UserData>();
}

::Statistics* UserAdsHost::ActiveTownStatistics()
{
    UserStatistics* statistics = m_User.Get<UserStatistics>();
    return statistics != nullptr ? &statistics->ActiveTown() : nullptr;
}

::Statistics* UserAdsHost::GlobalStatistics()
{
    UserStatistics* statistics = m_User.Get<UserStatistics>();
    return statistics != nullptr ? &statistics->Global() : nullptr;
}

void UserAdsHost::SavePlayer()
{
    m_User.Save();
}

} // namespace Ostrel::Game
