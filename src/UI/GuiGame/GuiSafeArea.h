#pragma once

#include "UI/GuiGame/GuiBehaviour.h"
#include "engine/Core/Rect.h"

#include <cstdint>

namespace Ostrel::Game
{

// The axes a safe-area panel keeps clear of display cut-outs (flags).
enum class ESafeArea : int32_t
{
    None = 0,
    Horizontal = 1,
    Vertical = 2,
};

constexpr ESafeArea operator|(ESafeArea a, ESafeArea b)
{
    return static_cast<ESafeArea>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr bool HasFlag(ESafeArea value, ESafeArea flag)
{
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

// A GUI panel stretched over the part of the display that no cut-out covers, on the axes it is set
// for. Its screen manager refits it whenever the screen orientation changes (and on its first frame).
class GuiSafeArea : public GuiBehaviour
{
public:
    explicit GuiSafeArea(ESafeArea scaleSafeArea = ESafeArea::Horizontal | ESafeArea::Vertical)
        : m_ScaleSafeArea(scaleSafeArea)
    {
    }
    GuiSafeArea(const GuiSafeArea& other)
        : GuiBehaviour(other), m_ScaleSafeArea(other.m_ScaleSafeArea), m_LastSafeArea(other.m_LastSafeArea)
    {
    }

    ESafeArea ScaleSafeArea() const { return m_ScaleSafeArea; }
    void SetScaleSafeArea(ESafeArea axes) { m_ScaleSafeArea = axes; }
    // The device safe area last applied (pixels; all zero before the first fit).
    const Engine::Rect& LastSafeArea() const { return m_LastSafeArea; }

    // Refits the panel's anchors to the device safe area: nothing for None or an unchanged area.
    void UpdateSafeArea();

private:
    ESafeArea m_ScaleSafeArea;
    Engine::Rect m_LastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Ostrel::Game
