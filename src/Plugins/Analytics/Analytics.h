#pragma once

#include "engine/Platform/AnalyticsService.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ostrel::Shared
{
class SettingsID;
}

namespace Ostrel::Game
{

class Currency;

// Who the player is at the moment of an event: balances as doubles, the game time in seconds
// (-1 when the player's statistics are missing), prestige and stars. All 0 without a player.
struct UserInfo
{
    double SoftCurrencyAmount = 0.0;
    double HardCurrencyAmount = 0.0;
    double GameplayTime = 0.0;
    int64_t Prestige = 0;
    int32_t Stars = 0;

    friend bool operator==(const UserInfo&, const UserInfo&) = default;
};

// A scope a caller opens around events that belong together. Grouping is inert: the id is "None",
// nothing is pushed, and every event keeps its own uid. Ending the scope (Dispose, or leaving it)
// clears the id.
class MultiEvent
{
public:
    explicit MultiEvent(std::string eventID) : m_EventID(std::move(eventID)) {}
    MultiEvent(MultiEvent&& other) noexcept : m_EventID(std::exchange(other.m_EventID, {})) {}
    MultiEvent& operator=(MultiEvent&&) = delete;
    MultiEvent(const MultiEvent&) = delete;
    ~MultiEvent() { Dispose(); }

    void Dispose();

    std::string m_EventID;
};

// A text that may be absent (sent as a null value).
using NullableText = std::optional<std::string_view>;

// The one entry point for analytics events and error reports. Every game event has its own
// operation that names the event and builds its parameters; LogEvent puts seven common parameters
// in front (event uid, soft and hard balance, prestige, stars, game time, active region) and hands
// the event to the analytics service. Until the cloud services are ready events are dropped, not
// queued.
//
// Everything here belongs to the main thread. A call made on another thread (the stall watchdog,
// a mail or database worker) is queued with copies of its arguments and made on the main thread
// at the start of the next frame, so the state below is never touched from two threads.
class Analytics
{
public:
    // Event names.
    struct Event
    {
        static constexpr std::string_view RateMeResponse = "rate_me_response";
        static constexpr std::string_view GameRegionActivated = "game_region_activated";
        static constexpr std::string_view GameRegionDeactivated = "game_region_deactivated";
        static constexpr std::string_view TownUnlocked = "town_unlocked";
        static constexpr std::string_view DockActivated = "dock_activated";
        static constexpr std::string_view TutorialBegin = Engine::IAnalyticsService::EventTutorialBegin;
        static constexpr std::string_view TutorialStepPrefix = "game_tutorial_";
        static constexpr std::string_view TutorialComplete = Engine::IAnalyticsService::EventTutorialComplete;
        static constexpr std::string_view ResourceFlow = "resource_flow";
        static constexpr std::string_view EarnVirtualCurrency =
            Engine::IAnalyticsService::EventEarnVirtualCurrency;
        static constexpr std::string_view QuestStart = "quest_start";
        static constexpr std::string_view QuestEnd = "quest_end";
        static constexpr std::string_view PiggyBreak = "piggy_break";
        static constexpr std::string_view LevelUp = Engine::IAnalyticsService::EventLevelUp;
        static constexpr std::string_view ChestSpawn = "chest_spawn";
        static constexpr std::string_view ItemAssigned = "item_assigned";
        static constexpr std::string_view ItemUnassigned = "item_unassigned";
        static constexpr std::string_view ScreenChanged = "screen_changed";
        static constexpr std::string_view DockBuilt = "dock_built";
        static constexpr std::string_view BarrierRemove = "barrier_remove";
        static constexpr std::string_view Enhancement = "enhancement";
        static constexpr std::string_view Expedition = "expedition";
        static constexpr std::string_view GameInit = "game_init";
        static constexpr std::string_view LeagueStarted = "league_started";
        static constexpr std::string_view LeagueFinished = "league_finished";
        static constexpr std::string_view LoadInfo = "load_info";
        static constexpr std::string_view RemoteConfigInit = "remote_config_init";
        static constexpr std::string_view AdShow = "ad_show";
        static constexpr std::string_view AdClosed = "ad_closed";
        static constexpr std::string_view AdImpression = "ad_impression";
        static constexpr std::string_view GameError = "game_error";
        static constexpr std::string_view GameMessage = "game_message";
        static constexpr std::string_view GameException = "game_exception";
    };

