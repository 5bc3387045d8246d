#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Settings/Sprite.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Animation;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{
class GuiButton;
class GuiButtonAds;
} // namespace Ostrel::Game

// The world-space widgets the unit panels over the port are assembled from. Each is a component
// whose parts (buttons, texts, images, sliders, clips) its builder wires; the code only shows,
// hides, fills and animates them. A widget owns no game state: its owner pushes values in, and it
// remembers what it shows so that an unchanged value costs nothing. Main thread only.
namespace SceneUI
{

// A world-space button: visibility, a custom index for rows of copies, listeners.
class SimpleButtonUI : public Engine::Component
{
public:
    SimpleButtonUI() = default;
    SimpleButtonUI(const SimpleButtonUI& other);

    // Parts (set by the builder; copies follow their instance).
    Ostrel::Game::GuiButton* Btn = nullptr;

    bool IsVisible = false;
    int32_t CustomIndex = -1;

    virtual void Show(bool show);
    bool Interactable() const;
    void SetInteractable(bool interactable);
    Engine::Transform& Transform();
    Engine::Vector3 GetPos();
    void SetPos(Engine::Vector3 position);

    // A copy of the widget under the same parent, hidden.
    template <class T>
    static T* Instantiate(const T& original);
    static void Destroy(SimpleButtonUI* copy);

    // Listeners without arguments go to the inner button; the handle removes one again.
    int32_t AddListener(std::function<void()> listener);
    void RemoveListener(int32_t handle);
    // The one listener that receives the widget's CustomIndex on every click.
    void AddListener(std::function<void(int32_t)> listener);
    void RemoveIndexListener();
    void ButtonCallback();

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    static Engine::GameObject* CopyObject(const SimpleButtonUI& original);

private:
    Engine::Transform* m_TransformDontUse = nullptr;
    std::function<void(int32_t)> m_Listener;
    int32_t m_ButtonCallbackHandle = 0;
};

template <class T>
T* SimpleButtonUI::Instantiate(const T& original)
{
    Engine::GameObject* copy = CopyObject(original);
    T* widget = copy != nullptr ? copy->template GetComponent<T>() : nullptr;
    if (widget != nullptr)
        widget->Show(false);
    return widget;
}

// A button with commodity icons and a looping hint animation (a one-shot attention clip first,
// when the animation has one).
class ButtonUI : public SimpleButtonUI
{
public:
    ButtonUI() = default;
    ButtonUI(const ButtonUI& other);

    Engine::Animation* m_Animation = nullptr;
    std::vector<Engine::Image*> m_CommodityImages;

    bool IsHintVisible = false;

    void InitImage(const Ostrel::Game::Sprite& sprite);
    void ShowHint(bool show);
    void Show(bool show) override;

protected:
    void OnEnable() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine HintAnimation();
    Engine::RoutineHandle m_Hint;
};

// The build or clear-debris button with its price, or the "free" label.
class BuildButtonUI : public SimpleButtonUI
{
public:
    BuildButtonUI() = default;
    BuildButtonUI(const BuildButtonUI& other);

    Ostrel::Shared::LocalizedText* PriceFree = nullptr;
    Ostrel::Shared::LocalizedText* Price = nullptr;
    Engine::Image* PriceImage = nullptr;

    Engine::RectTransform* ButtonTransform() const;
    void Enable(bool enable) { SetInteractable(enable); }
    void Hide() { Show(false); }
    void SetCost(const Ostrel::Game::Currency& price);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

// A progress or a countdown with a finish-now price and an optional ad speed-up button.
class BuildProgressUI : public SimpleButtonUI
{
public:
    BuildProgressUI() = default;
    BuildProgressUI(const BuildProgressUI& other);

    Engine::Image* PriceImage = nullptr;                 // optional
    Ostrel::Shared::LocalizedText* PriceLabel = nullptr; // optional
    Ostrel::Shared::LocalizedText* ProgressLabel = nullptr;
    Engine::Slider* Progress = nullptr;              // optional
    Ostrel::Game::GuiButtonAds* AdsButton = nullptr; // optional
    Engine::Transform* ButtonPos = nullptr;

    // The last whole percent or whole second shown.
    int32_t LastProgress = -1;

    Engine::RectTransform* ButtonTransform() const;
    // Hides the whole progress group (the inner button's parent).
    void Hide();
    void AdsSetText(const std::string& text);
    int32_t AdsAddListener(std::function<void()> listener);
    void AdsRemoveListener(int32_t handle);
    // Removes the ad button; the main button takes its place at ButtonPos.
    void DisableAdsButton();
    // Brings a removed ad button back and the main button to where it stood beside it (a panel
    // reused for a dock that still has speed-ups).
    void EnableAdsButton();
    void SetCost(const Ostrel::Game::Currency& cost);
    void SetProgress(float progress01);
    void SetTime(float seconds);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // Where the main button stood before the ad button was removed (none until then).
    std::optional<Engine::Vector3> m_ButtonHome;
};

// The unit's upgrade button: name, level or maxed, level-up ready, highlight, notification and the
// exclusive-ship mark.
class UpgradeUI : public SimpleButtonUI
{
public:
    // 0.6 x pure red + 0.4 x the standard yellow.
    static const Engine::Color HIGHLIGHT_COLOR;
    static constexpr const char* ANIMATION_LEVEL_UP = "LevelUp";
    static constexpr const char* ANIMATION_SHOW = "Show";

    UpgradeUI() = default;
    UpgradeUI(const UpgradeUI& other);

    Ostrel::Shared::LocalizedText* UpgradeName = nullptr;
    Ostrel::Shared::LocalizedText* UpgradeMaxed = nullptr;
    Ostrel::Shared::LocalizedText* UpgradeLvlCaption = nullptr;
    Ostrel::Shared::LocalizedText* UpgradeLvl = nullptr;
    std::vector<Engine::GameObject*> ButtonReady;
    std::vector<Engine::GameObject*> ButtonNotReady;
    Engine::Animation* Animation = nullptr;
    std::string AnimationLevelUp = ANIMATION_LEVEL_UP;
    std::string AnimationShow = ANIMATION_SHOW;
    Engine::GameObject* Notification = nullptr;
    Engine::GameObject* ExclusiveShip = nullptr;
    Engine::Image* HighlightIcon = nullptr;

    int32_t ActualLevel = -1;
    bool IsHighlighted = false;
    bool HasSmallHighlight = false;
    bool IsLevelUpReady = false;
    Engine::Color OrigTextColor = Engine::Color::White();

    void Init(int32_t name, bool isVisible);
    void DeInit();
    int32_t NameId() const;
    void SetNameId(int32_t id);
    void SetLevel(int32_t level, int32_t maxLevel);
    void ShowWithAnimation(bool show, bool forced);
    void ShowLevelUpReady(bool show, bool forced);
    void Highlight(bool highlight, bool smallHighlight);
    void ShowNotification(bool show);
    void SetExclusiveShip(bool exclusive);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

// The countdown label of a rebuild.
class RebuildProgressUI : public Engine::Component
{
public:
    RebuildProgressUI() = default;
    RebuildProgressUI(const RebuildProgressUI& other);

    Ostrel::Shared::LocalizedText* ProgressLabel = nullptr;
    int32_t LastProgress = -1;

    // The label's group (the label's parent).
    void Show(bool show);
    void SetTime(float seconds);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

// Sets a part active only when it is not already.
void SetActive(Engine::GameObject* object, bool active);

} // namespace SceneUI
