/*
 * Turns game events into named analytics events with typed parameters. An event method first moves
 * itself to the main thread, then checks IsReady, builds its own parameters and calls Send, which
 * puts the common ones in front. Providers, active region, screen time stamp and group ids live in
 * one AnalyticsState used without a lock, which is why the thread change comes first. Parameters
 * are views of text, so strings made here must outlive the Send call. Initialize hooks up the
 * exception logger; Done unhooks it and flushes.
 */
#include "Plugins/Analytics/Analytics.h"

#include "Plugins/Analytics/AnalyticsState.h"
#include "Plugins/Analytics/ExceptionLogger.h"
#include "Plugins/Analytics/MainThreadCall.h"

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/SimIdHelper.h"
#include "Utils/CloudServices.h"
#include "Utils/PooledArray.h"

#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Time.h"
#include "engine/Platform/MemoryAnalytics.h"

#include <algorithm>
#include <cctype>

namespace Ostrel::Game
{

using Param = Engine::AnalyticsParameter;

namespace
{

using Parameter = Analytics::Parameter;
using Event = Analytics::Event;

// Must equal the number of entries Send fills itself, all[0] to all[6]. The caller's parameters
// are copied in from this index on.
constexpr int32_t COMMON_PARAMETERS = 7;

// A new random uid: a version-4 GUID as 32 lower-case hexadecimal digits, written into buffer.
std::string_view NewUid(char (&buffer)[32])
{
    // The returned view points into the caller's buffer, which holds exactly 32 characters and no
    // terminating zero.
    static constexpr char Hex[] = "0123456789abcdef";
    AnalyticsState& state = AnalyticsState::Current();
    uint64_t high = state.Random();
    uint64_t low = state.Random();
    // Bits 12 to 15 of the high half become the 13th digit of the text, which therefore reads 4.
    high = (high & ~0xF000ull) | 0x4000ull;                      // version 4
    // The top two bits of the low half are forced to binary 10, so the 17th digit is 8, 9, a or b.
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull; // RFC 4122 variant
    // The digits are written from right to left: i = 0 puts the lowest four bits at positions 15
    // and 31, and i = 15 puts the highest four at 0 and 16.
    for (int32_t i = 0; i < 16; ++i)
    {
        buffer[15 - i] = Hex[(high >> (4 * i)) & 0xF];
        buffer[31 - i] = Hex[(low >> (4 * i)) & 0xF];
    }
    return std::string_view(buffer, 32);
}

NullableText RegionText()
{
    // Without an active region the value is null rather than an empty text, so the event still
    // carries the parameter.
    const std::optional<std::string>& region = AnalyticsState::Current().ActiveRegion;
    return region ? NullableText(*region) : std::nullopt;
}

// Sends one event with the common parameters in front. Main thread.
void Send(std::string_view eventName, std::span<const Param> parameters)
{
    // The size is fixed up front: an event with 4 parameters of its own gets 4 + 7 = 11 entries,
    // which the assignments and the copy below fill completely.
    Shared::PooledArray<Param> array =
        Shared::PooledArray<Param>::Get(static_cast<int32_t>(parameters.size()) + COMMON_PARAMETERS);
    std::vector<Param>& all = *array;
    // The player is read once per event, so both balances and the other common values come from
    // the same reading.
    const UserInfo info = Analytics::GetUserInfo();
    AnalyticsState& state = AnalyticsState::Current();
    // The buffer belongs to this function because eventUid may point into it until LogEvent has
    // run.
    char uid[32];
    // While group ids are present, events share the newest one instead of drawing their own, which
    // lets them be matched up later.
    const std::string_view eventUid =
        state.MultiEventIDs.empty() ? NewUid(uid) : std::string_view(state.MultiEventIDs.back());
    all[0] = Param::OfText(Parameter::EventUid, eventUid);
    all[1] = Param::OfDouble(Parameter::BalanceSoft, info.SoftCurrencyAmount);
    all[2] = Param::OfDouble(Parameter::BalanceHard, info.HardCurrencyAmount);
    all[3] = Param::OfInteger(Parameter::Prestige, info.Prestige);
    all[4] = Param::OfInteger(Parameter::Stars, info.Stars);
    all[5] = Param::OfDouble(Parameter::GameTime, info.GameplayTime);
    all[6] = Param::OfNullableText(Parameter::GameRegion, RegionText());
    std::copy(parameters.begin(), parameters.end(), all.begin() + COMMON_PARAMETERS);
    Engine::AnalyticsService::Instance()->LogEvent(eventName, all);
}

void Send(std::string_view eventName)
{
    // An empty list still gives an event with the seven common parameters.
    Send(eventName, {});
}

std::string CurrencyKind(const Currency& currency)
{
    // Returns a string of its own; a caller that puts it into a parameter must keep it alive until
    // the event is sent.
    return ToString(currency.Type());
}

} // namespace

// ---- state and providers -----------------------------------------------------------------------

AnalyticsState& AnalyticsState::Current()
{
    // Created on first use, so providers can be installed before Initialize has run.
    static AnalyticsState state;
    return state;
}

void MultiEvent::Dispose()
{
    // An empty id marks an event that has already ended, so a second Dispose does nothing.
    if (m_EventID.empty())
        return;
    Analytics::MultiEvent_End(m_EventID);
    m_EventID.clear();
}

void Analytics::SetUserInfoProvider(UserInfoProvider provider)
{
    // Passing an empty provider takes the old one away; events then carry a default UserInfo.
    AnalyticsState::Current().UserInfoSource = std::move(provider);
}

void Analytics::SetReadinessProvider(ReadinessProvider provider)
{
    // Without a provider IsReady falls back to the state of the cloud services.
    AnalyticsState::Current().Readiness = std::move(provider);
}

void Analytics::SetRealTimeProvider(RealTimeProvider provider)
{
    // Without a provider the screen durations use the engine's real time since startup.
    AnalyticsState::Current().RealTime = std::move(provider);
}

bool Analytics::IsReady()
{
    const ReadinessProvider& readiness = AnalyticsState::Current().Readiness;
    return readiness ? readiness() : Quillon::Plugins::CloudServices::IsReady();
}

UserInfo Analytics::GetUserInfo()
{
    const UserInfoProvider& source = AnalyticsState::Current().UserInfoSource;
    if (!source)
        return {};
    // A provider that throws costs the event its player values but not its delivery: Send goes on
    // with a default UserInfo.
    try
    {
        return source();
    }
    catch (...)
    {
        // Reading the player must never break the action that reports.
        return {};
    }
}

const std::optional<std::string>& Analytics::ActiveRegion()
{
    return AnalyticsState::Current().ActiveRegion;
}

float Analytics::ScreenDuration()
{
    // The value is the time stamp of the last reported screen change, not a length;
    // SendScreenChanged subtracts it from the current time.
    return AnalyticsState::Current().ScreenDuration;
}

void Analytics::Initialize(std::string_view userID)
{
    // A true result means the call was passed on to the main thread, so this one has to stop or
    // the work would be done twice.
    if (MainThreadCall::PostIfElsewhere(&Analytics::Initialize, userID))
        return;
    const std::shared_ptr<Engine::IAnalyticsService> service = Engine::AnalyticsService::Instance();
    service->SetSessionTimeoutDuration(SESSION_TIMEOUT_MS);
    service->SetUserId(userID);
    // A failure here is swallowed so that the exception logger below is still registered.
    try
    {
        Engine::CrashReporter::Instance()->SetUserId(userID);
    }
    catch (...)
    {
        // The crash reporter is optional.
    }
    ExceptionLogger::Register();
    ExceptionLogger::SetExceptionRaised(
        [](NullableText message, NullableText stackTrace, bool isEngineRuntimeError, bool isTerminating)
        { Analytics::ExceptionRaised(message, stackTrace, isEngineRuntimeError, isTerminating); });
}

void Analytics::Done()
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::Done))
        return;
    // The handler is removed first, so an exception met while shutting down no longer starts a new
    // report.
    ExceptionLogger::SetExceptionRaised(nullptr);
    ExceptionLogger::Unregister();
    // The process ends soon: what is still queued for the analytics log is written now.
    try
    {
        // Flushing comes after the logger is unhooked, so that reports it had already passed on
        // are part of what is written.
        Engine::AnalyticsService::Instance()->Flush();
        Engine::CrashReporter::Instance()->Flush();
    }
    catch (...)
    {
    }
}

