#include <gtest/gtest.h>

#include "setup/win32/setup.h"
#include "win32_test_support.h"

namespace hv::setup {
namespace {

using test::ScratchFolder;

bool wait_for_window(bool present) {
    // Polls for the app's window class 200 times at 50 ms, about ten seconds, until its presence
    // matches present.
    for (int i = 0; i < 200; ++i) {
        if ((FindWindowW(L"HalverinApp", nullptr) != nullptr) == present) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

std::string read_all(const std::wstring& path) {
    // Shared read and write let the file be read while the program may still hold it; at most 4096
    // bytes are read.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::string content(4096, '\0');
    DWORD read = 0;
    ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &read, nullptr);
    CloseHandle(file);
    content.resize(read);
    return content;
}

std::string utf8(const std::wstring& text) {
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), bytes, nullptr, nullptr);
    // Length -1 made the size include the terminating zero, which this drops.
    result.resize(static_cast<std::size_t>(bytes) - 1);
    return result;
}

// The stand-in program, started the way the setup dialog starts the installed copy, records its
// command line and current folder; asking the running instance to close then ends it.
TEST(LaunchAndClose, StartsInItsOwnFolderAndEndsOnRequest) {
    ScratchFolder scratch;
    const std::wstring folder = scratch.file(L"Program Files Copy");
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring program = folder + L"\\Halverin.exe";
    ASSERT_TRUE(CopyFileW((test::test_binary_folder() + L"\\setup_test_program.exe").c_str(),
                          program.c_str(), FALSE));
    const std::wstring starts = scratch.file(L"starts.txt");
    // The started program looks for this variable to learn where to record its start.
    SetEnvironmentVariableW(L"HALVERIN_TEST_STARTS", starts.c_str());

    launch(program, L"--tray");
    ASSERT_TRUE(wait_for_window(true));
    EXPECT_EQ(read_all(starts), utf8(L"\"" + program + L"\" --tray|" + folder + L"\r\n"));

    close_running_instance();
    // This is checked without waiting, so close_running_instance must return only once the window
    // is gone. A successful delete then shows the process has exited, since a running image cannot
    // be deleted.
    EXPECT_EQ(FindWindowW(L"HalverinApp", nullptr), nullptr);
    EXPECT_TRUE(DeleteFileW(program.c_str())) << "the process has ended";
    SetEnvironmentVariableW(L"HALVERIN_TEST_STARTS", nullptr);
}

TEST(LaunchAndClose, NothingRunningAndNothingToStartAreFine) {
    ASSERT_EQ(FindWindowW(L"HalverinApp", nullptr), nullptr);
    close_running_instance();
    ScratchFolder scratch;
    launch(scratch.file(L"missing.exe"), L"");
}

}  // namespace
}  // namespace hv::setup
