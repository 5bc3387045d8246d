#pragma once

#include "engine/Core/Vector2.h"
#include "engine/Gui/Image.h"
#include "engine/Render/Color.h"
#include "engine/Render/Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{
class Font;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Slider;
class Transform;
class VerticalLayoutGroup;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;

// The look shared by the screens: the palette of data/Art/README.md and the two fonts.
struct GuiStyle
{
    static Engine::Color Hex(uint32_t rgb, float alpha = 1.0f);
    static const Engine::Color Ink;
    static const Engine::Color Cream;
    static const Engine::Color Copper;
    static const Engine::Color Sand;
    static const Engine::Color Gold;
    static const Engine::Color Grass;
    static const Engine::Color Red;
    static const Engine::Color Purple;
    static const Engine::Color Stone;
    // The darkening behind open screens.
    static const Engine::Color Fade;

    static const Engine::Font& Bold();
    static const Engine::Font& Medium();
};

// Where a GUI rectangle hangs in its parent: anchors, pivot, the anchored position and the size
// beyond the anchors (see Engine::RectTransform).
struct GuiLayout
{
    Engine::Vector2 AnchorMin{0.5f, 0.5f};
    Engine::Vector2 AnchorMax{0.5f, 0.5f};
    Engine::Vector2 Pivot{0.5f, 0.5f};
    Engine::Vector2 Position;
    Engine::Vector2 Size{100.0f, 100.0f};

    // A rectangle of a size pinned at a point of the parent (fractions), offset by position.
    static GuiLayout At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size);
    static GuiLayout Centered(Engine::Vector2 position, Engine::Vector2 size)
    {
        return At({0.5f, 0.5f}, position, size);
    }
    // Stretched over the parent inside margins.
    static GuiLayout Fill(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    // A band across the parent's width at a height from its top (y below the top edge, downwards)
    // or from its bottom, inside side margins.
    static GuiLayout TopBand(float y, float height, float margin = 0.0f);
    static GuiLayout BottomBand(float y, float height, float margin = 0.0f);
};

// Small builders of GUI parts. Every one returns what it made; texts are localised texts with the
// game's fonts.
class GuiWidgets
{
public:
    static Engine::RectTransform* AddRect(std::string name, Engine::Transform& parent,
                                          const GuiLayout& layout);
    // An image filling the rectangle; art is a resource path ("" for a plain coloured rectangle).
    static Engine::Image* AddImage(Engine::RectTransform& rect, std::string_view art,
                                   Engine::Color color = Engine::Color::White(),
                                   Engine::Image::Type type = Engine::Image::Type::Simple);
    // A text filling the rectangle, shown by text id (textId > 0) or as the literal text.
    static Shared::LocalizedText* AddText(Engine::RectTransform& rect, int32_t textId,
                                          std::string_view literal, float size, Engine::Color color,
                                          Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                                          bool bold = true);

    // A text in a rectangle of its own.
    static Shared::LocalizedText* AddLabel(std::string name, Engine::Transform& parent,
                                           const GuiLayout& layout, int32_t textId, float size,
                                           Engine::Color color,
                                           Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                                           bool bold = true);
    // A picture in a rectangle of its own, kept in its proportions and letting taps through.
    static Engine::Image* AddPicture(std::string name, Engine::Transform& parent, const GuiLayout& layout,
                                     std::string_view art = {});
    // A progress bar the player cannot drag: a dark track with a fill of the colour, from 0 to 1.
    static Engine::Slider* AddProgressBar(std::string name, Engine::Transform& parent,
                                          const GuiLayout& layout, Engine::Color fill);

    // A vertical scroll list: a masked viewport on a sand tint, the content column that grows with
    // its entries (padding 6, the spacing given) and a copper scroll bar on a track.
    struct ScrollList
    {
        Engine::ScrollRect* Scroll = nullptr;
        Engine::Scrollbar* Bar = nullptr;
        Engine::RectTransform* Content = nullptr;
        Engine::VerticalLayoutGroup* Layout = nullptr;
    };
    static ScrollList AddScrollList(Engine::Transform& parent, const GuiLayout& viewport,
                                    const GuiLayout& scrollbar, float spacing);

    struct Button
    {
        GuiButton* button = nullptr;
        Engine::Image* image = nullptr;
        Shared::LocalizedText* caption = nullptr;
        Engine::RectTransform* rect = nullptr;
    };
    // A stretchable button picture with a caption by text id (0: none) and the click sound.
    static Button AddButton(std::string name, Engine::Transform& parent, const GuiLayout& layout,
                            std::string_view art, int32_t captionId, float textSize = 28.0f);
    // The round close button of a popup's top right corner.
    static Button AddCloseButton(Engine::Transform& panel);
};

} // namespace Ostrel::Game
