/*
 * Looks up the loaded generic settings anew on each call and falls back to one shared set of
 * defaults.
 */
#include "Simulation/Services/GenericSettingsAccess.h"

#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"

#include <memory>

namespace Ostrel::Game
{

const GenericSettings& GenericSettingsAccess::Current()
{
    if (const GameSettings* settings = GameSettings::Instance(); settings != nullptr && settings->Generic)
        return *settings->Generic;
    // Built the first time the fallback is needed, then kept, so the returned reference stays
    // valid until static destruction.
    static const std::unique_ptr<GenericSettings> defaults = GenericSettingsManager::Create();
    return *defaults;
}

} // namespace Ostrel::Game
