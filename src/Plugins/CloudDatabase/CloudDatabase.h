#pragma once

#include "Shared/Json/Data.h"
#include "Shared/VersionInfo.h"

#include "engine/Core/Routine.h"
#include "engine/Platform/CloudDatabaseService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

// The one access point to the cloud realtime database. It mirrors each save to the player's
// record, reads that record back once per run at start-up (the REST read first, the database
// read second), reads the rewards granted from outside the game once per run and deletes them
// once claimed, reads the published version, appends feedback records and looks up the player's
// country. Layout of the records:
//
//   users/<user id>                     {"SaveData": Base64 save, "SaveCounter": n, "SaveServerTime": ms}
//   snapshots/<user id>/<push key>      copies of that record
//   rewards/<user id>/<reward id>       Base64 of a reward collection's JSON
//   global/config                       {"app_version": "1.2.3", "update": "mandatory" or other}
//   feedback/<push key>                 {"timestamp", "datetime", "userid", "feedback", "userdata"}
//
// Writes are not waited for. A cloud save never replaces a newer cloud copy: until a read of the
// player's record has succeeded in this run (a record, or none at all), saves wait; and a save
// goes out only while the counter stored in the cloud is lower than its own. A save that finds a
// newer copy than this run's is dropped, this run writes no further saves, and the device's line
// is marked behind that copy (CloudStaleMark) until a later start loads it: no save goes out
// while the mark stands.
//
// Reads are routines that poll with a 0.1 s step for at most 5 s; their results are held here for
// the main scene. Main thread only, except where a database answer is published from the
// database's thread through a synchronised value. No token, auth code or whole save is logged.
class CloudDatabase
{
public:
    static constexpr float FETCH_TIMEOUT = 5.0f;
    static constexpr float POLL_STEP = 0.1f;
    static constexpr int32_t WEB_TIMEOUT_SECONDS = 5;
    // How long a save waits before it asks again after a failed read of the player's record.
    static constexpr double SAVE_RETRY_SECONDS = 30.0;

    // The one field read from the country lookup's answer.
    struct GameInstalationInfo
    {
        std::string Country;
    };

    // The held record's three values; (none, 0, 0) without a record.
    struct UserData
    {
        std::optional<std::string> SaveData;
        uint64_t SaveCounter = 0;
        int64_t SaveServerTime = 0;
    };

    // How this run's reads of the player's record went, for the save mirror.
    enum class ReadState
    {
        NotRead,
        Failed,
        Succeeded,
    };

    static bool IsReady() { return true; }
    static const std::string& CountryCode() { return m_CountryCode; }
    static void SetCountryCode(std::string code) { m_CountryCode = std::move(code); }
    static Engine::DatabaseReference CloudDB();

    static UserData GetUserData();
    // The held record (an object of its keys), or nullptr.
    static std::shared_ptr<const Shared::Json::Data> FetchedUserData();
    // Each held reward whose value is text, as (reward id, Base64 text), in order.
    static void GetRewards(const std::function<void(const std::string&, const std::string&)>& callback);
    static bool HasRewards() { return m_FetchedRewards != nullptr; }
    static void RemoveReward(std::string_view userId, std::string_view rewardId);
    static void SaveUserData(std::string_view userID, uint64_t saveCounter, std::string_view data,
                             bool makeSnapshot);

    static Engine::Routine FetchUserData();
    static Engine::Routine FetchUserData_WebRequest();
    static Engine::Routine FetchUserData_Old();
    static Engine::Routine FetchUserRewards();
    // Always ends by calling back (0.0.0 and false when nothing could be read).
    static Engine::Routine GetActiveVersion(std::function<void(Shared::VersionInfo, bool)> callback);
    static Engine::Routine FetchUserCountry();
    static void SendFeedback(std::string_view feedback, std::string_view jsonUserdata);

    static bool TryGetUserID(std::string& userID);
    // A typed read of a held map's key: false for a missing key (value untouched); a value of
    // another kind is converted (a whole number read as 32 bits still reads as 64 bits, a text of
    // digits reads as a number, a number as its text); a failed conversion is logged and gives
    // false. T is std::string, bool, double, int32_t, int64_t or uint64_t.
    template <class T>
    static bool TryGetValue(const Shared::Json::Data& map, std::string_view key, T& value);

    // The save mirror's view of the reads, and whether it found newer progress in the cloud.
    static ReadState UserDataReadState() { return m_ReadState; }
    static bool CloudHoldsNewerSave() { return m_Stale; }
    // A save is waiting, or one is being checked against the cloud.
    static bool SavePending() { return m_Pending.has_value() || m_SaveInFlight; }

    // Nothing held, no read running (between tests); answers still on their way are ignored.
    static void Reset();

private:
    struct PendingSave
    {
        std::string UserID;
        uint64_t Counter = 0;
        Shared::Json::Data Record;
        size_t DataBytes = 0;
        bool Snapshot = false;
    };

    static bool HasUserData() { return FetchedUserData() != nullptr; }
    static void HoldUserData(std::shared_ptr<const Shared::Json::Data> map);
    // A read of the user's record succeeded (or failed); seenCounter is the counter of a record the
    // save root could choose from, read at start-up.
    static void NoteRead(const std::string& userID, bool succeeded, std::optional<uint64_t> seenCounter);
    static void TakeLateRead();
    static void PumpSaves();
    static void SaveChecked(const Engine::DatabaseReadTask& read, bool whole, const std::string& userID);

    static inline std::string m_CountryCode;
    static inline Shared::Json::Data m_CloudSave = Shared::Json::Data::Object();
    static inline std::shared_ptr<const Shared::Json::Data> m_FetchedRewards;
    static inline bool m_FetchInProgress = false;

    static inline ReadState m_ReadState = ReadState::NotRead;
    static inline std::string m_ReadUserID;
    static inline uint64_t m_LastWrittenCounter = 0;
    static inline std::optional<uint64_t> m_LoadedCounter;
    static inline std::optional<PendingSave> m_Pending;
    static inline bool m_SaveInFlight = false;
    static inline std::optional<double> m_RetryAfter;
    static inline bool m_Stale = false;
};

// Reads of database snapshots.
class DataSnapshotExtension
{
public:
    // The child's value when the snapshot is an object holding key with a value of type T
    // (std::string, bool, double or int64_t), else defaultValue.
    template <class T>
    static T GetOrDefault(const Engine::DataSnapshot& snapshot, std::string_view key, T defaultValue);
    // Walks the children down to depth levels (0 returns at once); writes nothing.
    static void Print(const Engine::DataSnapshot& snapshot, int32_t depth);
};

} // namespace Ostrel::Game
