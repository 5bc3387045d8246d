#pragma once

#include "Features/Leagues/LeaderboardRows.h"
#include "UI/GuiGame/GuiItem.h"

namespace Engine
{
class CloneMap;
class GameObject;
class Image;
class LayoutElement;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

// One entry of the league table: a separator (promotion, normal or demotion label) or a row with
// its status (promoted, normal, demoted), the player's marker, the places gained or lost since the
// player last looked, the place, the name, the score and the place's reward. Rows are not tappable.
class GuiLeaderboardItem : public GuiItem<LeaderboardItemWrapper>
{
public:
    // The heights an entry asks of the list: a row, and a separator (a thinner band).
    static constexpr float ROW_HEIGHT = 52.0f;
    static constexpr float SEPARATOR_HEIGHT = 38.0f;

    struct Parts
    {
        Engine::LayoutElement* Layout = nullptr;
        Engine::GameObject* SeparatorGroup = nullptr;
        Engine::GameObject* SeparatorPromote = nullptr;
        Engine::GameObject* SeparatorNormal = nullptr;
        Engine::GameObject* SeparatorDemote = nullptr;
        Engine::GameObject* ItemGroup = nullptr;
        Engine::GameObject* StatusNormal = nullptr;
        Engine::GameObject* StatusPromoted = nullptr;
        Engine::GameObject* StatusDemoted = nullptr;
        Engine::GameObject* PlayerIndicator = nullptr;
        Engine::GameObject* GroupPosUp = nullptr;
        Shared::LocalizedText* PosUpNumber = nullptr;
        Engine::GameObject* GroupPosDown = nullptr;
        Shared::LocalizedText* PosDownNumber = nullptr;
        Shared::LocalizedText* PositionNumber = nullptr;
        Shared::LocalizedText* PlayerName = nullptr;
        Shared::LocalizedText* Value = nullptr;
        Engine::GameObject* RewardParent = nullptr;
        Engine::Image* RewardIcon = nullptr;
        Shared::LocalizedText* RewardValue = nullptr;
    };

    GuiLeaderboardItem() = default;
    explicit GuiLeaderboardItem(const Parts& parts) : m_Parts(parts) {}
    GuiLeaderboardItem(const GuiLeaderboardItem& other) : GuiItem(other), m_Parts(other.m_Parts) {}

    const Parts& GetParts() const { return m_Parts; }
    GuiButton* Button() const override { return nullptr; }
    bool IsPromoteSeparator() const { return Item().Record == nullptr; }

    void Init(LeaderboardItemWrapper item) override;
    void UpdateData() override;

    // Shows a place's reward in a row or a reward preview: nothing hides the parent; a currency
    // shows its picture and "{0}x" with its amount; a blueprint its picture and its count; any
    // other kind leaves picture and text as they are.
    static void ShowReward(const GeneralReward* reward, Engine::GameObject* parent, Engine::Image* icon,
                           Shared::LocalizedText* amount);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowSeparator(const LeaderboardItemWrapper& item);
    void ShowRow(const LeaderboardItemWrapper& item);

    Parts m_Parts;
};

} // namespace Ostrel::Game
