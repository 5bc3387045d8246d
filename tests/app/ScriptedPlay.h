#pragma once

#include "RunCommand.h"

#include "Shared/Json/Data.h"
#include "engine/Core/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace AppTests
{

// The game playing a script with its seed from that data folder, its screenshots and state files
// in out, with the environment's assignments first ("" for none). Headless runs take the dummy video
// driver, window runs a virtual display; the window draws with SDL's software renderer (the GL one
// on a virtual display is a software rasteriser too, with a thread per core: half again the CPU
// time).
inline CommandResult PlayScriptFile(const std::filesystem::path& script, const std::string& seed,
                                    const std::filesystem::path& dataDir, const std::filesystem::path& out,
                                    bool window, const std::string& environment = "")
{
    const std::string game = "env -u MARIGOLD_DATA_DIR TZ=UTC " + environment +
                             " '" MARIGOLD_GAME_BINARY "' --seed " + seed + " --script " + Quoted(script) +
                             " --script-out " + Quoted(out) + " --data-dir " + Quoted(dataDir);
    if (!window)
        return RunCommand("SDL_VIDEODRIVER=dummy " + game + " --headless");
    return RunCommand("SDL_RENDER_DRIVER=software " + UnderVirtualDisplay(game));
}

// The documents of the newest save of the data folder, as the game reads them back
// (--export-save); the folder that holds them.
inline std::filesystem::path ExportSave(const std::filesystem::path& dataDir,
                                        const std::filesystem::path& out)
{
    const CommandResult run =
        RunCommand("env -u MARIGOLD_DATA_DIR '" MARIGOLD_GAME_BINARY "' --export-save " + Quoted(out) +
                   " --data-dir " + Quoted(dataDir));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return out / "local";
}

inline std::unique_ptr<Ostrel::Shared::Json::Data> ReadJson(const std::filesystem::path& file)
{
    const std::optional<std::string> text = Engine::AtomicFile::ReadAll(file);
    if (!text)
        return nullptr;
    return Ostrel::Shared::Json::Data::FromJson(*text);
}

// The value at a path of member names; nullptr when any is missing.
inline const Ostrel::Shared::Json::Data* At(const Ostrel::Shared::Json::Data* value,
                                            std::initializer_list<std::string_view> path)
{
    for (const std::string_view key : path)
        value = value != nullptr ? value->Find(key) : nullptr;
    return value;
}

// A whole number of a document; -1 when it is missing.
inline int64_t Integer(const Ostrel::Shared::Json::Data* value)
{
    if (value == nullptr)
        return -1;
    return value->JsonType() == Ostrel::Shared::Json::EType::Int ? value->AsInt() : value->AsLong();
}

// An amount document ("mantissa: 41, exponent: 0") as a whole number; -1 for one that is not
// small and whole (the balances of an early game are).
inline int64_t SmallAmount(const Ostrel::Shared::Json::Data* value)
{
    if (value == nullptr || value->JsonType() != Ostrel::Shared::Json::EType::String)
        return -1;
    const std::string& text = value->AsString();
    if (text.find("exponent: 0") == std::string::npos)
        return -1;
    return std::stoll(text.substr(text.find(':') + 1));
}

// Every document of the two saves, byte for byte.
inline void ExpectSameDocuments(const std::filesystem::path& a, const std::filesystem::path& b)
{
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(a))
        names.push_back(entry.path().filename().string());
    ASSERT_FALSE(names.empty());
    for (const auto& entry : fs::directory_iterator(b))
        EXPECT_TRUE(fs::exists(a / entry.path().filename()))
            << entry.path().filename() << " only in one save";
    for (const std::string& name : names)
    {
        const std::optional<std::string> left = Engine::AtomicFile::ReadAll(a / name);
        const std::optional<std::string> right = Engine::AtomicFile::ReadAll(b / name);
        ASSERT_TRUE(left && right) << name;
        EXPECT_EQ(*left, *right) << name << " differs";
    }
}

inline bool HaveVirtualDisplay()
{
    return RunCommand("command -v xvfb-run && command -v Xvfb").exitCode == 0;
}

} // namespace AppTests
