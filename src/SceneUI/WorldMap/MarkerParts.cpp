#include "SceneUI/WorldMap/MarkerParts.h"

#include "SceneUI/WorldMap/TownUIRules.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Font.h"
#include "engine/Gui/MeshText.h"
#include "engine/Render/Color.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/SpriteRenderer.h"

#include <algorithm>

namespace SceneUI
{
namespace
{

constexpr Engine::Vector2 ICON_INSET{24.0f, 0.0f};
constexpr Engine::Vector2 STAR_BAR_SIZE{136.0f, 12.0f};
constexpr Engine::Vector2 STAR_TEXT_AT{14.0f, 5.0f};
constexpr Engine::Vector2 STAR_BAR_AT{14.0f, -17.0f};

const Engine::MeshFont& PartFont()
{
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
    part->SetActive(false);
    return *part;
}

void MarkerStarPart::Set(int32_t shown, int32_t unlockStars, bool groupSeparators) const
{
    Label->SetText(TownUIRules::StarLabel(shown, unlockStars, groupSeparators));
    MarkerParts::SetBar(*Bar, TownUIRules::StarBar(shown, unlockStars), STAR_BAR_SIZE, STAR_BAR_AT);
}

MarkerStarPart MarkerParts::AddStarPart(Engine::GameObject& parent, Engine::Vector2 at)
{
    MarkerStarPart stars;
    stars.Part = &AddPart(parent, "Star Part", at, "Art/Map/MarkerStar");
    stars.Label = AddText(*stars.Part, STAR_TEXT_AT);
    stars.Bar = AddBar(*stars.Part, STAR_BAR_AT, 4);
    return stars;
}

Engine::SpriteRenderer* MarkerParts::AddBar(Engine::GameObject& parent, Engine::Vector2 at, int32_t order)
{
    auto* bar =
        Engine::CreateSprite("Bar", "Art/Map/MarkerBar", at, "Default", order, &parent.GetTransform());
    bar->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    return bar;
}

void MarkerParts::SetBar(Engine::SpriteRenderer& bar, float fill, Engine::Vector2 fullSize,
                         Engine::Vector2 at)
{
    fill = std::clamp(fill, 0.0f, 1.0f);
    bar.SetSize({fullSize.x * fill, fullSize.y});
    bar.GetTransform().SetLocalPosition({at.x - fullSize.x * (1.0f - fill) * 0.5f, at.y, 0.0f});
    bar.GetGameObject().SetActive(fill > 0.0f);
}

} // namespace SceneUI
