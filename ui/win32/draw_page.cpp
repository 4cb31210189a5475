/*
 * Paints the settings page into a Painter in fixed layout units: background and grid, title bar,
 * the typing card on the left, the tray, language, test and notice cards on the right, then the
 * footer. paint_page builds one ControlLook from the page's control rectangles and input state and
 * hands it to each part in that order, so the background, which clears the target, comes first.
 * The emblem's dotted ring is kept out of paint_page: paint_moving_parts draws only that ring at a
 * given angle, and moving_area bounds what it can touch, so a caller can redraw just that square.
 * The tray card and the ring take their colour from the same tray_accent, so both follow the
 * enabled setting together.
 */
#include "ui/win32/draw_page.h"

#include <string>

#include "ui/win32/draw_controls.h"
#include "ui/win32/graphics_resources.h"
#include "ui/ui_text.h"

namespace hv::ui {

namespace {

// Fonts shared by several rows; the other rows build theirs in place.
constexpr FontSpec option_font{label_family, 14, 400};
constexpr FontSpec key_font{mono_family, 13, 400};
constexpr FontSpec small_mono{mono_family, 12, 400};

void separator(const Painter& p, float x1, float x2, float y) {
    p.draw_line(x1, y, x2, y, p.colours().separator);
}

// Clears the whole target to the background, then, only when the palette has glows, adds the
// corner glow and the grid.
void paint_background(const Painter& p) {
    const Palette& colours = p.colours();
    ID2D1RenderTarget* target = p.target();
    // Starts from the identity transform so the page is drawn in plain layout units, whatever
    // transform the target held before.
    target->SetTransform(D2D1::Matrix3x2F::Identity());
    target->Clear(D2D1::ColorF(colours.background));
    // Palettes without glows get the flat background only: no glow and no grid.
    if (!colours.glows) {
        return;
    }

    // A faint cyan glow from the top-left corner. The stops are opaque, pre-mixed with the
    // uniform background beneath: the same picture, and renderers that ignore the opacity of
    // gradient stops (Wine's) draw it right too.
    using palette::accent;
    p.fill_glow({0, 0, layout_width, layout_height}, D2D1::Point2F(0, 0), 620, 320,
                {blend(colours.background, accent, 0.09f)}, {colours.background}, 0.7f);

    const Colour grid = colours.grid;
    // Grid lines every 32 units across the whole layout: vertical at x = 32, 64, ..., 928 (29
    // lines) and horizontal at y = 32, ..., 832 (26 lines).
    for (float x = 32; x <= 928; x += 32) {
        p.draw_line(x, 0, x, layout_height, grid);
    }
    for (float y = 32; y <= 832; y += 32) {
        p.draw_line(0, y, layout_width, y, grid);
    }
}

// A band 52 units tall with its rule at 51.5, a chamfered logo square from (20, 12) to (48, 40)
// with its letter centred, then the product name and the settings text, then the caption buttons.
void paint_title_bar(const Painter& p, const ControlLook& look) {
    const Palette& colours = p.colours();
    p.fill_rect({0, 0, layout_width, 52}, colours.band);
    p.draw_line(0, 51.5f, layout_width, 51.5f, colours.band_rule);
    const Rect logo{20, 12, 48, 40};
    p.fill_chamfered(logo, 7, colours.logo);
    p.draw_text(u"V", {mono_family, 15, 500}, logo, colours.logo_letter, centred_text);

    constexpr FontSpec name_font{label_family, 15, 600};
    const std::u16string_view product = u"Halverin";
    // The name's measured width places what follows: its box ends 4 units past the text and the
    // settings text starts 4 units after that. With n = 70 the name box runs 60 to 134 and the
    // settings text starts at 138.
    const float n = measure_text(product, name_font);
    p.draw_text(product, name_font, {60, 0, 60 + n + 4, 52}, colours.text);
    p.draw_text(u"/ " + std::u16string(ui_text(TextId::TitleBarSettings)), small_mono,
                {n + 68, 2, 400, 52}, colours.secondary_text);
    draw_caption_buttons(p, look);
}

// The left card: on/off toggle, input method, tone placement, the keep-non-Vietnamese toggle, the
// switch key with its capture box, and the excluded apps, separated by rules at fixed heights.
void paint_typing_card(const Painter& p, const ControlLook& look, const PageState& page) {
    const Settings& s = page.settings;
    const Palette& colours = p.colours();
    draw_card(p, {28, 76, 510, 748});

    constexpr FontSpec card_title{label_family, 20, 600};
    const std::u16string_view title = ui_text(TextId::TypingHeading);
    // The title is measured so the rule after it starts 10 units past the end of the title's box
    // (56 + h to 66 + h) and runs to 486.
    const float h = measure_text(title, card_title);
    p.draw_text(title, card_title, {52, 98, 56 + h, 122}, colours.text);
    p.draw_line(66 + h, 110.5f, 486, 110.5f, colours.title_rule);

    draw_toggle_row(p, look, TypingToggle, ui_label(TextId::TypingToggle), s.enabled, 15);
    separator(p, 52, 486, 218.5f);

    draw_heading(p, TextId::InputMethodHeading, 52, 259, 200);
    // Each button finds its rectangle through look by its id; `selected` compares the setting with
    // that button's option.
    draw_choice_button(p, look, MethodTelex, telex_label, s.method == InputMethod::Telex,
                       option_font);
    draw_choice_button(p, look, MethodVni, vni_label, s.method == InputMethod::VNI, option_font);

    draw_heading(p, TextId::TonePlacementHeading, 52, 315, 400);
    draw_choice_card(p, look, ToneClassic, ui_text(TextId::ToneClassic), classic_tone_example,
                     !s.modern_tone);
    draw_choice_card(p, look, ToneModern, ui_text(TextId::ToneModern), modern_tone_example,
                     s.modern_tone);

    // The label is split so its secondary part can follow the main one in monospace.
    const LabelParts keep = split_secondary(ui_text(TextId::KeepNonVietnameseToggle));
    draw_toggle_row(p, look, AutoRestoreToggle, keep.main, s.auto_restore, 14, keep.secondary);
    separator(p, 52, 486, 500.5f);

    draw_heading(p, TextId::SwitchKeyHeading, 52, 527, 400);
    // The enum's value picks the highlighted button: 0 to 2 are the preset keys in the key font, 3
    // the custom choice in the option font; any other value highlights none.
    const int choice = static_cast<int>(s.switch_key);
    draw_choice_button(p, look, SwitchCtrlShift, switch_key_labels[0], choice == 0, key_font);
    draw_choice_button(p, look, SwitchAltZ, switch_key_labels[1], choice == 1, key_font);
    draw_choice_button(p, look, SwitchAltShiftZ, switch_key_labels[2], choice == 2, key_font);
    draw_choice_button(p, look, SwitchCustom, ui_label(TextId::CustomKeyChoice), choice == 3,
                       option_font);

    // The box's border takes the active colour while a key is being captured.
    const Rect box = key_box_rect(look.rects);
    p.fill_rounded(box, 4, colours.key_box.fill);
    p.stroke_rounded(
        box, 4, page.capturing_key ? colours.key_box.active_border : colours.key_box.border, 1);
    const Rect key_text{box.left + 14, box.top, box.right - 6, box.bottom};
    // Text by priority: the prompt while capturing, else the custom key's name, else the not-set
    // text in the secondary colour.
    if (page.capturing_key) {
        p.draw_text(ui_text(TextId::PressKeysPrompt), key_font, key_text, colours.text);
    } else if (!page.custom_key_name.empty()) {
        p.draw_text(page.custom_key_name, key_font, key_text, colours.text);
    } else {
        p.draw_text(ui_text(TextId::KeyNotSet), key_font, key_text, colours.secondary_text);
    }
    // The same button reads Cancel while capturing and Record otherwise.
    draw_record_button(p, look,
                       ui_text(page.capturing_key ? TextId::CancelButton : TextId::RecordButton));
    separator(p, 52, 486, 662.5f);

    draw_heading(p, TextId::OffInAppsHeading, 52, 674, 400);
    // With no excluded apps a wrapped hint takes the chips' place and the card ends here, so the
    // code below runs only with at least one app.
    if (s.excluded_apps.empty()) {
        TextStyle style;
        style.wrap = true;
        style.line_spacing = 17;
        p.draw_text(ui_text(TextId::NoExcludedApps), {label_family, 13, 400}, {52, 694, 486, 728},
                    colours.secondary_text, style);
        return;
    }
    // shown_chip_count decides from the rectangles how many chips fit; the loop indexes
    // excluded_apps by i, so that count must not exceed the list's size.
    const int shown = shown_chip_count(look.rects);
    for (int i = 0; i < shown; ++i) {
        draw_chip(p, look, ExcludedApp0 + i, s.excluded_apps[static_cast<std::size_t>(i)]);
    }
    // The apps that did not fit are summed up after the last chip; an empty text means all fit and
    // nothing is drawn.
    const std::u16string more = hidden_count_text(look.rects, s.excluded_apps.size());
    if (!more.empty()) {
        p.draw_text(more, small_mono, {hidden_count_left(look.rects), 698, 486, 724},
                    colours.secondary_text);
    }
}

// A 108-unit square inside the tray card (530 to 932 by 76 to 224); moving_area grows it by one
// unit.
constexpr Rect emblem_square{550, 96, 658, 204};

// Shared by the still emblem and its ring, so both change colour together when typing is turned on
// or off.
std::uint32_t tray_accent(const Palette& colours, const Settings& settings) {
    return settings.enabled ? colours.emblem_on : colours.emblem_off;
}

void paint_tray_card(const Painter& p, const PageState& page) {
    const bool on = page.settings.enabled;
    const std::uint32_t colour = tray_accent(p.colours(), page.settings);
    draw_card(p, {530, 76, 932, 224});
    // The emblem's letter and the language name below both follow the enabled setting and share
    // the accent.
    draw_emblem(p, emblem_square, colour, on ? u"V" : u"E");
    draw_heading(p, TextId::TrayCardHeading, 680, 106, 240);
    p.draw_text(ui_text(on ? TextId::Vietnamese : TextId::English), {label_family, 28, 600},
                {680, 127, 920, 162}, {colour});

    const std::u16string switch_label = ui_label(TextId::TrayCardSwitch);
    // The switch label is measured so the key cap starts 4 units after its box and is 20 units
    // wider than the key's name. With m = 60 and t = 40 the label box runs 680 to 744 and the cap
    // 748 to 808.
    const float m = measure_text(switch_label, small_mono);
    p.draw_text(switch_label, small_mono, {680, 168, 684 + m, 194}, p.colours().secondary_text);
    // Without a switch key name the cap shows the not-set text.
    const std::u16string_view key = page.switch_key_name.empty()
                                        ? std::u16string_view(ui_text(TextId::KeyNotSet))
                                        : page.switch_key_name;
    const float t = measure_text(key, small_mono);
    draw_key_cap(p, {688 + m, 168, 708 + m + t, 194}, key);
}

void paint_language_card(const Painter& p, const ControlLook& look, const PageState& page) {
    draw_card(p, {530, 240, 932, 526});
    draw_heading(p, TextId::LanguageHeading, 552, 260, 358);
    // Only the first three languages are drawn, with ids LanguageEnglish + 0 to 2, so the list
    // must hold at least three; the one whose code matches selected_language is highlighted.
    const auto languages = interface_languages();
    for (int i = 0; i < 3; ++i) {
        const auto& language = languages[static_cast<std::size_t>(i)];
        draw_choice_button(p, look, LanguageEnglish + i, language.name,
                           page.selected_language == language.code, option_font);
    }
    separator(p, 552, 910, 337.5f);
    draw_toggle_row(p, look, StartAtSignInToggle, ui_text(TextId::StartAtSignInToggle),
                    page.start_at_sign_in, 14);
    separator(p, 552, 910, 398.5f);
    draw_toggle_row(p, look, FullscreenToggle, ui_text(TextId::OffInFullscreenToggle),
                    page.settings.off_in_fullscreen, 14);
    separator(p, 552, 910, 458.5f);
    const LabelParts autocomplete = split_secondary(ui_text(TextId::AutocompleteToggle));
    draw_toggle_row(p, look, AutocompleteToggle, autocomplete.main, page.settings.autocomplete, 14,
                    autocomplete.secondary);
}

void paint_test_card(const Painter& p, const ControlLook& look) {
    draw_card(p, {530, 542, 932, 635});
    draw_heading(p, TextId::TestBoxHeading, 552, 556, 358);
    draw_test_box_frame(p, look);
    // The prompt sign sits between 566 and 590, spanning the test box's height as the rectangles
    // give it.
    const Rect& box = look.rects[TestBox];
    p.draw_text(u">_", {mono_family, 14, 400}, {566, box.top, 590, box.bottom}, p.colours().prompt);
}

void paint_notice_card(const Painter& p, const PageState& page) {
    // A running Unikey matters most, then a problem with the user's shorthand file.
    const bool shorthand = !page.unikey_running && !page.shorthand_notice.empty();
    draw_card(p, {530, 651, 932, 748});
    draw_notice_icon(p, page.unikey_running || shorthand);
    TextStyle style;
    style.paragraph = DWRITE_PARAGRAPH_ALIGNMENT_NEAR;
    style.wrap = true;
    style.line_spacing = 18;
    // Warning icon and colour for either warning; otherwise the default notice in the notice
    // colour.
    const std::u16string text = page.unikey_running ? ui_text(TextId::UnikeyRunningNotice)
                                : shorthand         ? page.shorthand_notice
                                                    : ui_text(TextId::WorksEverywhereNotice);
    p.draw_text(text, {label_family, 13, 400}, {578, 666, 914, 740},
                page.unikey_running || shorthand ? p.colours().warning : p.colours().notice_text,
                style);
}

void paint_footer(const Painter& p, const ControlLook& look) {
    const Palette& colours = p.colours();
    p.fill_rect({0, 772, layout_width, layout_height}, colours.band);
    p.draw_line(0, 772.5f, layout_width, 772.5f, colours.band_rule);
    // The author line's box ends 2 units past the profile link's left edge (28 to 30 + a, where a
    // is link.left - 28).
    const float a = look.rects[ProfileLink].left - 28;
    p.draw_text(author_line(), author_font, {28, 794, 30 + a, 814}, colours.secondary_text);
    draw_link(p, look);
    draw_close_button(p, look, ui_text(TextId::CloseButton));
}

}  // namespace

// The credit ends in a separator so the profile link drawn after it reads as part of the same
// line.
std::u16string author_line() {
    return std::u16string(ui_text(TextId::AuthorLabel)) + u" Edrinvale · ";
}

Rect moving_area() {
    // The ring's stroke and its antialiasing stay within a unit of the square.
    return emblem_square.grown(1);
}

// Only the ring is drawn here; the still emblem beneath it comes from paint_page.
void paint_moving_parts(const Painter& p, const PageState& page, float emblem_degrees) {
    draw_emblem_ring(p, emblem_square, tray_accent(p.colours(), page.settings), emblem_degrees);
}

// The order matters: each part draws over what came before it, beginning with the background,
// which clears the target.
void paint_page(const Painter& p, const PageState& page) {
    const ControlLook look{page.rects, page.input};
    paint_background(p);
    paint_title_bar(p, look);
    paint_typing_card(p, look, page);
    paint_tray_card(p, page);
    paint_language_card(p, look, page);
    paint_test_card(p, look);
    paint_notice_card(p, page);
    paint_footer(p, look);
}

}  // namespace hv::ui
