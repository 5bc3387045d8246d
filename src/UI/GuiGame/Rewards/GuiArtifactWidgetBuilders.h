#pragma once

#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"

#include <string>

namespace Engine
{
class RectTransform;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class GuiButtonCustom;
class GuiItemArtifact;

// The scene content of the artifact widgets: the slot icon's parts and the artifact card.
class GuiArtifactWidgetBuilders
{
public:
    static constexpr const char* RING = "Art/Artifacts/Ring";
    static constexpr const char* TOP_RANK_BADGE = "Art/Artifacts/TopRankBadge";
    static constexpr const char* NO_ITEM = "Art/Artifacts/NoItem";
    static constexpr float CARD_HEIGHT = 140.0f;

    // The icon's parts inside slot (a square of side size): the picture, the "no item" look, the
    // two rings, the normal and top-rank badges, the dot and the timer; button may be nullptr. The
    // group, picture and normal badge given in keep are used instead of new ones.
    static GuiArtifactIconItem* AddIconParts(Engine::RectTransform& slot, float size, GuiButtonCustom* button,
                                             const GuiArtifactIconItem::Parts* keep = nullptr);
    // A slot icon on its frame art at layout; a tappable one takes taps (an icon on a card lets them
    // through to the card).
    static GuiArtifactIconItem* BuildIcon(Engine::Transform& parent, std::string name,
                                          const GuiLayout& layout, std::string_view frameArt,
                                          bool tappable = true);
    // The artifact card (a list template, inactive).
    static GuiItemArtifact* BuildCard(Engine::Transform& parent, std::string name, float width);
};

} // namespace Ostrel::Game
