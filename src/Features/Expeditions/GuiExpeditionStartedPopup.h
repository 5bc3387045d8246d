#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class I_Expedition;

// The notice after an expedition was sent: when its ships will be back. Closed by OK or the back
// key.
class GuiExpeditionStartedPopup final : public GuiScreen
{
public:
    struct Parts
    {
        Shared::LocalizedText* Message = nullptr;
        GuiButton* OkButton = nullptr;
    };

    GuiExpeditionStartedPopup() = default;
    explicit GuiExpeditionStartedPopup(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }

    void SetData(const I_Expedition& expedition);
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    Parts m_Parts;
    int32_t m_OkHandle = 0;
};

} // namespace Ostrel::Game