void Analytics::LogEvent(std::string_view eventName, std::span<const Param> parameters)
{
    if (!Engine::MainThreadQueue::IsMainThread())
    {
        // The caller's names and texts are views that may be gone by the time the main thread gets
        // to the event, so owning copies travel with the posted call.
        std::vector<Engine::RecordedParameter> owned;
        for (const Param& parameter : parameters)
            owned.push_back(Engine::RecordedParameter::From(parameter));
        Engine::MainThreadQueue::Post(
            [name = std::string(eventName), owned = std::move(owned)]
            {
                // The views are rebuilt on the main thread and point into owned, which the closure
                // keeps alive until Send returns.
                std::vector<Param> views;
                for (const Engine::RecordedParameter& parameter : owned)
                    views.push_back(parameter.View());
                Send(name, views);
            });
        return;
    }
    // This general entry does not ask IsReady, unlike the game events below; a caller that cares
    // has to test it first.
    Send(eventName, parameters);
}

void Analytics::SetUserProperty(std::string_view name, NullableText value)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::SetUserProperty, name, value))
        return;
    Engine::AnalyticsService::Instance()->SetUserProperty(name, value);
}

void Analytics::EndOfUpdate()
{
    // Group ids last until the end of the update at the latest, so a group that was not ended
    // cannot mark the events of later frames.
    std::vector<std::string>& ids = AnalyticsState::Current().MultiEventIDs;
    if (!ids.empty())
        ids.clear();
}

