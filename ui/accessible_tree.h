#pragma once

// What a screen reader is told about the settings window, as a function of the page: one item per
// control in the order Tab visits them, the parts a reader needs besides (the keys shown in the
// key boxes, the caption buttons), and the app chips as items of a list. Names are the texts the
// page shows, in the interface language; rectangles are the layout's. The window hands the
// items to Windows' accessibility interfaces, and compares two trees to tell readers what
// changed, so that every cause of a change (a click, the tray, the registry) is announced alike.

#include <string>
#include <vector>

#include "ui/layout.h"
#include "ui/page_state.h"

namespace hv::ui {

// What a reader is told besides the controls, numbered after the ControlId values.
enum AccessiblePart : int {
    AppList = 100,        // holds the app chips
    CustomKeyText = 101,  // the box between the custom choice and Record
    SwitchKeyCap = 102,   // the key cap of the tray card, showing the switch key
};

enum class AccessibleRole {
    PushButton,
    CheckButton,  // a switch
    RadioButton,  // one choice among several
    Link,
    List,
    ListItem,
    EditableText,
    StaticText,
};

struct AccessibleItem {
    int part = no_control;  // a ControlId or an AccessiblePart
    AccessibleRole role = AccessibleRole::StaticText;
    std::u16string name;
    std::u16string description;     // a secondary line the page shows, or empty
    std::u16string default_action;  // what the reader says a click would do, or empty
    bool checked = false;
    bool focused = false;
    bool unavailable = false;
    bool focusable = false;
    Rect rect;  // layout units
};

struct AccessibleTree {
    // The window's children in reading order, then the app list's items.
    std::vector<AccessibleItem> items;
    int window_children = 0;  // items [0, window_children) are the window's own children

    // Index of the item of a control or part, -1 when the page does not show it.
    int find(int part) const;
    // Index of the innermost item under a point in layout units, -1 for none.
    int item_at(float x, float y) const;
    // Index of the item with the keyboard focus, -1 for none.
    int focused() const;
    // The items of the app list, as indices.
    int first_app() const { return window_children; }
    int app_count() const { return static_cast<int>(items.size()) - window_children; }
};

// The tree of the page. `window_focused`: the window itself has the keyboard focus (not the test
// box, not another window), so its focused control is the one a reader is on.
AccessibleTree accessible_tree(const PageState& page, bool window_focused);

enum class AccessibleEvent {
    Focus,        // the keyboard focus moved to a drawn control
    StateChange,  // checked or unavailable changed
    NameChange,   // the name changed (the interface language, Record turning into Cancel)
    Reorder,      // the app list's items changed
};

struct AccessibleChange {
    AccessibleEvent event;
    int part;
    bool operator==(const AccessibleChange&) const = default;
};

// What a reader must be told when the page goes from `before` to `after`. The test box announces
// its own focus, as every standard control does.
std::vector<AccessibleChange> accessible_changes(const AccessibleTree& before,
                                                 const AccessibleTree& after);

}  // namespace hv::ui
