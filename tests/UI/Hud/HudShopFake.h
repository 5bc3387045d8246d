#pragma once

#include "UI/GuiGame/GuiScreen.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/RectTransform.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace HudTests
{

// A shop screen that records what the HUD asked of it.
class FakeShop final : public Ostrel::Game::GuiScreen, public Ostrel::Game::IGuiShopScreen
{
public:
    void ScrollToCategory(::IAPSettings::ECategory category) override
    {
        Categories.push_back(static_cast<int32_t>(category));
    }
    void ShowNotEnoughPopup(const LargeNumber& missingGems, bool closeShopAfterTransaction,
                            std::function<void(bool)> onFinished) override
    {
        Missing = missingGems;
        CloseAfter = closeShopAfterTransaction;
        // Kept without being called: a test gives the player's reply by invoking Answer, which is
        // empty until a popup was asked for.
        Answer = std::move(onFinished);
    }

    std::vector<int32_t> Categories;
    // Empty means no popup was requested, which differs from a request for zero gems.
    std::optional<LargeNumber> Missing;
    std::optional<bool> CloseAfter;
    std::function<void(bool)> Answer;
};

// Another screen, to open over the shop.
class OtherScreen final : public Ostrel::Game::GuiScreen
{
};

template <class T>
T* AddScreen(Engine::Transform& parent)
{
    Engine::RectTransform* rect = Engine::RectTransform::Create(typeid(T).name(), &parent);
    auto* screen = rect->GetGameObject().template AddComponent<T>();
    screen->SetFrame(rect->GetGameObject().template AddComponent<Engine::CanvasGroup>());
    return screen;
}

} // namespace HudTests