MultiEvent Analytics::MultiEvent_Start()
{
    return MultiEvent("None");
}

void Analytics::MultiEvent_End(std::string_view) {}

std::pair<std::string, std::string> Analytics::GetInfoFromAssetID(int32_t id)
{
    // The first part is the asset's type and the second its id as text. Both are returned as owned
    // strings, so callers keep them in named variables while parameters view them.
    return {SimIdHelper::AssetType(id), SimIdHelper::IDToString(id)};
}

// ---- game events -------------------------------------------------------------------------------

void Analytics::RateMeResponse(std::string_view response)
{
    // The order of the two tests matters here and in the methods below: on another thread the
    // first one is true and ends the condition, so IsReady, which reads the shared state and may
    // call a provider, is evaluated on the main thread.
    if (MainThreadCall::PostIfElsewhere(&Analytics::RateMeResponse, response) || !IsReady())
        return;
    const Param parameters[] = {Param::OfText(Parameter::Value, response)};
    Send(Event::RateMeResponse, parameters);
}

void Analytics::RegionActivated(std::string_view gameRegion)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::RegionActivated, gameRegion))
        return;
    // The region is stored before the readiness test, so events sent later carry it even when this
    // activation could not be reported.
    AnalyticsState::Current().ActiveRegion = std::string(gameRegion);
    if (!IsReady())
        return;
    // The user property and the event both see the new region, because RegionText and Send read
    // the state updated above.
    SetUserProperty(Parameter::GameRegion, RegionText());
    Send(Event::GameRegionActivated);
}

