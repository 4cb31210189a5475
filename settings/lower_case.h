#pragma once

#include <string>
#include <string_view>

namespace hv {

// Lower-cases one UTF-16 code unit by itself, the same on every machine and in every locale.
char16_t lower_code_unit(char16_t unit);
// Every code unit passed through lower_code_unit; the length never changes.
std::u16string lower_case(std::u16string_view text);

}  // namespace hv
