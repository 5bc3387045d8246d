#pragma once

#include "Plugins/Analytics/Analytics.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Ostrel::Game
{

// One handled exception report. Two are equal when both texts (no text equals no text) and both
// flags are equal.
struct ExceptionData
{
    std::optional<std::string> m_message;
    std::optional<std::string> m_stackTrace;
    bool m_isFromEngine = false;
    bool m_isTerminating = false;

    friend bool operator==(const ExceptionData&, const ExceptionData&) = default;
};

// The state of Analytics, in one place so that Reset can replace it whole. Main thread.
struct AnalyticsState
{
    static AnalyticsState& Current();

    AnalyticsState() { ReportedExceptions.reserve(5); }

    std::optional<std::string> ActiveRegion;
    float ScreenDuration = 0.0f;
    std::vector<std::string> MultiEventIDs;

    int32_t MaxErrorsReportedPerSession = Analytics::MAX_ERRORS;
    int32_t MaxMessagesReportedPerSession = Analytics::MAX_MESSAGES;
    int32_t MaxExceptionsReportedPerSession = Analytics::MAX_EXCEPTIONS;
    bool ExceptionReportingInProgress = false;
    std::vector<ExceptionData> ReportedExceptions;

    Analytics::UserInfoProvider UserInfoSource;
    Analytics::ReadinessProvider Readiness;
    Analytics::RealTimeProvider RealTime;

    // Draws the event uids.
    std::mt19937_64 Random{[]
                           {
                               std::random_device device;
                               return (uint64_t(device()) << 32) | device();
                           }()};
};

} // namespace Ostrel::Game
