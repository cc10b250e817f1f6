/*
 * Runs the file helpers over a real disk, over memory and over a file system that fails on demand.
 * A write goes to a ".tmp" copy that is synced and then renamed, so a reader finds the old
 * contents or the new ones. Inside a SharedFolderSync the renames wait until Finish, or the end of
 * its block, has synced the copies of the whole batch. The faulty tests record or break single
 * operations through a hook to pin down that order. The bounded log, path checks and zip archives
 * are tested at the end.
 */
#include <gmock/gmock.h>

#include "base/Ambient.h"
#include "base/files/BoundedLogFile.h"
#include "base/files/DiskFileSystem.h"
#include "base/files/MemoryFileSystem.h"
#include "base/files/SharedFolderSync.h"
#include "base/files/TemporaryFolder.h"
#include "base/files/Zip.h"
#include "support/FailingFileSystem.h"

namespace {

using testing::ElementsAre;

/// The memory form stands in for the disk in most tests, so both must pass the same ones.
template <typename Form>
class AnyFileSystemFilesTest : public testing::Test {
protected:
    // Names are given relative to the root, so one expected list serves both forms. The callers
    // compare in order, which also checks that the listing is sorted.
    std::vector<std::string> Tree() {
        std::vector<std::string> names;
        for (const FileInfo& file : Files::ListTree(root.Root())) {
            names.push_back(file.path.lexically_relative(root.Root()));
        }
        return names;
    }

