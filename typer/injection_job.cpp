#include "typer/injection_job.h"

#include <algorithm>
#include <cstddef>

namespace hv::typer {

namespace {

constexpr bool is_low_surrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::optional<InjectionJob> edit_job(std::u16string_view old_text, std::u16string_view new_text) {
    std::size_t prefix = 0;
    while (prefix < old_text.size() && prefix < new_text.size() &&
           old_text[prefix] == new_text[prefix]) {
        ++prefix;
    }
    // Two characters that share their high surrogate still differ whole.
    if (prefix > 0 && prefix < old_text.size() && is_low_surrogate(old_text[prefix])) {
        --prefix;
    }
    const std::u16string_view erased = old_text.substr(prefix);
    InjectionJob job;
    // Rich edit controls and browsers erase a surrogate pair (an emoji) with one Backspace.
    job.backspaces = static_cast<std::int32_t>(
        erased.size() -
        static_cast<std::size_t>(std::count_if(erased.begin(), erased.end(), is_low_surrogate)));
    job.insert_text = new_text.substr(prefix);
    if (job.backspaces == 0 && job.insert_text.empty()) {
        return std::nullopt;
    }
    return job;
}

}  // namespace hv::typer
