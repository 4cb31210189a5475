#include "typer/injection_job.h"

#include <cstddef>

namespace hv::typer {

std::optional<InjectionJob> edit_job(std::u16string_view old_text, std::u16string_view new_text) {
    std::size_t prefix = 0;
    while (prefix < old_text.size() && prefix < new_text.size() &&
           old_text[prefix] == new_text[prefix]) {
        ++prefix;
    }
    InjectionJob job;
    job.backspaces = static_cast<std::int32_t>(old_text.size() - prefix);
    job.insert_text = new_text.substr(prefix);
    if (job.backspaces == 0 && job.insert_text.empty()) {
        return std::nullopt;
    }
    return job;
}

}  // namespace hv::typer
