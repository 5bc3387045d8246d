#include "engine/Platform/AnalyticsService.h"

#include "Shared/Json/Document.h"
#include "engine/Platform/JsonLinesLog.h"
#include "engine/Platform/ServiceSlot.h"

namespace Engine
{

namespace Json = Ostrel::Shared::Json;
namespace
{

// Never destroyed: a report may come while static objects go away.
ServiceSlot<IAnalyticsService>& AnalyticsSlot()
{
    static auto* slot = new ServiceSlot<IAnalyticsService>(
        [] { return std::make_shared<LocalAnalytics>(JsonLinesLog::ForThisRun()); });
    return *slot;
}

ServiceSlot<ICrashReporter>& CrashSlot()
{
    static auto* slot = new ServiceSlot<ICrashReporter>(
        [] { return std::make_shared<LocalCrashReporter>(JsonLinesLog::ForThisRun()); });
    return *slot;
}

// The local service and reporter share the run's log, so they go together.
void ResetBoth()
{
    AnalyticsSlot().Reset();
    CrashSlot().Reset();
    JsonLinesLog::ResetForThisRun();
}

} // namespace

RecordedParameter RecordedParameter::From(const AnalyticsParameter& parameter)
{
    return {std::string(parameter.Name), parameter.Type, std::string(parameter.Text), parameter.Integer,
            parameter.Double};
}

std::string RecordedParameter::ValueText() const
{
    std::string text;
    switch (Type)
    {
    case AnalyticsParameter::Kind::Null:
        return "null";
    case AnalyticsParameter::Kind::Text:
        return Text;
    case AnalyticsParameter::Kind::Integer:
        Json::Document::AppendInteger(text, Integer);
        return text + " (i)";
    case AnalyticsParameter::Kind::Double:
        Json::Document::AppendDouble(text, Double);
        return text + " (d)";
    }
    return text;
}

void RecordedParameter::Assign(const AnalyticsParameter& parameter)
{
    Name.assign(parameter.Name);
    Type = parameter.Type;
    Text.assign(parameter.Type == AnalyticsParameter::Kind::Text ? parameter.Text : std::string_view());
    Integer = parameter.Integer;
    Double = parameter.Double;
}

std::shared_ptr<IAnalyticsService> AnalyticsService::Instance()
{
    return AnalyticsSlot().Get();
}

void AnalyticsService::Install(std::shared_ptr<IAnalyticsService> service)
{
    AnalyticsSlot().Install(std::move(service));
}

void AnalyticsService::Reset()
{
    ResetBoth();
}

std::shared_ptr<ICrashReporter> CrashReporter::Instance()
{
    return CrashSlot().Get();
}

void CrashReporter::Install(std::shared_ptr<ICrashReporter> reporter)
{
    CrashSlot().Install(std::move(reporter));
}

void CrashReporter::Reset()
{
    ResetBoth();
}

} // namespace Engine
