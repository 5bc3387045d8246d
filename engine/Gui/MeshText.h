#pragma once

#include "engine/Gui/Font.h"
#include "engine/Gui/TextGraphic.h"

namespace Engine
{

// A world-space text drawn as a mesh (the overlays over docks and towns).
class MeshText : public TextGraphic<MeshFont>
{
public:
    MeshText() = default;
    MeshText(const MeshText&) = default;
};

} // namespace Engine
