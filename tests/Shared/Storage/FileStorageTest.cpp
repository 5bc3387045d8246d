/*
 * Tests the store that keeps each name as a file below a root folder. The tests write through the
 * store and then look at the folder itself, or place files there by hand and ask the store about
 * them. That covers how names are checked and joined to the root, how a replaced file gets its new
 * content through temporary files, and which leftovers a read, a listing or a delete takes into
 * account. Each test has its own temporary folder, so no state passes from one to the next.
 */
#include "Shared/Storage/FileStorage.h"

#include "Shared/Exceptions.h"
#include "StorageTestSupport.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{

namespace fs = std::filesystem;
using Ostrel::Shared::ArgumentException;
using Ostrel::Shared::FileNotFoundException;
using Ostrel::Shared::FileStorage;
using Ostrel::Shared::IOException;
using StorageTests::Bytes;
using StorageTests::ReadFile;
using StorageTests::ToBytes;
using StorageTests::WriteFile;

// Runs one full enumeration. Calling it twice with the same sequence enumerates twice, which the
// test of lazy listing relies on.
std::vector<std::string> Collect(const Ostrel::Shared::NameSequence& sequence)
{
    std::vector<std::string> names;
    for (const std::string& name : sequence)
        names.push_back(name);
    return names;
}

// The root is a subfolder of the temporary folder that does not exist at first. The first write
// has to create it, and a file that escaped the root would show up next to it.
class FileStorageTest : public TestSupport::GlobalsFixture
{
protected:
    fs::path Root() const { return m_Dir.Path() / "store"; }
    std::string RootText() const { return Root().string() + "/"; }

    std::vector<std::string> Names(bool recursive) const { return Collect(m_Storage.Iterate(recursive)); }

    // Reads the folder without the store, so temporary files that the store hides are seen here. A
    // missing root is handled first because the iterator would throw, and the names are sorted
    // because directories are listed in no fixed order.
    std::vector<std::string> FilesOnDisk() const
    {
        std::vector<std::string> files;
        if (!fs::exists(Root()))
            return files;
        for (const auto& entry : fs::recursive_directory_iterator(Root()))
            if (entry.is_regular_file())
                files.push_back(fs::relative(entry.path(), Root()).string());
        std::sort(files.begin(), files.end());
        return files;
    }

    // Must stay above m_Storage: members are initialised in the order of declaration, and
    // RootText() reads this folder's path.
    TestSupport::TempDir m_Dir;
    FileStorage m_Storage{RootText()};
};

TEST_F(FileStorageTest, EmptyTextLeavesAnEmptyFile)
{
    m_Storage.Write("Empty.json", "");
    EXPECT_TRUE(fs::is_regular_file(Root() / "Empty.json"));
    EXPECT_EQ(fs::file_size(Root() / "Empty.json"), 0u);
    EXPECT_EQ(m_Storage.Read("Empty.json"), "");
}

TEST_F(FileStorageTest, WritesTextAsUtf8WithoutByteOrderMarkAndReadsItBack)
{
    const std::string text = "Hafen \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x82\xAC {\"a\":1}";
    m_Storage.Write("User.World.json", text);
    // Compares the raw bytes on disk. A byte order mark would add three bytes in front.
    EXPECT_EQ(ReadFile(Root() / "User.World.json"), ToBytes(text));
    EXPECT_EQ(m_Storage.Read("User.World.json"), text);
}

TEST_F(FileStorageTest, ReplacingLeavesOnlyTheNewContentAndNoTemporaryFile)
{
    // The first content is much longer than the second, so an overwrite that failed to shorten the
    // file would leave old bytes at the end.
    m_Storage.WriteBytes("Save.bin", Bytes(5000, 1));
    m_Storage.WriteBytes("Save.bin", Bytes{9, 8, 7});
    m_Storage.Write("Sub/Deeper/Copy.json", "x");
    EXPECT_EQ(m_Storage.ReadBytes("Save.bin"), (Bytes{9, 8, 7}));
    EXPECT_EQ(FilesOnDisk(), (std::vector<std::string>{"Save.bin", "Sub/Deeper/Copy.json"}));
}

