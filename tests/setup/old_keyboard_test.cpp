/*
 * Tests remove_old_keyboard against what version 0.1 may have left: two registry trees and a
 * keyboard library in the install folder. A recording input.dll in the system folder and a fake
 * library report through this process's environment variables whether they were called. Each test
 * combines leftovers and checks the printed line, the calls made and what remains. An unrelated
 * TIP key is created each time to prove that only these keys go.
 */
#include <gtest/gtest.h>

#include "setup/win32/setup.h"
#include "win32_test_support.h"

namespace hv::setup {
namespace {

using test::environment;
using test::file_exists;
using test::ScratchFolder;

constexpr wchar_t registration_key[] =
    L"SOFTWARE\\Microsoft\\CTF\\TIP\\{6F1D3B82-A4E7-4C59-8B2D-E07C9A5F3164}";
constexpr wchar_t class_key[] = L"Software\\Classes\\CLSID\\{6F1D3B82-A4E7-4C59-8B2D-E07C9A5F3164}";
constexpr wchar_t other_tip_key[] =
    L"SOFTWARE\\Microsoft\\CTF\\TIP\\{00000000-1111-2222-3333-444444444444}";
// The profile string that removal must hand to InstallLayoutOrTip.
constexpr wchar_t profile[] =
    L"042A:{6F1D3B82-A4E7-4C59-8B2D-E07C9A5F3164}{A2C84E17-5B3F-4D96-9E0A-71D6B8F2C045}";
constexpr char removed_line[] =
    "Removed the Halverin Windows keyboard of version 0.1 (Halverin no longer needs it).\r\n";

bool key_exists(const wchar_t* path) {
    HKEY key = nullptr;
    // KEY_WOW64_64KEY makes both helpers use the 64-bit registry view, whatever this test is built
    // for.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ | KEY_WOW64_64KEY, &key) !=
        ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

void create_key(const std::wstring& path) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                    KEY_WRITE | KEY_WOW64_64KEY, nullptr, &key, nullptr);
    RegCloseKey(key);
}

std::wstring fake(const wchar_t* name) {
    return test::test_binary_folder() + L"\\setup_fakes\\" + name;
}

// A machine with or without what version 0.1 left: the registration keys, the library in the
// install folder, and Windows' input.dll (our recording stand-in) in the system folder.
class OldKeyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        wchar_t system[MAX_PATH];
        GetSystemDirectoryW(system, MAX_PATH);
        system_input_ = std::wstring(system) + L"\\input.dll";
        // remove_old_keyboard must load input.dll from the system folder, so the recording copy
        // goes there; TearDown deletes it.
        ASSERT_TRUE(CopyFileW(fake(L"input.dll").c_str(), system_input_.c_str(), FALSE));
        library_ = install_.file(L"HalverinTip.dll");
        create_key(other_tip_key);
    }
    void TearDown() override {
        DeleteFileW(system_input_.c_str());
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, registration_key);
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, class_key);
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, other_tip_key);
        // The fakes set these variables in this process, so they are cleared to keep one test's
        // calls from showing in the next.
        SetEnvironmentVariableW(L"HV_TEST_UNREGISTERED", nullptr);
        SetEnvironmentVariableW(L"HV_TEST_INSTALL_LAYOUT_OR_TIP", nullptr);
    }

    void leave_registration() {
        create_key(std::wstring(registration_key) + L"\\LanguageProfile\\0x0000042a");
        create_key(std::wstring(class_key) + L"\\InProcServer32");
    }
    void leave_library() {
        ASSERT_TRUE(CopyFileW(fake(L"HalverinTip.dll").c_str(), library_.c_str(), FALSE));
    }

    std::string run() {
        test::CapturedOutput output;
        remove_old_keyboard(install_.path());
        return output.text();
    }

    std::optional<std::wstring> profile_removal() const {
        return environment(L"HV_TEST_INSTALL_LAYOUT_OR_TIP");
    }
    std::optional<std::wstring> unregistered() const {
        return environment(L"HV_TEST_UNREGISTERED");
    }
    // The system-folder copy must be the one called, with this profile and flag value 1.
    std::wstring expected_profile_removal() const { return system_input_ + L"|" + profile + L"|1"; }

    ScratchFolder install_;
    std::wstring library_;
    std::wstring system_input_;
};

