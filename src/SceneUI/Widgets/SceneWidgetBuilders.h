#pragma once

#include "UI/GuiGame/Widgets/GuiWidgets.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{
class Canvas;
class GameObject;
class Transform;
} // namespace Engine

namespace SceneUI
{

class AutomatedInfoUI;
class BoostedFarmStableUI;
class BuildButtonUI;
class BuildProgressUI;
class ButtonUI;
class CaptainUI;
class CargoInfoUI;
class CargoProgressUI;
class RebuildProgressUI;
class SimpleButtonUI;
class UpgradeUI;

// The named builders of the scene widgets: each makes one widget with its parts under a parent
// rectangle of a world-space canvas (canvas units are world units) and wires its references. The
// unit panels are assembled from them.
class SceneWidgetBuilders
{
public:
    using Layout = Ostrel::Game::GuiLayout;

    static constexpr const char* ART_PLATE = "Art/SceneUI/Plate";
    static constexpr const char* ART_BUTTON = "Art/SceneUI/Button";
    static constexpr const char* ART_BUTTON_GOLD = "Art/SceneUI/Button_Gold";
    static constexpr const char* ART_UPGRADE = "Art/SceneUI/Upgrade";
    static constexpr const char* ART_WORKERS = "Art/SceneUI/Workers";
    static constexpr const char* ART_BOOST = "Art/SceneUI/Boost";
    static constexpr const char* ART_BAR_TRACK = "Art/SceneUI/BarTrack";
    static constexpr const char* ART_BAR_FILL = "Art/SceneUI/BarFill";
    static constexpr const char* ART_CAPTAIN = "Art/SceneUI/CaptainSlot";
    static constexpr const char* ART_BUBBLE = "Art/SceneUI/Bubble";
    static constexpr const char* ART_NOTIFICATION = "Art/SceneUI/Notification";
    static constexpr const char* ART_NO_CARGO = "Art/SceneUI/NoCargo";
    static constexpr const char* ART_AD = "Art/Ads/AdVideo";
    static constexpr const char* ART_COIN = "Art/Icons/Coin";
    // The tint of a button's hint halo (its own art, half seen).
    static constexpr Engine::Color HINT_HALO{1.0f, 1.0f, 1.0f, 0.55f};

    // A world-space canvas of a size in world units, with a ray caster and a canvas group.
    static Engine::Canvas* AddWorldCanvas(std::string name, Engine::Transform& parent, Engine::Vector2 size);

    static SimpleButtonUI* BuildSimpleButton(std::string name, Engine::Transform& parent,
                                             const Layout& layout, std::string_view art,
                                             std::string_view icon);
    // A button with an icon and the hint clips (a one-shot pulse, then a looping bob).
    static ButtonUI* BuildButton(std::string name, Engine::Transform& parent, const Layout& layout,
                                 std::string_view art, std::string_view icon);
    // A button with a caption, a price (icon and amount) and the "free" label.
    static BuildButtonUI* BuildBuildButton(std::string name, Engine::Transform& parent, const Layout& layout,
                                           int32_t captionId, int32_t freeTextId);
    // A progress group: a bar (withBar) or a countdown, a finish-now button with a price (withPrice)
    // and an ad button beside it (withAds). The widget sits on the group's button.
    static BuildProgressUI* BuildProgress(std::string name, Engine::Transform& parent, const Layout& layout,
                                          bool withBar, bool withPrice, bool withAds);
    static UpgradeUI* BuildUpgrade(std::string name, Engine::Transform& parent, const Layout& layout,
                                   int32_t captionId, int32_t maxedId);
    static RebuildProgressUI* BuildRebuildProgress(std::string name, Engine::Transform& parent,
                                                   const Layout& layout);
    static CargoInfoUI* BuildCargoInfo(std::string name, Engine::Transform& parent, const Layout& layout);
    static CargoProgressUI* BuildCargoProgress(std::string name, Engine::Transform& parent,
                                               const Layout& layout);
    static AutomatedInfoUI* BuildAutomatedInfo(std::string name, Engine::Transform& parent,
                                               const Layout& layout);
    static BoostedFarmStableUI* BuildBoostedBadge(std::string name, Engine::Transform& parent,
                                                  const Layout& layout);
    static CaptainUI* BuildCaptain(std::string name, Engine::Transform& parent, const Layout& layout);
};

} // namespace SceneUI
