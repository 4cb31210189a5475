#include "setup/console_text.h"

#include <string>

namespace hv::setup {

std::u16string copy_failed_line(std::uint32_t error) {
    const std::string digits = std::to_string(error);
    std::u16string line = u"Could not copy Halverin.exe (error ";
    line.append(digits.begin(), digits.end());
    line.append(u").");
    return line;
}

}  // namespace hv::setup
