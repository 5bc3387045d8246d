/*
 * Keeps one process-wide pointer to the settings context, which points at a built-in default
 * object until another is installed.
 */
#include "Simulation/Settings/SettingsContext.h"

namespace Ostrel::Game
{

namespace
{
DefaultSettingsContext& DefaultContext()
{
    static DefaultSettingsContext context;
    return context;
}

const ISettingsContext*& Installed()
{
    static const ISettingsContext* context = &DefaultContext();
    return context;
}
} // namespace

const ISettingsContext& SettingsContext::Current()
{
    return *Installed();
}

void SettingsContext::Install(const ISettingsContext* context)
{
    Installed() = context != nullptr ? context : &DefaultContext();
}

DefaultSettingsContext& SettingsContext::Reset()
{
    // Assigned in place, so references from earlier calls stay valid and read fresh answers.
    DefaultContext() = DefaultSettingsContext();
    Installed() = &DefaultContext();
    return DefaultContext();
}

} // namespace Ostrel::Game
