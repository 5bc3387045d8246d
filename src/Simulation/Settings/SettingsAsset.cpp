/*
 * Loads collection assets from JSON text and keeps them in one process-wide map keyed by path. A
 * load looks in the map, reads the text, fills a new asset, enables its objects and only then
 * stores it, so a failed read leaves no entry. The map owns the assets; callers get raw pointers
 * into it.
 */
#include "Simulation/Settings/SettingsAsset.h"

#include "Shared/Json/Mapper.h"
#include "Shared/Log.h"
#include "engine/Core/Resources.h"

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace Ostrel::Shared
{

namespace
{
std::map<std::string, std::unique_ptr<SettingsAsset>, std::less<>>& LoadedAssets()
{
    // std::less<> lets find take a string_view without building a std::string.
    static std::map<std::string, std::unique_ptr<SettingsAsset>, std::less<>> assets;
    return assets;
}

std::unique_ptr<SettingsAsset> Read(std::string_view file, const std::string& text)
{
    auto asset = std::make_unique<SettingsAsset>();
    try
    {
        SettingsAsset::ApplySettingsFile(*asset, file, text);
    }
    catch (const std::exception& error)
    {
        Log::ErrorAlways("Settings: the collection asset '" + std::string(file) +
                         "' cannot be read: " + error.what());
        return nullptr;
    }
    asset->m_AssetName = std::string(file);
    // Enabling waits until the whole file is applied, because ids come from the names just read;
    // null entries are skipped.
    for (const auto& settings : asset->m_Settings)
    {
        if (settings)
            settings->OnEnable();
    }
    return asset;
}
} // namespace

const SettingsAsset* SettingsAsset::LoadOrCreate(std::string_view file)
{
    if (file.empty())
        return nullptr;
    auto& assets = LoadedAssets();
    if (const auto loaded = assets.find(file); loaded != assets.end())
        return loaded->second.get();
    const std::optional<std::string> text = Engine::Resources::LoadText(file);
    if (!text)
    {
        Log::ErrorAlways("Settings: there is no collection asset '" + std::string(file) + "'");
        return nullptr;
    }
    std::unique_ptr<SettingsAsset> asset = Read(file, *text);
    // Nothing is stored on failure, so the next call for this path reads and logs again.
    if (!asset)
        return nullptr;
    return assets.emplace(std::string(file), std::move(asset)).first->second.get();
}

Json::Mapper::UnknownMemberFunc SettingsAsset::UnknownKeyWarnings(std::string_view file)
{
    // Copies of the callback share this set through the shared_ptr, so a key stays reported once;
    // each new callback starts with an empty set.
    auto reported = std::make_shared<std::set<std::pair<std::string, std::string>, std::less<>>>();
    return [file = std::string(file), reported](const Json::TypeDescription& type, std::string_view name)
    {
        // The type is part of the entry, so the same misspelling in two types gives two warnings.
        if (!reported->emplace(type.FullName(), std::string(name)).second)
            return;
        Log::WarningAlways("Settings: '" + file + "' has the unknown key '" + std::string(name) + "' in " +
                           type.FullName() + "; it is skipped");
    };
}

void SettingsAsset::UnloadAll()
{
    LoadedAssets().clear();
}

void SettingsAsset::DescribeType(Json::TypeBuilder<SettingsAsset>& t)
{
    t.Name("Ostrel.Shared.SettingsAsset").Field("m_Settings", &SettingsAsset::m_Settings);
}

} // namespace Ostrel::Shared
