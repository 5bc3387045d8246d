#pragma once

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiOffers;
class GuiOfferPopup_ExplorationPack;
class GuiOfferPopup_HMSVictory;
class GuiOfferPopup_SailorBundle;
class GuiOfferPopup_VIP;

// The offers' scene content, built in code: the HUD column in the action bar's offers slot and the
// four popups.
class OffersBuilders
{
public:
    static constexpr int SLOT_COUNT = 3;

    // The column: its first button fills the slot, the others stand above the bar's left edge.
    static GuiOffers* BuildColumn(Engine::Transform& slot);
    static GuiOfferPopup_SailorBundle* BuildSailorBundle(Engine::Transform& parent);
    static GuiOfferPopup_HMSVictory* BuildHMSVictory(Engine::Transform& parent);
    static GuiOfferPopup_ExplorationPack* BuildExplorationPack(Engine::Transform& parent);
    static GuiOfferPopup_VIP* BuildVIP(Engine::Transform& parent);
};

} // namespace Ostrel::Game
