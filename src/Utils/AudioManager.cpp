/*
 * Keeps the installed manager in one function-local slot, which holds the do-nothing base class by
 * default, so Current has an object to return.
 */
#include "Utils/AudioManager.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{
std::shared_ptr<IAudioManager>& Slot()
{
    static std::shared_ptr<IAudioManager> manager = std::make_shared<IAudioManager>();
    return manager;
}
} // namespace

void AudioManager::Install(std::shared_ptr<IAudioManager> manager)
{
    Slot() = manager ? std::move(manager) : std::make_shared<IAudioManager>();
}

IAudioManager& AudioManager::Current()
{
    return *Slot();
}

} // namespace Ostrel::Game
