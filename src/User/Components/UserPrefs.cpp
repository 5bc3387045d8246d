/*
 * Keeps integer settings in one map that is loaded and saved as a single JSON document. A lookup
 * tries the map first and then the device preferences; a value found on the device moves into the
 * map, so even a read can change what the next save writes.
 */
#include "User/Components/UserPrefs.h"

#include "Shared/Json/TypeBuilder.h"
#include "User/Save/UserComponentIO.h"
#include "engine/Core/Prefs.h"

#include <limits>

namespace Ostrel::Game
{

using Shared::Json::EType;

void UserPrefs::Load(const Shared::IStorage& storage)
{
    if (const std::optional<std::string> json = UserComponentIO::Read(storage, FILE_NAME))
        Shared::Json::Mapper::ApplyOnObject(*this, *json);
}

void UserPrefs::Save(Shared::IStorage& storage)
{
    UserComponentIO::Write(storage, FILE_NAME, *this);
}

void UserPrefs::SetInt(std::string_view key, int32_t value)
{
    m_Data.InsertOrAssign(std::string(key), Shared::Json::Data(value));
}

int32_t UserPrefs::GetInt(std::string_view key, int32_t defaultValue)
{
    if (const Shared::Json::Data* value = m_Data.Find(std::string(key)))
    {
        if (value->JsonType() == EType::Int)
            return value->AsInt();
        // A Long counts only when it fits 32 bits: 2147483647 is returned, while 2147483648 is
        // passed over as if nothing were stored.
        if (value->JsonType() == EType::Long && value->AsLong() >= std::numeric_limits<int32_t>::min() &&
            value->AsLong() <= std::numeric_limits<int32_t>::max())
            return int32_t(value->AsLong());
    }
    if (!Engine::Prefs::HasKey(key))
        return defaultValue;
    const int32_t value = Engine::Prefs::GetInt(key, defaultValue);
    // Stored before the device copy is deleted, so later calls are answered from the map.
    SetInt(key, value);
    Engine::Prefs::DeleteKey(key);
    return value;
}

void UserPrefs::DescribeType(Shared::Json::TypeBuilder<UserPrefs>& t)
{
    t.Name("Ostrel.Game.UserPrefs").Field("Data", &UserPrefs::m_Data).Private().SerializeField();
}

} // namespace Ostrel::Game
