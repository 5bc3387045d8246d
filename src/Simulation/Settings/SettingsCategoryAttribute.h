#pragma once

#include <string>
#include <string_view>

namespace Ostrel::Shared
{

// Ties a settings class to its id prefix ("Chest") and to the resource path of its collection
// asset ("Settings/Settings_Chest"). A kind carries it as the static member SETTINGS_CATEGORY:
//
//     class ChestSettings : public Settings
//     {
//     public:
//         static constexpr SettingsCategoryAttribute SETTINGS_CATEGORY{"Chest", "Settings/Settings_Chest"};
//     };
//
// A derived class inherits its base's category, as an inherited class attribute would. The
// category is a compile-time constant of the class, so it needs no lookup at run time.
class SettingsCategoryAttribute
{
public:
    constexpr SettingsCategoryAttribute(std::string_view prefix, std::string_view asset)
        : Prefix(prefix), Asset(asset)
    {
    }

    // "Category(" + prefix + ", " + asset + ")".
    std::string ToString() const
    {
        std::string text = "Category(";
        text.append(Prefix).append(", ").append(Asset).append(")");
        return text;
    }

    std::string_view Prefix;
    std::string_view Asset;
};

// The settings class carries a category (its own or a base's).
template <class T>
concept HasSettingsCategory = requires
{
    T::SETTINGS_CATEGORY;
};

} // namespace Ostrel::Shared
