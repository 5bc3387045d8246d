/*
 * Keeps one process-wide set of call-site keys, each a hash of context, file, line and member. The
 * overloads taking a source_location unpack it and pass it on, so both forms of a call end in the
 * same insertion.
 */
#include "Shared/JustOnce.h"

#include <functional>
#include <unordered_set>

namespace Ostrel::Unsorted
{
namespace
{
std::unordered_set<int32_t>& Reported()
{
    static std::unordered_set<int32_t> reported;
    return reported;
}

void Combine(std::size_t& seed, std::size_t hash)
{
    // Mixing in the shifted seed makes the order of the values count; a plain XOR would cancel two
    // equal hashes.
    seed ^= hash + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

// The call site's key: one hash over the four values taken together.
int32_t SiteKey(const void* context, std::string_view fileName, int32_t line, std::string_view memberName)
{
    // The context counts by address and the names by their text, so one line reports once per
    // object, and a new object at a reused address counts as seen.
    std::size_t seed = std::hash<const void*>{}(context);
    Combine(seed, std::hash<std::string_view>{}(fileName));
    Combine(seed, std::hash<int32_t>{}(line));
    Combine(seed, std::hash<std::string_view>{}(memberName));
    return static_cast<int32_t>(seed ^ (seed >> 32));
}
} // namespace

bool JustOnce::Check(bool condition, const void* context, const std::source_location& where)
{
    return Check(condition, context, where.file_name(), static_cast<int32_t>(where.line()),
                 where.function_name());
}

bool JustOnce::Check(bool condition, const void* context, std::string_view fileName, int32_t line,
                     std::string_view memberName)
{
    // The result is dropped: Check records the site but logs nothing itself.
    if (!condition)
        ShouldReport(context, fileName, line, memberName);
    return condition;
}

bool JustOnce::ShouldReport(const void* context, const std::source_location& where)
{
    return ShouldReport(context, where.file_name(), static_cast<int32_t>(where.line()),
                        where.function_name());
}

bool JustOnce::ShouldReport(const void* context, std::string_view fileName, int32_t line,
                            std::string_view memberName)
{
    return Reported().insert(SiteKey(context, fileName, line, memberName)).second;
}

void JustOnce::Reset()
{
    Reported().clear();
}

} // namespace Ostrel::Unsorted
