#include "engine/Platform/AnalyticsService.h"

#include "engine/Platform/JsonLinesLog.h"
#include "engine/Platform/ServiceSlot.h"

namespace Engine
{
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
