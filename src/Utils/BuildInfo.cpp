/*
 * Loads the build record on first use, keeps it in a file-wide pointer and logs it together with
 * device and screen facts. GetInstance is the single way in: the static accessors go through it,
 * so whichever runs first triggers the load and the report. The report is put together as label
 * and value pairs that one helper pads into columns. Loader and record are separate globals, so
 * either can be changed without touching the other.
 */
#include "Utils/BuildInfo.h"

#include "Shared/Culture.h"
#include "Shared/DateTime.h"
#include "Shared/Exceptions.h"
#include "Shared/StringFormat.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Device.h"
#include "engine/Core/Screen.h"

#include <utility>
#include <vector>

namespace Ostrel::Shared
{

namespace
{

// Owns the record; GetInstance hands out a plain pointer to it, which Reset leaves dangling.
std::unique_ptr<BuildInfo> g_Instance;
BuildInfo::Loader g_Loader;

using ReportLine = std::pair<std::string_view, std::string>;

// Column where the colon goes. The longest label, "Screen.AutorotateToPortraitUpsideDown", has 37
// characters and so still gets two spaces.
constexpr size_t LABEL_WIDTH = 39;
constexpr size_t RULE_WIDTH = 77;

void AppendLine(std::string& report, std::string_view label, std::string_view value)
{
    report.append(label);
    // The test must come before the subtraction: the sizes are unsigned, so a label longer than
    // the column would wrap round to a huge count. Such a label simply pushes its colon to the
    // right.
    if (label.size() < LABEL_WIDTH)
        report.append(LABEL_WIDTH - label.size(), ' ');
    report.append(": ");
    report.append(value);
    report.push_back('\n');
}

void AppendLines(std::string& report, const std::vector<ReportLine>& lines)
{
    for (const auto& [label, value] : lines)
        AppendLine(report, label, value);
}

std::string BuildTimeText(const BuildInfo::DateInfo& date)
{
    try
    {
        // The constructor throws for a date that does not exist, for example the month 0 of a
        // default DateInfo; the report then shows a placeholder instead of failing as a whole.
        const DateTime time(date.Year, date.Month, date.Day, date.Hour, date.Minute, date.Second,
                            DateTimeKind::Utc);
        std::string text;
        // The date follows the user's culture, while the signature and the formatted screen values
        // use the invariant one and read the same on every device.
        time.AppendFormatted(text, "G", Culture::Current());
        return text;
    }
    catch (const ArgumentOutOfRangeException&)
    {
        return "(invalid date)";
    }
}

std::string Flag(bool value)
{
    return value ? "True" : "False";
}

// The desktop has no graphics device of its own: drawing is done in software.
std::vector<ReportLine> DeviceLines()
{
    using Engine::Device;
    return {
        {"Device.OperatingSystem", Device::OperatingSystem()},
        {"Device.ProcessorType", Device::ProcessorType()},
        {"Device.ProcessorCount", std::to_string(Device::ProcessorCount())},
        {"Device.SystemMemorySize (MB)", std::to_string(Device::SystemMemorySize())},
        {"Device.GraphicsMemorySize (MB)", "0"},
        {"Device.GraphicsDeviceName", "Software renderer"},
        {"Device.GraphicsDeviceVendor", "none"},
        {"Device.GraphicsDeviceID", "0"},
        {"Device.GraphicsDeviceVendorID", "0"},
        {"Device.GraphicsDeviceVersion", "SDL2 software"},
        {"Device.GraphicsShaderLevel", "0"},
        {"Device.SupportsShadows", Flag(false)},
        {"Device.Name", Device::Name()},
        {"Device.Model", Device::Model()},
    };
}

std::vector<ReportLine> ScreenLines()
{
    using Engine::Screen;
    const int32_t width = Screen::Width();
    const int32_t height = Screen::Height();
    // The cast comes before the division, so 1920 x 1080 gives 1.7778 and not the integer 1; a
    // height of 0 gives 0 instead of a division by zero.
    const double aspect = height != 0 ? double(width) / height : 0.0;
    return {
        {"Screen.CurrentResolution", Format(Culture::Invariant(), "{0} x {1}, refresh rate: {2}Hz", width,
                                            height, Screen::RefreshRate())},
        {"Screen.Width", std::to_string(width)},
        {"Screen.Height", std::to_string(height)},
        {"Screen.Aspect", Format(Culture::Invariant(), "{0:F4}", aspect)},
        {"Screen.Dpi", Format(Culture::Invariant(), "{0}", Screen::Dpi())},
        {"Screen.AutorotateToPortrait", Flag(Screen::AutorotateToPortrait())},
        {"Screen.AutorotateToPortraitUpsideDown", Flag(Screen::AutorotateToPortraitUpsideDown())},
        {"Screen.AutorotateToLandscapeLeft", Flag(Screen::AutorotateToLandscapeLeft())},
        {"Screen.AutorotateToLandscapeRight", Flag(Screen::AutorotateToLandscapeRight())},
        {"Screen.Orientation", Engine::ToString(Screen::Orientation())},
        {"Screen.SleepTimeout", std::to_string(Screen::SleepTimeout())},
    };
}

} // namespace

BuildInfo::BuildInfo(DateInfo date, VersionInfo version, int32_t revision, Phase phase,
                     TextureTarget textureTarget, std::string defineSymbols)
    : m_Date(date), m_Version(version), m_Revision(revision), m_Phase(phase), m_TextureTarget(textureTarget),
      m_DefineSymbols(std::move(defineSymbols))
{
}

BuildInfo* BuildInfo::GetInstance()
{
    if (g_Instance == nullptr)
    {
        // A set loader wins over the compiled record. When the result is null nothing is
        // remembered, so the next call loads again.
        g_Instance = g_Loader ? g_Loader() : LoadCompiledAsset();
        if (g_Instance != nullptr)
            g_Instance->Print();
    }
    return g_Instance.get();
}

BuildInfo::VersionInfo BuildInfo::Version()
{
    const BuildInfo* info = GetInstance();
    // The loader may return null, and these accessors return plain values that have no way to say
    // "no record", so they throw.
    if (info == nullptr)
        throw InvalidOperationException("The build information asset \"BuildInfo\" is missing");
    return info->m_Version;
}

int32_t BuildInfo::Revision()
{
    const BuildInfo* info = GetInstance();
    if (info == nullptr)
        throw InvalidOperationException("The build information asset \"BuildInfo\" is missing");
    return info->m_Revision;
}

void BuildInfo::Print() const
{
    Engine::Debug::Log(Engine::LogType::Info, Report());
}

std::string BuildInfo::Signature() const
{
    const std::string version =
        Format(Culture::Invariant(), "{0}.{1}.{2}", m_Version.Major, m_Version.Minor, m_Version.Patch);
    return Format(Culture::Invariant(), "{0}.{1} {2}", version, m_Revision, ToString(m_Phase));
}

std::string BuildInfo::Report() const
{
    // Line count: two rules, the symbols, three blank lines, 3 build lines, 14 device lines and 11
    // screen lines make 34. Adding or removing an entry changes this total.
    const std::string rule(RULE_WIDTH, '-');
    std::string report = rule + "\n";
    AppendLine(report, "Script Define Symbols", m_DefineSymbols);
    report.push_back('\n');
    AppendLines(report, {{"BuildInfo.Signature", Signature()},
                         {"BuildInfo.Date", BuildTimeText(m_Date)},
                         {"BuildInfo.TextureTarget", std::string(ToString(m_TextureTarget))}});
    report.push_back('\n');
    AppendLines(report, DeviceLines());
    report.push_back('\n');
    AppendLines(report, ScreenLines());
    // The closing rule has no line break after it, so the logged text does not end in an empty
    // line.
    report.append(rule);
    return report;
}

std::string_view BuildInfo::ToString(Phase phase)
{
    switch (phase)
    {
    case Phase::Development:
        return "Development";
    case Phase::Alpha:
        return "Alpha";
    case Phase::Beta:
        return "Beta";
    case Phase::ReleaseCandidate:
        return "ReleaseCandidate";
    case Phase::Release:
        return "Release";
    }
    // Reached for a number cast to the enum that matches no enumerator.
    return "Unknown";
}

std::string_view BuildInfo::ToString(TextureTarget target)
{
    switch (target)
    {
    case TextureTarget::Generic:
        return "Generic";
    case TextureTarget::DXT:
        return "DXT";
    case TextureTarget::PVRTC:
        return "PVRTC";
    case TextureTarget::ATC:
        return "ATC";
    case TextureTarget::ETC:
        return "ETC";
    case TextureTarget::ETC2:
        return "ETC2";
    case TextureTarget::ASTC:
        return "ASTC";
    }
    return "Unknown";
}

void BuildInfo::SetLoader(Loader loader)
{
    // Does not drop a record that is already loaded; the new loader is used at the next load,
    // which needs a Reset first if a record exists.
    g_Loader = std::move(loader);
}

void BuildInfo::Reset()
{
    // The loader stays set, so the next use goes through it again.
    g_Instance.reset();
}

} // namespace Ostrel::Shared
