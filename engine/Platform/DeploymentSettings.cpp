#include "engine/Platform/DeploymentSettings.h"

#include "Shared/Json/Document.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Resources.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace Engine
{

namespace Json = Ostrel::Shared::Json;
namespace
{

struct Holder
{
    std::mutex Mutex;
    std::optional<DeploymentSettings> Settings;
};

Holder& TheHolder()
{
    static auto* holder = new Holder;
    return *holder;
}

void FromEnvironment(const char* variable, std::string& into)
{
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
        into = value;
}

DeploymentSettings Load()
{
    DeploymentSettings settings;
    if (const std::optional<std::string> text = Resources::LoadText("Deployment"))
    {
        std::string error;
        if (const auto entries = Json::Document::ParseFlatObject(*text, error))
        {
            for (const auto& [key, value] : *entries)
            {
                if (key == "DatabaseUrl")
                    settings.DatabaseUrl = value;
                else if (key == "ConfigServiceUrl")
                    settings.ConfigServiceUrl = value;
                else if (key == "ProductName")
                    settings.ProductName = value;
            }
        }
        else
        {
            Debug::LogError("The deployment settings are damaged (" + error +
                            "); the local online stand-ins are used");
        }
    }
    FromEnvironment("MARIGOLD_DATABASE_URL", settings.DatabaseUrl);
    FromEnvironment("MARIGOLD_CONFIG_SERVICE_URL", settings.ConfigServiceUrl);
    return settings;
}

} // namespace

DeploymentSettings DeploymentSettings::Current()
{
    Holder& holder = TheHolder();
    std::lock_guard lock(holder.Mutex);
    if (!holder.Settings)
        holder.Settings = Load();
    return *holder.Settings;
}

void DeploymentSettings::Set(DeploymentSettings settings)
{
    Holder& holder = TheHolder();
    std::lock_guard lock(holder.Mutex);
    holder.Settings = std::move(settings);
}

void DeploymentSettings::Reset()
{
    Holder& holder = TheHolder();
    std::lock_guard lock(holder.Mutex);
    holder.Settings.reset();
}

} // namespace Engine