void Analytics::RegionDeactivated(std::string_view gameRegion)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::RegionDeactivated, gameRegion))
        return;
    // The region is forgotten even when nothing can be sent; otherwise later events would still
    // name it.
    if (!IsReady())
    {
        AnalyticsState::Current().ActiveRegion.reset();
        return;
    }
    // The event goes out before the region is cleared, so that its common parameters still name
    // the region being left. In the other order it would carry null.
    Send(Event::GameRegionDeactivated);
    AnalyticsState::Current().ActiveRegion.reset();
    SetUserProperty(Parameter::GameRegion, std::nullopt);
}

void Analytics::TownUnlocked(std::string_view townID)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::TownUnlocked, townID) || !IsReady())
        return;
    const Param parameters[] = {Param::OfText(Parameter::GameRegion, townID)};
    Send(Event::TownUnlocked, parameters);
}

void Analytics::DockActivated(int32_t dockIndex)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::DockActivated, dockIndex) || !IsReady())
        return;
    const Param parameters[] = {Param::OfInteger(Parameter::DockIndex, dockIndex)};
    Send(Event::DockActivated, parameters);
}

void Analytics::TutorialBegin()
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::TutorialBegin) || !IsReady())
        return;
    Send(Event::TutorialBegin);
}

void Analytics::TutorialStep(std::string_view stepName)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::TutorialStep, stepName) || !IsReady())
        return;
    // The step becomes part of the event name instead of a parameter: "OpenChest" is sent as the
    // prefix followed by "openchest".
    std::string name(Event::TutorialStepPrefix);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for text outside ASCII.
    for (const char c : stepName)
        name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    Send(name);
}

void Analytics::TutorialComplete()
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::TutorialComplete) || !IsReady())
        return;
    Send(Event::TutorialComplete);
}

namespace
{
void SendResourceFlow(std::string_view type, NullableText id, double change, double original, double final,
                      std::string_view reason, std::string_view direction)
{
    // Items and currencies share this one event, so its seven parameters are sent for all of them;
    // type and direction tell the cases apart.
    const Param parameters[] = {
        Param::OfText(Parameter::ResourceType, type),
        Param::OfNullableText(Parameter::ResourceId, id),
        Param::OfDouble(Parameter::ChangeAmount, change),
        Param::OfDouble(Parameter::OriginalAmount, original),
        Param::OfDouble(Parameter::FinalAmount, final),
        Param::OfText(Parameter::Reason, reason),
        Param::OfText(Parameter::Direction, direction),
    };
    Send(Event::ResourceFlow, parameters);
}
} // namespace

namespace
{
NullableText IdText(const Shared::SettingsID& settingsID)
{
    // An absent id is sent as null, which keeps it distinct from an id whose text is empty.
    return settingsID.IsAbsent() ? NullableText() : NullableText(settingsID.ToString());
}
} // namespace

void Analytics::NewBooster(const Shared::SettingsID& settingsID, int32_t count, std::string_view source)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::NewBooster, settingsID, count, source) || !IsReady())
        return;
    // The amounts before and after are not known here, so -1 stands in for both; the count is the
    // change.
    SendResourceFlow("Booster", IdText(settingsID), count, -1.0, -1.0, source, "earn");
}

void Analytics::NewArtefact(const Shared::SettingsID& settingsID, int32_t count, std::string_view source)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::NewArtefact, settingsID, count, source) || !IsReady())
        return;
    // As with boosters, -1 fills the two unknown amounts, so the event keeps the same parameters
    // for artefacts.
    SendResourceFlow("Artefact", IdText(settingsID), count, -1.0, -1.0, source, "earn");
}

void Analytics::NewBlueprint(const Shared::SettingsID& settingsID, int32_t count, std::string_view source)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::NewBlueprint, settingsID, count, source) || !IsReady())
        return;
    // Blueprints follow the same pattern: the count is the change and -1 replaces the amounts
    // before and after.
    SendResourceFlow("Blueprint", IdText(settingsID), count, -1.0, -1.0, source, "earn");
}

