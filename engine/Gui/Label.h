#pragma once

#include "engine/Gui/Font.h"
#include "engine/Gui/TextGraphic.h"

namespace Engine
{

// A GUI text on a canvas: the toolkit's text, laid out in its RectTransform (or, without one, in its
// own RectSize around its Pivot).
class Label : public TextGraphic<Font>
{
public:
    Label() = default;
    Label(const Label&) = default;
};

} // namespace Engine
