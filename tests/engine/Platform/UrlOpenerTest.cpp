/*
 * Checks that a link reaches the opener program as a single argument, with no shell in between,
 * and that malformed links never get that far. A small script stands in for the opener and writes
 * down what it received. Launch returns the child's process id, which the test waits for; Open
 * does not, so there the test polls for a marker file.
 */
#include "engine/Platform/UrlOpener.h"

#include "Shared/CapturedLog.h"
#include "Shared/Eventually.h"
#include "engine/Core/Debug.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{

using Engine::UrlOpener;

// A stand-in opener program that writes its argument count and its arguments, one a line, to
// "args" beside itself; to "done" once the file is complete.
std::filesystem::path WriteFakeOpener(const std::filesystem::path& folder)
{
    const std::filesystem::path script = folder / "fake-open";
    // The temporary stream is closed at the end of this statement; a script still open for writing
    // could not be started reliably.
    std::ofstream(script) << "#!/bin/sh\n"
                             "cd \"$(dirname \"$0\")\"\n"
                             "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > args\n"
                             "touch done\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// A missing file gives an empty text, which then fails the caller's comparison.
std::string ReadAll(const std::filesystem::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// A link full of what a shell would act on.
const std::string HOSTILE_URL =
    "https://example.org/?a=1&b=2;touch pwned;$(touch pwned2) `touch pwned3` 'q' \"d\" |x";

class UrlOpenerTest : public TestSupport::GlobalsFixture
{
protected:
    TestSupport::TempDir m_Dir;
};

TEST_F(UrlOpenerTest, LaunchPassesTheLinkAsOneUninterpretedArgument)
{
    const pid_t child = UrlOpener::Launch(WriteFakeOpener(m_Dir.Path()).string(), HOSTILE_URL);
    ASSERT_GT(child, 0);
    int status = 0;
    // Launch leaves the child to its caller, so the test collects it here, and "args" is complete
    // afterwards.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadAll(m_Dir.Path() / "args"), "1\n" + HOSTILE_URL + "\n");
    for (const char* name : {"pwned", "pwned2", "pwned3"})
        EXPECT_FALSE(std::filesystem::exists(m_Dir.Path() / name)) << name;
}

TEST_F(UrlOpenerTest, OpenStartsTheOpenerProgram)
{
    UrlOpener::SetProgram(WriteFakeOpener(m_Dir.Path()).string());
    ASSERT_TRUE(UrlOpener::Open(HOSTILE_URL));
    // Waits for "done" and not for "args", which exists before its content is complete.
    ASSERT_TRUE(TestSupport::Eventually([&] { return std::filesystem::exists(m_Dir.Path() / "done"); }));
    EXPECT_EQ(ReadAll(m_Dir.Path() / "args"), "1\n" + HOSTILE_URL + "\n");
}

TEST_F(UrlOpenerTest, AMissingOpenerIsAnErrorLine)
{
    TestSupport::CapturedLog log;
    EXPECT_EQ(UrlOpener::Launch((m_Dir.Path() / "no-such-program").string(), "https://example.org"), -1);
    UrlOpener::SetProgram("marigold-no-such-opener");
    // Open returns true for a well-formed link even though the program cannot be started; the
    // failure shows only as the error line.
    EXPECT_TRUE(UrlOpener::Open("https://example.org"));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Could not start marigold-no-such-opener"), 1);
}

TEST_F(UrlOpenerTest, MalformedLinksAreRefused)
{
    std::vector<std::string> opened;
    UrlOpener::SetHandler([&](const std::string& url) { opened.push_back(url); });
    TestSupport::CapturedLog log;
    // A leading hyphen would be read as an option by the opener. The last two links contain
    // control characters, a line break and a DEL.
    for (const char* url : {"", "--help", "-x", "https://example.org/\nsecond", "https://a\x7f"})
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Refused to open a malformed link"), 5);

    // The scheme is not limited to web addresses; a store link reaches the handler unchanged.
    EXPECT_TRUE(UrlOpener::Open("market://details?id=x"));
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=x"});
}

} // namespace