TEST_F(FileStorageTest, MissingFilesAreToleratedOnlyByExistsAndDelete)
{
    EXPECT_FALSE(m_Storage.Exists("Nothing.json"));
    EXPECT_NO_THROW(m_Storage.Delete("Nothing.json"));
    EXPECT_THROW(m_Storage.Read("Nothing.json"), FileNotFoundException);
    // A missing parent folder is reported in the same way as a missing file.
    EXPECT_THROW(m_Storage.ReadBytes("Sub/Nothing.json"), FileNotFoundException);
    m_Storage.Write("Here.json", "1");
    EXPECT_TRUE(m_Storage.Exists("Here.json"));
    m_Storage.Delete("Here.json");
    EXPECT_FALSE(m_Storage.Exists("Here.json"));
}

TEST_F(FileStorageTest, FoldersAreNotFiles)
{
    fs::create_directories(Root() / "Folder");
    EXPECT_FALSE(m_Storage.Exists("Folder"));
    EXPECT_THROW(m_Storage.ReadBytes("Folder"), IOException);
}

TEST_F(FileStorageTest, NamesThatLeaveTheRootAreRefused)
{
    // A ".." part is refused wherever it stands, even in "a/.." or "Sub/../Other.json", which
    // would still end up inside the root.
    for (const char* name : {"/etc/passwd", "..", "../x.json", "a/../../x", "a/..", "Sub/../Other.json", "/"})
    {
        EXPECT_THROW(m_Storage.Write(name, "x"), ArgumentException) << name;
        EXPECT_THROW(m_Storage.Read(name), ArgumentException) << name;
        EXPECT_THROW(m_Storage.Exists(name), ArgumentException) << name;
        EXPECT_THROW(m_Storage.Delete(name), ArgumentException) << name;
    }
    // This is where "../x.json" would have landed.
    EXPECT_FALSE(fs::exists(m_Dir.Path() / "x.json"));
    // Dots are refused only as a whole ".." part. Within a longer name, or as three in a row, they
    // are ordinary characters.
    for (const char* name : {"a..b.json", "...", ".hidden", "Sub/..x", "x../y"})
    {
        m_Storage.Write(name, name);
        EXPECT_EQ(m_Storage.Read(name), name);
    }
}

