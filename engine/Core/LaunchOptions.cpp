/*
 * Turns the command line into a LaunchOptions, or into a message about the first argument that
 * does not fit, and holds the help text. ParseLaunchOptions walks the arguments once: it splits
 * each, checks its name against two fixed sets, then sets a switch or hands a flag's value to
 * ApplyValue, which converts and stores it. An error travels as plain text, and an empty text
 * means success throughout. Apart from the constant name sets, nothing is kept between calls.
 */
#include "engine/Core/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <set>
#include <string_view>

namespace Engine
{

namespace
{
// Splits "--flag=value" into flag and value; a flag without '=' gets no inline value.
std::pair<std::string, std::optional<std::string>> SplitFlag(const std::string& arg)
{
    // The first '=' ends the flag, so "--scene=a=b" gives "--scene" and "a=b". An argument without
    // a leading "--" stays whole, even with '=' in it.
    const size_t equals = arg.find('=');
    if (arg.rfind("--", 0) != 0 || equals == std::string::npos)
        return {arg, std::nullopt};
    // For "--seed=" the value is present but empty, which differs from no value: the parser then
    // does not take the next argument, and ApplyValue refuses the empty text.
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

std::optional<int64_t> PositiveInteger(const std::string& text)
{
    int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, or "12x" would pass as 12. Empty text and
    // numbers too large for int64_t come back as an error code.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

std::optional<double> PositiveNumber(const std::string& text)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" as numbers, so the finite check is needed besides the
    // sign check. "0.5" and "1e3" pass.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0.0)
        return std::nullopt;
    return value;
}

// Applies a flag that takes a value; returns an error text or an empty one.
std::string ApplyValue(const std::string& flag, const std::string& value, LaunchOptions& options)
{
    if (flag == "--frames")
    {
        // A refused value leaves the optional empty, so the same field tells whether the
        // conversion worked.
        options.frames = PositiveInteger(value);
        return options.frames ? "" : "--frames needs a positive whole number, not '" + value + "'";
    }
    if (flag == "--seconds")
    {
        options.seconds = PositiveNumber(value);
        return options.seconds ? "" : "--seconds needs a positive number, not '" + value + "'";
    }
    if (flag == "--screenshot")
    {
        options.screenshot = value;
        return value.empty() ? "--screenshot needs a file name" : "";
    }
    if (flag == "--seed")
    {
        uint64_t seed = 0;
        // Parsing into an unsigned type refuses "-1", while 0 is accepted, as is everything up to
        // the largest uint64_t.
        const auto parsed = std::from_chars(value.data(), value.data() + value.size(), seed);
        if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() || value.empty())
            return "--seed needs a whole number from 0 up, not '" + value + "'";
        options.seed = seed;
        return "";
    }
    // The nested choice yields a reference to one of three path fields, and the assignment goes
    // through it.
    if (flag == "--script" || flag == "--script-out" || flag == "--export-save")
    {
        (flag == "--script"       ? options.script
         : flag == "--script-out" ? options.scriptOut
                                  : options.exportSave) = value;
        return value.empty() ? flag + " needs a file or folder name" : "";
    }
    if (flag == "--scene" || flag == "--until-drawn")
    {
        (flag == "--scene" ? options.scene : options.untilDrawn) = value;
        return value.empty() ? flag + (flag == "--scene" ? " needs a scene name" : " needs an object name")
                             : "";
    }
    // Reached by elimination: of the names in kValueFlags, only --data-dir has no branch above. A
    // new value flag needs its own branch, or its value would land in dataDir.
    if (value.empty())
        return "--data-dir needs a folder";
    options.dataDir = value;
    return "";
}
} // namespace

LaunchParseResult ParseLaunchOptions(const std::vector<std::string>& args)
{
    static const std::set<std::string, std::less<>> kValueFlags = {
        "--frames", "--seconds",    "--data-dir", "--screenshot",  "--scene",
        "--script", "--script-out", "--seed",     "--export-save", "--until-drawn"};
    static const std::set<std::string, std::less<>> kSwitches = {"--headless", "--fast", "--help", "-h"};
    LaunchParseResult result;
    std::set<std::string> seen;
    // Stops at the first error. A value given as a separate argument is consumed by the ++i below,
    // so this loop does not read it as a flag.
    for (size_t i = 0; i < args.size() && result.Ok(); ++i)
    {
        auto [flag, inlineValue] = SplitFlag(args[i]);
        // Done before the duplicate check, so "-h --help" counts as the same flag given twice.
        if (flag == "-h")
            flag = "--help";
        if (!kValueFlags.contains(flag) && !kSwitches.contains(flag))
            result.error = args[i].rfind('-', 0) == 0 ? "unknown flag '" + args[i] + "'"
                                                      : "unexpected argument '" + args[i] + "'";
        else if (!seen.insert(flag).second)
            result.error = flag + " is given more than once";
        else if (kSwitches.contains(flag))
        {
            // The switch is still set below, but the error already makes Ok() false.
            if (inlineValue)
                result.error = flag + " takes no value";
            (flag == "--headless" ? result.options.headless
             : flag == "--fast"   ? result.options.fast
                                  : result.options.help) = true;
        }
        else if (!inlineValue && i + 1 >= args.size())
            result.error = flag + " needs a value";
        else
            result.error = ApplyValue(flag, inlineValue ? *inlineValue : args[++i], result.options);
    }
    // After an error the options still hold what earlier arguments set, so check Ok() before using
    // them.
    return result;
}

std::string LaunchUsage(const std::string& program)
{
    // This text is not built from the parser's name sets: a new flag must be added by hand to both
    // the synopsis and the list.
    return "Usage: " + program +
           " [--headless] [--fast] [--frames N] [--seconds S] [--data-dir DIR] [--screenshot FILE.png]\n"
           "    [--scene NAME] [--script FILE.json] [--script-out DIR] [--seed N] [--export-save DIR]\n"
           "    [--until-drawn NAME]\n"
           "  --headless            run without a window\n"
           "  --fast                run the frames as fast as possible; the game's clock still moves\n"
           "                        by one whole frame per frame (for tests and balancing)\n"
           "  --frames N            quit after N frames\n"
           "  --seconds S           quit after S seconds of the game's clock\n"
           "  --data-dir DIR        keep saves and preferences in DIR\n"
           "  --screenshot FILE.png write the last frame to FILE.png when quitting\n"
           "  --scene NAME          start in scene NAME (render-demo: the drawing layer's demo)\n"
           "  --script FILE.json    a scripted player plays the file's steps (taps, drags, waits,\n"
           "                        screenshots) on a clock of whole frames, as --fast does, and a\n"
           "                        calendar that starts at a fixed date\n"
           "  --script-out DIR      where the script writes its screenshots and state files\n"
           "                        (default: the data folder's Script folder)\n"
           "  --seed N              seed the game's random source (and a new device's id) with N\n"
           "  --export-save DIR     write the documents of the data folder's newest save into DIR\n"
           "                        as JSON files, and quit without playing\n"
           "  --until-drawn NAME    quit after the first frame that draws the object NAME, logging the\n"
           "                        time since the start (headless, that frame is drawn)\n"
           "  --help                show this text\n";
}

} // namespace Engine
