#pragma once

#include "UI/GuiGame/GuiItem.h"

#include <array>
#include <cstddef>

namespace Engine
{
class CloneMap;
}

namespace Ostrel::Game
{

class GeneralReward;
class GuiGeneralRewardItem;

// One entry of a reward list: one reward display per kind, of which it shows the one that fits the
// reward (a null reward shows nothing). It has no button.
class GuiItemReward : public GuiItem<const GeneralReward*>
{
public:
    struct Children
    {
        GuiGeneralRewardItem* SoftMoney = nullptr;
        GuiGeneralRewardItem* HardMoney = nullptr;
        GuiGeneralRewardItem* Item = nullptr;
        GuiGeneralRewardItem* Booster = nullptr;
        GuiGeneralRewardItem* Blueprint = nullptr;
        GuiGeneralRewardItem* Fame = nullptr;
        GuiGeneralRewardItem* Multiplier = nullptr;
    };

    explicit GuiItemReward(const Children& children) : m_Children(children) {}
    GuiItemReward(const GuiItemReward& other) : GuiItem(other), m_Children(other.m_Children) {}

    GuiButton* Button() const override { return nullptr; }
    const Children& GetChildren() const { return m_Children; }

    // Hides every child, then shows the one of the reward's kind with the reward as its starting
    // value.
    void Init(const GeneralReward* item) override;
    // The child shown now, or null.
    GuiGeneralRewardItem* Shown() const { return m_Shown; }
    // The child that shows a reward of that kind, or null.
    GuiGeneralRewardItem* ChildFor(const GeneralReward* reward) const;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::array<GuiGeneralRewardItem*, 7> All() const;

    Children m_Children;
    GuiGeneralRewardItem* m_Shown = nullptr;
};

} // namespace Ostrel::Game
