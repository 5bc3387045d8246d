#pragma once

#include "Port/PortPanels.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine
{
class Transform;
}

namespace SceneUI
{
class SimpleButtonUI;
}

namespace Ostrel::Game
{

class ChestVisual;

// The world-space panel of a town's port that puts one button over every chest model waiting
// there: pooled copies of a button template, each holding its chest's id, rebuilt when the chest
// spawner's models change and moved onto their models every frame. A tap hides the button at once
// and opens the chest screen for that chest and its model. The port binds it (its town's economy
// and chest spawner) and drives it. Main thread only.
class ChestSpawnerUI final : public PortPanel
{
public:
    static constexpr size_t CAPACITY = 7;

    ChestSpawnerUI() : PortPanel(Kind::ChestButtons) {}
    ChestSpawnerUI(const ChestSpawnerUI& other) : PortPanel(other), m_ChestButton(other.m_ChestButton) {}
    ~ChestSpawnerUI() override;

    // The button template (set by its builder; copies follow their instance).
    SceneUI::SimpleButtonUI* m_ChestButton = nullptr;

    void GameInit() override;
    void GameDeinit() override;
    void OnActivate() override;
    void GameUpdate(float deltaTime) override;

    // The first button in use for the chest of that id (the tutorial lets only it react), or null.
    Engine::Transform* FindButton(int32_t id) const override;
    const std::vector<SceneUI::SimpleButtonUI*>& Buttons() const { return m_ChestButtons; }
    size_t SpareButtons() const { return m_ChestButtonsCache.size(); }
    // The rebuild and the placement of one frame.
    void UpdateChests();
    // A tap on the button of the chest of that id.
    void OnChestClicked(int32_t id);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ReleaseGone(const class ChestVisualSpawner& spawner);
    void AddMissing(const ChestVisualSpawner& spawner);
    SceneUI::SimpleButtonUI* TakeSpare();
    void Release(SceneUI::SimpleButtonUI& button);
    void DestroyAll();

    std::vector<SceneUI::SimpleButtonUI*> m_ChestButtons;
    std::vector<SceneUI::SimpleButtonUI*> m_ChestButtonsCache;
    std::vector<SceneUI::SimpleButtonUI*> m_TmpButtonList;
};

} // namespace Ostrel::Game