    // Parameter names.
    struct Parameter
    {
        static constexpr std::string_view EventUid = "event_uid";
        static constexpr std::string_view BalanceSoft = "balance_soft";
        static constexpr std::string_view BalanceHard = "balance_hard";
        static constexpr std::string_view Prestige = "prestige";
        static constexpr std::string_view Stars = "stars";
        static constexpr std::string_view GameTime = "game_time";
        static constexpr std::string_view GameRegion = "game_region";
        static constexpr std::string_view Value = Engine::IAnalyticsService::ParameterValue;
        static constexpr std::string_view VirtualCurrencyName =
            Engine::IAnalyticsService::ParameterVirtualCurrencyName;
        static constexpr std::string_view DockIndex = "dock_index";
        static constexpr std::string_view ResourceType = "resource_type";
        static constexpr std::string_view ResourceId = "resource_id";
        static constexpr std::string_view ChangeAmount = "change_amount";
        static constexpr std::string_view OriginalAmount = "original_amount";
        static constexpr std::string_view FinalAmount = "final_amount";
        static constexpr std::string_view Reason = "reason";
        static constexpr std::string_view Direction = "direction";
        static constexpr std::string_view EarnSource = "earn_source";
        static constexpr std::string_view QuestId = "quest_id";
        static constexpr std::string_view AssetType = "asset_type";
        static constexpr std::string_view AssetId = "asset_id";
        static constexpr std::string_view AssetLevel = "asset_level";
        static constexpr std::string_view AssetManager = "asset_mamager";
        static constexpr std::string_view ChestType = "chest_type";
        static constexpr std::string_view ChestId = "chest_id";
        static constexpr std::string_view ItemType = "item_type";
        static constexpr std::string_view ItemId = "item_id";
        static constexpr std::string_view ItemLevel = "item_level";
        static constexpr std::string_view ScreenPathName = "screen_path_name";
        static constexpr std::string_view Action = "action";
        static constexpr std::string_view Duration = "duration";
        static constexpr std::string_view TimerLength = "timer_length";
        static constexpr std::string_view ExpeditionId = "expedition_id";
        static constexpr std::string_view StepId = "step_id";
        static constexpr std::string_view LeagueIndex = "league_index";
        static constexpr std::string_view LeaguePosition = "league_position";
        static constexpr std::string_view LeaguePrestige = "league_prestige";
        static constexpr std::string_view LoadSource = "load_source";
        static constexpr std::string_view ExpectedSc = "expected_sc";
        static constexpr std::string_view LocalSc = "local_sc";
        static constexpr std::string_view CloudSc = "cloud_sc";
        static constexpr std::string_view PprefSc = "ppref_sc";
        static constexpr std::string_view LastGoodLoad = "last_good_load";
        static constexpr std::string_view RcStatus = "rc_status";
        static constexpr std::string_view AdPlacement = "ad_placement";
        static constexpr std::string_view AdPlatform = "ad_platform";
        static constexpr std::string_view AdSource = "ad_source";
        static constexpr std::string_view AdUnit = "ad_unit";
        static constexpr std::string_view CurrencyName = "currency";
        static constexpr std::string_view Revenue = "revenue";
        static constexpr std::string_view Value1 = "value1";
        static constexpr std::string_view Value2 = "value2";
        static constexpr std::string_view Value3 = "value3";
        static constexpr std::string_view EngineError = "engine_error";
        static constexpr std::string_view Final = "final";
    };

    // Error-report caps of a run.
    static constexpr int32_t MAX_ERRORS = 30;
    static constexpr int32_t MAX_MESSAGES = 30;
    static constexpr int32_t MAX_EXCEPTIONS = 10;
    // The analytics session ends after 5 minutes without events.
    static constexpr int64_t SESSION_TIMEOUT_MS = 5 * 60 * 1000;

    // What analytics reads of the rest of the game; the game root installs them. Without them:
    // no player (every UserInfo field 0), readiness = the cloud-services initialiser's
    // (CloudServices::IsReady), real time = the engine's real time since start-up.
    using UserInfoProvider = std::function<UserInfo()>;
    using ReadinessProvider = std::function<bool()>;
    using RealTimeProvider = std::function<double()>;
    static void SetUserInfoProvider(UserInfoProvider provider);
    static void SetReadinessProvider(ReadinessProvider provider);
    static void SetRealTimeProvider(RealTimeProvider provider);

    // After sign-in: session time-out 5 minutes, the user id on the analytics service and on the
    // crash reporter (a failure there is swallowed), the engine log and unhandled-exception hooks
    // registered with the exception report as their callback.
    static void Initialize(std::string_view userID);
    // At quit: the callback cleared, the hooks unregistered, the queued records written out.
    static void Done();
    static bool IsReady();

    // Sends one event with the seven common parameters in front of parameters. Does not test
    // IsReady: every caller does.
    static void LogEvent(std::string_view eventName, std::span<const Engine::AnalyticsParameter> parameters);
    static void SetUserProperty(std::string_view name, NullableText value);
    // Last step of the main scene's frame.
    static void EndOfUpdate();
    static MultiEvent MultiEvent_Start();
    static void MultiEvent_End(std::string_view id);

    static const std::optional<std::string>& ActiveRegion();
    static float ScreenDuration();
    static UserInfo GetUserInfo();
    // (asset type, asset id) of a unit id: ("PRODUCTION", "PRODUCTION"), ("STABLE", "STABLE"),
    // ("DOCK", "DOCK.<index>") or ("UNKNOWN", "UNKNOWN.<id>").
    static std::pair<std::string, std::string> GetInfoFromAssetID(int32_t id);

