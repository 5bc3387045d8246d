#pragma once

// A world for the tutorial's overlays that the tests move by hand: anchors are plain objects with a
// screen rectangle each (they go with the scene at the globals' reset), the screen stack is one kind, and
// every call to the game is written down.

#include "Features/Tutorial/Overlay/TutorialOverlayWorld.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace TutorialOverlayTest
{

using namespace Ostrel::Game;

class FakeOverlayWorld final : public ITutorialOverlayWorld
{
public:
    // Shows the anchor at a screen rectangle (made on first use).
    Engine::Transform& Show(TutorialAnchor anchor, Engine::Rect rect = {200.0f, 500.0f, 100.0f, 60.0f})
    {
        Engine::GameObject*& object = m_Objects[anchor];
        if (object == nullptr)
            object = Engine::GameObject::Create("Anchor " + std::to_string(int(anchor)));
        m_Shown[anchor] = true;
        Rects[&object->GetTransform()] = rect;
        return object->GetTransform();
    }
    void Hide(TutorialAnchor anchor) { m_Shown[anchor] = false; }
    Engine::Transform* Node(TutorialAnchor anchor) const
    {
        const auto it = m_Objects.find(anchor);
        return it != m_Objects.end() ? &it->second->GetTransform() : nullptr;
    }

    Engine::Transform* Anchor(TutorialAnchor anchor) const override
    {
        const auto shown = m_Shown.find(anchor);
        return shown != m_Shown.end() && shown->second ? Node(anchor) : nullptr;
    }
    std::optional<Engine::Rect> ScreenRectOf(const Engine::Transform& node) const override
    {
        const auto it = Rects.find(&node);
        return it != Rects.end() ? std::optional(it->second) : std::nullopt;
    }
    TutorialTopScreen Top() const override { return TopScreen; }
    void CloseAllScreens() override
    {
        ++CloseAllCalls;
        TopScreen = {};
    }
    void ScrollToView(const Engine::Transform& /*node*/, bool superFast) override
    {
        Scrolls.push_back(superFast);
    }
    void BlockScrolling(bool block) override
    {
        Blocks.push_back(block);
        Blocked = block;
    }
    void ShowObjective(int32_t textId) override { Calls.push_back("show " + std::to_string(textId)); }
    void ShowObjective(std::string_view text) override
    {
        Calls.push_back("show '" + std::string(text) + "'");
    }
    void ObjectiveFinished() override { Calls.push_back("finished"); }
    bool WorldMapIsActive() const override { return OnMap; }
    void MapTutorialUsed() override { ++MapUsed; }
    void OpenOfflineMoneyTutorial() override { ++OfflineOpened; }
    bool DockBuildTapsDone(int32_t dock) const override { return TapsDone.count(dock) > 0; }
    bool DockStarted(int32_t dock) const override { return Started.count(dock) > 0; }

    // Opens a screen of that kind on top (a new one each time).
    void Open(TutorialScreenKind kind) { TopScreen = {kind, &m_Screens.emplace_back(0)}; }

    std::map<const Engine::Transform*, Engine::Rect> Rects;
    TutorialTopScreen TopScreen;
    int32_t CloseAllCalls = 0;
    std::vector<bool> Scrolls;
    std::vector<bool> Blocks;
    bool Blocked = false;
    std::vector<std::string> Calls;
    bool OnMap = false;
    int32_t MapUsed = 0;
    int32_t OfflineOpened = 0;
    std::map<int32_t, bool> TapsDone;
    std::map<int32_t, bool> Started;

private:
    std::map<TutorialAnchor, Engine::GameObject*> m_Objects;
    std::map<TutorialAnchor, bool> m_Shown;
    std::list<int32_t> m_Screens;
};

} // namespace TutorialOverlayTest
