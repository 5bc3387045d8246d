/*
 * Polls the host's HUD game for the running global boosters and writes them into fixed rows. The
 * polling timer decides when the rows are refreshed, while the check for a mini-game runs in each
 * update and switches only the shared parent. Rows and parent are hidden independently, so the
 * rows keep being refreshed while the parent is off.
 */
#include "UI/GuiGame/Hud/GuiBoosterBar.h"

#include "Simulation/Boosters/Booster.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "UI/GuiGame/IScreenHost.h"
#include "Utils/CachedDateTime.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"

#include <algorithm>

namespace Ostrel::Game
{

void GuiBoosterBar::GameInit()
{
    // Copies the items out of the parts, so SetParts has to come before this; a later call changes
    // only the parent.
    m_BoosterItems = {m_Parts.Booster1, m_Parts.Booster2, m_Parts.Booster3};
    m_ParentActive = true;
    if (m_Parts.Parent != nullptr)
        m_Parts.Parent->SetActive(true);
    for (const BoosterItem& item : m_BoosterItems)
    {
        if (item.m_Group != nullptr)
            item.m_Group->SetActive(false);
    }
}

void GuiBoosterBar::GameUpdate(float deltaTime, float /*unscaledDeltaTime*/)
{
    if (m_Timer <= 0.0f)
    {
        // m_Timer starts at -1, so the first update checks at once.
        m_Timer = UPDATE_PERIOD;
        CheckBoosters();
    }
    else
    {
        m_Timer -= deltaTime;
    }
    const IHudGame* game = GuiGame::HostOf(*this).Hud();
    const bool show = !(game != nullptr && game->MiniGameRunning());
    if (show != m_ParentActive)
    {
        m_ParentActive = show;
        if (m_Parts.Parent != nullptr)
            m_Parts.Parent->SetActive(show);
    }
}

void GuiBoosterBar::CheckBoosters()
{
    const IHudGame* game = GuiGame::HostOf(*this).Hud();
    if (game == nullptr)
        return;
    // No list counts as an empty one, which hides all rows.
    static const BoosterManager::BoosterList none;
    const BoosterManager::BoosterList* list = game->ActiveGlobalBoosters();
    CheckBoosters(list != nullptr ? *list : none);
}

void GuiBoosterBar::CheckBoosters(const BoosterManager::BoosterList& list)
{
    const size_t shown = std::min(list.size(), MAX_ITEMS);
    for (size_t i = 0; i < MAX_ITEMS; ++i)
    {
        if (i < shown)
            ShowBooster(m_BoosterItems[i], list[i].get());
        else if (m_BoosterItems[i].m_Group != nullptr)
            m_BoosterItems[i].m_Group->SetActive(false);
    }
}

void GuiBoosterBar::ShowBooster(const BoosterItem& item, const ::Booster* booster)
{
    if (item.m_Group == nullptr)
        return;
    if (booster == nullptr || !booster->IsActive())
    {
        item.m_Group->SetActive(false);
        return;
    }
    item.m_Group->SetActive(true);
    if (item.m_BooostPower != nullptr)
    {
        const std::string& value = booster->ValueText();
        // Drops the first character, so a text of "x2" would show as "2"; substr(1) throws on an
        // empty string, hence the test.
        item.m_BooostPower->SetText(value.empty() ? std::string() : value.substr(1));
    }
    if (item.m_Timer != nullptr)
    {
        const double left = (booster->Expiration() - CachedDateTime::UtcNow()).TotalSeconds();
        item.m_Timer->SetText(Shared::DateTimeLocalization::ToTimeString(std::max(1.0, left), true));
    }
}

} // namespace Ostrel::Game
