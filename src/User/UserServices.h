#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

// The cloud database's record of one player, as the start-up sequence fetched it.
struct CloudUserRecord
{
    // The Base64 form of the save ("" for none).
    std::string SaveData;
    uint64_t SaveCounter = 0;
    // The server's time of the write.
    int64_t SaveServerTime = 0;
};

// The save counters and copies seen while choosing the save to load, sent with the load's
// analytics event.
struct LoadReport
{
    int64_t ExpectedSC = -1;
    int64_t CloudSC = -1;
    int64_t LocalSC = -1;
    int64_t PPrefSC = -1;
    bool LastGoodLoadExist = false;
};

// What the save root reaches of the account, cloud, analytics and crash-report services. The
// online services are a later layer: until the game root installs them, this offline default
// answers (nobody signed in, no cloud record, nothing sent). Main thread only; every call must
// return without waiting for the network and must not throw.
class IUserServices
{
public:
    virtual ~IUserServices() = default;

    // The signed-in account's user id; "" while nobody is signed in.
    virtual std::string UserID() const { return {}; }

    // Whether the cloud database is ready for reads and writes.
    virtual bool CloudReady() const { return false; }
    // The player's cloud record fetched at start-up, or none.
    virtual std::optional<CloudUserRecord> CloudUserData() const { return std::nullopt; }
    // Hands a save to the cloud database (not waited for); with snapshot, a copy of the record is
    // kept as a snapshot too.
    virtual void SaveUserData(std::string_view /*userId*/, uint64_t /*saveCounter*/,
                              std::string_view /*base64Data*/, bool /*snapshot*/)
    {
    }
    // Sends a feedback text with the player's data.
    virtual void SendFeedback(std::string_view /*feedback*/, std::string_view /*userData*/) {}

    // The analytics message event, and the load-info event with where the player came from.
    virtual void MessageEvent(std::string_view /*message*/) {}
    virtual void LoadInfoEvent(std::string_view /*source*/, const LoadReport& /*report*/) {}
    // An error with the exception that caused it: to the analytics exception event and to the
    // crash-report service.
    virtual void ReportException(std::string_view /*message*/, std::string_view /*exception*/) {}
};

// The installed services (the offline default until the game root installs others).
class UserServices
{
public:
    static IUserServices& Get();
    // nullptr restores the offline default.
    static void Set(std::shared_ptr<IUserServices> services);
    static void Reset() { Set(nullptr); }

    // The save system's two error outlets. ReportException writes the message and the
    // exception's text to the error log and hands both to the exception report; nothing it does
    // fails toward the caller. LogSaveError writes the message to the error log.
    static void ReportException(std::string_view message, const std::exception& exception);
    static void LogSaveError(std::string_view message);
};

} // namespace Ostrel::Game