void Analytics::EarnCurrency(const Currency& change, const Currency& from, const Currency& to,
                             std::string_view source)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::EarnCurrency, change, from, to, source))
        return;
    // An empty source suppresses both events below; SpendCurrency makes no such test of its
    // target.
    if (source.empty() || !IsReady())
        return;
    // Kept in a variable because the parameters of both events point to this text.
    const std::string kind = CurrencyKind(change);
    // One gain is reported twice. Going from 100 to 150 with a change of 50 sends the value 50 in
    // the first event, then a resource flow with change 50, original 100, final 150 and direction
    // "earn".
    const double amount = change.Amount().ToDouble();
    const Param earned[] = {
        Param::OfText(Parameter::EarnSource, source),
        Param::OfText(Parameter::VirtualCurrencyName, kind),
        Param::OfDouble(Parameter::Value, amount),
    };
    Send(Event::EarnVirtualCurrency, earned);
    SendResourceFlow("Currency", kind, amount, from.Amount().ToDouble(), to.Amount().ToDouble(), source,
                     "earn");
}

void Analytics::SpendCurrency(const Currency& change, const Currency& from, const Currency& to,
                              std::string_view target)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::SpendCurrency, change, from, to, target) || !IsReady())
        return;
    // The change keeps the sign the caller gave it; the word "spend" is what marks the direction.
    // The temporary kind text lives until the whole call has ended, which covers the sending.
    SendResourceFlow("Currency", CurrencyKind(change), change.Amount().ToDouble(), from.Amount().ToDouble(),
                     to.Amount().ToDouble(), target, "spend");
}

void Analytics::QuestStart(std::string_view guestID)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::QuestStart, guestID) || !IsReady())
        return;
    const Param parameters[] = {Param::OfText(Parameter::QuestId, guestID)};
    Send(Event::QuestStart, parameters);
}

void Analytics::QuestEnd(std::string_view guestID)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::QuestEnd, guestID) || !IsReady())
        return;
    const Param parameters[] = {Param::OfText(Parameter::QuestId, guestID)};
    Send(Event::QuestEnd, parameters);
}

void Analytics::PiggyBreak()
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::PiggyBreak) || !IsReady())
        return;
    Send(Event::PiggyBreak);
}

void Analytics::ObjectLevelUp(int32_t id, int32_t level, std::string_view captainID, bool isBonusUpgrade)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::ObjectLevelUp, id, level, captainID, isBonusUpgrade) ||
        !IsReady())
        return;
    // The two strings are held here until Send returns, as the parameters below only point to
    // them.
    const auto [type, assetId] = GetInfoFromAssetID(id);
    const Param parameters[] = {
        Param::OfText(Parameter::AssetType, type),
        Param::OfText(Parameter::AssetId, assetId),
        Param::OfInteger(Parameter::AssetLevel, level),
        Param::OfText(Parameter::AssetManager, captainID),
    };
    Send(Event::LevelUp, parameters);
}

void Analytics::ChestSpawn(std::string_view type, std::string_view id)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::ChestSpawn, type, id) || !IsReady())
        return;
    const Param parameters[] = {Param::OfText(Parameter::ChestType, type),
                                Param::OfText(Parameter::ChestId, id)};
    Send(Event::ChestSpawn, parameters);
}

namespace
{
void SendItemEvent(std::string_view eventName, int32_t id, int32_t level, std::string_view itemType,
                   std::string_view itemName, int32_t itemLevel)
{
    // Assigning and unassigning go through here so that both events carry the same six parameters
    // and can be compared; only the event name differs.
    const auto [type, assetId] = Analytics::GetInfoFromAssetID(id);
    const Param parameters[] = {
        Param::OfText(Parameter::AssetType, type),      Param::OfText(Parameter::AssetId, assetId),
        Param::OfInteger(Parameter::AssetLevel, level), Param::OfText(Parameter::ItemType, itemType),
        Param::OfText(Parameter::ItemId, itemName),     Param::OfInteger(Parameter::ItemLevel, itemLevel),
    };
    Send(eventName, parameters);
}
} // namespace

