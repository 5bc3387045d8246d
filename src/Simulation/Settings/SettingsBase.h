#pragma once

#include "Shared/SettingsID.h"

#include <string>

namespace Ostrel::Shared
{

namespace Json
{
template <typename T>
class TypeBuilder;
} // namespace Json

// One designer-authored settings object: a port, a ship kind, a booster... It is named by its id
// ("Chest.Free"), which is the name of the authored object and is set when the object is enabled,
// as its collection asset loads. Kinds that need derived data (sorted tables, sums) compute it in
// RuntimeInit, which runs once per enabled object after every registry has loaded.
class SettingsBase
{
public:
    virtual ~SettingsBase() = default;

    // The enable step of a loaded object: ID = SettingsID(name). A kind that adds its own step runs
    // this one first.
    virtual void OnEnable();
    // Called once per enabled object after all registries are loaded; empty here.
    virtual void RuntimeInit() {}

    bool Disabled() const { return m_Disabled; }

    // For the JSON mapper the base is abstract: every object of a collection asset carries its
    // kind's "$Type".
    static void DescribeType(Json::TypeBuilder<SettingsBase>& t);

    // Serialised members. The authored object's name becomes the id when the object is enabled.
    std::string m_Name;
    // A disabled object stays in its registry but is left out of "enabled only" enumerations.
    bool m_Disabled = false;
    SettingsID ID;
};

} // namespace Ostrel::Shared
