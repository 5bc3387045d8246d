#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The texts of the piggy bank (data/Texts/PiggyBank.*.txt, and the shared OK).
struct PiggyBankTextIds
{
    static constexpr int32_t PopupCaption = 20211001;
    static constexpr int32_t PopupText = 20211002;
    static constexpr int32_t ScreenCaption = 20211003;
    static constexpr int32_t Open = 20211004;
    static constexpr int32_t Claim = 20211005;
    static constexpr int32_t Ok = 20109001;
};

} // namespace Ostrel::Game
