/*
 * Builds the pieces the map's markers are assembled from and keeps the star part's display up to
 * date. A marker adds its parts once, all hidden, and later switches them by its state. Star
 * counts go through Set, which writes the label and resizes the bar with SetBar. PlayEffects links
 * the part to TownStarProgress: it takes the one-shot signals waiting there and turns them into
 * particles and a flyover. Sorting orders stack the pieces: pill 3, icon and bar 4, text 5, new
 * stars 7.
 */
#include "SceneUI/WorldMap/MarkerParts.h"

#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "SceneUI/WorldMap/TownStarProgress.h"
#include "SceneUI/WorldMap/TownUIRules.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Font.h"
#include "engine/Gui/MeshText.h"
#include "engine/Render/Color.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/SpriteRenderer.h"

#include <algorithm>
#include <string>

namespace SceneUI
{
namespace
{

// Measured from the pill's left edge, not its centre: on a pill 208 wide the icon's centre lands
// at -104 + 24 = -80.
constexpr Engine::Vector2 ICON_INSET{24.0f, 0.0f};
constexpr Engine::Vector2 STAR_BAR_SIZE{136.0f, 12.0f};
constexpr Engine::Vector2 STAR_TEXT_AT{14.0f, 5.0f};
// The centre of the full bar, which then spans x from 14 - 68 = -54 to 14 + 68 = 82, to the right
// of the star icon's centre.
constexpr Engine::Vector2 STAR_BAR_AT{14.0f, -17.0f};

constexpr const char* NEW_STAR = "Art/Map/MarkerStar";
constexpr const char* FLYOVER_STAR = "Art/Icons/Star";

// A short burst of stars rising and fading over the star part's star.
Engine::ParticleSettings NewStarsSettings()
{
    Engine::ParticleSettings settings;
    settings.Duration = 0.5f;
    // The burst waits for PlayEffects; the object itself stays active from the start.
    settings.PlayOnAwake = false;
    settings.StartLifetime = {0.6f, 0.9f};
    settings.StartSpeed = {120.0f, 220.0f};
    settings.StartSize = {0.5f, 0.9f};
    settings.AngularVelocity = {-180.0f, 180.0f};
    settings.Gravity = {0.0f, -160.0f, 0.0f};
    settings.MaxParticles = 16;
    settings.Shape = Engine::ParticleShape::Cone;
    settings.Angle = 60.0f;
    settings.Bursts = {Engine::ParticleBurst{0.0f, 10, 1, 0.01f}};
    settings.SizeOverLifetime = {{0.0f, 0.6f}, {0.3f, 1.0f}, {1.0f, 0.8f}};
    // The colour stays white to the last key and only alpha drops, so the stars fade over the last
    // 30% of their life without darkening.
    settings.ColorOverLifetime = {{0.0f, Engine::Color::White()},
                                  {0.7f, Engine::Color::White()},
                                  {1.0f, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}}};
    settings.Sprite = NEW_STAR;
    settings.SortingOrder = 7;
    return settings;
}

const Engine::MeshFont& PartFont()
{
    // Created at the first text and kept for the program's life, because the texts are given its
    // address.
    static const Engine::MeshFont font("Quicksand-Bold");
    return font;
}

} // namespace

Engine::MeshText* MarkerParts::AddText(Engine::GameObject& parent, Engine::Vector2 at, float size)
{
    auto* text = Engine::CreateObjectAt("Text", at, &parent.GetTransform())->AddComponent<Engine::MeshText>();
    text->SetFont(&PartFont());
    text->SetFontSize(size);
    text->SetColor(Engine::Color::FromHex(CREAM));
    text->SetOutline(5.0f, Engine::Color::FromHex(INK));
    text->SetSortingLayerName("Default");
    text->SetSortingOrder(5);
    return text;
}

