#pragma once

#include "Shared/Json/Mapper.h"
#include "Simulation/Settings/SettingsBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Shared
{

// The collection asset of one settings kind: a JSON file under data/ holding the authored objects
// in order, each with its kind's "$Type" and its name ("m_Name", which becomes its id):
//
//     {"m_Settings": [{"$Type": "PortSettings", "m_Name": "Port.01_Meadowbay", ...}, ...]}
//
// The array may mix kinds. Loaded assets stay loaded, each once per resource path, until
// UnloadAll; the registries point into them.
class SettingsAsset
{
public:
    const std::vector<std::unique_ptr<SettingsBase>>& Settings() const { return m_Settings; }
    const std::string& AssetName() const { return m_AssetName; }

    // The asset at a resource path ("Settings/Settings_Chest"), loaded on first use with every
    // object enabled. An empty path gives none. A missing resource or one that cannot be read as a
    // collection asset gives none with an error line; nothing is created then.
    static const SettingsAsset* LoadOrCreate(std::string_view file);
    // Forgets every loaded asset (between tests); pointers into them become invalid.
    static void UnloadAll();

    // Applies a settings file's JSON onto obj (by T's description). A member that its type lacks
    // (a misspelt key) is skipped, as ever, and logged as a warning once per key and file:
    // "Settings: 'Settings/Settings_Port' has the unknown key 'DockCont' in PortSettings; it is
    // skipped".
    template <class T>
    static void ApplySettingsFile(T& obj, std::string_view file, std::string_view json)
    {
        Json::Mapper::ApplyOnObject(obj, json, UnknownKeyWarnings(file));
    }
    static Json::Mapper::UnknownMemberFunc UnknownKeyWarnings(std::string_view file);

    std::vector<std::unique_ptr<SettingsBase>> m_Settings;
    std::string m_AssetName;

    static void DescribeType(Json::TypeBuilder<SettingsAsset>& t);
};

} // namespace Ostrel::Shared
