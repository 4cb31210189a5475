/*
 * Turns a PageState into the flat list of items a screen reader is given, and compares two such
 * lists. accessible_tree walks tab_order and hands each Tab stop to add_stop. It folds the run of
 * app-chip stops into one list item and puts the tray card's key cap just before the languages. It
 * then appends the three caption buttons, records window_children, and appends the shown chips as
 * the list's items. accessible_changes matches the window children of two trees by part and uses
 * find and focused to decide which events to raise.
 */
#include "ui/accessible_tree.h"

#include <algorithm>

#include "ui/ui_text.h"

namespace hv::ui {

namespace {

// Where the list of apps and its "None…" line are drawn.
constexpr Rect app_list_rect{52, 694, 486, 728};
// The tray card's "Switch" label and the key cap after it.
constexpr Rect switch_key_rect{680, 168, 920, 194};

std::u16string text(TextId id) {
    return ui_text(id);
}

// The rectangle is looked up in page.rects by `id`, so `id` must be a ControlId, not an
// AccessiblePart. The item counts as focused only while the window holds the keyboard focus and
// the input's focus_id is this control.
AccessibleItem control_item(int id, AccessibleRole role, std::u16string name, const PageState& page,
                            bool window_focused) {
    AccessibleItem item;
    item.part = id;
    item.role = role;
    item.name = std::move(name);
    item.rect = page.rects[id];
    item.focusable = true;
    item.focused = window_focused && page.input.focus_id == id;
    return item;
}

AccessibleItem switch_item(int id, std::u16string_view label, bool on, const PageState& page,
                           bool window_focused) {
    // A label with a secondary part becomes a name from the main part plus a description from the
    // rest.
    const LabelParts parts = split_secondary(label);
    AccessibleItem item = control_item(id, AccessibleRole::CheckButton, std::u16string(parts.main),
                                       page, window_focused);
    item.description = parts.secondary;
    item.checked = on;
    // The action names the opposite of the current state: a switch that is on offers Uncheck, one
    // that is off offers Check.
    item.default_action = text(on ? TextId::UncheckAction : TextId::CheckAction);
    return item;
}

AccessibleItem choice_item(int id, std::u16string_view name, bool chosen, const PageState& page,
                           bool window_focused) {
    AccessibleItem item =
        control_item(id, AccessibleRole::RadioButton, std::u16string(name), page, window_focused);
    item.checked = chosen;
    // Select is offered even for the choice already chosen.
    item.default_action = text(TextId::SelectAction);
    return item;
}

AccessibleItem button_item(int id, std::u16string name, const PageState& page,
                           bool window_focused) {
    AccessibleItem item =
        control_item(id, AccessibleRole::PushButton, std::move(name), page, window_focused);
    item.default_action = text(TextId::PressAction);
    return item;
}

// Used for parts that are not controls: the rectangle is passed in rather than looked up, and the
// item stays unfocusable with no default action.
AccessibleItem shown_text(int part, std::u16string name, std::u16string description,
                          const Rect& rect) {
    AccessibleItem item;
    item.part = part;
    item.role = AccessibleRole::StaticText;
    item.name = std::move(name);
    item.description = std::move(description);
    item.rect = rect;
    return item;
}

// What the key box beside the custom choice shows.
std::u16string custom_key_text(const PageState& page) {
    // While a key is being recorded the prompt replaces any stored name.
    if (page.capturing_key) {
        return text(TextId::PressKeysPrompt);
    }
    return page.custom_key_name.empty() ? text(TextId::KeyNotSet) : page.custom_key_name;
}

AccessibleItem app_list(const PageState& page) {
    AccessibleItem list;
    list.part = AppList;
    list.role = AccessibleRole::List;
    list.name = ui_label(TextId::OffInAppsHeading);
    list.rect = app_list_rect;
    // What the page shows in place of chips, or after them.
    const auto& apps = page.settings.excluded_apps;
    // With no excluded apps the list describes itself as empty. Otherwise its description is
    // whatever hidden_count_text derives from the layout and the number of apps.
    list.description =
        apps.empty() ? text(TextId::NoExcludedApps) : hidden_count_text(page.rects, apps.size());
    return list;
}

// The control of a Tab stop, or nothing for a chip, which the list holds.
void add_stop(std::vector<AccessibleItem>& items, int id, const PageState& page, bool focused) {
    const Settings& s = page.settings;
    const int switch_key = static_cast<int>(s.switch_key);
    // Ids with no case here, including the chips, add nothing; the caller gives chips their own
    // items.
    switch (id) {
        case TypingToggle:
            items.push_back(
                switch_item(id, ui_label(TextId::TypingToggle), s.enabled, page, focused));
            break;
        case MethodTelex:
        case MethodVni: {
            const bool vni = id == MethodVni;
            // The choice is chosen when the method's VNI-ness matches this stop's. MethodTelex,
            // with vni false, is chosen whenever the method is not VNI.
            items.push_back(choice_item(id, vni ? vni_label : telex_label,
                                        (s.method == InputMethod::VNI) == vni, page, focused));
            break;
        }
        case ToneClassic:
        case ToneModern: {
            const bool modern = id == ToneModern;
            AccessibleItem card =
                choice_item(id, ui_text(modern ? TextId::ToneModern : TextId::ToneClassic),
                            s.modern_tone == modern, page, focused);
            card.description = modern ? modern_tone_example : classic_tone_example;
            items.push_back(card);
            break;
        }
        case AutoRestoreToggle:
            items.push_back(switch_item(id, ui_text(TextId::KeepNonVietnameseToggle),
                                        s.auto_restore, page, focused));
            break;
        case SwitchCtrlShift:
        case SwitchAltZ:
        case SwitchAltShiftZ:
            // This relies on the three ids being consecutive and in the order of both
            // switch_key_labels and the SwitchKeyChoice values. For SwitchAltZ the index is 1, so
            // it is chosen when static_cast<int>(s.switch_key) is 1.
            items.push_back(choice_item(id, switch_key_labels[id - SwitchCtrlShift],
                                        switch_key == id - SwitchCtrlShift, page, focused));
            break;
        case SwitchCustom:
            items.push_back(choice_item(id, ui_label(TextId::CustomKeyChoice),
                                        s.switch_key == SwitchKeyChoice::Custom, page, focused));
            // The key box is pushed straight after the custom choice, so it reads between that
            // choice and Record. Its description repeats the custom choice's label.
            items.push_back(shown_text(CustomKeyText, custom_key_text(page),
                                       ui_label(TextId::CustomKeyChoice),
                                       key_box_rect(page.rects)));
            break;
        case RecordButton:
            items.push_back(button_item(
                id, text(page.capturing_key ? TextId::CancelButton : TextId::RecordButton), page,
                focused));
            break;
        case LanguageEnglish:
        case LanguageVietnamese:
        case LanguageJapanese: {
            // The language ids index interface_languages() by their offset from LanguageEnglish,
            // so that list's order must match the ids.
            const auto& language = interface_languages()[id - LanguageEnglish];
            items.push_back(choice_item(id, language.name, page.selected_language == language.code,
                                        page, focused));
            break;
        }
        case StartAtSignInToggle:
            items.push_back(switch_item(id, ui_text(TextId::StartAtSignInToggle),
                                        page.start_at_sign_in, page, focused));
            break;
        case FullscreenToggle:
            items.push_back(switch_item(id, ui_text(TextId::OffInFullscreenToggle),
                                        s.off_in_fullscreen, page, focused));
            break;
        case AutocompleteToggle:
            items.push_back(switch_item(id, ui_text(TextId::AutocompleteToggle), s.autocomplete,
                                        page, focused));
            break;
        case TestBox: {
            // The test box takes its focus from input.test_box_focused rather than from window
            // focus and focus_id, since it holds the focus on its own.
            AccessibleItem box = control_item(id, AccessibleRole::EditableText,
                                              ui_label(TextId::TestBoxHeading), page, false);
            box.focused = page.input.test_box_focused;
            items.push_back(box);
            break;
        }
        case ProfileLink: {
            AccessibleItem link = control_item(id, AccessibleRole::Link,
                                               std::u16string(profile_link_label), page, focused);
            link.default_action = text(TextId::OpenAction);
            items.push_back(link);
            break;
        }
        case CloseButton:
            items.push_back(button_item(id, text(TextId::CloseButton), page, focused));
            break;
        default:
            break;
    }
}

}  // namespace

AccessibleTree accessible_tree(const PageState& page, bool window_focused) {
    AccessibleTree tree;
    auto& items = tree.items;
    for (const int id : tab_order) {
        // The chip ids form one run of Tab stops. The first of them stands for the whole list;
        // chips are added after the window children.
        if (id >= ExcludedApp0 && id <= ExcludedApp5) {
            if (id == ExcludedApp0) {
                items.push_back(app_list(page));
            }
            continue;
        }
        if (id == LanguageEnglish) {
            // The tray card heads the right column, above the languages.
            const std::u16string_view key = page.switch_key_name.empty()
                                                ? std::u16string_view(ui_text(TextId::KeyNotSet))
                                                : page.switch_key_name;
            // The key cap is inserted ahead of LanguageEnglish's own stop, so it heads the right
            // column in reading order.
            items.push_back(shown_text(SwitchKeyCap, std::u16string(key),
                                       ui_label(TextId::TrayCardSwitch), switch_key_rect));
        }
        add_stop(items, id, page, window_focused);
    }
    // The caption buttons answer the mouse only, as Windows' own do: no Tab stop reaches them.
    for (const int id : {MinimizeButton, MaximizeGlyph, CloseGlyph}) {
        // Passing false for window focus keeps these buttons from ever being reported as focused.
        AccessibleItem button = button_item(id,
                                            text(id == MinimizeButton  ? TextId::MinimiseButton
                                                 : id == MaximizeGlyph ? TextId::MaximiseButton
                                                                       : TextId::CloseButton),
                                            page, false);
        button.focusable = false;
        // The window keeps its one size.
        button.unavailable = id == MaximizeGlyph;
        if (button.unavailable) {
            // A button that cannot be used offers no action.
            button.default_action.clear();
        }
        items.push_back(button);
    }
    // This is fixed before the chips are appended, so chips occupy indices [window_children,
    // items.size()).
    tree.window_children = static_cast<int>(items.size());

    // Only chips the layout shows get items. excluded_apps is indexed up to that count, so the
    // count must not exceed the number of apps.
    const int shown = shown_chip_count(page.rects);
    for (int i = 0; i < shown; ++i) {
        const int id = ExcludedApp0 + i;
        AccessibleItem chip = control_item(id, AccessibleRole::ListItem,
                                           page.settings.excluded_apps[static_cast<std::size_t>(i)],
                                           page, window_focused);
        chip.default_action = text(TextId::RemoveAction);
        items.push_back(chip);
    }
    return tree;
}

// This is a linear search returning the first item with the part.
int AccessibleTree::find(int part) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].part == part) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AccessibleTree::item_at(float x, float y) const {
    // The list's items lie inside the list: look at them first.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        if (items[static_cast<std::size_t>(i)].rect.contains(x, y)) {
            return i;
        }
    }
    return -1;
}

