/*
 * Answers the foundry and captain screens from the running game, the loaded player and the main
 * GUI. The player is held as a reference to its owning pointer and tested at each call, so one
 * loaded or replaced after the host was made is seen at once; until then balances are empty, VIP
 * is false and preferences give their defaults.
 */
#include "Game/RootFoundryHosts.h"

#include "Game/Game.h"
#include "Game/ScreenHost.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"
#include "User/Components/UserData.h"
#include "User/Components/UserPrefs.h"
#include "User/User.h"

namespace Ostrel::Game
{

IArtifactManager* RootMergeScreenHost::Artifacts() const
{
    return m_Game.ArtifactManager();
}

LargeNumber RootMergeScreenHost::CoalBalance() const
{
    const UserData* data = m_Player ? m_Player->Get<UserData>() : nullptr;
    return data != nullptr ? data->CoalCurrency().Amount() : LargeNumber();
}

LargeNumber RootMergeScreenHost::GemBalance() const
{
    const UserData* data = m_Player ? m_Player->Get<UserData>() : nullptr;
    return data != nullptr ? data->HardCurrency().Amount() : LargeNumber();
}

LargeNumber RootMergeScreenHost::CoalProductionPerSec() const
{
    return m_Game.CoalProductionPerSec;
}

bool RootMergeScreenHost::IsVIP() const
{
    const UserData* data = m_Player ? m_Player->Get<UserData>() : nullptr;
    return data != nullptr && data->IsVIP();
}

int32_t RootMergeScreenHost::GetPref(std::string_view key, int32_t defaultValue) const
{
    UserPrefs* prefs = m_Player ? m_Player->Get<UserPrefs>() : nullptr;
    return prefs != nullptr ? prefs->GetInt(key, defaultValue) : defaultValue;
}

// Without a player or its preferences the value is dropped silently, and a later GetPref returns
// the caller's default.
void RootMergeScreenHost::SetPref(std::string_view key, int32_t value)
{
    if (UserPrefs* prefs = m_Player ? m_Player->Get<UserPrefs>() : nullptr)
        prefs->SetInt(key, value);
}

WorldMap* RootMergeScreenHost::Map() const
{
    return m_Game.WorldMap();
}

std::weak_ptr<IScreenHost> RootMergeScreenHost::Screens() const
{
    return m_Game.Screens();
}

bool RootHireCaptainHost::OpenMergeScreen()
{
    GuiGameMain* main = GuiGameMain::Instance();
    // The null test comes first, so main is dereferenced only when the GUI exists; without it the
    // answer is false, as when the screen does not open.
    return main != nullptr && ArtifactPart::OpenMergeScreen(*main);
}

void RootHireCaptainHost::AskForGlobalNotificationRefresh()
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->Host().Units().AskForGlobalNotificationRefresh();
}

} // namespace Ostrel::Game
