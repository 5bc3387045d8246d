/*
 * Works out the folders for saved data and for the cache on first request, creates them and
 * remembers the result under a mutex. Later changes to the environment have no effect until
 * SetDataDirOverride forgets both folders.
 */
#include "engine/Core/Paths.h"

#include "engine/Core/Debug.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{
constexpr const char* kGameFolder = "marigold";

struct PathState
{
    std::mutex mutex;
    fs::path overrideDir;
    std::optional<fs::path> persistent;
    std::optional<fs::path> cache;
};

PathState& State()
{
    static PathState state;
    return state;
}

std::string Env(const char* name)
{
    // Copied at once, as a later change to the environment may invalidate the pointer. An unset
    // variable and an empty one give the same result.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// $<xdgVariable>/marigold, else ~/<homeFallback>/marigold, else a folder under the temp folder.
fs::path XdgFolder(const char* xdgVariable, const char* homeFallback)
{
    const std::string xdg = Env(xdgVariable);
    // A relative value is ignored. With it unset and HOME=/home/u, the data folder is
    // /home/u/.local/share/marigold.
    if (!xdg.empty() && fs::path(xdg).is_absolute())
        return fs::path(xdg) / kGameFolder;
    const std::string home = Env("HOME");
    if (!home.empty())
        return fs::path(home) / homeFallback / kGameFolder;
    return fs::temp_directory_path() / kGameFolder;
}

// The --data-dir folder, else MARIGOLD_DATA_DIR; empty when neither is given.
fs::path OverrideDir(const PathState& state)
{
    if (!state.overrideDir.empty())
        return state.overrideDir;
    return Env("MARIGOLD_DATA_DIR");
}

fs::path Ensure(fs::path dir)
{
    std::error_code error;
    fs::create_directories(dir, error);
    // A failure is only logged; the caller still gets the path, and the failure shows when the
    // folder is used.
    if (error)
        Debug::LogError("Cannot create the folder " + dir.string() + ": " + error.message());
    return dir;
}
} // namespace

fs::path Paths::PersistentDataPath()
{
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.persistent)
    {
        const fs::path dir = OverrideDir(state);
        state.persistent = Ensure(dir.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : dir);
    }
    return *state.persistent;
}

fs::path Paths::TemporaryCachePath()
{
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.cache)
    {
        // An override is used without the game's folder name: /tmp/d keeps data in /tmp/d and the
        // cache in /tmp/d/Cache.
        const fs::path dir = OverrideDir(state);
        state.cache = Ensure(dir.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : dir / "Cache");
    }
    return *state.cache;
}

void Paths::SetDataDirOverride(fs::path dir)
{
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    state.overrideDir = std::move(dir);
    state.persistent.reset();
    state.cache.reset();
}

void Paths::Reset()
{
    // An empty path counts as no override, so MARIGOLD_DATA_DIR applies again if set.
    SetDataDirOverride({});
}

} // namespace Engine
