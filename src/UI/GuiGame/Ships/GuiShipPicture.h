#pragma once

#include "Simulation/Settings/ShipBuilder.h"
#include "engine/Core/Component.h"
#include "engine/Render/Sprite.h"

#include <string>
#include <string_view>

class ColorVariant;
class ShipSettings;

namespace Engine
{
class Image;
}

namespace Ostrel::Game
{

// A ship drawn in a screen: two pictures over each other, the hull and the sails, each painted
// with the three colours of its colour variant (the palette slots of the art, see
// data/Art/README.md). Without a variant a part shows the art's own colours.
class GuiShipPicture : public Engine::Component
{
public:
    GuiShipPicture(Engine::Image* hull, Engine::Image* sails) : m_Hull(hull), m_Sails(sails) {}
    GuiShipPicture(const GuiShipPicture& other) = default;

    // Shows the kind of the variant in its colours; nothing for a variant without a kind.
    void Show(const ShipBuilder::ShipVariant& ship);

    Engine::Image* Hull() const { return m_Hull; }
    Engine::Image* Sails() const { return m_Sails; }

    // The resource path of the art of a ship kind, without the part suffix ("Art/Ships/Brig"),
    // chosen by its size class; exclusive kinds have their own art.
    static std::string ArtFor(const ShipSettings& ship);
    // The art of one part ("_Hull" or "_Sails" after ArtFor) painted with the colours; nullptr
    // when the art cannot be loaded. Painted pictures are shared while someone holds them.
    static Engine::SpritePtr Painted(const std::string& art, const ColorVariant* colors);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Image* m_Hull;
    Engine::Image* m_Sails;
};

} // namespace Ostrel::Game
