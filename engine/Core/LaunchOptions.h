#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

// The game's command-line flags.
struct LaunchOptions
{
    bool headless = false;            // --headless: no window
    bool fast = false;                // --fast: frames back to back, the clock moving by whole frames
    std::optional<int64_t> frames;    // --frames N: quit after N frames
    std::optional<double> seconds;    // --seconds S: quit after S seconds of the game's clock
    std::filesystem::path dataDir;    // --data-dir DIR: the persistent data folder
    std::filesystem::path screenshot; // --screenshot FILE.png: the last frame written as a PNG
    std::string scene;                // --scene NAME: start in that scene instead of the game's
    std::string untilDrawn;           // --until-drawn NAME: quit after the first frame drawing NAME
    std::filesystem::path script;     // --script FILE.json: a scripted player plays the steps
    std::filesystem::path scriptOut;  // --script-out DIR: the script's screenshots and state files
    std::optional<uint64_t> seed;     // --seed N: the random source's seed
    std::filesystem::path exportSave; // --export-save DIR: the newest save's documents as JSON files
    bool help = false;                // --help
};

// The result of parsing: the options, or the first error (a text for the user).
struct LaunchParseResult
{
    LaunchOptions options;
    std::string error; // empty when the flags are fine

    bool Ok() const { return error.empty(); }
};

// Parses the arguments after the program name. Flags take their value as the next argument or
// after '=' ("--frames 120", "--frames=120"). N must be a positive integer, S a positive number,
// DIR, FILE and NAME non-empty, the seed a whole number from 0 up; a flag given twice, an unknown flag or a
// stray argument is an error.
LaunchParseResult ParseLaunchOptions(const std::vector<std::string>& args);
// The usage text printed for --help and bad flags.
std::string LaunchUsage(const std::string& program);

} // namespace Engine
