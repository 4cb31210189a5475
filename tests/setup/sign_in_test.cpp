/*
 * Tests `set_start_at_sign_in` and `start_at_sign_in_enabled` through the value "Halverin" under
 * the current user's Run key. The fixture deletes that value before and after each test so each
 * one starts from it being absent, and `store` writes raw values of any type and size to probe
 * what the reader accepts.
 */
#include <gtest/gtest.h>

#include "setup/win32/setup.h"

namespace hv::setup {
namespace {

constexpr wchar_t run_key[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class StartAtSignIn : public ::testing::Test {
  protected:
    // Deleting a value that does not exist is harmless, so the test always starts from "off".
    void SetUp() override { RegDeleteKeyValueW(HKEY_CURRENT_USER, run_key, L"Halverin"); }
    void TearDown() override { RegDeleteKeyValueW(HKEY_CURRENT_USER, run_key, L"Halverin"); }

    static void store(DWORD type, const void* data, DWORD size) {
        RegSetKeyValueW(HKEY_CURRENT_USER, run_key, L"Halverin", type, data, size);
    }
};

TEST_F(StartAtSignIn, OnWritesTheQuotedPathWithTrayAndOffDeletesIt) {
    EXPECT_FALSE(start_at_sign_in_enabled());
    const std::wstring exe = L"C:\\Program Files\\Halverin\\Halverin.exe";
    EXPECT_EQ(set_start_at_sign_in(true, exe), 0u);
    EXPECT_TRUE(start_at_sign_in_enabled());

    wchar_t value[600];
    DWORD size = sizeof(value);
    DWORD type = 0;
    ASSERT_EQ(
        RegGetValueW(HKEY_CURRENT_USER, run_key, L"Halverin", RRF_RT_ANY, &type, value, &size),
        ERROR_SUCCESS);
    const std::wstring expected = L"\"" + exe + L"\" --tray";
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // The quoted path is 40 characters and " --tray" adds 7, giving 47 characters plus a NUL: 48 ×
    // 2 = 96 bytes.
    EXPECT_EQ(size, (expected.size() + 1) * 2) << "stored with its terminating NUL";
    EXPECT_EQ(std::wstring(value), expected);

    // Turning it off needs no path, so an empty string is passed.
    EXPECT_EQ(set_start_at_sign_in(false, {}), 0u);
    EXPECT_FALSE(start_at_sign_in_enabled());
    // Already off is no failure.
    EXPECT_EQ(set_start_at_sign_in(false, {}), 0u);
}

TEST_F(StartAtSignIn, OnlyAStringValueOfAtMost1040BytesCounts) {
    const std::wstring longest(519, L'x');  // 520 characters with the NUL: 1040 bytes
    store(REG_SZ, longest.c_str(), 1040);
    EXPECT_TRUE(start_at_sign_in_enabled());
    const std::wstring too_long(520, L'x');
    // 520 characters plus the NUL make 1042 bytes, two bytes over the limit, so the value no
    // longer counts.
    store(REG_SZ, too_long.c_str(), 1042);
    EXPECT_FALSE(start_at_sign_in_enabled());
    const DWORD number = 1;
    // A value of the right name but of type `REG_DWORD` reads as off.
    store(REG_DWORD, &number, sizeof(number));
    EXPECT_FALSE(start_at_sign_in_enabled());
}

}  // namespace
}  // namespace hv::setup