TEST(FileStoragePathTest, FullAndSafePaths)
{
    // A slash is added when the root lacks one, but not after an empty root, which would turn a
    // relative path into an absolute one. The strings with zero bytes are built with an explicit
    // length, because a plain literal would end at the first zero. Each zero byte becomes an
    // underscore.
    const struct
    {
        std::string Root;
        std::string File;
        std::string Full;
    } cases[] = {
        {"/data/Users/local/", "User.json", "/data/Users/local/User.json"},
        {"/data/Users/local", "User.json", "/data/Users/local/User.json"},
        {"/data/", "Sub/User.json", "/data/Sub/User.json"},
        {"", "User.json", "User.json"},
        {std::string("/da\0ta/", 7), std::string("a\0b", 3), "/da_ta/a_b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileStorage::GetFullPath(c.Root, c.File), c.Full);
    EXPECT_EQ(FileStorage::GetSafePathName(std::string("\0x\0", 3)), "_x_");
    EXPECT_EQ(FileStorage(std::string("/r\0/", 4)).Root(), "/r_/");
}

TEST_F(FileStorageTest, IterateListsRootFilesBeforeSubFolders)
{
    // The file in the subfolder is written first, so the expected order can only come from the
    // listing itself.
    m_Storage.Write("Sub/Inner.json", "2");
    m_Storage.Write("Top.json", "1");
    EXPECT_EQ(Names(true), (std::vector<std::string>{"Top.json", "Sub/Inner.json"}));
    EXPECT_EQ(Names(false), (std::vector<std::string>{"Top.json"}));
}

TEST_F(FileStorageTest, IterateVisitsFoldersDepthFirst)
{
    for (const char* name : {"A/1", "A/Deep/2", "B/3"})
        m_Storage.Write(name, "x");
    // Sub-folders are taken from a stack: the last one listed is visited first, its whole subtree
    // before the next.
    std::vector<std::string> listed;
    for (const auto& entry : fs::directory_iterator(Root()))
        listed.push_back(entry.path().filename().string());
    // The order in which the file system lists the two folders is not fixed, so the expectation is
    // derived from it. If A is listed before B, B lies on top of the stack and is visited first,
    // and then A with its subfolder.
    const std::vector<std::string> expected = listed == std::vector<std::string>{"A", "B"}
                                                  ? std::vector<std::string>{"B/3", "A/1", "A/Deep/2"}
                                                  : std::vector<std::string>{"A/1", "A/Deep/2", "B/3"};
    EXPECT_EQ(Names(true), expected);
}

TEST_F(FileStorageTest, IterateIsLazyAndRestartsOnEveryEnumeration)
{
    EXPECT_TRUE(Names(true).empty()); // the root folder does not exist yet
    // Created before the file exists. Nothing is looked up until the sequence is enumerated, and
    // each enumeration reads the folder again, so one file is found and then two.
    const auto sequence = m_Storage.Iterate(false);
    m_Storage.Write("Late.json", "1");
    EXPECT_EQ(Collect(sequence), (std::vector<std::string>{"Late.json"}));
    m_Storage.Write("Later.json", "2");
    EXPECT_EQ(Collect(sequence).size(), 2u);
}

// What a reader and the listing find for each set of files a kill can leave behind.
TEST_F(FileStorageTest, ATemporaryFileStandsInOnlyWhenTheNameIsMissing)
{
    // The rows run through the possible leftovers: the real file wins over the others, ".temp" is
    // used when the real one is missing, and ".temp.part" alone does not count, since it may be
    // incomplete.
    const struct
    {
        bool Name;
        bool Temp;
        bool Part;
        const char* Content; // nullptr: the name does not exist
    } cases[] = {
        {true, false, false, "name"},   {true, true, false, "name"}, {true, true, true, "name"},
        {false, true, false, "temp"},   {false, true, true, "temp"}, {false, false, true, nullptr},
        {false, false, false, nullptr},
    };
    for (const auto& c : cases)
    {
        fs::remove_all(Root());
        if (c.Name)
            WriteFile(Root() / "Save.json", ToBytes("name"));
        if (c.Temp)
            WriteFile(Root() / "Save.json.temp", ToBytes("temp"));
        if (c.Part)
            WriteFile(Root() / "Save.json.temp.part", ToBytes("pa"));
        const std::string label = std::to_string(c.Name) + std::to_string(c.Temp) + std::to_string(c.Part);
        EXPECT_EQ(m_Storage.Exists("Save.json"), c.Content != nullptr) << label;
        if (c.Content != nullptr)
            EXPECT_EQ(m_Storage.Read("Save.json"), c.Content) << label;
        else
            EXPECT_THROW(m_Storage.Read("Save.json"), FileNotFoundException) << label;
        // The listing agrees: the stored name once, never a stand-in's or a part file's name.
        const std::vector<std::string> listed =
            c.Content != nullptr ? std::vector<std::string>{"Save.json"} : std::vector<std::string>{};
        EXPECT_EQ(Names(true), listed) << label;
        // A delete must remove the temporary files too. If ".temp" stayed, it would stand in for
        // the name and the deleted content would return.
        m_Storage.Delete("Save.json");
        EXPECT_FALSE(m_Storage.Exists("Save.json")) << label;
        EXPECT_TRUE(FilesOnDisk().empty()) << label;
    }
}

TEST_F(FileStorageTest, AFailedWriteLeavesTheOldFile)
{
    m_Storage.Write("Save.json", "old");
    fs::create_directories(Root() / "Save.json.temp.part"); // the temporary file cannot be made
    EXPECT_THROW(m_Storage.Write("Save.json", "new"), IOException);
    EXPECT_EQ(m_Storage.Read("Save.json"), "old");

    // The folder "Blocked" cannot be created because a file has that name, and this must surface
    // as the same exception type.
    WriteFile(Root() / "Blocked", ToBytes("a file where a folder should be"));
    EXPECT_THROW(m_Storage.Write("Blocked/Save.json", "new"), IOException);
}

TEST_F(FileStorageTest, ReadDecodesDamagedTextWithReplacementCharacters)
{
    // 0xFF can never occur in UTF-8 and gives one replacement character. E2 82 is the start of a
    // three-byte sequence, and the two bytes together give one as well.
    m_Storage.WriteBytes("Bad.txt", Bytes{'a', 0xFF, 'b', 0xE2, 0x82});
    // The literal is split before the b, which would otherwise be read as another hex digit of the
    // escape.
    EXPECT_EQ(m_Storage.Read("Bad.txt"), "a\xEF\xBF\xBD"
                                         "b\xEF\xBF\xBD");
}

} // namespace
