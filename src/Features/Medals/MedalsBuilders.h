#pragma once

#include <string>

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiMedalAcquiredPopup;
class GuiMedalInfo;
class GuiMedalInfoPopup;
class GuiMedalRibbon;
class GuiMedalsScreen;

// The scene content of the medals, one named builder each. A screen builder puts its screen under
// parent (a screen manager's safe area) and returns it; the manager finds it at game-init.
class MedalsBuilders
{
public:
    static constexpr const char* CLIP_IN = "Anim/Medals/RibbonsHud_In";
    static constexpr const char* CLIP_OUT = "Anim/Medals/RibbonsHud_Out";
    static constexpr float CARD_HEIGHT = 156.0f;
    static constexpr float CARD_SPACING = 8.0f;

    // A medal card of the medals screen, the first child of parent (the screen's template).
    static GuiMedalInfo* BuildCard(Engine::Transform& parent);
    // A ribbon of the player's page (90 x 110), inactive until shown.
    static GuiMedalRibbon* BuildRibbon(Engine::Transform& parent, std::string name);
    static GuiMedalsScreen* BuildScreen(Engine::Transform& parent);
    static GuiMedalAcquiredPopup* BuildAcquiredPopup(Engine::Transform& parent);
    static GuiMedalInfoPopup* BuildInfoPopup(Engine::Transform& parent);
};

} // namespace Ostrel::Game
