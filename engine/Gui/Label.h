#pragma once

#include "engine/Gui/Font.h"
#include "engine/Gui/TextGraphic.h"

namespace Engine
{

// A GUI text on a canvas.
class Label : public TextGraphic<Font>
{
public:
    Label() = default;
    Label(const Label&) = default;
};

} // namespace Engine
