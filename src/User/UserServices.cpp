/*
 * Holds the installed services in one slot, filled with the offline default on first use, and
 * passes save errors to the log.
 */
#include "User/UserServices.h"

#include "Shared/Log.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{

std::shared_ptr<IUserServices>& Slot()
{
    static std::shared_ptr<IUserServices> services = std::make_shared<IUserServices>();
    return services;
}

} // namespace

IUserServices& UserServices::Get()
{
    return *Slot();
}

void UserServices::Set(std::shared_ptr<IUserServices> services)
{
    // The slot gives up its share of the old services here, so a reference kept from an earlier
    // Get may dangle.
    Slot() = services ? std::move(services) : std::make_shared<IUserServices>();
}

void UserServices::ReportException(std::string_view message, const std::exception& exception)
{
    try
    {
        const std::string what = exception.what();
        std::string line(message);
        line.append(": ").append(what);
        // Logged first, so the line is written even when the service throws.
        Shared::Log::ErrorAlways(std::string_view(line));
        Get().ReportException(message, what);
    }
    catch (...)
    {
        // A report must never become a failure of its own.
    }
}

void UserServices::LogSaveError(std::string_view message)
{
    Shared::Log::ErrorAlways(message);
}

} // namespace Ostrel::Game
