/*
 * Works out two folders on first request, creates them and remembers the answers in one
 * process-wide state behind a mutex. Each getter fills its own cached path under the lock and
 * returns a copy. The setters change the inputs and drop both cached paths, so the next getter
 * call resolves again, while a path handed out earlier keeps its old value.
 */
#include "Shared/Paths.h"

#include "Shared/LogSink.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace Ostrel::Shared
{

namespace fs = std::filesystem;

namespace
{
struct PathState
{
    std::mutex mutex;
    std::string gameFolder = "game";
    std::string dataDirVariable;
    fs::path overrideDir;
    // Unset until first asked for. Code that changes an input above must reset both, or a stale
    // folder would be returned.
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
    // An unset variable and one set to nothing both come out empty, so callers test only for
    // empty.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// $<xdgVariable>/<game>, else ~/<homeFallback>/<game>, else a folder under the temp folder.
fs::path XdgFolder(const PathState& state, const char* xdgVariable, const char* homeFallback)
{
    const std::string xdg = Env(xdgVariable);
    // A relative value is passed over, as it would tie the folder to the working directory.
    if (!xdg.empty() && fs::path(xdg).is_absolute())
        return fs::path(xdg) / state.gameFolder;
    const std::string home = Env("HOME");
    if (!home.empty())
        return fs::path(home) / homeFallback / state.gameFolder;
    return fs::temp_directory_path() / state.gameFolder;
}

// The --data-dir folder, else the game's data folder variable; empty when neither is given.
fs::path OverrideDir(const PathState& state)
{
    if (!state.overrideDir.empty())
        return state.overrideDir;
    return state.dataDirVariable.empty() ? fs::path() : fs::path(Env(state.dataDirVariable.c_str()));
}

fs::path Ensure(fs::path dir)
{
    std::error_code error;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error.
    fs::create_directories(dir, error);
    if (error)
        LogSink::LogError("Cannot create the folder " + dir.string() + ": " + error.message());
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
        state.persistent = Ensure(dir.empty() ? XdgFolder(state, "XDG_DATA_HOME", ".local/share") : dir);
    }
    return *state.persistent;
}

fs::path Paths::TemporaryCachePath()
{
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.cache)
    {
        const fs::path dir = OverrideDir(state);
        state.cache = Ensure(dir.empty() ? XdgFolder(state, "XDG_CACHE_HOME", ".cache") : dir / "Cache");
    }
    return *state.cache;
}

void Paths::SetGameFolder(std::string folderName, std::string dataDirVariable)
{
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    state.gameFolder = std::move(folderName);
    state.dataDirVariable = std::move(dataDirVariable);
    state.persistent.reset();
    state.cache.reset();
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
    // The callee takes the lock; std::mutex is not recursive, so locking here too would deadlock.
    SetDataDirOverride({});
}

} // namespace Ostrel::Shared
