#include "Shared/Storage/AtomicFile.h"

#include "support/Globals.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

using Ostrel::Shared::AtomicFile;
namespace fs = std::filesystem;

namespace
{
class AtomicFileTest : public TestSupport::GlobalsFixture
{
protected:
    fs::path At(const std::string& name) const { return m_Dir.Path() / name; }

    static void WriteFile(const fs::path& file, const std::string& content)
    {
        std::ofstream(file, std::ios::binary) << content;
    }

    TestSupport::TempDir m_Dir;
};

TEST_F(AtomicFileTest, StagedWriteReplacesTheTargetAndLeavesNoStagingFile)
{
    WriteFile(At("Save"), "old");
    WriteFile(At("Save.part"), "left by a killed writer");
    EXPECT_EQ(AtomicFile::WriteStaged(At("Save.part"), At("Save"), "new"), "");
    EXPECT_EQ(AtomicFile::ReadAll(At("Save")), "new");
    EXPECT_FALSE(fs::exists(At("Save.part")));
    EXPECT_EQ(AtomicFile::WriteStaged(At("Save.part"), At("Empty"), ""), "");
    EXPECT_EQ(AtomicFile::ReadAll(At("Empty")), "");
}

// Each failing step names itself and the file, removes the staging file and leaves the target
// as it was.
TEST_F(AtomicFileTest, FailedStagedWriteKeepsTheTarget)
{
    WriteFile(At("Save"), "old");
    fs::create_directories(At("Folder") / "inside"); // a non-empty folder cannot be renamed over
    struct Case
    {
        fs::path staging;
        fs::path target;
        std::string error;
    };
    const Case cases[] = {
        {At("Missing") / "Save.part", At("Save"),
         "Cannot create '" + (At("Missing") / "Save.part").string() + "': "},
        {At("Save.part"), At("Folder"),
         "Cannot move '" + At("Save.part").string() + "' to '" + At("Folder").string() + "': "},
    };
    for (const Case& c : cases)
    {
        const std::string error = AtomicFile::WriteStaged(c.staging, c.target, "new");
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
        EXPECT_GT(error.size(), c.error.size()) << "the reason follows";
        EXPECT_FALSE(fs::exists(c.staging)) << error;
    }
    EXPECT_EQ(AtomicFile::ReadAll(At("Save")), "old");
    EXPECT_TRUE(fs::is_directory(At("Folder") / "inside"));
}

TEST_F(AtomicFileTest, RenameAndFlushFolderReportFailures)
{
    EXPECT_EQ(AtomicFile::Rename(At("Nothing"), At("Save")).rfind("Cannot move '", 0), 0u);
    EXPECT_EQ(AtomicFile::FlushFolder(m_Dir.Path()), "");
    EXPECT_EQ(AtomicFile::FlushFolder(""), "") << "the current folder";
    EXPECT_EQ(AtomicFile::FlushFolder(At("Missing")).rfind("Cannot open folder '", 0), 0u);
}

} // namespace
