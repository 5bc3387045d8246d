#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <string_view>

namespace Engine
{
class Slider;
}

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

// The loading scene's screen: a progress bar with its percentage and an info line.
class GuiStartScreen : public GuiScreen
{
public:
    static constexpr std::string_view PROGRESS_FORMAT = "{0} %";

    struct Parts
    {
        Engine::Slider* ProgressBar = nullptr;
        Shared::LocalizedText* ProgressText = nullptr;
        Shared::LocalizedText* ProgressInfo = nullptr;
    };

    GuiStartScreen() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    // The bar at progress (0 to 100) and its text "{0} %".
    void ShowProgress(int32_t progress);
    void ShowInfo(std::string_view info);
    void ShowInfo(int32_t infoID);

private:
    Parts m_Parts;
};

} // namespace Ostrel::Game