void Analytics::ItemAssigned(int32_t id, int32_t level, std::string_view itemType, std::string_view itemName,
                             int32_t itemLevel)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::ItemAssigned, id, level, itemType, itemName, itemLevel) ||
        !IsReady())
        return;
    SendItemEvent(Event::ItemAssigned, id, level, itemType, itemName, itemLevel);
}

void Analytics::ItemUnassigned(int32_t id, int32_t level, std::string_view itemType,
                               std::string_view itemName, int32_t itemLevel)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::ItemUnassigned, id, level, itemType, itemName,
                                        itemLevel) ||
        !IsReady())
        return;
    SendItemEvent(Event::ItemUnassigned, id, level, itemType, itemName, itemLevel);
}

namespace
{
void SendScreenChanged(std::string_view screenStackName, std::string_view action)
{
    AnalyticsState& state = AnalyticsState::Current();
    // A provider, when set, replaces the engine clock, so the durations can be driven by a chosen
    // time.
    const double realTime = state.RealTime ? state.RealTime() : Engine::Time::RealtimeSinceStartup();
    const auto now = static_cast<float>(realTime);
    // The duration is taken before the stamp moves; the other way round it would come out as 0. If
    // a screen opens at 12.0 and closes at 20.5, the close reports 8.5 and the next change counts
    // from 20.5.
    const float duration = now - state.ScreenDuration;
    state.ScreenDuration = now;
    const Param parameters[] = {
        Param::OfText(Parameter::ScreenPathName, screenStackName),
        Param::OfText(Parameter::Action, action),
        Param::OfDouble(Parameter::Duration, duration),
    };
    Send(Event::ScreenChanged, parameters);
}
} // namespace

void Analytics::ScreenOpened(std::string_view screenStackName)
{
    // A change that comes while analytics is not ready leaves the time stamp alone, so the next
    // reported duration also covers the time before it.
    if (MainThreadCall::PostIfElsewhere(&Analytics::ScreenOpened, screenStackName) || !IsReady())
        return;
    SendScreenChanged(screenStackName, "OPENED");
}

void Analytics::ScreenClosed(std::string_view screenStackName)
{
    // The stamp is shared with ScreenOpened, so the duration counts from the last reported change
    // of either kind, not from the opening of this particular screen.
    if (MainThreadCall::PostIfElsewhere(&Analytics::ScreenClosed, screenStackName) || !IsReady())
        return;
    SendScreenChanged(screenStackName, "CLOSED");
}

void Analytics::DockBuilt(int32_t id)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::DockBuilt, id) || !IsReady())
        return;
    // Copied into a variable because the returned pair is gone after this statement, while the
    // parameter still points to the text.
    const std::string assetId = GetInfoFromAssetID(id).second;
    const Param parameters[] = {Param::OfText(Parameter::AssetId, assetId)};
    Send(Event::DockBuilt, parameters);
}

void Analytics::BarrierRemoveStart(int32_t id, double duration)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::BarrierRemoveStart, id, duration) || !IsReady())
        return;
    const std::string assetId = GetInfoFromAssetID(id).second;
    // Start and end share one event name; the action text tells them apart, and the timer length
    // is meaningful for the start.
    const Param parameters[] = {
        Param::OfText(Parameter::AssetId, assetId),
        Param::OfDouble(Parameter::TimerLength, duration),
        Param::OfText(Parameter::Action, "START"),
    };
    Send(Event::BarrierRemove, parameters);
}

void Analytics::BarrierRemoveEnd(int32_t id)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::BarrierRemoveEnd, id) || !IsReady())
        return;
    const std::string assetId = GetInfoFromAssetID(id).second;
    // The end has no timer, so -1 fills the place and the event keeps the parameters of its start.
    const Param parameters[] = {
        Param::OfText(Parameter::AssetId, assetId),
        Param::OfDouble(Parameter::TimerLength, -1.0),
        Param::OfText(Parameter::Action, "END"),
    };
    Send(Event::BarrierRemove, parameters);
}

