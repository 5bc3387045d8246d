#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>

namespace Ostrel::Unsorted
{

// Remembers failed checks by call site, so that a fault seen every frame is reported once.
class JustOnce
{
public:
    // Returns condition; a false condition first records its call site (as ShouldReport does).
    static bool Check(bool condition, const void* context = nullptr,
                      const std::source_location& where = std::source_location::current());
    static bool Check(bool condition, const void* context, std::string_view fileName, int32_t line,
                      std::string_view memberName);
    // True the first time a call site (context, file, line, member) is seen, false afterwards.
    static bool ShouldReport(const void* context = nullptr,
                             const std::source_location& where = std::source_location::current());
    static bool ShouldReport(const void* context, std::string_view fileName, int32_t line,
                             std::string_view memberName);
    // Forgets every call site (between tests).
    static void Reset();
};

} // namespace Ostrel::Unsorted
