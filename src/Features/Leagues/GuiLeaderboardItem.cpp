/*
 * Fills one entry of the league table from a LeaderboardItemWrapper, as a separator or as a
 * player's row. A clone first redirects its part pointers in OnCloned; Init then stores the
 * wrapper and calls UpdateData, which picks ShowSeparator or ShowRow by whether a record is set.
 * ShowReward is static and keeps no state, so the league screen uses it for its reward previews
 * too.
 */
#include "Features/Leagues/GuiLeaderboardItem.h"

#include "Features/Leagues/LeaguesGui.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/Component.h"
#include "engine/Gui/LayoutGroup.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
constexpr std::string_view COUNT_FORMAT = "{0}x";
constexpr std::string_view BLUEPRINT_ICON = "Art/Rewards/Blueprint";

void SetText(Shared::LocalizedText* text, std::string_view value)
{
    if (text != nullptr)
        text->SetText(value);
}
} // namespace

using LeaguesGui::SetActive;

// The copy constructor leaves m_Parts pointing at the template's objects, so each pointer is
// swapped for its counterpart in the clone. A pointer added to Parts has to be mapped here too, or
// clones would go on writing to the template.
void GuiLeaderboardItem::OnCloned(const Engine::CloneMap& map)
{
    Parts& p = m_Parts;
    for (Engine::GameObject** object :
         {&p.SeparatorGroup, &p.SeparatorPromote, &p.SeparatorNormal, &p.SeparatorDemote, &p.ItemGroup,
          &p.StatusNormal, &p.StatusPromoted, &p.StatusDemoted, &p.PlayerIndicator, &p.GroupPosUp,
          &p.GroupPosDown, &p.RewardParent})
        *object = map.Map(*object);
    for (Shared::LocalizedText** text :
         {&p.PosUpNumber, &p.PosDownNumber, &p.PositionNumber, &p.PlayerName, &p.Value, &p.RewardValue})
        *text = map.Map(*text);
    p.RewardIcon = map.Map(p.RewardIcon);
    p.Layout = map.Map(p.Layout);
}

void GuiLeaderboardItem::Init(LeaderboardItemWrapper item)
{
    GuiItem::Init(std::move(item));
    // Has to follow GuiItem::Init, because UpdateData reads the wrapper back through Item().
    UpdateData();
}

void GuiLeaderboardItem::UpdateData()
{
    const LeaderboardItemWrapper& item = Item();
    const bool separator = item.Record == nullptr;
    // Both groups are set on every call, so an entry that last showed a row can be refilled as a
    // separator and the other way round.
    SetActive(m_Parts.SeparatorGroup, separator);
    SetActive(m_Parts.ItemGroup, !separator);
    if (m_Parts.Layout != nullptr)
        m_Parts.Layout->PreferredHeight = separator ? SEPARATOR_HEIGHT : ROW_HEIGHT;
    if (separator)
        ShowSeparator(item);
    else
        ShowRow(item);
}

void GuiLeaderboardItem::ShowSeparator(const LeaderboardItemWrapper& item)
{
    SetActive(m_Parts.SeparatorPromote, item.ReadyForPromotion);
    SetActive(m_Parts.SeparatorDemote, item.ReadyForDemotion);
    SetActive(m_Parts.SeparatorNormal, !item.ReadyForPromotion && !item.ReadyForDemotion);
}

void GuiLeaderboardItem::ShowRow(const LeaderboardItemWrapper& item)
{
    const I_LeaderboardRecord& record = *item.Record;
    // Promotion wins over demotion, so exactly one of the three status objects is on.
    SetActive(m_Parts.StatusPromoted, item.ReadyForPromotion);
    SetActive(m_Parts.StatusDemoted, !item.ReadyForPromotion && item.ReadyForDemotion);
    SetActive(m_Parts.StatusNormal, !item.ReadyForPromotion && !item.ReadyForDemotion);
    SetActive(m_Parts.PlayerIndicator, record.LocalPlayer);
    SetActive(m_Parts.GroupPosUp, record.PositionDiff > 0);
    SetActive(m_Parts.GroupPosDown, record.PositionDiff < 0);
    // The arrow group carries the sign, so -3 is shown as 3. Widening before the negation keeps
    // the lowest 32-bit value in range. At 0 both groups are hidden and their texts stay
    // untouched.
    if (record.PositionDiff > 0)
        SetText(m_Parts.PosUpNumber, GuiStringBuilder::Get(record.PositionDiff, false));
    else if (record.PositionDiff < 0)
        SetText(m_Parts.PosDownNumber, GuiStringBuilder::Get(-int64_t(record.PositionDiff), false));
    // Positions count from 0, so the leader's 0 is shown as 1.
    SetText(m_Parts.PositionNumber, GuiStringBuilder::Get(int64_t(record.Position) + 1, false));
    SetText(m_Parts.PlayerName, record.Nickname);
    SetText(m_Parts.Value, GuiStringBuilder::Get(record.Value, false));
    ShowReward(item.Reward.get(), m_Parts.RewardParent, m_Parts.RewardIcon, m_Parts.RewardValue);
}

void GuiLeaderboardItem::ShowReward(const GeneralReward* reward, Engine::GameObject* parent,
                                    Engine::Image* icon, Shared::LocalizedText* amount)
{
    SetActive(parent, reward != nullptr);
    if (reward == nullptr)
        return;
    if (const auto* currency = dynamic_cast<const RewardCurrency*>(reward))
    {
        LeaguesGui::ShowSprite(icon, GuiUtils::GetImage(currency->Currency()));
        SetText(amount,
                LeaguesGui::Fill(std::string(COUNT_FORMAT), GuiStringBuilder::Get(currency->Currency())));
    }
    else if (const auto* blueprint = dynamic_cast<const RewardBlueprint*>(reward))
    {
        LeaguesGui::ShowSprite(icon, std::string(BLUEPRINT_ICON));
        SetText(amount, GuiStringBuilder::Get(blueprint->Count(), true));
    }
}

} // namespace Ostrel::Game
