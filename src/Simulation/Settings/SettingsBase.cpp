/*
 * Turns an authored object's name into its id and lists the serialised members.
 */
#include "Simulation/Settings/SettingsBase.h"

#include "Shared/Json/TypeBuilder.h"

namespace Ostrel::Shared
{

void SettingsBase::OnEnable()
{
    // ID has no JSON field, so m_Name must be loaded before this runs.
    ID = SettingsID(m_Name);
}

void SettingsBase::DescribeType(Json::TypeBuilder<SettingsBase>& t)
{
    t.Name("Ostrel.Shared.SettingsBase")
        .Abstract()
        .Field("m_Name", &SettingsBase::m_Name)
        .Field("m_Disabled", &SettingsBase::m_Disabled);
}

} // namespace Ostrel::Shared