    // Declared before the file system, so it is constructed before the form under test is
    // installed and destroyed after that form is gone.
    TemporaryFolder root;
    Installed<FileSystem, Form> files;
};

using Forms = testing::Types<DiskFileSystem, MemoryFileSystem>;
TYPED_TEST_SUITE(AnyFileSystemFilesTest, Forms);

TYPED_TEST(AnyFileSystemFilesTest, WritesCopiesMovesAndRemoves) {
    const TemporaryFolder& root = this->root;
    Files::WriteText(root / "a/b/one", "a longer text");
    // The second text is shorter than the first. With the "2" appended, the file must read "12",
    // with nothing left over from the longer one.
    Files::WriteText(root / "a/b/one", "1");
    this->files.Append(root / "a/b/one", AsBytes("2"));
    // A sibling whose name merely begins with "a": moving or copying the folder "a" must not take
    // it along.
    Files::WriteText(root / "ab", "");
    Files::Copy(root / "a", root / "copy");
    Files::Move(root / "a", root / "deep/moved");
    EXPECT_THAT(this->Tree(), ElementsAre("ab", "copy/b/one", "deep/moved/b/one"));
    EXPECT_EQ(Files::ReadText(root / "deep/moved/b/one"), "12");
    EXPECT_EQ(Files::Info(root / "copy/b/one")->size, 2u);

    Files::Remove(root / "deep");
    // Removing what is not there is no error, just as reading it with ReadIfExists or listing it
    // below gives an empty result.
    Files::Remove(root / "missing");
    EXPECT_THAT(this->Tree(), ElementsAre("ab", "copy/b/one"));
    EXPECT_EQ(Files::ReadIfExists(root / "deep/moved/b/one"), std::nullopt);
    EXPECT_TRUE(Files::List(root / "deep").empty());
}

TYPED_TEST(AnyFileSystemFilesTest, ListsNamesAndKindsAsTheWholeListDoes) {
    const TemporaryFolder& root = this->root;
    for (const char* name : {"b", "a/inner", "USERDATAFILE_2", "USERDATAFILE_10/inner", "c"}) {
        Files::WriteText(root / name, "x");
    }
    // Keeps just the name and the kind of each entry, the two things in which ListNames has to
    // agree with List.
    const auto brief = [](const std::vector<FileInfo>& entries) {
        std::vector<std::pair<std::string, bool>> kinds;
        kinds.reserve(entries.size());
        for (const FileInfo& entry : entries) kinds.emplace_back(entry.path.filename(), entry.isFolder);
        return kinds;
    };
    EXPECT_EQ(brief(Files::ListNames(root.Root())), brief(Files::List(root.Root())));
    // The order is by character, not by number or ignoring case: "10" comes before "2" because '1'
    // is less than '2', and capitals come before small letters.
    EXPECT_THAT(brief(Files::ListNames(root.Root())),
                ElementsAre(std::pair("USERDATAFILE_10", true), std::pair("USERDATAFILE_2", false),
                            std::pair("a", true), std::pair("b", false), std::pair("c", false)));
    EXPECT_TRUE(Files::ListNames(root / "missing").empty());
    // A missing folder lists as empty, but a file in the place of a folder is an error.
    EXPECT_THROW(Files::ListNames(root / "b"), FileError);
}

TYPED_TEST(AnyFileSystemFilesTest, ASharedSyncPutsEachFileInPlaceWholeAndItsHintNeverFails) {
    const TemporaryFolder& root = this->root;
    const std::string longer(64 * 1024, 'x');
    Files::WriteText(root / "a", "old");
    {
        SharedFolderSync sync;
        Files::WriteText(root / "a", longer);
        Files::WriteText(root / "b/c", "new");
        // Until the batch finishes, the new contents lie in a copy beside the file, so a read
        // under the real name still gives the old ones.
        EXPECT_EQ(Files::ReadText(root / "a"), "old");
        sync.Finish();
    }
    EXPECT_EQ(Files::ReadText(root / "a"), longer);
    EXPECT_EQ(Files::ReadText(root / "b/c"), "new");
    EXPECT_THAT(this->Tree(), ElementsAre("a", "b/c"));
    // A copy may be gone or be a folder by the time its writing is started.
    EXPECT_NO_THROW(this->files.StartSync(root / "missing"));
    EXPECT_NO_THROW(this->files.StartSync(root / "b"));
}

TYPED_TEST(AnyFileSystemFilesTest, RefusesWhatCannotBeDone) {
    const TemporaryFolder& root = this->root;
    Files::WriteText(root / "folder/file", "x");
    EXPECT_THROW(Files::Read(root / "missing"), FileError);
    EXPECT_THROW(Files::Read(root / "folder"), FileError);
    EXPECT_THROW(Files::List(root / "folder/file"), FileError);
    EXPECT_THROW(Files::WriteText(root / "folder", "x"), FileError);
    EXPECT_THROW(Files::WriteText(root / "folder/file/below", "x"), FileError);
    // WriteText makes the folders it needs, but the file system's own Write does not, so a missing
    // parent is an error here.
    EXPECT_THROW(this->files.Write(root / "missing/file", {}), FileError);
    // None of the refused writes may leave a file or a temporary copy behind.
    EXPECT_THAT(this->Tree(), ElementsAre("folder/file"));
}

class FaultyFilesTest : public testing::Test {
protected:
    // Declared first because the failing file system is constructed over it and must be destroyed
    // before it.
    MemoryFileSystem memory;
    Installed<FileSystem, FailingFileSystem> files{memory};
};

TEST_F(FaultyFilesTest, WriteSyncsAroundTheRename) {
    std::vector<std::string> steps;
    files.onOperation = [&](std::string_view step, const Path& path) {
        steps.push_back(std::string(step) + path.string());
    };
    Files::WriteText("/d/f", "new");
    // The copy is synced before the rename, or a power cut could leave the real name on contents
    // that never reached the disk. The folder is synced afterwards because the rename itself is a
    // change to the folder.
    EXPECT_THAT(steps, ElementsAre("make/d", "write/d/f.tmp", "sync/d/f.tmp", "rename/d/f.tmp", "sync/d"));
}

TEST_F(FaultyFilesTest, FilesInASharedSyncArePutInPlaceOnlyOnceAllAreSynced) {
    std::vector<std::string> steps;
    files.onOperation = [&](std::string_view step, const Path& path) {
        if (step == "sync" || step == "rename") steps.push_back(std::string(step) + path.string());
    };
    Files::WriteText("/d/a", "0");
    Files::WriteText("/d/m", "m");
    // Drops what the two preparing writes recorded, so that the lists below hold the batch's steps
    // alone.
    steps.clear();
    {
        SharedFolderSync sync;
        // Only one shared sync may be open at a time; a second one is refused, not nested.
        EXPECT_THROW(SharedFolderSync(), std::logic_error);
        Files::WriteText("/d/a", "1");
        Files::WriteText("/d/b", "2");
        // Writing a file again within the batch replaces its waiting copy: /d/a is synced and
        // renamed once, with "3" as its contents.
        Files::WriteText("/d/a", "3");
        // A move is not held back as writes are. It is carried out at once, and its two folders,
        // /e and /d, join those to be synced at the end.
        Files::Move("/d/m", "/e/m");
        // The callback waits for the end of the batch and is given null when everything went
        // through.
        SharedFolderSync::AfterSync([&](const FileError* failure) { steps.push_back(failure ? "failed" : "synced"); });
        EXPECT_EQ(Files::ReadText("/d/a"), "0");
        EXPECT_FALSE(Files::Exists("/d/b"));
        EXPECT_THAT(steps, ElementsAre("rename/d/m"));
        sync.Finish();
        EXPECT_THAT(steps, ElementsAre("rename/d/m", "sync/d/a.tmp", "sync/d/b.tmp", "rename/d/a.tmp", "rename/d/b.tmp",
                                       "sync/e", "sync/d", "synced"));
    }
    EXPECT_EQ(Files::ReadText("/d/a"), "3");
    EXPECT_EQ(Files::ReadText("/d/b"), "2");
    steps.clear();
    Files::WriteText("/d/c", "3");
    // With no batch open the write is already synced, so the callback is called straight away.
    SharedFolderSync::AfterSync([&](const FileError* failure) { steps.push_back(failure ? "failed" : "synced"); });
    EXPECT_THAT(steps, ElementsAre("sync/d/c.tmp", "rename/d/c.tmp", "sync/d", "synced"));
}

/// Notes when each copy's writing is started, and when anything is synced.
class StartNotingFileSystem : public MemoryFileSystem {
public:
    // Only noted and not passed on; this is a hint that a copy may start on its way to the disk,
    // and the later Sync does not depend on it.
    void StartSync(const Path& file) override { steps.push_back("start" + file.string()); }
    void Sync(const Path& path) override {
        steps.push_back("sync" + path.string());
        MemoryFileSystem::Sync(path);
    }

