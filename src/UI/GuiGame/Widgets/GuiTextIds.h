/*
 * Fixed numbers by which code names a localised text, so a changed value must be changed in the
 * text data as well. All are above zero, which GuiWidgets::AddText and AddButton need in order to
 * treat a number as an id.
 */
#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The text ids of the framework's own screens (data/Texts/Screens.*.txt).
struct GuiTextIds
{
    static constexpr int32_t Ok = 20109001;
    static constexpr int32_t Yes = 20109002;
    static constexpr int32_t No = 20109003;
    static constexpr int32_t Cancel = 20109004;
    // From here on each Caption is followed by its Text with the next number, a title and body for
    // one popup; StartProgress passes this pair to its question.
    static constexpr int32_t ExitCaption = 20109010;
    static constexpr int32_t ExitText = 20109011;
    static constexpr int32_t MapLockedCaption = 20109020;
    static constexpr int32_t MapLockedText = 20109021;
    static constexpr int32_t ShipsLockedCaption = 20109022;
    static constexpr int32_t ShipsLockedText = 20109023;
    static constexpr int32_t ShipChangeUnlockedCaption = 20109024;
    static constexpr int32_t ShipChangeUnlockedText = 20109025;
    static constexpr int32_t RepaintUnlockedCaption = 20109026;
    static constexpr int32_t RepaintUnlockedText = 20109027;
    static constexpr int32_t BirdCaption = 20109030;
    static constexpr int32_t BirdText = 20109031;
    static constexpr int32_t DolphinCaption = 20109032;
    static constexpr int32_t DolphinText = 20109033;
    static constexpr int32_t WatchAd = 20109034;
    static constexpr int32_t NotEnoughCaption = 20109040;
    static constexpr int32_t NotEnoughText = 20109041;
    static constexpr int32_t StartInfo = 20109050;
    static constexpr int32_t StartTitle = 20109051;
    static constexpr int32_t ListEmpty = 20109060;
    static constexpr int32_t ListHint = 20109061;
};

} // namespace Ostrel::Game
