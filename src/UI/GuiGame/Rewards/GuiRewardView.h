#pragma once

#include "Simulation/Numbers/Currency.h"

#include <cstdint>
#include <string_view>

namespace Engine
{
class Image;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class GeneralReward;
class RewardArtifact;
class RewardBooster;

// What the screens show of a reward, by its kind, in the reward model's order: a multiplier card,
// an artifact, a booster, a currency (also coins of a town's or the world's production), blueprint
// parts, fame. A null reward shows nothing.
struct GuiRewardView
{
    enum class Kind : int32_t
    {
        None,
        Multiplier,
        Currency,
        Booster,
        Artifact,
        Blueprint,
        Fame,
    };

    Kind kind = Kind::None;
    // Coins worth some seconds of production (always shown as coins).
    bool production = false;
    Ostrel::Game::Currency currency;
    // The booster's, artifact's or blueprint's count, the fame value or the multiplier.
    int32_t count = 0;
    // The reward itself (its card picture and texts); null for none.
    const GeneralReward* reward = nullptr;
    const RewardBooster* booster = nullptr;
    const RewardArtifact* artifact = nullptr;

    static GuiRewardView Of(const GeneralReward* reward);
};

// Shows the picture of a resource path on an image; an image whose picture is missing (an empty
// path, or art not drawn yet) is switched off instead of drawing a blank rectangle. Nothing for a
// null image.
void ShowRewardPicture(Engine::Image* image, std::string_view art);

} // namespace Ostrel::Game

namespace Ostrel::Game
{
// Starts count flying rewards of the currency's kind from a GUI object toward its counter (coins,
// coal, and gems for any other kind), spread within 70 x 20 around it, 0.04 s apart; nothing
// without a main GUI with flyovers.
void StartRewardFlyovers(E_Currency currency, Engine::Transform& from, int32_t count);
} // namespace Ostrel::Game
