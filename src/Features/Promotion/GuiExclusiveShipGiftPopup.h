#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <functional>
#include <memory>

class ShipSettings;

namespace Ostrel::Game
{

class ShipVariantWrapper;

class GuiButton;
class GuiItemShip;

// Presents a gifted exclusive ship. Closing it, by OK or by the back key, hands the ship to the
// claim callback exactly once per SetData.
class GuiExclusiveShipGiftPopup final : public GuiScreen
{
public:
    using ClaimCallback = std::function<void(ShipSettings& gift, int32_t blueprintCount)>;

    struct Parts
    {
        GuiItemShip* Ship = nullptr;
        GuiButton* OkButton = nullptr;
    };

    GuiExclusiveShipGiftPopup();
    explicit GuiExclusiveShipGiftPopup(const Parts& parts);
    ~GuiExclusiveShipGiftPopup() override;
    const Parts& GetParts() const { return m_Parts; }

    void SetData(ShipSettings& gift, ClaimCallback claimCallback, int32_t forceName);
    const ShipVariantWrapper* Gift() const { return m_ShipGift.get(); }

    void OnPreopen() override;
    void OnClosed() override;

private:
    Parts m_Parts;
    std::unique_ptr<ShipVariantWrapper> m_ShipGift;
    ShipSettings* m_Settings = nullptr;
    ClaimCallback m_ClaimCallback;
    int32_t m_OkHandle = 0;
};

} // namespace Ostrel::Game
