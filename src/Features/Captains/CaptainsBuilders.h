#pragma once

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiHireCaptainScreen;
class GuiItemCaptain;

// The scene content of the captain screen, one named builder each. The screen builder puts its
// screen under parent (a screen manager's safe area) and returns it.
class CaptainsBuilders
{
public:
    static constexpr float CARD_WIDTH = 420.0f;
    static constexpr float CARD_HEIGHT = 176.0f;
    static constexpr const char* FRAME_NORMAL = "Art/Captains/CardNormal";
    static constexpr const char* FRAME_EXCLUSIVE = "Art/Captains/CardExclusive";
    static constexpr int OWNED_TEXT = 20100116;
    static constexpr int ON_DUTY_TEXT = 20100118;

    // The screen without a panel: a full-screen group and the two anchors of its floating texts.
    static GuiHireCaptainScreen* BuildHireScreen(Engine::Transform& parent);
    // The captain card of the pick list (a template, inactive).
    static GuiItemCaptain* BuildCaptainCard(Engine::Transform& parent);
};

} // namespace Ostrel::Game
