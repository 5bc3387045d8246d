#pragma once

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiLeaderboardFinishedScreen;
class GuiLeaderboardInfo;
class GuiLeaderboardItem;
class GuiLeaderboardScreen;
class GuiLeaderboardStartScreen;

// The scene content of the league: the status bar's widget and the three screens, one named builder
// each. A screen builder puts its screen under parent (a screen manager's safe area) and returns it;
// the manager finds it at game-init.
class LeaguesBuilders
{
public:
    // The widget filling the status bar's league place.
    static GuiLeaderboardInfo* BuildInfo(Engine::Transform& place);
    // A table entry (a row or a separator), inactive: the table's template.
    static GuiLeaderboardItem* BuildItemTemplate(Engine::Transform& parent);
    static GuiLeaderboardScreen* BuildScreen(Engine::Transform& parent);
    static GuiLeaderboardStartScreen* BuildStartScreen(Engine::Transform& parent);
    static GuiLeaderboardFinishedScreen* BuildFinishedScreen(Engine::Transform& parent);
};

} // namespace Ostrel::Game