    // ---- game events ---------------------------------------------------------------------------
    static void RateMeResponse(std::string_view response);
    // Stores the region even while not ready; then sets the user property and sends.
    static void RegionActivated(std::string_view gameRegion);
    static void RegionDeactivated(std::string_view gameRegion);
    static void TownUnlocked(std::string_view townID);
    static void DockActivated(int32_t dockIndex);
    static void TutorialBegin();
    // stepName: the tutorial step's enumerator name ("DOCK_BUILD" sends game_tutorial_dock_build).
    static void TutorialStep(std::string_view stepName);
    static void TutorialComplete();
    // An absent settings id sends "resource_id" as null.
    static void NewBooster(const Shared::SettingsID& settingsID, int32_t count, std::string_view source);
    static void NewArtefact(const Shared::SettingsID& settingsID, int32_t count, std::string_view source);
    static void NewBlueprint(const Shared::SettingsID& settingsID, int32_t count, std::string_view source);
    // Sends nothing for an empty source.
    static void EarnCurrency(const Currency& change, const Currency& from, const Currency& to,
                             std::string_view source);
    static void SpendCurrency(const Currency& change, const Currency& from, const Currency& to,
                              std::string_view target);
    static void QuestStart(std::string_view guestID);
    static void QuestEnd(std::string_view guestID);
    static void PiggyBreak();
    static void ObjectLevelUp(int32_t id, int32_t level, std::string_view captainID, bool isBonusUpgrade);
    static void ChestSpawn(std::string_view type, std::string_view id);
    static void ItemAssigned(int32_t id, int32_t level, std::string_view itemType, std::string_view itemName,
                             int32_t itemLevel);
    static void ItemUnassigned(int32_t id, int32_t level, std::string_view itemType,
                               std::string_view itemName, int32_t itemLevel);
    static void ScreenOpened(std::string_view screenStackName);
    static void ScreenClosed(std::string_view screenStackName);
    static void DockBuilt(int32_t id);
    static void BarrierRemoveStart(int32_t id, double duration);
    static void BarrierRemoveEnd(int32_t id);
    static void EnhancementStart(int32_t id, int32_t level, double duration);
    static void EnhancementEnd(int32_t id, int32_t level);
    static void ExpeditionStart(std::string_view id, double duration);
    static void ExpeditionEnd(std::string_view id);
    static void GameInit(std::string_view stepID);
    static void LeagueStarted(int32_t league, double duration);
    static void LeagueFinished(int32_t league, int32_t playerPos, int64_t prestigue);
    // Any failure while sending is swallowed.
    static void LogLoadInfo(std::string_view source, int64_t expectedsc, int64_t localsc, int64_t cloudsc,
                            int64_t pprefsc, bool lastgoodload);
    static void LogRemoteConfig(std::string_view status, double duration);
    static void AdShow(std::string_view placement);
    static void AdClosed(std::string_view placement, bool result);
    static void AdImpression(std::string_view adPlatform, std::string_view adSource, std::string_view adUnit,
                             std::string_view currency, double revenue);
    // Accept their arguments and send nothing.
    static void Idling(int32_t id, int32_t level, std::string_view reason);
    static void IdlingEnd(int32_t id, int32_t level);
    static void UIInteraction(const void* button);

    // ---- error reports -------------------------------------------------------------------------
    // "game_error" with the message and the caller's source position (file path, line, member
    // name), at most MAX_ERRORS per run; nothing (and nothing counted) while not ready.
    static void LogError(std::string_view message, std::string_view file_name, int32_t line,
                         std::string_view member_name);
    // The caller's own position, taken where it calls.
    static void LogError(std::string_view message,
                         const std::source_location& where = std::source_location::current());
    // "game_message", the same way, at most MAX_MESSAGES per run; failures are swallowed.
    static void LogMessage(std::string_view message, std::string_view file_name, int32_t line,
                           std::string_view member_name);
    static void LogMessage(std::string_view message,
                           const std::source_location& where = std::source_location::current());
    // A caught exception (nullptr for none): its message and the call stack where it is reported.
    static void LogException(const std::exception* exception, bool isTerminating);
    static void LogException(const std::exception_ptr& exception, bool isTerminating);
    // The exception report: "game_exception" at most MAX_EXCEPTIONS per run, each distinct report
    // once, the stack trace without "00000000" cut into three pieces of 100 characters.
    static void ExceptionRaised(NullableText exceptionMessage, NullableText stackTrace,
                                bool isEngineRuntimeError, bool isTerminating);

    // The member name of a function signature ("void Ns::Type::Member(int)" gives "Member").
    static std::string_view MemberName(std::string_view functionSignature);

    // Counts still allowed this run (tests and the benchmark read and set them).
    struct ReportCaps
    {
        int32_t Errors = MAX_ERRORS;
        int32_t Messages = MAX_MESSAGES;
        int32_t Exceptions = MAX_EXCEPTIONS;
    };
    static ReportCaps RemainingReports();
    static void SetRemainingReports(const ReportCaps& caps);
    static size_t ReportedExceptionCount();

    // Every value back to the start of a run and the providers back to their defaults; unregisters
    // the hooks (between tests).
    static void Reset();
};

} // namespace Ostrel::Game
