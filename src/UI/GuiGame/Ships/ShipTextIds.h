#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The text ids of the ship choice and repaint screens (data/Texts/Ships.*.txt).
struct ShipTextIds
{
    // "{0}" takes the number of ships of the kind the player has in storage.
    static constexpr int32_t OwnedCount = 20100406;
    // A free ship of a size class not unlocked yet: caption ("{0}" is the class's name) and text.
    static constexpr int32_t ClassLockedCaption = 30000085;
    static constexpr int32_t ClassLockedText = 30000080;
    // The name of size class c is CategoryNameBase + CategoryNameStep x c.
    static constexpr int32_t CategoryNameBase = 30010000;
    static constexpr int32_t CategoryNameStep = 5;

    static constexpr int32_t NewDockHeader = 20203001;
    static constexpr int32_t ChangeShipHeader = 20203002;
    static constexpr int32_t Free = 20203003;
    static constexpr int32_t Bonus = 20203004;
    static constexpr int32_t Sale = 20203005;
    static constexpr int32_t InShop = 20203006;

    static constexpr int32_t RepaintHeader = 20203010;
    static constexpr int32_t RandomHull = 20203011;
    static constexpr int32_t RandomSails = 20203012;
    static constexpr int32_t DefaultColors = 20203013;
    static constexpr int32_t FreeRepaint = 20203014;
    static constexpr int32_t VipRepaint = 20203015;
    static constexpr int32_t Repainted = 20203016;
    static constexpr int32_t WatchAd = 20203017;

    static constexpr int32_t CategoryName(int32_t category)
    {
        return CategoryNameBase + CategoryNameStep * category;
    }
};

} // namespace Ostrel::Game
