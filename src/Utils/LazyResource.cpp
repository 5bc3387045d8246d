/*
 * Turns an authored asset path into the path for loading by cutting away the part up to the
 * resources folder and the extension.
 */
#include "Utils/LazyResource.h"

namespace Ostrel::Shared
{

std::string LazyResourcePath::GetResourcePath(std::string_view assetPath)
{
    const size_t folder = assetPath.find(RESOURCES_FOLDER);
    if (folder == std::string_view::npos)
        return {};
    const std::string_view rest = assetPath.substr(folder + RESOURCES_FOLDER.size());
    const size_t dot = rest.rfind('.');
    const size_t slash = rest.rfind('/');
    // A dot inside a folder name is no extension: in "v1.2/Brig" the dot at 2 lies before the
    // slash at 4, so the text stays whole. In "Ships/Brig.prefab" the dot at 10 follows the slash
    // at 5, leaving "Ships/Brig".
    const bool dotIsExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(dotIsExtension ? rest.substr(0, dot) : rest);
}

} // namespace Ostrel::Shared