    std::vector<std::string> steps;
};

TEST(FilesTest, ABatchStartsEachCopyOnItsWayAsItIsWrittenAndALoneWriteSyncsAtOnce) {
    Installed<FileSystem, StartNotingFileSystem> files;
    {
        SharedFolderSync sync;
        Files::WriteText("/d/a", "1");
        Files::WriteText("/d/b", "2");
        EXPECT_THAT(files.steps, ElementsAre("start/d/a.tmp", "start/d/b.tmp"));
    }
    // Finish is not called here: leaving the block completes the batch. Both copies lie in /d, so
    // that folder is synced once.
    EXPECT_THAT(files.steps, ElementsAre("start/d/a.tmp", "start/d/b.tmp", "sync/d/a.tmp", "sync/d/b.tmp", "sync/d"));
    files.steps.clear();
    Files::WriteText("/d/c", "3");
    EXPECT_THAT(files.steps, ElementsAre("sync/d/c.tmp", "sync/d"));
}

TEST_F(FaultyFilesTest, ASharedSyncRenamesNothingUntilEveryCopyIsSynced) {
    // A batch of two files, failing at each operation in turn: what each file then holds, old or new.
    const struct {
        // The step and path joined, as the hook below joins them. Failing to make a folder or
        // write a copy loses that file alone. A failed sync of either copy leaves both files old.
        // Renames run in order and stop at a failure, so breaking a's keeps both old, while
        // breaking b's comes after a is already new. Folders are synced after the renames, so by
        // then both files are new.
        const char* failing;
        const char* a;
        const char* b;
    } cases[] = {{"make/d", "old", "new"},         {"write/d/a.tmp", "old", "new"},  {"make/e", "new", "old"},
                 {"write/e/b.tmp", "new", "old"},  {"sync/d/a.tmp", "old", "old"},   {"sync/e/b.tmp", "old", "old"},
                 {"rename/d/a.tmp", "old", "old"}, {"rename/e/b.tmp", "new", "old"}, {"sync/d", "new", "new"},
                 {"sync/e", "new", "new"}};
    for (const auto& [failing, a, b] : cases) {
        SCOPED_TRACE(failing);
        files.onOperation = nullptr;
        Files::WriteText("/d/a", "old");
        Files::WriteText("/e/b", "old");
        // Declared outside the batch's block because the callback refers to it and can run as late
        // as the end of that block.
        bool hasFailed = false;
        files.onOperation = [&](std::string_view step, const Path& path) {
            if (std::string(step) + path.string() == failing) throw FileError(step, path, "Input/output error");
        };
        bool isReported = false;
        {
            SharedFolderSync sync;
            for (const char* file : {"/d/a", "/e/b"}) {
                try {
                    Files::WriteText(file, "new");
                } catch (const FileError&) {
                    // A file that cannot be written is reported by its own WriteText, and the
                    // batch goes on with the other one.
                    isReported = true;
                }
            }
            SharedFolderSync::AfterSync([&](const FileError* failure) { hasFailed = failure != nullptr; });
            try {
                sync.Finish();
            } catch (const FileError&) {
                // Whoever waits on AfterSync must have heard of the failure before Finish throws
                // it.
                EXPECT_TRUE(hasFailed);
                isReported = true;
            }
        }
        EXPECT_TRUE(isReported);
        files.onOperation = nullptr;
        EXPECT_EQ(Files::ReadText("/d/a"), a);
        EXPECT_EQ(Files::ReadText("/e/b"), b);
        EXPECT_FALSE(Files::Exists("/d/a.tmp") || Files::Exists("/e/b.tmp"));
    }
}

TEST_F(FaultyFilesTest, ASharedSyncThatFailsAFolderSyncsTheOthersSaysSoOnceAndIsQuietWhenCutShort) {
    std::vector<std::string> steps;
    files.onOperation = [&](std::string_view step, const Path& path) {
        // Leaves out the syncs of the copies, so the list holds just the folders and the
        // callback's answer.
        if (step == "sync" && path.extension() != ".tmp") steps.push_back(path.string());
    };
    const auto note = [&](const FileError* failure) { steps.push_back(failure ? "failed" : "synced"); };
    {
        SharedFolderSync sync;
        Files::WriteText("/d/a", "new");
        Files::WriteText("/e/a", "new");
        SharedFolderSync::AfterSync(note);
        // Counted from 0, the batch does two copy syncs and two renames, so operation 4 is the
        // sync of /d. /e is still synced after it, and the callback is told of the failure once.
        files.FailOnce(4);
        EXPECT_THROW(sync.Finish(), FileError);
        EXPECT_THAT(steps, ElementsAre("/d", "/e", "failed"));
        EXPECT_EQ(Files::ReadText("/e/a"), "new");
        // The failure has been reported, so finishing again neither throws nor calls the callback
        // a second time.
        EXPECT_NO_THROW(sync.Finish());
    }
    steps.clear();
    {
        SharedFolderSync sync;
        Files::WriteText("/d/a", "newer");
        SharedFolderSync::AfterSync(note);
        // With one file the copy's sync is 0, the rename 1 and the folder's sync 2. The failure
        // comes while the block is being left, where it reaches the callback but is not thrown.
        files.FailOnce(2);
    }
    EXPECT_THAT(steps, ElementsAre("/d", "failed"));
    EXPECT_EQ(Files::ReadText("/d/a"), "newer");
}

TEST_F(FaultyFilesTest, WriteIsAllOrNothingWhereverItFails) {
    // FailOnce breaks a single operation, so cleaning up can still work; FailFrom also breaks
    // those that follow, as a disk that has gone away would.
    for (const auto fail : {&FailingFileSystem::FailOnce, &FailingFileSystem::FailFrom}) {
        // Each step of the write fails in turn, until the write gets through without a failure.
        int passing = 0;
        for (;; ++passing) {
            Files::WriteText("/d/f", "old");
            (files.*fail)(passing);
            bool threw = false;
            try {
                Files::WriteText("/d/f", "new");
            } catch (const FileError&) {
                threw = true;
            }
            // Healed before the checks, since reading the file back and writing "old" for the next
            // round both need a working file system.
            files.Heal();
            EXPECT_EQ(threw, files.HasFailed()) << "after " << passing << " steps";
            // Either is right: a failure before the rename leaves "old", one in the folder's sync
            // after it leaves "new".
            EXPECT_THAT(Files::ReadText("/d/f"), testing::AnyOf("old", "new"));
            if (!files.HasFailed()) break;
        }
        // The steps are make, write, sync, rename and sync. Letting 0 to 4 of them pass fails each
        // in turn, so 5 is the first round that can succeed.
        EXPECT_GE(passing, 5) << "a write has at least five steps, and each of them failed once";
        EXPECT_EQ(Files::ReadText("/d/f"), "new");
    }
}

TEST_F(FaultyFilesTest, LogStaysBoundedAcrossRunsAndFailures) {
    // Each line goes through a new object over the same path, so the bound has to hold from what
    // is on the disk, not from what one object remembers. Of five lines the newest three remain.
    for (const char* line : {"one", "two", "six", "ten", "end"}) BoundedLogFile("/logs/log", 8).Append(line);
    BoundedLogFile log("/logs/log", 8);
    EXPECT_THAT(log.ReadLines(), ElementsAre("six", "ten", "end"));

    files.FailOnce(0);
    // A failed append returns false instead of throwing; its line is lost, and the next one goes
    // through.
    EXPECT_FALSE(log.Append("lost"));
    EXPECT_TRUE(log.Append("far too long"));
    // A line longer than the bound is cut, not refused, and making room for it drops older lines.
    EXPECT_THAT(log.ReadLines(), ElementsAre("end", "far too"));
}

TEST(FilesTest, NamesFromOutsideStayInside) {
    // Two dots within a name are harmless; it is ".." as a whole piece of the path that is
    // refused.
    EXPECT_TRUE(Files::IsSafeRelativePath("skins/a..b.png"));
    for (const char* name : {"", "/etc/x", "../x", "a/../../x", "a\\b", "a/", "."}) {
        EXPECT_FALSE(Files::IsSafeRelativePath(name)) << name;
    }
}

TEST(ZipFilesTest, KeepsOrderAndRefusesDamageAndBombs) {
    const std::vector<Zip::Entry> entries = {{"z", Bytes(100'000, 7)}, {"empty", {}}, {"a/я", ToBytes("text")}};
    Bytes archive = Zip::Pack(entries);
    EXPECT_LT(archive.size(), 1000u);
    EXPECT_EQ(Zip::Unpack(archive), entries);
    EXPECT_EQ(Zip::Unpack(Zip::Pack({})), std::vector<Zip::Entry>());
    EXPECT_THROW(Zip::Pack(std::vector{entries[1], entries[1]}), std::runtime_error);

    // The contents come to 100,000 + 0 + 4 bytes, so this limit is one byte too small.
    EXPECT_FALSE(Zip::Unpack(archive, 100'003));
    EXPECT_FALSE(Zip::Unpack(ByteView(archive).first(archive.size() / 2)));
    // Flipping one byte leaves the size as it was, so the damage has to be noticed from the
    // contents.
    archive[50] ^= 0xFF;
    EXPECT_FALSE(Zip::Unpack(archive));
}

}  // namespace
