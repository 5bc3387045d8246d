/*
 * Decides between promote button and tier label, and words the label.
 */
#include "SceneUI/Promotion/PromoteRules.h"

#include "Shared/StringExtension.h"
#include "Utils/TextDatabase.h"

namespace Ostrel::Game
{

PromoteRules::State PromoteRules::Evaluate(bool townAvailable, bool promotionEnabled, int32_t townTier)
{
    const bool promote = townAvailable && promotionEnabled;
    // The two are never shown together: tier 2 gives the button while promotion is possible,
    // otherwise the label; tier 0 without promotion gives neither.
    return {.ShowButton = promote, .ShowTier = !promote && townTier > 0};
}

std::string PromoteRules::TierText(int32_t townTier)
{
    return Shared::StringExtension::FastFormat(Shared::TextDatabase::Localize(TIER_TEXT_ID),
                                               std::to_string(ShownTier(townTier)));
}

} // namespace Ostrel::Game
