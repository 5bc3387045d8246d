#pragma once

#include <string>

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiArtifactIconItem;
class GuiFoundryUnlockScreen;
class GuiFoundryUnlockedScreen;
class GuiGeneralRewardItem;
class GuiItemReward;
class GuiRewardScreen;
class GuiTownUnlockScreen;
class GuiTownUnlockedScreen;

// The scene content of the reward and unlock screens, one named builder per screen or template. A
// screen builder puts its screen under parent (a screen manager's safe area) and returns it; the
// manager finds it at game-init.
class GuiRewardBuilders
{
public:
    // What a reward display template has, by the kind it shows.
    enum class Display
    {
        Currency,
        Booster,
        Artifact,
        Blueprint,
        Fame,
        Multiplier,
    };

    // Every screen of this group under parent, in registry order.
    static void BuildAll(Engine::Transform& parent);

    // A reward display filling parent with the parts of its kind.
    static GuiGeneralRewardItem* BuildRewardDisplay(Engine::Transform& parent, std::string name,
                                                    Display display);
    // The reward list entry: a card with one display per kind, inactive (a template).
    static GuiItemReward* BuildItemRewardTemplate(Engine::Transform& parent);
    // An artifact slot icon of the size given (picture, frame and rank badge).
    static GuiArtifactIconItem* BuildArtifactIcon(Engine::Transform& parent, std::string name, float x,
                                                  float y);

    static GuiRewardScreen* BuildRewardScreen(Engine::Transform& parent);
    static GuiTownUnlockScreen* BuildTownUnlockScreen(Engine::Transform& parent);
    static GuiTownUnlockedScreen* BuildTownUnlockedScreen(Engine::Transform& parent);
    static GuiFoundryUnlockScreen* BuildFoundryUnlockScreen(Engine::Transform& parent);
    static GuiFoundryUnlockedScreen* BuildFoundryUnlockedScreen(Engine::Transform& parent);
};

} // namespace Ostrel::Game
