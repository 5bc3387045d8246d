#pragma once

#include <exception>
#include <string>

namespace MapperTest
{

// The message of what calling f raises, or "" when it succeeds.
template <typename F>
std::string FailureOf(F&& f)
{
    try
    {
        f();
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    return "";
}

} // namespace MapperTest
