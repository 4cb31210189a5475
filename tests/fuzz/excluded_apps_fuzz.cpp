// Any stored list text: parsing never fails, gives entries that are their own normal form, and
// storing the list and parsing it again gives the same list.

#include "fuzz_input.h"
#include "settings/excluded_apps.h"
#include "settings/settings.h"

using hv::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hv::fuzz::FuzzInput input(data, size);
    const std::u16string text = input.rest_as_text();
    const std::vector<std::u16string> apps = hv::parse_excluded_apps(text);
    for (const std::u16string& app : apps) {
        check(!app.empty() && app.front() != u' ' && app.back() != u' ');
        check(app.find(u';') == std::u16string::npos);
    }
    check(hv::normalise_excluded_apps(apps) == apps);
    check(hv::parse_excluded_apps(hv::format_excluded_apps(apps)) == apps);

    hv::Settings settings;
    settings.excluded_apps = apps;
    for (const std::u16string& app : apps) {
        check(settings.is_excluded(app));
    }
    return 0;
}
