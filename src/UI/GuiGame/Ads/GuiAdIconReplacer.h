#pragma once

#include "Plugins/AdSlot/AdButtons.h"
#include "UI/GuiGame/GuiBehaviour.h"
#include "engine/Core/Object.h"

#include <functional>

namespace Engine
{
class Image;
}

namespace Ostrel::Shared
{
class LocalizedMeshText;
class LocalizedText;
} // namespace Ostrel::Shared

namespace Ostrel::Game
{

// Swaps an ad icon and its caption for the ads-removed ones (the generic settings' IconRemovedAds
// and text 20100405) once the player has bought ad removal; checked at start and every frame.
// Nothing is changed back.
class GuiAdIconReplacer : public GuiBehaviour
{
public:
    GuiAdIconReplacer() = default;
    GuiAdIconReplacer(const GuiAdIconReplacer&) = delete;

    // The icon to swap and the optional captions (a screen text, a world-space text).
    void SetParts(Engine::Image* icon, Shared::LocalizedText* text,
                  Shared::LocalizedMeshText* textUI = nullptr);
    // Whether the player has ad removal (GuiAdsServices::PlayerHasAdsRemoved by default).
    void SetAdsRemovedQuery(std::function<bool()> query) { m_AdsRemoved = std::move(query); }

    void UpdateStatus();
    bool Status() const { return m_State.Status(); }

protected:
    void GameStart() override { UpdateStatus(); }
    void GameUpdate(float, float) override { UpdateStatus(); }

private:
    Engine::WeakRef<Engine::Image> m_Icon;
    Engine::WeakRef<Shared::LocalizedText> m_Text;
    Engine::WeakRef<Shared::LocalizedMeshText> m_TextUI;
    std::function<bool()> m_AdsRemoved;
    AdIconReplacerState m_State;
};

} // namespace Ostrel::Game
