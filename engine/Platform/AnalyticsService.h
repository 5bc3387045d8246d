#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine
{

// One named value of an analytics event or record: a text (or no text), a 64-bit integer or a
// double. It only views its name and text: a service copies what it keeps before it returns.
struct AnalyticsParameter
{
    enum class Kind : uint8_t
    {
        Null,
        Text,
        Integer,
        Double,
    };

    std::string_view Name;
    Kind Type = Kind::Null;
    std::string_view Text;
    int64_t Integer = 0;
    double Double = 0.0;

    static AnalyticsParameter OfNull(std::string_view name) { return {name, Kind::Null, {}, 0, 0.0}; }
    static AnalyticsParameter OfText(std::string_view name, std::string_view value)
    {
        return {name, Kind::Text, value, 0, 0.0};
    }
    // No text (null) when value is empty.
    static AnalyticsParameter OfNullableText(std::string_view name,
                                             const std::optional<std::string_view>& value)
    {
        return value ? OfText(name, *value) : OfNull(name);
    }
    static AnalyticsParameter OfInteger(std::string_view name, int64_t value)
    {
        return {name, Kind::Integer, {}, value, 0.0};
    }
    static AnalyticsParameter OfDouble(std::string_view name, double value)
    {
        return {name, Kind::Double, {}, 0, value};
    }
};

// An analytics parameter with its own copies of the texts.
struct RecordedParameter
{
    std::string Name;
    AnalyticsParameter::Kind Type = AnalyticsParameter::Kind::Null;
    std::string Text;
    int64_t Integer = 0;
    double Double = 0.0;

    static RecordedParameter From(const AnalyticsParameter& parameter);
    // Copies parameter in, reusing the texts' storage.
    void Assign(const AnalyticsParameter& parameter);
    AnalyticsParameter View() const { return {Name, Type, Text, Integer, Double}; }
    bool IsNull() const { return Type == AnalyticsParameter::Kind::Null; }
    // The value as a short text for messages and tables: the text, the number with "(i)" or
    // "(d)", or "null".
    std::string ValueText() const;
};

// The analytics service: named events with named parameters, a user id, user properties and a
// session time-out. Calls never fail toward the caller and never wait on storage or network.
class IAnalyticsService
{
public:
    // The service's own predefined names.
    static constexpr std::string_view EventTutorialBegin = "tutorial_begin";
    static constexpr std::string_view EventTutorialComplete = "tutorial_complete";
    static constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr std::string_view EventLevelUp = "level_up";
    static constexpr std::string_view ParameterValue = "value";
    static constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";

    virtual ~IAnalyticsService() = default;

    virtual void SetSessionTimeoutDuration(int64_t milliseconds) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    // No value clears the property.
    virtual void SetUserProperty(std::string_view name, std::optional<std::string_view> value) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    // Waits (a bounded time) until what was logged so far is stored; for quit and tests.
    virtual void Flush() {}
};

// The crash reporter: a user id, log lines that go with the next crash report, and reports of
// exceptions. Safe to call from any thread (a crash may happen on any).
class ICrashReporter
{
public:
    virtual ~ICrashReporter() = default;

    virtual void SetUserId(std::string_view userId) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void LogException(std::string_view type, std::string_view message,
                              std::string_view stackTrace) = 0;
    // Waits (a bounded time) until what was reported so far is stored.
    virtual void Flush() {}
};

// The installed analytics service. Without an installed one, the local one of this run: events
// go to the JSON-lines log in the persistent data folder (JsonLinesLog::ForThisRun). Safe to read
// from any thread.
class AnalyticsService
{
public:
    static std::shared_ptr<IAnalyticsService> Instance();
    // nullptr goes back to the local service.
    static void Install(std::shared_ptr<IAnalyticsService> service);
    // Drops the installed service and the local one (its log is written out first). The local
    // crash reporter shares that log and is dropped as well.
    static void Reset();
};

// The installed crash reporter; without an installed one, the local one, which writes into the
// same JSON-lines log of the run as the local analytics service. Safe to read from any thread.
class CrashReporter
{
public:
    static std::shared_ptr<ICrashReporter> Instance();
    static void Install(std::shared_ptr<ICrashReporter> reporter);
    // As AnalyticsService::Reset (both local ones go).
    static void Reset();
};

} // namespace Engine
