/*
 * Keeps the installed cloud in one static slot that Current fills on demand; a reference from
 * Current must not be kept across Set or Reset.
 */
#include "User/Save/UserCloud.h"

namespace Ostrel::Game
{
namespace
{
std::shared_ptr<IUserCloud>& Slot()
{
    static std::shared_ptr<IUserCloud> cloud;
    return cloud;
}
} // namespace

IUserCloud& UserCloud::Current()
{
    std::shared_ptr<IUserCloud>& cloud = Slot();
    if (!cloud)
        cloud = std::make_shared<LocalUserCloud>();
    return *cloud;
}

void UserCloud::Set(std::shared_ptr<IUserCloud> cloud)
{
    Slot() = std::move(cloud);
}

} // namespace Ostrel::Game
