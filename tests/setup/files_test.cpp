/*
 * Tests remove_or_set_aside and delete_old_files in scratch folders. A free file is deleted. A
 * file held by a loaded library is renamed to a .old name and queued for deletion at restart. A
 * file opened without sharing defeats both, and the call reports failure. delete_old_files clears
 * .old files but skips any still in use.
 */
#include <gtest/gtest.h>

#include "setup/win32/setup.h"
#include "win32_test_support.h"

namespace hv::setup {
namespace {

using test::file_exists;
using test::files_matching;
using test::ScratchFolder;
using test::write_file;

// A library loaded into this process: Windows refuses to delete its file but lets it be moved,
// as with the executable of a copy that still runs.
class LoadedCopy {
  public:
    // Copies the fake library to path and loads it from there, which keeps the file mapped;
    // module_ stays null when loading fails, which loaded() reports.
    explicit LoadedCopy(const std::wstring& path) {
        CopyFileW((test::test_binary_folder() + L"\\setup_fakes\\HalverinTip.dll").c_str(),
                  path.c_str(), FALSE);
        module_ = LoadLibraryExW(path.c_str(), nullptr, 0);
    }
    ~LoadedCopy() { FreeLibrary(module_); }
    // Copying is deleted so the single module handle is freed only once.
    LoadedCopy(const LoadedCopy&) = delete;
    LoadedCopy& operator=(const LoadedCopy&) = delete;
    bool loaded() const { return module_ != nullptr; }

  private:
    HMODULE module_;
};

TEST(RemoveOrSetAside, MissingOrFreeFileIsSimplyGone) {
    ScratchFolder folder;
    EXPECT_TRUE(remove_or_set_aside(folder.file(L"missing.exe")));
    write_file(folder.file(L"Halverin.exe"), "old copy");
    EXPECT_TRUE(remove_or_set_aside(folder.file(L"Halverin.exe")));
    EXPECT_FALSE(file_exists(folder.file(L"Halverin.exe")));
    EXPECT_TRUE(files_matching(folder.path(), L"*.old").empty());
}

TEST(RemoveOrSetAside, FileInUseIsMovedAsideAndScheduledForDeletion) {
    ScratchFolder folder;
    const std::wstring path = folder.file(L"Halverin.exe");
    LoadedCopy running(path);
    ASSERT_TRUE(running.loaded());
    ASSERT_FALSE(DeleteFileW(path.c_str())) << "the file in use should not be deletable";

    EXPECT_TRUE(remove_or_set_aside(path));
    EXPECT_FALSE(file_exists(path));
    const std::vector<std::wstring> aside = files_matching(folder.path(), L"Halverin.exe.*.old");
    ASSERT_EQ(aside.size(), 1u);
    // The prefix before the ticks is 13 characters and .old is 4, so a 20-character name yields
    // the 3 digits in between.
    const std::wstring ticks = aside[0].substr(13, aside[0].size() - 13 - 4);
    EXPECT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.find_first_not_of(L"0123456789"), std::wstring::npos);
    // A pending rename with an empty target is how Windows deletes a file at the next restart.
    EXPECT_NE(test::pending_renames().find(folder.file(aside[0]) + L"||"), std::wstring::npos)
        << "scheduled for deletion: empty target";
}

TEST(RemoveOrSetAside, FileNeitherDeletableNorMovableFails) {
    ScratchFolder folder;
    const std::wstring path = folder.file(L"Halverin.exe");
    write_file(path, "locked");
    // Share mode 0 lets no other open succeed, so the file can be neither deleted nor renamed
    // while the handle lives.
    const HANDLE locked = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(remove_or_set_aside(path));
    CloseHandle(locked);
    EXPECT_TRUE(file_exists(path));
    EXPECT_TRUE(files_matching(folder.path(), L"*.old").empty());
}

TEST(DeleteOldFiles, DeletesFreeFilesEndingInOldAndNothingElse) {
    ScratchFolder folder;
    for (const wchar_t* name :
         {L"Halverin.exe.1.old", L"UPPER.OLD", L"keep.txt", L"x.old.txt", L"notes.older"}) {
        write_file(folder.file(name), "x");
    }
    CreateDirectoryW(folder.file(L"folder.old").c_str(), nullptr);
    LoadedCopy busy(folder.file(L"Halverin.exe.2.old"));
    ASSERT_TRUE(busy.loaded());

    delete_old_files(folder.path());

    EXPECT_FALSE(file_exists(folder.file(L"Halverin.exe.1.old")));
    EXPECT_FALSE(file_exists(folder.file(L"UPPER.OLD")));
    for (const wchar_t* kept :
         {L"keep.txt", L"x.old.txt", L"notes.older", L"folder.old", L"Halverin.exe.2.old"}) {
        EXPECT_TRUE(file_exists(folder.file(kept))) << kept;
    }
}

TEST(DeleteOldFiles, MissingFolderIsFine) {
    ScratchFolder folder;
    delete_old_files(folder.file(L"does-not-exist"));
}

}  // namespace
}  // namespace hv::setup