TEST_F(OldKeyboard, NeverInstalledNothingIsLoadedOrPrinted) {
    EXPECT_EQ(run(), "");
    EXPECT_FALSE(profile_removal());
    EXPECT_FALSE(unregistered());
    EXPECT_TRUE(key_exists(other_tip_key));
}

TEST_F(OldKeyboard, OnlyTheLibraryLeftItUnregistersAndGoesRegistryUntouched) {
    leave_library();
    EXPECT_EQ(run(), removed_line);
    EXPECT_EQ(profile_removal(), expected_profile_removal());
    EXPECT_EQ(unregistered(), library_);
    EXPECT_FALSE(file_exists(library_));
    EXPECT_FALSE(key_exists(registration_key));
    EXPECT_FALSE(key_exists(class_key));
    EXPECT_TRUE(key_exists(other_tip_key));
}

TEST_F(OldKeyboard, OnlyTheRegistrationLeftBothTreesAreDeleted) {
    leave_registration();
    EXPECT_EQ(run(), removed_line);
    EXPECT_EQ(profile_removal(), expected_profile_removal());
    // With no library present nothing is unregistered, yet the profile is still removed and both
    // trees go.
    EXPECT_FALSE(unregistered());
    EXPECT_FALSE(key_exists(registration_key));
    EXPECT_FALSE(key_exists(class_key));
    EXPECT_TRUE(key_exists(other_tip_key));
}

TEST_F(OldKeyboard, BothLeftEverythingGoes) {
    leave_registration();
    leave_library();
    EXPECT_EQ(run(), removed_line);
    EXPECT_EQ(profile_removal(), expected_profile_removal());
    EXPECT_EQ(unregistered(), library_);
    EXPECT_FALSE(file_exists(library_));
    EXPECT_FALSE(key_exists(registration_key));
    EXPECT_FALSE(key_exists(class_key));
}

// An application that still has the library loaded keeps it in use: it is moved aside and
// deleted at the next restart.
TEST_F(OldKeyboard, LibraryStillLoadedElsewhereIsSetAside) {
    leave_library();
    const HMODULE elsewhere = LoadLibraryExW(library_.c_str(), nullptr, 0);
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_EQ(run(), removed_line);
    EXPECT_EQ(unregistered(), library_);
    EXPECT_FALSE(file_exists(library_));
    // Exactly one set-aside copy, named the way remove_or_set_aside names it, remains where the
    // library was.
    EXPECT_EQ(test::files_matching(install_.path(), L"HalverinTip.dll.*.old").size(), 1u);
    FreeLibrary(elsewhere);
}

// Windows' input.dll is taken from the system folder only: a copy planted in the current
// folder (a downloads folder, say) is never loaded, even when the system has none.
TEST_F(OldKeyboard, InputLibraryOutsideTheSystemFolderIsNeverLoaded) {
    DeleteFileW(system_input_.c_str());
    ScratchFolder downloads;
    ASSERT_TRUE(CopyFileW(fake(L"input.dll").c_str(), downloads.file(L"input.dll").c_str(), FALSE));
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    SetCurrentDirectoryW(downloads.path().c_str());
    leave_registration();

    EXPECT_EQ(run(), removed_line);
    // Restored before the checks so the scratch folder is no longer the current folder when it is
    // removed at scope end.
    SetCurrentDirectoryW(previous);
    // No system copy exists, so InstallLayoutOrTip is never called, yet the registration is still
    // removed and the line printed.
    EXPECT_FALSE(profile_removal());
    EXPECT_FALSE(key_exists(registration_key));
}

// A library without the unregistration export is still removed.
TEST_F(OldKeyboard, LibraryWithoutUnregistrationIsStillRemoved) {
    // The fake input.dll has no DllUnregisterServer, so it serves as a library lacking that
    // export.
    ASSERT_TRUE(CopyFileW(fake(L"input.dll").c_str(), library_.c_str(), FALSE));
    EXPECT_EQ(run(), removed_line);
    EXPECT_FALSE(unregistered());
    EXPECT_FALSE(file_exists(library_));
}

}  // namespace
}  // namespace hv::setup
