#pragma once

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiItemMergeCompletedPopup;
class GuiItemMergeScreen;

// The scene content of the foundry, one named builder per screen. A screen builder puts its screen
// under parent (a screen manager's safe area) and returns it.
class ArtifactsBuilders
{
public:
    static constexpr int FOUNDRY_CAPTION = 10030006;
    static constexpr int COMPLETED_CAPTION = 20350020;
    static constexpr int MERGE_TEXT = 20350021, FINISH_TEXT = 20350022, FINISH_FREE_TEXT = 20350023;
    static constexpr int RESULT_TEXT = 20350025, REDRAW_TEXT = 20350026, FURNACES_TEXT = 20350030,
                         SLOTS_FULL_TEXT = 20350040;

    static GuiItemMergeScreen* BuildMergeScreen(Engine::Transform& parent);
    static GuiItemMergeCompletedPopup* BuildCompletedPopup(Engine::Transform& parent);
};

} // namespace Ostrel::Game
