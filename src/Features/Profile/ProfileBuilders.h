#pragma once

#include <cstdint>

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiPlayerInfoScreen;
class GuiPlayerProfile;
class GuiPlayerRankUpScreen;

// The scene content of the player's profile, page and rank-up, one named builder each. A screen
// builder puts its screen under parent (a screen manager's safe area); the profile is built in the
// status bar's profile place (parent: the status bar).
class ProfileBuilders
{
public:
    static constexpr int32_t RIBBONS_PER_GRID = 4;

    static GuiPlayerProfile* BuildProfile(Engine::Transform& statusBar);
    static GuiPlayerRankUpScreen* BuildRankUpScreen(Engine::Transform& parent);
    // The page with three empty ribbon grids (the medals' part fills them).
    static GuiPlayerInfoScreen* BuildInfoScreen(Engine::Transform& parent);
};

} // namespace Ostrel::Game
