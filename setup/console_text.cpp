/*
 * Builds the installer's failure lines by appending a Windows error code in decimal to a fixed
 * message.
 */
#include "setup/console_text.h"

#include <string>

namespace hv::setup {

namespace {

std::u16string failed_line(std::u16string_view what, std::uint32_t error) {
    const std::string digits = std::to_string(error);
    std::u16string line(what);
    line.append(u" (error ");
    // The digits are ASCII, so widening each char is exact. For example, error 5 gives "Could not
    // copy Halverin.exe (error 5)."
    line.append(digits.begin(), digits.end());
    line.append(u").");
    return line;
}

}  // namespace

std::u16string copy_failed_line(std::uint32_t error) {
    return failed_line(u"Could not copy Halverin.exe", error);
}

std::u16string notices_failed_line(std::uint32_t error) {
    return failed_line(u"Could not write NOTICES.txt", error);
}

}  // namespace hv::setup
