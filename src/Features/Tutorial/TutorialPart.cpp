#include "Features/Tutorial/TutorialPart.h"

#include "Features/Tutorial/TutorialDirectorPart.h"
#include "Features/Tutorial/TutorialFirstObjective.h"

namespace Ostrel::Game
{

std::unique_ptr<IGamePart> TutorialPart::MakeDirector(const std::unique_ptr<User>& player,
                                                      GameUnlocks& unlocks, const std::vector<Town*>& towns)
{
    return std::make_unique<TutorialDirectorPart>(player, unlocks, towns);
}

std::unique_ptr<IGamePart> TutorialPart::MakeGuiDirector(const std::vector<Town*>& towns)
{
    return std::make_unique<FirstObjective>(towns);
}

} // namespace Ostrel::Game