namespace
{
void SendEnhancement(int32_t id, int32_t level, double duration, std::string_view action)
{
    // Start and end of an enhancement both pass through here, so they describe the asset in the
    // same way and differ in duration and action.
    const auto [type, assetId] = Analytics::GetInfoFromAssetID(id);
    const Param parameters[] = {
        Param::OfText(Parameter::AssetType, type),      Param::OfText(Parameter::AssetId, assetId),
        Param::OfInteger(Parameter::AssetLevel, level), Param::OfDouble(Parameter::TimerLength, duration),
        Param::OfText(Parameter::Action, action),
    };
    Send(Event::Enhancement, parameters);
}

void SendExpedition(std::string_view id, double duration, std::string_view action)
{
    // The id is already text, so it is sent as given, without the asset lookup used for
    // enhancements.
    const Param parameters[] = {
        Param::OfText(Parameter::ExpeditionId, id),
        Param::OfDouble(Parameter::TimerLength, duration),
        Param::OfText(Parameter::Action, action),
    };
    Send(Event::Expedition, parameters);
}
} // namespace

void Analytics::EnhancementStart(int32_t id, int32_t level, double duration)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::EnhancementStart, id, level, duration) || !IsReady())
        return;
    SendEnhancement(id, level, duration, "START");
}

void Analytics::EnhancementEnd(int32_t id, int32_t level)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::EnhancementEnd, id, level) || !IsReady())
        return;
    // The end reports -1 as its duration, since the length was already sent with the start.
    SendEnhancement(id, level, -1.0, "END");
}

void Analytics::ExpeditionStart(std::string_view id, double duration)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::ExpeditionStart, id, duration) || !IsReady())
        return;
    SendExpedition(id, duration, "START");
}

void Analytics::ExpeditionEnd(std::string_view id)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::ExpeditionEnd, id) || !IsReady())
        return;
    // As with enhancements, -1 marks an end without a timer length.
    SendExpedition(id, -1.0, "END");
}

void Analytics::GameInit(std::string_view stepID)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::GameInit, stepID) || !IsReady())
        return;
    const Param parameters[] = {Param::OfText(Parameter::StepId, stepID)};
    Send(Event::GameInit, parameters);
}

void Analytics::LeagueStarted(int32_t league, double duration)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::LeagueStarted, league, duration) || !IsReady())
        return;
    const Param parameters[] = {Param::OfInteger(Parameter::LeagueIndex, league),
                                Param::OfDouble(Parameter::Duration, duration)};
    Send(Event::LeagueStarted, parameters);
}

void Analytics::LeagueFinished(int32_t league, int32_t playerPos, int64_t prestigue)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::LeagueFinished, league, playerPos, prestigue) ||
        !IsReady())
        return;
    // The league index is the one LeagueStarted sends under the same key, which lets a result be
    // matched to its start.
    const Param parameters[] = {
        Param::OfInteger(Parameter::LeagueIndex, league),
        Param::OfInteger(Parameter::LeaguePosition, playerPos),
        Param::OfInteger(Parameter::LeaguePrestige, prestigue),
    };
    Send(Event::LeagueFinished, parameters);
}

void Analytics::LogLoadInfo(std::string_view source, int64_t expectedsc, int64_t localsc, int64_t cloudsc,
                            int64_t pprefsc, bool lastgoodload)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::LogLoadInfo, source, expectedsc, localsc, cloudsc,
                                        pprefsc, lastgoodload) ||
        !IsReady())
        return;
    // The guard covers building the parameters as well as sending them, so an exception from
    // either ends here and the caller carries on.
    try
    {
        const Param parameters[] = {
            Param::OfText(Parameter::LoadSource, source),
            Param::OfInteger(Parameter::ExpectedSc, expectedsc),
            Param::OfInteger(Parameter::LocalSc, localsc),
            Param::OfInteger(Parameter::CloudSc, cloudsc),
            Param::OfInteger(Parameter::PprefSc, pprefsc),
            Param::OfInteger(Parameter::LastGoodLoad, lastgoodload ? 1 : 0),
        };
        Send(Event::LoadInfo, parameters);
    }
    catch (...)
    {
        // The load report must not disturb the load.
    }
}

