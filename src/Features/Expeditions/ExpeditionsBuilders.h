#pragma once

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiExpeditionInfoPopup;
class GuiExpeditionReward;
class GuiExpeditionRewardScreen;
class GuiExpeditionScreen;
class GuiExpeditionStartedPopup;

// The expedition screens, built in code under a screen manager's safe area.
class ExpeditionsBuilders
{
public:
    static constexpr float CARD_WIDTH = 104.0f;
    static constexpr float CARD_HEIGHT = 124.0f;
    static constexpr float CARD_GAP = 8.0f;

    static GuiExpeditionScreen* BuildScreen(Engine::Transform& parent);
    static GuiExpeditionInfoPopup* BuildInfoPopup(Engine::Transform& parent);
    static GuiExpeditionStartedPopup* BuildStartedPopup(Engine::Transform& parent);
    // The grid of the generic settings' RewardsGridSize cards.
    static GuiExpeditionRewardScreen* BuildRewardScreen(Engine::Transform& parent);
    static GuiExpeditionReward* BuildCard(Engine::Transform& parent);
};

} // namespace Ostrel::Game
