/*
 * Shows one reward by switching between seven child displays that share one entry. Init hides them
 * all, lets ChildFor pick one from the view GuiRewardView makes of the reward, then activates and
 * fills it. The pick is kept in m_Shown until the next Init or a clone.
 */
#include "UI/GuiGame/Rewards/GuiItemReward.h"

#include "UI/GuiGame/Rewards/GuiGeneralRewardItem.h"
#include "UI/GuiGame/Rewards/GuiRewardView.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{

std::array<GuiGeneralRewardItem*, 7> GuiItemReward::All() const
{
    const Children& c = m_Children;
    return {c.SoftMoney, c.HardMoney, c.Item, c.Booster, c.Blueprint, c.Fame, c.Multiplier};
}

void GuiItemReward::OnCloned(const Engine::CloneMap& map)
{
    // Goes through the addresses of the fields so the mapped pointers land in m_Children; All()
    // returns copies, which would lose them.
    for (GuiGeneralRewardItem** child :
         {&m_Children.SoftMoney, &m_Children.HardMoney, &m_Children.Item, &m_Children.Booster,
          &m_Children.Blueprint, &m_Children.Fame, &m_Children.Multiplier})
        *child = map.Map(*child);
    m_Shown = nullptr;
}

GuiGeneralRewardItem* GuiItemReward::ChildFor(const GeneralReward* reward) const
{
    const GuiRewardView view = GuiRewardView::Of(reward);
    switch (view.kind)
    {
    case GuiRewardView::Kind::Currency:
        // A currency other than Soft lands in HardMoney.
        return view.currency.Type() == E_Currency::Soft ? m_Children.SoftMoney : m_Children.HardMoney;
    case GuiRewardView::Kind::Booster:
        return m_Children.Booster;
    case GuiRewardView::Kind::Artifact:
        return m_Children.Item;
    case GuiRewardView::Kind::Blueprint:
        return m_Children.Blueprint;
    case GuiRewardView::Kind::Fame:
        return m_Children.Fame;
    case GuiRewardView::Kind::Multiplier:
        return m_Children.Multiplier;
    case GuiRewardView::Kind::None:
        break;
    }
    return nullptr;
}

void GuiItemReward::Init(const GeneralReward* item)
{
    GuiItem::Init(item);
    for (GuiGeneralRewardItem* child : All())
    {
        // Children may be null, so a list entry can be built without some kinds.
        if (child != nullptr)
            child->GetGameObject().SetActive(false);
    }
    m_Shown = ChildFor(item);
    if (m_Shown == nullptr)
        return;
    m_Shown->GetGameObject().SetActive(true);
    m_Shown->Init(item, true);
}

} // namespace Ostrel::Game