// This returns the first focused item in order.
int AccessibleTree::focused() const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].focused) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<AccessibleChange> accessible_changes(const AccessibleTree& before,
                                                 const AccessibleTree& after) {
    std::vector<AccessibleChange> changes;
    // Only window children are compared, and a part missing from `before` raises no event. One
    // part can raise both StateChange and NameChange.
    for (int i = 0; i < after.window_children; ++i) {
        const AccessibleItem& now = after.items[static_cast<std::size_t>(i)];
        const int j = before.find(now.part);
        if (j < 0) {
            continue;
        }
        const AccessibleItem& was = before.items[static_cast<std::size_t>(j)];
        if (now.checked != was.checked || now.unavailable != was.unavailable) {
            changes.push_back({AccessibleEvent::StateChange, now.part});
        }
        if (now.name != was.name) {
            changes.push_back({AccessibleEvent::NameChange, now.part});
        }
    }
    // Names are compared as whole sequences, so an app added, removed, renamed or moved raises one
    // Reorder on AppList.
    const auto app_names = [](const AccessibleTree& tree) {
        std::vector<std::u16string> names;
        for (int i = tree.first_app(); i < static_cast<int>(tree.items.size()); ++i) {
            names.push_back(tree.items[static_cast<std::size_t>(i)].name);
        }
        return names;
    };
    if (app_names(before) != app_names(after)) {
        changes.push_back({AccessibleEvent::Reorder, AppList});
    }
    const int focus = after.focused();
    if (focus >= 0) {
        const int part = after.items[static_cast<std::size_t>(focus)].part;
        const int was = before.focused();
        // Focus is announced only when the focused part differs from before's or nothing had
        // focus. Moving from TypingToggle to MethodTelex raises Focus for MethodTelex, while a
        // renamed control that keeps the focus raises only NameChange. TestBox is left out because
        // it announces its own focus.
        const bool moved = was < 0 || before.items[static_cast<std::size_t>(was)].part != part;
        if (moved && part != TestBox) {
            changes.push_back({AccessibleEvent::Focus, part});
        }
    }
    return changes;
}

}  // namespace hv::ui
