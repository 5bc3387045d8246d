/*
 * Passes the save root's and the player data's requests on to the account manager, the cloud
 * database, analytics and the crash reporter, and keeps no state of its own. Reads of the record
 * and the rewards hand over what CloudDatabase already holds and start no fetch, so its fetch
 * routines have to finish first for them to find anything. Saves, feedback and reward removals go
 * straight to CloudDatabase, which decides when to write.
 */
#include "Plugins/CloudDatabase/OnlineUserServices.h"

#include "Plugins/AccountManager/AccountManager3.h"
#include "Plugins/Analytics/Analytics.h"
#include "Plugins/CloudDatabase/CloudDatabase.h"
#include "Utils/CloudServices.h"

#include "engine/Platform/AnalyticsService.h"

namespace Ostrel::Game
{

std::string OnlineUserServices::UserID() const
{
    return Quillon::Plugins::AccountManager3::UserID();
}

bool OnlineUserServices::CloudReady() const
{
    // Without the cloud-services SDK (an offline start, the desktop build) there is no database.
    return Quillon::Plugins::CloudServices::IsReady() && CloudDatabase::IsReady();
}

std::optional<CloudUserRecord> OnlineUserServices::CloudUserData() const
{
    // Checked first because GetUserData answers (none, 0, 0) without a record, which would look
    // like a held but empty one. A held record with only a counter of 7 gives {"", 7, 0}.
    if (!CloudDatabase::FetchedUserData())
        return std::nullopt;
    const CloudDatabase::UserData data = CloudDatabase::GetUserData();
    return CloudUserRecord{data.SaveData.value_or(std::string()), data.SaveCounter, data.SaveServerTime};
}

void OnlineUserServices::SaveUserData(std::string_view userId, uint64_t saveCounter,
                                      std::string_view base64Data, bool snapshot)
{
    CloudDatabase::SaveUserData(userId, saveCounter, base64Data, snapshot);
}

void OnlineUserServices::SendFeedback(std::string_view feedback, std::string_view userData)
{
    CloudDatabase::SendFeedback(feedback, userData);
}

void OnlineUserServices::MessageEvent(std::string_view message)
{
    Analytics::LogMessage(message);
}

void OnlineUserServices::LoadInfoEvent(std::string_view source, const LoadReport& report)
{
    Analytics::LogLoadInfo(source, report.ExpectedSC, report.LocalSC, report.CloudSC, report.PPrefSC,
                           report.LastGoodLoadExist);
}

void OnlineUserServices::ReportException(std::string_view message, std::string_view exception)
{
    // Each outlet has its own try block, so a failure in analytics still lets the crash reporter
    // run, and nothing thrown here reaches code that is already handling an error.
    try
    {
        Analytics::LogError(message);
        Analytics::ExceptionRaised(exception, std::nullopt, false, false);
    }
    catch (...)
    {
    }
    try
    {
        const std::shared_ptr<Engine::ICrashReporter> reporter = Engine::CrashReporter::Instance();
        reporter->Log(message);
        reporter->LogException("exception", exception, "");
    }
    catch (...)
    {
    }
}

std::string OnlineUserCloud::UserID() const
{
    return Quillon::Plugins::AccountManager3::UserID();
}

std::string OnlineUserCloud::CountryCode() const
{
    return CloudDatabase::CountryCode();
}

std::vector<IUserCloud::Reward> OnlineUserCloud::Rewards() const
{
    std::vector<Reward> rewards;
    // The text is passed on as stored, still Base64; decoding is left to the caller.
    CloudDatabase::GetRewards([&rewards](const std::string& id, const std::string& text)
                              { rewards.emplace_back(id, text); });
    return rewards;
}

void OnlineUserCloud::RemoveReward(std::string_view userID, std::string_view rewardID)
{
    CloudDatabase::RemoveReward(userID, rewardID);
}

} // namespace Ostrel::Game