Engine::GameObject& MarkerParts::AddPart(Engine::GameObject& parent, const char* name, Engine::Vector2 at,
                                         const char* icon, Engine::Vector2 size)
{
    Engine::GameObject* part = Engine::CreateObjectAt(name, at, &parent.GetTransform());
    auto* back =
        Engine::CreateSprite("Back", "Art/Map/MarkerPart", {0.0f, 0.0f}, "Default", 3, &part->GetTransform());
    back->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    back->SetSize(size);
    if (icon != nullptr)
        Engine::CreateSprite("Icon", icon, {-size.x * 0.5f + ICON_INSET.x, 0.0f}, "Default", 4,
                             &part->GetTransform());
    // The owner shows the part when its state calls for it, so a fresh marker doesn't show several
    // parts on top of each other.
    part->SetActive(false);
    return *part;
}

void MarkerStarPart::Set(int32_t shown, int32_t unlockStars, bool groupSeparators) const
{
    Label->SetText(TownUIRules::StarLabel(shown, unlockStars, groupSeparators));
    MarkerParts::SetBar(*Bar, TownUIRules::StarBar(shown, unlockStars), STAR_BAR_SIZE, STAR_BAR_AT);
}

void MarkerStarPart::PlayEffects(TownStarProgress& progress, const Engine::Transform& marker) const
{
    // The signal is taken before the null test, so it is used up even when there is no particle
    // system to play.
    if (progress.TakeNewStars() && NewStars != nullptr)
    {
        NewStars->Stop(true, true);
        NewStars->Play();
    }
    // Taken before the manager is looked up: with no flyover manager the gain is dropped, not kept
    // for a later step.
    const std::optional<int32_t> gain = progress.TakeFlyover();
    if (!gain.has_value())
        return;
    FlyoverManagerUI* flyovers = FlyoverManagerUI::Instance();
    if (flyovers == nullptr)
        return;
    const Engine::Vector3 at = marker.Position() + Engine::Vector3{TownUIRules::FLYOVER_OFFSET_X,
                                                                   TownUIRules::FLYOVER_OFFSET_Y, 0.0f};
    flyovers->ShowFlyoverInfo(at, "+ " + std::to_string(*gain), FLYOVER_STAR, FlyoverUIType::WORLD_MAP_STAR);
}

MarkerStarPart MarkerParts::AddStarPart(Engine::GameObject& parent, Engine::Vector2 at)
{
    MarkerStarPart stars;
    stars.Part = &AddPart(parent, "Star Part", at, NEW_STAR);
    stars.Label = AddText(*stars.Part, STAR_TEXT_AT);
    stars.Bar = AddBar(*stars.Part, STAR_BAR_AT, 4);
    // Over the part's star, beside the part: the particles outlive a part that is hidden meanwhile.
    const Engine::Vector2 star{at.x - PART_SIZE.x * 0.5f + ICON_INSET.x, at.y};
    // The parent is the marker, so the pill's offset is added by hand: with at.x = 40 the stars
    // start at 40 - 104 + 24 = -40.
    stars.NewStars = Engine::CreateObjectAt("New Stars", star, &parent.GetTransform())
                         ->AddComponent<Engine::ParticleSystem>(NewStarsSettings());
    return stars;
}

Engine::SpriteRenderer* MarkerParts::AddBar(Engine::GameObject& parent, Engine::Vector2 at, int32_t order)
{
    auto* bar =
        Engine::CreateSprite("Bar", "Art/Map/MarkerBar", at, "Default", order, &parent.GetTransform());
    // Slicing lets SetBar change the width without stretching the picture's ends.
    bar->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    return bar;
}

void MarkerParts::SetBar(Engine::SpriteRenderer& bar, float fill, Engine::Vector2 fullSize,
                         Engine::Vector2 at)
{
    fill = std::clamp(fill, 0.0f, 1.0f);
    bar.SetSize({fullSize.x * fill, fullSize.y});
    // Shrinking happens about the centre, so the centre moves left by half the missing width. At a
    // fill of 0.25 a 136 wide bar at x 14 becomes 34 wide at 14 - 51 = -37, and its left edge
    // stays at -54.
    bar.GetTransform().SetLocalPosition({at.x - fullSize.x * (1.0f - fill) * 0.5f, at.y, 0.0f});
    // A fill of zero hides the bar's object, and the next call with more than zero shows it again.
    bar.GetGameObject().SetActive(fill > 0.0f);
}

} // namespace SceneUI
