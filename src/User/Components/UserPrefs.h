#pragma once

#include "Shared/Json/Data.h"
#include "Shared/OrderedMap.h"
#include "User/Components/IUserComponent.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// Small per-player integer settings that travel with the save instead of staying on the device
// ("User.Prefs.json"; its one key "Data" holds the values). An integer first asked for here is
// taken over from the device preferences exactly once. Main thread only.
class UserPrefs final : public IUserComponent
{
public:
    static constexpr std::string_view FILE_NAME = "User.Prefs.json";

    using Map = Shared::OrderedMap<std::string, Shared::Json::Data>;

    std::string_view FileName() const override { return FILE_NAME; }
    // Applies the document when it exists (a damaged one raises its error); a missing document is
    // reported when a save was expected.
    void Load(const Shared::IStorage& storage) override;
    void Save(Shared::IStorage& storage) override;

    void SetInt(std::string_view key, int32_t value);
    // The stored integer; else the device preference of that key, moved here (stored, deleted from
    // the device); else defaultValue.
    int32_t GetInt(std::string_view key, int32_t defaultValue);

    const Map& Data() const { return m_Data; }

    static void DescribeType(Shared::Json::TypeBuilder<UserPrefs>& t);

private:
    Map m_Data;
};

} // namespace Ostrel::Game
