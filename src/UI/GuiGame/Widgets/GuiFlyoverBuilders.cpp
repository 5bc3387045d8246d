// The flyovers layer and its templates: icons that fly to their counter, texts that pop in place.
#include "UI/GuiGame/GuiFlyover.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/HideAfterAnimation.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/AnimationClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace Ostrel::Game
{

namespace
{
using EType = GuiFlyovers::EType;

// Rises 70 units, pops to full size and fades out over 1.1 s; then the flyover hides.
std::shared_ptr<const Engine::AnimationClip> InPlaceClip()
{
    // Built on the first call and then shared by all in-place texts, which is why it is handed out
    // as const.
    static const std::shared_ptr<const Engine::AnimationClip> clip = []
    {
        auto made = std::make_shared<Engine::AnimationClip>();
        made->Name = "Flyover_InPlace";
        made->Wrap = Engine::WrapMode::Once;
        // The curves find their object by the name "Body", so it must match the child made in
        // BuildInPlaceText. Moving that child leaves the flyover's own position alone.
        Engine::AnimationCurve rise{"Body",
                                    Engine::AnimatedProperty::LocalPosition,
                                    Engine::CurveInterpolation::Smooth,
                                    {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.1f, {0.0f, 70.0f, 0.0f}}},
                                    {}};
        // The text starts at half size, overshoots to 1.15 at 0.15 s and settles at 1 by 0.3 s,
        // while it is still rising.
        Engine::AnimationCurve pop{
            "Body",
            Engine::AnimatedProperty::LocalScale,
            Engine::CurveInterpolation::Smooth,
            {{0.0f, {0.5f, 0.5f, 1.0f}}, {0.15f, {1.15f, 1.15f, 1.0f}}, {0.3f, {1.0f, 1.0f, 1.0f}}},
            {}};
        // Stays opaque for 0.7 s so that the text can be read, then fades evenly, to half at 0.9
        // s, and is gone as the rise ends.
        Engine::AnimationCurve fade{"Body",
                                    Engine::AnimatedProperty::Alpha,
                                    Engine::CurveInterpolation::Linear,
                                    {{0.0f, {1.0f}}, {0.7f, {1.0f}}, {1.1f, {0.0f}}},
                                    {}};
        made->Curves = {rise, pop, fade};
        // Comes after the curves are assigned and before the clip becomes const.
        made->Prepare();
        return std::shared_ptr<const Engine::AnimationClip>(std::move(made));
    }();
    return clip;
}

// What differs between the flying icons; the rest of their set-up is common and lives in
// BuildFlyingIcon.
struct IconKind
{
    EType type;
    const char* art;
    float size;
    // Seconds, or units per second when speed-based.
    float duration;
    // Decides how duration is read: 0.8 without it is 0.8 s over any distance, while 700 with it
    // makes a flight of 1400 units last about 2 s.
    bool speedBased;
};

GuiFlyover* BuildFlyingIcon(Engine::Transform& parent, const IconKind& kind, Engine::Transform* target)
{
    // The enum value is the index into TYPE_NAMES, so the names must keep the order of the enum.
    const std::string name(GuiFlyovers::TYPE_NAMES[static_cast<size_t>(kind.type)]);
    Engine::RectTransform* rect =
        GuiWidgets::AddRect(name, parent, GuiLayout::Centered({}, {kind.size, kind.size}));
    Engine::Image* icon = GuiWidgets::AddImage(*rect, kind.art);
    icon->SetPreserveAspect(true);
    // An icon flying over a button must not catch the press meant for it.
    icon->SetRaycastTarget(false);
    GuiFlyover::AnimSetup setup;
    setup.Duration = kind.duration;
    setup.IsSpeedBased = kind.speedBased;
    // A timed flight eases at both ends; a speed-based one starts slowly and arrives at its
    // fastest.
    setup.Ease = kind.speedBased ? Engine::Ease::InQuad : Engine::Ease::InOutQuad;
    setup.TargetTransform = target;
    // The icon shrinks on its way to the counter: a 60-unit coin arrives 42 units wide.
    setup.AnimateScale = true;
    setup.TargetScale = {0.7f, 0.7f, 0.7f};
    // The two null arguments are the text and the animation, which only the in-place flyovers
    // have.
    return rect->GetGameObject().AddComponent<GuiFlyover>(0.0f, setup, nullptr, nullptr);
}

GuiFlyover* BuildInPlaceText(Engine::Transform& parent, EType type, Engine::Color color,
                             Engine::Color outline)
{
    const std::string name(GuiFlyovers::TYPE_NAMES[static_cast<size_t>(type)]);
    Engine::RectTransform* rect = GuiWidgets::AddRect(name, parent, GuiLayout::Centered({}, {360.0f, 64.0f}));
    // The text sits on a child so that the clip can move and scale it relative to the root, which
    // carries the flyover.
    Engine::RectTransform* body = GuiWidgets::AddRect("Body", rect->GetTransform(), GuiLayout::Fill());
    Shared::LocalizedText* text = GuiWidgets::AddText(*body, 0, {}, 40.0f, color);
    text->SetOutline(3.0f, outline);
    auto* animation = rect->GetGameObject().AddComponent<Engine::Animation>(InPlaceClip(), true);
    // Takes the animation it waits for, so that component has to exist first.
    rect->GetGameObject().AddComponent<HideAfterAnimation>(animation);
    // The default set-up names no target, as the movement here comes from the clip.
    return rect->GetGameObject().AddComponent<GuiFlyover>(0.0f, GuiFlyover::AnimSetup{}, text, animation);
}
} // namespace

GuiFlyovers* GuiScreenBuilders::BuildFlyovers(Engine::Transform& parent, const GuiFlyoverTargets& targets)
{
    Engine::RectTransform* layer = GuiWidgets::AddRect("Flyovers", parent, GuiLayout::Fill());
    Engine::Transform& inside = layer->GetTransform();
    // The texts last, so that they draw over the icons flying past them.
    std::vector<GuiFlyover*> templates = {
        BuildFlyingIcon(inside, {EType::SoftCurrency, "Art/Icons/Coin", 60.0f, 0.8f, false}, targets.Coins),
        BuildFlyingIcon(inside, {EType::HardCurrency, "Art/Icons/Gem", 60.0f, 0.8f, false}, targets.Gems),
        BuildFlyingIcon(inside, {EType::UpgradeStar, "Art/Icons/Star", 72.0f, 0.9f, false}, targets.Stars),
        BuildFlyingIcon(inside, {EType::LevelUp, "Art/Icons/Star", 96.0f, 1.0f, false}, targets.Stars),
        BuildFlyingIcon(inside, {EType::MultiSoftCurrency, "Art/Icons/Coin", 48.0f, 700.0f, true},
                        targets.Coins),
        BuildFlyingIcon(inside, {EType::MultiCoalCurrency, "Art/Icons/Coal", 48.0f, 700.0f, true},
                        targets.Coal),
        BuildInPlaceText(inside, EType::Text, GuiStyle::Cream, GuiStyle::Ink),
        BuildInPlaceText(inside, EType::FameBonus, GuiStyle::Cream, GuiStyle::Purple),
        BuildInPlaceText(inside, EType::OnlineBonus, GuiStyle::Gold, GuiStyle::Ink),
        BuildInPlaceText(inside, EType::OnlineCoalBonus, GuiStyle::Stone, GuiStyle::Ink),
    };
    // Added last because it takes the finished list. The braces build the templates in the order
    // written, so each is already a child of the layer and the sibling order matches the list.
    return layer->GetGameObject().AddComponent<GuiFlyovers>(std::move(templates));
}

} // namespace Ostrel::Game
