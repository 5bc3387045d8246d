/*
 * Resolves resource paths to files and keeps the code-built templates. LoadBytes goes through
 * LoadText, which goes through FindFile; file results are not cached, so each lookup scans its
 * folder again. Templates live in the shared state beside the data folder: a builder must be
 * registered before LoadTemplate can return an object, and that object stays owned here.
 */
#include "engine/Core/Resources.h"

#include "engine/Core/AtomicFile.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <system_error>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{
struct TemplateEntry
{
    Resources::TemplateBuilder builder;
    std::unique_ptr<GameObject> built;
};

struct ResourceState
{
    fs::path dataDir;
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, TemplateEntry, std::less<>> templates;
};

ResourceState& State()
{
    // Built on first call, so code that runs during static initialisation can already register
    // templates.
    static ResourceState state;
    return state;
}

// The elements of a safe relative path; nullopt for an unsafe or empty one.
std::optional<std::vector<std::string>> SplitSafe(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= gives a trailing slash one more, empty element, which is then refused: "Texts/"
    // yields "Texts", then "" at position 6, and so nullopt.
    while (start <= path.size())
    {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return std::nullopt;
        parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

// .json first, then .txt, then the rest; ties by file name.
int32_t ExtensionRank(const fs::path& file)
{
    const std::string extension = file.extension().string();
    return extension == ".json" ? 0 : extension == ".txt" ? 1 : 2;
}

bool Better(const fs::path& a, const fs::path& b)
{
    const int32_t rankA = ExtensionRank(a);
    const int32_t rankB = ExtensionRank(b);
    // The file name tie-break makes the choice independent of the order in which the directory is
    // listed.
    return rankA != rankB ? rankA < rankB : a.filename() < b.filename();
}

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code overloads turn a missing or unreadable folder into an empty list instead of
    // an exception.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        if (it->is_regular_file(error) && it->path().has_extension())
            files.push_back(it->path());
    }
    return files;
}
} // namespace

fs::path Resources::DataDir()
{
    const fs::path& dir = State().dataDir;
    return dir.empty() ? fs::path(MARIGOLD_DATA_DIR) : dir;
}

void Resources::SetDataDir(fs::path dir)
{
    State().dataDir = std::move(dir);
}

std::optional<fs::path> Resources::FindFile(std::string_view resourcePath)
{
    const auto parts = SplitSafe(resourcePath);
    if (!parts)
        return std::nullopt;
    fs::path folder = DataDir();
    // Stops before the last element, which is the name to match: "Texts/English.eng" enters only
    // "Texts", and a single-element path searches the data folder itself.
    for (size_t i = 0; i + 1 < parts->size(); ++i)
        folder /= (*parts)[i];
    std::optional<fs::path> best;
    for (const fs::path& file : FilesIn(folder))
    {
        if (file.stem() == parts->back() && (!best || Better(file, *best)))
            best = file;
    }
    return best;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath)
{
    const std::optional<fs::path> file = FindFile(resourcePath);
    if (!file)
        return std::nullopt;
    std::optional<std::string> text = AtomicFile::ReadAll(*file);
    if (!text)
        Debug::LogError("Resources: cannot read " + file->string());
    return text;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view resourcePath)
{
    std::optional<std::string> text = LoadText(resourcePath);
    if (!text)
        return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    fs::path dir = DataDir();
    std::string prefix;
    if (!folder.empty())
    {
        const auto parts = SplitSafe(folder);
        if (!parts)
            return {};
        for (const std::string& part : *parts)
            dir /= part;
        prefix = std::string(folder) + "/";
    }
    // The set sorts and also merges files that differ only in extension: "a.json" and "a.txt" are
    // listed once as "a", which FindFile resolves to "a.json".
    std::set<std::string> paths;
    for (const fs::path& file : FilesIn(dir))
        paths.insert(prefix + file.stem().string());
    return {paths.begin(), paths.end()};
}

void Resources::RegisterTemplate(std::string resourcePath, TemplateBuilder builder)
{
    TemplateEntry& entry = State().templates[std::move(resourcePath)];
    entry.builder = std::move(builder);
    // Destroys the old object, so pointers that LoadTemplate returned for this path dangle from
    // here on. UnloadTemplate and Reset have the same effect.
    entry.built.reset();
}

GameObject* Resources::LoadTemplate(std::string_view resourcePath)
{
    auto& templates = State().templates;
    const auto it = templates.find(resourcePath);
    if (it == templates.end() || !it->second.builder)
        return nullptr;
    // This reference survives a builder that registers further templates, because inserting into a
    // std::map does not move existing entries.
    TemplateEntry& entry = it->second;
    if (!entry.built)
    {
        const size_t slash = resourcePath.rfind('/');
        const std::string name(slash == std::string_view::npos ? resourcePath
                                                               : resourcePath.substr(slash + 1));
        // Stored before the builder runs, so a builder that loads its own path gets the partly
        // filled object instead of recursing without end.
        entry.built = GameObject::CreateTemplate(name);
        entry.builder(*entry.built);
    }
    return entry.built.get();
}

void Resources::UnloadTemplate(std::string_view resourcePath)
{
    auto& templates = State().templates;
    const auto it = templates.find(resourcePath);
    // Only the object goes; the entry keeps its builder for the next load.
    if (it != templates.end())
        it->second.built.reset();
}

void Resources::Reset()
{
    ResourceState& state = State();
    state.dataDir.clear();
    state.templates.clear();
}

} // namespace Engine
