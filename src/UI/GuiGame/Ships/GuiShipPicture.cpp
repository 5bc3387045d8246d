/*
 * Draws a ship as a hull and a sails picture, each recoloured from the art of the ship's size
 * class. Show picks the art, adds the part suffix and has Painted make or reuse the coloured
 * sprite. A cache shared by the whole program holds weak references, so a painted sprite lives
 * only as long as something uses it.
 */
#include "UI/GuiGame/Ships/GuiShipPicture.h"

#include "Simulation/Settings/ColorVariant.h"
#include "Simulation/Settings/ShipSettings.h"
#include "engine/Gui/Image.h"
#include "engine/Render/Palette.h"

#include <array>
#include <map>
#include <memory>

namespace Ostrel::Game
{

namespace
{
// The art of each size class, Tiny first.
constexpr std::array<const char*, 6> CATEGORY_ART = {"Art/Ships/Sloop",   "Art/Ships/Cutter",
                                                     "Art/Ships/Brig",    "Art/Ships/Frigate",
                                                     "Art/Ships/Clipper", "Art/Ships/Galleon"};
constexpr const char* EXCLUSIVE_ART = "Art/Ships/Royal";
constexpr const char* HULL_SUFFIX = "_Hull";
constexpr const char* SAILS_SUFFIX = "_Sails";

std::map<std::string, std::weak_ptr<Engine::Sprite>>& PaintedCache()
{
    static std::map<std::string, std::weak_ptr<Engine::Sprite>> cache;
    return cache;
}

void ShowPart(Engine::Image* image, const std::string& art, const ColorVariant* colors)
{
    if (image != nullptr)
        image->SetSprite(GuiShipPicture::Painted(art, colors));
}
} // namespace

std::string GuiShipPicture::ArtFor(const ShipSettings& ship)
{
    if (ship.IsExclusive())
        return EXCLUSIVE_ART;
    // Category value 3 gives index 2, the Brig. Value 0 wraps round to a huge index and, like a
    // value above 6, ends at the first art.
    const auto index = static_cast<size_t>(ship.ShipCategory) - 1;
    return index < CATEGORY_ART.size() ? CATEGORY_ART[index] : CATEGORY_ART[0];
}

Engine::SpritePtr GuiShipPicture::Painted(const std::string& art, const ColorVariant* colors)
{
    Engine::SpritePtr base = Engine::Sprite::Load(art);
    if (!base || colors == nullptr || !base->IsRecolourable())
        return base;
    const std::string key = art + "|" + colors->ID.ToString();
    // The entry is taken by reference, so the assignment below fills a new entry or renews one
    // whose sprite has expired.
    std::weak_ptr<Engine::Sprite>& cached = PaintedCache()[key];
    if (Engine::SpritePtr sprite = cached.lock())
        return sprite;
    Engine::Palette palette;
    palette.colors = {colors->Color_1, colors->Color_2, colors->Color_3};
    Engine::SpritePtr sprite = Engine::Sprite::FromSvg(key, Engine::Palette::Apply(base->SvgText(), palette));
    // If the recoloured text gives no sprite, the part still shows in the art's own colours.
    if (!sprite)
        return base;
    // The new sprite is built from text alone, so the pivot is carried over to keep hull and sails
    // aligned.
    sprite->SetPivot(base->Pivot());
    cached = sprite;
    return sprite;
}

void GuiShipPicture::Show(const ShipBuilder::ShipVariant& ship)
{
    // The pictures shown before stay in place.
    if (ship.Settings == nullptr)
        return;
    const std::string art = ArtFor(*ship.Settings);
    ShowPart(m_Hull, art + HULL_SUFFIX, ship.Hull);
    ShowPart(m_Sails, art + SAILS_SUFFIX, ship.Sails);
}

void GuiShipPicture::OnCloned(const Engine::CloneMap& map)
{
    m_Hull = map.Map(m_Hull);
    m_Sails = map.Map(m_Sails);
}

} // namespace Ostrel::Game