void Analytics::LogRemoteConfig(std::string_view status, double duration)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::LogRemoteConfig, status, duration) || !IsReady())
        return;
    const Param parameters[] = {Param::OfText(Parameter::RcStatus, status),
                                Param::OfDouble(Parameter::Duration, duration)};
    Send(Event::RemoteConfigInit, parameters);
}

void Analytics::AdShow(std::string_view placement)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::AdShow, placement) || !IsReady())
        return;
    // AdsManager sends this before the video is shown, so an event without a matching AdClosed
    // points to an ad whose answer was not reported.
    const Param parameters[] = {Param::OfText(Parameter::AdPlacement, placement)};
    Send(Event::AdShow, parameters);
}

void Analytics::AdClosed(std::string_view placement, bool result)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::AdClosed, placement, result) || !IsReady())
        return;
    // The result is sent as a number, 1 for true and 0 for false.
    const Param parameters[] = {Param::OfText(Parameter::AdPlacement, placement),
                                Param::OfInteger(Parameter::Value, result ? 1 : 0)};
    Send(Event::AdClosed, parameters);
}

void Analytics::AdImpression(std::string_view adPlatform, std::string_view adSource, std::string_view adUnit,
                             std::string_view currency, double revenue)
{
    // Impressions are forwarded straight from a service event that may come on any thread, so the
    // move to the main thread matters here in particular.
    if (MainThreadCall::PostIfElsewhere(&Analytics::AdImpression, adPlatform, adSource, adUnit, currency,
                                        revenue) ||
        !IsReady())
        return;
    const Param parameters[] = {
        Param::OfText(Parameter::AdPlatform, adPlatform), Param::OfText(Parameter::AdSource, adSource),
        Param::OfText(Parameter::AdUnit, adUnit),         Param::OfText(Parameter::CurrencyName, currency),
        Param::OfDouble(Parameter::Revenue, revenue),
    };
    Send(Event::AdImpression, parameters);
}

void Analytics::Idling(int32_t, int32_t, std::string_view) {}

void Analytics::IdlingEnd(int32_t, int32_t) {}

void Analytics::UIInteraction(const void*) {}

// ---- for tests -----------------------------------------------------------------------------------

Analytics::ReportCaps Analytics::RemainingReports()
{
    const AnalyticsState& state = AnalyticsState::Current();
    // The values are assigned by position, so ReportCaps must keep the order errors, messages,
    // exceptions.
    return {state.MaxErrorsReportedPerSession, state.MaxMessagesReportedPerSession,
            state.MaxExceptionsReportedPerSession};
}

void Analytics::SetRemainingReports(const ReportCaps& caps)
{
    // The three limits are replaced together; a caller that wants to change one starts from
    // RemainingReports.
    AnalyticsState& state = AnalyticsState::Current();
    state.MaxErrorsReportedPerSession = caps.Errors;
    state.MaxMessagesReportedPerSession = caps.Messages;
    state.MaxExceptionsReportedPerSession = caps.Exceptions;
}

size_t Analytics::ReportedExceptionCount()
{
    return AnalyticsState::Current().ReportedExceptions.size();
}

void Analytics::Reset()
{
    // The logger is unhooked before the state is replaced, so no report started by it lands in the
    // fresh state.
    ExceptionLogger::SetExceptionRaised(nullptr);
    ExceptionLogger::Unregister();
    // Assigning a new object resets the providers, the region, the screen stamp, the group ids and
    // the report limits at once; a field added to the state is covered without a change here.
    AnalyticsState::Current() = AnalyticsState();
}

} // namespace Ostrel::Game
