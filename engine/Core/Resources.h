#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class GameObject;

// Game content by resource path, relative to the data folder without the file's extension:
// "Settings/Settings_Generic" is data/Settings/Settings_Generic.json. The extension is found:
// the file in that folder whose name without its last extension equals the last path element
// ("Texts/English.eng" finds data/Texts/English.eng.txt). When several files match, .json wins,
// then .txt, then the others by name.
//
// Paths are checked: absolute paths, "." and ".." elements and backslashes are refused (nothing
// is found), so content can never be read from outside the data folder.
//
// Scene-object templates are built in code: a builder registered under a resource path fills a
// template object (outside every scene, never active) the first time it is asked for; callers
// Instantiate copies of it.
//
// The data folder is the compiled-in MARIGOLD_DATA_DIR unless set otherwise (tests).
class Resources
{
public:
    static std::filesystem::path DataDir();
    // An empty path restores the compiled-in folder.
    static void SetDataDir(std::filesystem::path dir);

    // The file a resource path names, or nullopt.
    static std::optional<std::filesystem::path> FindFile(std::string_view resourcePath);
    static bool Exists(std::string_view resourcePath) { return FindFile(resourcePath).has_value(); }
    // nullopt when there is no such resource or it cannot be read (an error line for the latter).
    static std::optional<std::string> LoadText(std::string_view resourcePath);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view resourcePath);
    // Resource paths of the files directly inside a folder ("Texts" -> "Texts/English.eng", ...),
    // sorted; empty for a missing folder.
    static std::vector<std::string> List(std::string_view folder);

    using TemplateBuilder = std::function<void(GameObject&)>;
    // Registers (or replaces) the builder of a template; a template already built is dropped.
    static void RegisterTemplate(std::string resourcePath, TemplateBuilder builder);
    // The template built by the registered builder (once, then kept), or nullptr when none is
    // registered.
    static GameObject* LoadTemplate(std::string_view resourcePath);
    // Drops a built template (it is built again on the next LoadTemplate).
    static void UnloadTemplate(std::string_view resourcePath);

    // Restores the data folder and forgets every template and builder (between tests).
    static void Reset();
};

} // namespace Engine
