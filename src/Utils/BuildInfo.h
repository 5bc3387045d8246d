#pragma once

#include "Shared/VersionInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Ostrel::Shared
{

// What the build process recorded about this build: version, source revision, release phase,
// build time, texture target and compile-time symbols. The record is compiled into the game
// (generated at build time), so it is always there. Loaded on first use, which also writes the
// build, device and screen report to the log, once per run.
class BuildInfo
{
public:
    static constexpr std::string_view ASSET_NAME = "BuildInfo";
    static constexpr std::string_view ASSET_PATH = "Local/Resources/";

    using VersionInfo = Shared::VersionInfo;

    // Build time, UTC.
    struct DateInfo
    {
        int32_t Year = 0;
        int32_t Month = 0;
        int32_t Day = 0;
        int32_t Hour = 0;
        int32_t Minute = 0;
        int32_t Second = 0;

        friend bool operator==(const DateInfo&, const DateInfo&) = default;
    };

    enum class Phase : int32_t
    {
        Development = 0,
        Alpha = 1,
        Beta = 2,
        ReleaseCandidate = 3,
        Release = 4,
    };

    enum class TextureTarget : int32_t
    {
        Generic = 0,
        DXT = 1,
        PVRTC = 2,
        ATC = 3,
        ETC = 4,
        ETC2 = 5,
        ASTC = 6,
    };

    // Makes the record; none when the asset is missing.
    using Loader = std::function<std::unique_ptr<BuildInfo>()>;

    BuildInfo(DateInfo date, VersionInfo version, int32_t revision, Phase phase, TextureTarget textureTarget,
              std::string defineSymbols);

    // The record, loaded on first use; none when the loader finds no asset.
    static BuildInfo* GetInstance();
    // Version and revision of the build; InvalidOperationException when there is no record.
    static VersionInfo Version();
    static int32_t Revision();

    const DateInfo& Date() const { return m_Date; }
    Phase GetPhase() const { return m_Phase; }
    TextureTarget GetTextureTarget() const { return m_TextureTarget; }
    const std::string& DefineSymbols() const { return m_DefineSymbols; }

    // Writes Report() to the engine log as one information line.
    void Print() const;
    // The build, device and screen report: 34 lines.
    std::string Report() const;
    // "1.4.2.815 Release".
    std::string Signature() const;

    static std::string_view ToString(Phase phase);
    static std::string_view ToString(TextureTarget target);

    // Replaces how the record is loaded (tests); an empty loader restores the compiled record.
    static void SetLoader(Loader loader);
    // Forgets the loaded record, so the next use loads and reports again (between tests).
    static void Reset();

private:
    // Defined in the source generated at build time.
    static std::unique_ptr<BuildInfo> LoadCompiledAsset();
    static DateInfo BuildDate();

    DateInfo m_Date;
    VersionInfo m_Version;
    int32_t m_Revision = 0;
    Phase m_Phase = Phase::Development;
    TextureTarget m_TextureTarget = TextureTarget::Generic;
    std::string m_DefineSymbols;
};

} // namespace Ostrel::Shared
