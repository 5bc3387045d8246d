#include "Game/RootFoundryHosts.h"

#include "Game/Game.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"
#include "User/Components/UserData.h"
#include "User/Components/UserPrefs.h"
#include "User/User.h"

namespace Ostrel::Game
{

IArtifactManager* RootFoundryHost::Artifacts() const
{
    return m_Game.ArtifactManager();
}

LargeNumber RootFoundryHost::CoalBalance() const
{
    const UserData* data = m_User.Get<UserData>();
    return data != nullptr ? data->CoalCurrency().Amount() : LargeNumber();
}

LargeNumber RootFoundryHost::GemBalance() const
{
    const UserData* data = m_User.Get<UserData>();
    return data != nullptr ? data->HardCurrency().Amount() : LargeNumber();
}

LargeNumber RootFoundryHost::CoalProductionPerSec() const
{
    return m_Game.CoalProductionPerSec;
}

bool RootFoundryHost::IsVIP() const
{
    const UserData* data = m_User.Get<UserData>();
    return data != nullptr && data->IsVIP();
}

int32_t RootFoundryHost::GetPref(std::string_view key, int32_t defaultValue) const
{
    UserPrefs* prefs = m_User.Get<UserPrefs>();
    return prefs != nullptr ? prefs->GetInt(key, defaultValue) : defaultValue;
}

void RootFoundryHost::SetPref(std::string_view key, int32_t value)
{
    if (UserPrefs* prefs = m_User.Get<UserPrefs>())
        prefs->SetInt(key, value);
}

bool RootFoundryHost::OpenMergeScreen()
{
    GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr && ArtifactPart::OpenMergeScreen(*main);
}

void RootFoundryHost::AskForGlobalNotificationRefresh()
{
    GuiUnitServices::Screens().AskForGlobalNotificationRefresh();
}

} // namespace Ostrel::Game
