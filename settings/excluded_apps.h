#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hv {

// The stored list text split at every ";", each piece lower-cased and stripped of leading and
// trailing blanks (U+0020 only); empty pieces and repeats dropped, first-seen order kept.
std::vector<std::u16string> parse_excluded_apps(std::u16string_view text);

// A list as it reads back after storing: every entry normalised as above, so an entry holding
// ";" becomes several.
std::vector<std::u16string> normalise_excluded_apps(const std::vector<std::u16string>& apps);

// The stored text of a list: its normalised entries joined by ";"; empty for an empty list.
std::u16string format_excluded_apps(const std::vector<std::u16string>& apps);

}  // namespace hv
