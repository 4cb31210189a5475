#include "typer/send_way.h"

#include <array>

#include "settings/lower_case.h"

namespace hv::typer {

namespace {

// A row of the built-in table: a control class (exact, as Windows compares class names without
// case) or an executable name (lower case); an empty field matches everything.
struct WayRow {
    std::u16string_view control_class;
    std::u16string_view app;
    SendWay way;
};

// The first matching row decides; what no row names is sent the standard way.
constexpr std::array<WayRow, 7> built_in_ways = {{
    // Win32 edit and rich edit controls take input from their queue in order.
    {u"edit", u"", {SendMode::Fast, 0}},
    {u"richedit20a", u"", {SendMode::Fast, 0}},
    {u"richedit20w", u"", {SendMode::Fast, 0}},
    {u"richedit50w", u"", {SendMode::Fast, 0}},
    // Windows 11 Notepad garbles Unicode characters that arrive close together.
    {u"richeditd2dpt", u"", {SendMode::Paced, paced_pause_ms}},
    // Remote gateways lose characters that come less than 50 ms apart.
    {u"", u"mstsc.exe", {SendMode::Paced, 50}},
    {u"", u"msrdc.exe", {SendMode::Paced, 50}},
}};

bool is_high_surrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

SendWay send_way(SendMode mode) {
    switch (mode) {
        case SendMode::Fast:
            return {SendMode::Fast, 0};
        case SendMode::Paced:
            return {SendMode::Paced, paced_pause_ms};
        case SendMode::Select:
        case SendMode::Clipboard:
            return {mode, standard_pause_ms};
        case SendMode::Automatic:
        case SendMode::Standard:
            break;
    }
    return {SendMode::Standard, standard_pause_ms};
}

SendWay automatic_send_way(std::u16string_view control_class, std::u16string_view app) {
    const std::u16string class_name = lower_case(control_class);
    const std::u16string app_name = lower_case(app);
    for (const WayRow& row : built_in_ways) {
        if ((row.control_class.empty() || row.control_class == class_name) &&
            (row.app.empty() || row.app == app_name)) {
            return row.way;
        }
    }
    return send_way(SendMode::Standard);
}

SendWay chosen_send_way(const std::vector<AppSendMode>& chosen, std::u16string_view control_class,
                        std::u16string_view app) {
    const SendMode mode = chosen_send_mode(chosen, app);
    return mode == SendMode::Automatic ? automatic_send_way(control_class, app) : send_way(mode);
}

std::size_t next_piece_length(std::u16string_view text) {
    if (text.size() <= max_piece_units) {
        return text.size();
    }
    return is_high_surrogate(text[max_piece_units - 1]) ? max_piece_units - 1 : max_piece_units;
}

}  // namespace hv::typer
