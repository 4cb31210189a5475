/*
 * Checks that console_line writes each wide line to redirected standard output as UTF-8 ending in
 * CR LF, with an empty line giving just CR LF. A missing standard output handle is ignored.
 */
#include <gtest/gtest.h>

#include "setup/win32/setup.h"
#include "win32_test_support.h"

namespace hv::setup {
namespace {

TEST(ConsoleLine, OutputRedirectedToAFileGetsUtf8LinesEndingInCrLf) {
    test::CapturedOutput output;
    console_line(L"Installing Halverin to C:\\Program Files\\Halverin");
    console_line(L"Tiếng Việt 日本語");
    console_line(L"");
    EXPECT_EQ(output.text(),
              "Installing Halverin to C:\\Program Files\\Halverin\r\n"
              "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\r\n"
              "\r\n");
}

TEST(ConsoleLine, WithoutStandardOutputNothingHappens) {
    const HANDLE previous = GetStdHandle(STD_OUTPUT_HANDLE);
    for (HANDLE none : {HANDLE(nullptr), INVALID_HANDLE_VALUE}) {
        SetStdHandle(STD_OUTPUT_HANDLE, none);
        console_line(L"nobody reads this");
    }
    // Restores the real handle so later output in this process still goes somewhere.
    SetStdHandle(STD_OUTPUT_HANDLE, previous);
}

}  // namespace
}  // namespace hv::setup
