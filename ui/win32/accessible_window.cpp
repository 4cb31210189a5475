/*
 * Makes the settings window, which draws its controls itself, readable by screen readers through
 * Active Accessibility. answer_get_object hands a reader an AccessibleObject for the client area.
 * That object reads the source's current tree afresh on every call and maps child ids to tree
 * items, giving the app list and the test box objects of their own. All these objects share one
 * AccessibleConnection with the AccessibleWindow, whose destructor nulls the source so that
 * objects readers still hold answer RPC_E_DISCONNECTED. announce_changes compares the last
 * announced tree with the current one to raise WinEvents, and keeps the test box's name in step
 * with the tree.
 */
#include "ui/win32/accessible_window.h"

#include <oleacc.h>

#include <cmath>
#include <limits>
#include <new>

#include "ui/win32/system_libraries.h"
#include "win32/wide_text.h"

namespace hv::ui {

// Shared by the window and every object readers hold; the source is null once the window is gone.
struct AccessibleConnection {
    // Set by AccessibleWindow's constructor and cleared first in its destructor; the object's
    // calls that reach the window check it beforehand.
    AccessibleWindowSource* source = nullptr;
};

namespace {

// An empty text gives a null BSTR and S_FALSE, the Active Accessibility way of saying there is no
// value. Otherwise the caller gets a BSTR of exactly text.size() characters to free, or
// E_OUTOFMEMORY when it cannot be allocated.
HRESULT text_out(const std::u16string& text, BSTR* out) {
    if (text.empty()) {
        *out = nullptr;
        return S_FALSE;
    }
    *out = SysAllocStringLen(as_wide(text), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// A role outside the switch falls through to ROLE_SYSTEM_CLIENT.
LONG role_of(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::PushButton:
            return ROLE_SYSTEM_PUSHBUTTON;
        case AccessibleRole::CheckButton:
            return ROLE_SYSTEM_CHECKBUTTON;
        case AccessibleRole::RadioButton:
            return ROLE_SYSTEM_RADIOBUTTON;
        case AccessibleRole::Link:
            return ROLE_SYSTEM_LINK;
        case AccessibleRole::List:
            return ROLE_SYSTEM_LIST;
        case AccessibleRole::ListItem:
            return ROLE_SYSTEM_LISTITEM;
        case AccessibleRole::EditableText:
            return ROLE_SYSTEM_TEXT;
        case AccessibleRole::StaticText:
            return ROLE_SYSTEM_STATICTEXT;
    }
    return ROLE_SYSTEM_CLIENT;
}

// Links are always marked linked and static text always read-only, whatever the item's own flags
// say.
LONG state_of(const AccessibleItem& item) {
    LONG state = 0;
    if (item.focusable) {
        state |= STATE_SYSTEM_FOCUSABLE;
    }
    if (item.focused) {
        state |= STATE_SYSTEM_FOCUSED;
    }
    if (item.checked) {
        state |= STATE_SYSTEM_CHECKED;
    }
    if (item.unavailable) {
        state |= STATE_SYSTEM_UNAVAILABLE;
    }
    if (item.role == AccessibleRole::Link) {
        state |= STATE_SYSTEM_LINKED;
    }
    if (item.role == AccessibleRole::StaticText) {
        state |= STATE_SYSTEM_READONLY;
    }
    return state;
}

// The window's client object (the whole tree) or the app list's, one class for both. Child ids
// of the window are 1 + the item's index, so the app list's items can be named from the window
// too, as the events that concern them are; the list numbers its own items from 1.
class AccessibleObject final : public IAccessible, public IOleWindow {
  public:
    // is_list picks which children this object counts and how it numbers them. The object holds a
    // share of the connection, so it keeps answering, disconnected, after the window is gone.
    AccessibleObject(std::shared_ptr<AccessibleConnection> connection, bool is_list)
        : connection_(std::move(connection)), is_list_(is_list) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) {
            return E_POINTER;
        }
        // IUnknown and IDispatch come back as the IAccessible base, so every query for them yields
        // the same pointer, as COM identity requires. Each success adds a reference for the
        // caller.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
        } else if (iid == __uuidof(IOleWindow)) {
            *out = static_cast<IOleWindow*>(this);
        } else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&refs_); }
    // The object deletes itself when its last reference goes; refs_ starts at 1 for whoever
    // created it.
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // IDispatch: readers call the interface itself; no type library is offered.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IOleWindow, through which WindowFromAccessibleObject finds the window.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (!source()) {
            return RPC_E_DISCONNECTED;
        }
        *window = source()->window();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        *parent = nullptr;
        if (!source()) {
            return RPC_E_DISCONNECTED;
        }
        // The list's parent is a fresh window-level object on the same connection. The window's
        // parent is Windows' standard object for the whole window, got through
        // accessible_object_from_window. When that function could not be loaded, the result is
        // null with S_FALSE.
        if (is_list_) {
            *parent = new (std::nothrow) AccessibleObject(connection_, false);
            return *parent ? S_OK : E_OUTOFMEMORY;
        }
        const auto from_window = system_libraries().accessible_object_from_window;
        if (!from_window) {
            return S_FALSE;
        }
        return from_window(source()->window(), static_cast<DWORD>(OBJID_WINDOW),
                           __uuidof(IDispatch), reinterpret_cast<void**>(parent));
    }

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!source()) {
            return RPC_E_DISCONNECTED;
        }
        // The tree is copied for this one call, so the count matches the tree as it is now.
        const AccessibleTree tree = source()->current_tree();
        *count = is_list_ ? tree.app_count() : tree.window_children;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        *out = nullptr;
        Target t;
        if (const HRESULT hr = resolve(child, t); hr != S_OK) {
            return hr;
        }
        if (t.self) {
            return E_INVALIDARG;
        }
        // A plain element has no object: S_FALSE with null tells the reader to use the child id
        // itself.
        return child_object(t.item(), out) ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        *name = nullptr;
        Target t;
        if (const HRESULT hr = resolve(child, t); hr != S_OK) {
            return hr;
        }
        if (t.self && !is_list_) {
            // The window's own name is its title bar text, cut to 255 characters by the buffer.
            wchar_t title[256] = {};
            GetWindowTextW(source()->window(), title, 256);
            return text_out(from_wide(title), name);
        }
        return text_out(t.item().name, name);
    }

    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        *value = nullptr;
        Target t;
        if (const HRESULT hr = resolve(child, t); hr != S_OK) {
            return hr;
        }
        // The child is still resolved, so a gone window or a bad id is reported before the missing
        // value.
        return DISP_E_MEMBERNOTFOUND;
    }

    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        *description = nullptr;
        Target t;
        if (const HRESULT hr = resolve(child, t); hr != S_OK) {
            return hr;
        }
        if (t.self && !is_list_) {
            return S_FALSE;
        }
        return text_out(t.item().description, description);
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        VariantInit(role);
        Target t;
        if (const HRESULT hr = resolve(child, t); hr != S_OK) {
            return hr;
        }
        role->vt = VT_I4;
        // The list's CHILDID_SELF takes the role of the list's own item, while the window's self
        // is always a client.
        role->lVal = t.self && !is_list_ ? ROLE_SYSTEM_CLIENT : role_of(t.item().role);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        VariantInit(state);
        Target t;
        if (const HRESULT hr = resolve(child, t); hr != S_OK) {
            return hr;
        }
        state->vt = VT_I4;
        if (t.self && !is_list_) {
            const HWND window = source()->window();
            state->lVal = STATE_SYSTEM_FOCUSABLE;
            // The window counts as focused only when it has the keyboard and the tree marks no
            // control focused; otherwise the focus belongs to that control.
            if (GetFocus() == window && t.tree.focused() < 0) {
                state->lVal |= STATE_SYSTEM_FOCUSED;
            }
        } else {
            state->lVal = state_of(t.item());
        }
        return S_OK;
    }

    // Help, help topics and shortcuts are never offered, but a gone window still reports the
    // disconnection.
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
        *help = nullptr;
        return source() ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        *file = nullptr;
        *topic = 0;
        return source() ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
        *shortcut = nullptr;
        return source() ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
    }

    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        VariantInit(focus);
        if (!source()) {
            return RPC_E_DISCONNECTED;
        }
        const AccessibleTree tree = source()->current_tree();
        const int i = tree.focused();
        if (i < 0) {
            // The window itself, when it has the keyboard and no control does.
            if (!is_list_ && GetFocus() == source()->window()) {
                focus->vt = VT_I4;
                focus->lVal = CHILDID_SELF;
                return S_OK;
            }
            return S_FALSE;
        }
        // A focused control outside the list is not the list's to report.
        if (is_list_ && i < tree.first_app()) {
            return S_FALSE;
        }
        return child_variant(tree, i, focus);
    }

    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        VariantInit(selection);
        return source() ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
    }

    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        *action = nullptr;
        Target t;
        if (const HRESULT hr = resolve(child, t); hr != S_OK) {
            return hr;
        }
        if (t.self && !is_list_) {
            return DISP_E_MEMBERNOTFOUND;
        }
        const std::u16string& text = t.item().default_action;
        return text.empty() ? DISP_E_MEMBERNOTFOUND : text_out(text, action);
    }

    // Nothing on the page is selected apart from being checked, so the focus is all a reader
    // can move: the selection flags, alone or with it, are arguments this object cannot take.
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        Target t;
        if (const HRESULT hr = resolve(child, t); hr != S_OK) {
            return hr;
        }
        if (flags != SELFLAG_TAKEFOCUS) {
            return E_INVALIDARG;
        }
        // The window, the list as a whole and items that cannot take the focus refuse; a focusable
        // item is handed by its part to the source's focus.
        if (t.self || !t.item().focusable) {
            return DISP_E_MEMBERNOTFOUND;
        }
        source()->focus(t.item().part);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        *left = *top = *width = *height = 0;
        Target t;
        if (const HRESULT hr = resolve(child, t); hr != S_OK) {
            return hr;
        }
        RECT r{};
        if (t.self && !is_list_) {
            GetClientRect(source()->window(), &r);
        } else {
            // Item rects are in layout units, and multiplying by the scale gives client pixels.
            // Left and top are floored and right and bottom ceiled, so the rectangle covers the
            // item: at scale 1.5, left 10.3 gives 15 and right 20.1 gives 31.
            const float s = source()->scale();
            const Rect& unit = t.item().rect;
            r = {static_cast<LONG>(std::floor(unit.left * s)),
                 static_cast<LONG>(std::floor(unit.top * s)),
                 static_cast<LONG>(std::ceil(unit.right * s)),
                 static_cast<LONG>(std::ceil(unit.bottom * s))};
        }
        // Both corners go from client to screen coordinates, which accLocation reports; width and
        // height follow from them.
        MapWindowPoints(source()->window(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        VariantInit(end);
        Target t;
        if (const HRESULT hr = resolve(start, t); hr != S_OK) {
            return hr;
        }
        // The window navigates over indices 0 to window_children − 1, and the list over first_app
        // to its last item. When the range is empty, first child and last child give S_FALSE.
        const int first = is_list_ ? t.tree.first_app() : 0;
        const int last =
            (is_list_ ? static_cast<int>(t.tree.items.size()) : t.tree.window_children) - 1;
        int to = -1;
        switch (direction) {
            case NAVDIR_FIRSTCHILD:
            case NAVDIR_LASTCHILD:
                if (!t.self) {
                    return E_INVALIDARG;
                }
                if (first <= last) {
                    to = direction == NAVDIR_FIRSTCHILD ? first : last;
                }
                break;
            case NAVDIR_NEXT:
            case NAVDIR_PREVIOUS:
                if (t.self) {
                    // Siblings of the window or of the list are their parent's to tell.
                    return S_FALSE;
                }
                // Steps one tree index, and leaving the range gives S_FALSE: with first_app 10,
                // PREVIOUS from index 10 reaches 9 and finds nothing.
                to = t.index + (direction == NAVDIR_NEXT ? 1 : -1);
                if (to < first || to > last) {
                    to = -1;
                }
                break;
            case NAVDIR_LEFT:
            case NAVDIR_RIGHT:
            case NAVDIR_UP:
            case NAVDIR_DOWN:
                if (t.self) {
                    return S_FALSE;
                }
                to = nearest(t.tree, t.index, first, last, direction);
                break;
            default:
                return E_INVALIDARG;
        }
        if (to < 0) {
            return S_FALSE;
        }
        // The tree index is turned back into this object's child id or object.
        return child_variant(t.tree, to, end);
    }

    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
        VariantInit(hit);
        if (!source()) {
            return RPC_E_DISCONNECTED;
        }
        const HWND window = source()->window();
        POINT p{x, y};
        // The point arrives in screen coordinates; outside the client area nothing of this window
        // is hit.
        ScreenToClient(window, &p);
        RECT client{};
        GetClientRect(window, &client);
        if (!PtInRect(&client, p)) {
            return S_FALSE;
        }
        const AccessibleTree tree = source()->current_tree();
        const float s = source()->scale();
        // Dividing by the scale turns the pixel point back into the layout units the item rects
        // use.
        int i = tree.item_at(static_cast<float>(p.x) / s, static_cast<float>(p.y) / s);
        if (is_list_) {
            const int list = tree.find(AppList);
            // The list answers only for its own items: a hit on another control is S_FALSE, and a
            // hit on the list's own item becomes the list itself.
            if (i < tree.first_app() && i != list) {
                return S_FALSE;
            }
            if (i == list) {
                i = -1;
            }
        } else if (i >= tree.first_app()) {
            // The list answers for its items.
            i = tree.find(AppList);
        }
        // A point on no item, or on the list itself, is reported as CHILDID_SELF.
        if (i < 0) {
            hit->vt = VT_I4;
            hit->lVal = CHILDID_SELF;
            return S_OK;
        }
        return child_variant(tree, i, hit);
    }

    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        Target t;
        if (const HRESULT hr = resolve(child, t); hr != S_OK) {
            return hr;
        }
        // Items without a default action text refuse; the others are carried out by the source
        // clicking their part.
        if (t.self || t.item().default_action.empty()) {
            return DISP_E_MEMBERNOTFOUND;
        }
        source()->click(t.item().part);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    // What a child id names, with the tree it was read from.
    struct Target {
        // The tree is held by value, so item() stays valid for as long as the Target does,
        // whatever the window changes meanwhile.
        AccessibleTree tree;
        bool self = false;
        int index = -1;  // into tree.items; the list's own item for the list's CHILDID_SELF
        const AccessibleItem& item() const { return tree.items[static_cast<std::size_t>(index)]; }
    };

    AccessibleWindowSource* source() const { return connection_->source; }

    // Checks run in order: a gone window, then a child id that is not VT_I4, then the range. For
    // the list, id 1 is tree index first_app; for the window, id n is index n − 1 across all
    // items. With first_app 20, list id 3 and window id 23 both name index 22.
    HRESULT resolve(const VARIANT& child, Target& t) const {
        if (!source()) {
            return RPC_E_DISCONNECTED;
        }
        if (child.vt != VT_I4) {
            return E_INVALIDARG;
        }
        t.tree = source()->current_tree();
        const long id = child.lVal;
        if (id == CHILDID_SELF) {
            t.self = true;
            // The window's self has no item and gets index −1; the list's self is the list's own
            // item in the tree.
            t.index = is_list_ ? t.tree.find(AppList) : -1;
            return S_OK;
        }
        const long count = is_list_ ? t.tree.app_count() : static_cast<long>(t.tree.items.size());
        if (id < 1 || id > count) {
            return E_INVALIDARG;
        }
        t.index = static_cast<int>(id - 1) + (is_list_ ? t.tree.first_app() : 0);
        return S_OK;
    }

    // The object of an item that is one (the list, the test box), or null for a plain element.
    bool child_object(const AccessibleItem& item, IDispatch** out) const {
        if (item.part == AppList) {
            *out = new (std::nothrow) AccessibleObject(connection_, true);
            return *out != nullptr;
        }
        if (item.part == TestBox) {
            const auto from_window = system_libraries().accessible_object_from_window;
            return from_window &&
                   SUCCEEDED(from_window(source()->test_box(), static_cast<DWORD>(OBJID_CLIENT),
                                         __uuidof(IDispatch), reinterpret_cast<void**>(out))) &&
                   *out;
        }
        return false;
    }

    // An item as this object names it: its object, or its child id.
    HRESULT child_variant(const AccessibleTree& tree, int index, VARIANT* out) const {
        IDispatch* object = nullptr;
        if (child_object(tree.items[static_cast<std::size_t>(index)], &object)) {
            out->vt = VT_DISPATCH;
            out->pdispVal = object;
            return S_OK;
        }
        out->vt = VT_I4;
        out->lVal = index + 1 - (is_list_ ? tree.first_app() : 0);
        return S_OK;
    }

    // The sibling nearest to item `from` whose centre lies in that direction.
    static int nearest(const AccessibleTree& tree, int from, int first, int last, long direction) {
        const Rect& a = tree.items[static_cast<std::size_t>(from)].rect;
        int best = -1;
        float best_distance = std::numeric_limits<float>::max();
        for (int i = first; i <= last; ++i) {
            const Rect& b = tree.items[static_cast<std::size_t>(i)].rect;
            const float dx = b.center_x() - a.center_x();
            const float dy = b.center_y() - a.center_y();
            const bool ahead = direction == NAVDIR_LEFT    ? b.right <= a.left
                               : direction == NAVDIR_RIGHT ? b.left >= a.right
                               : direction == NAVDIR_UP    ? b.bottom <= a.top
                                                           : b.top >= a.bottom;
            const float distance = dx * dx + dy * dy;
            if (i != from && ahead && distance < best_distance) {
                best = i;
                best_distance = distance;
            }
        }
        return best;
    }

    LONG refs_ = 1;
    std::shared_ptr<AccessibleConnection> connection_;
    bool is_list_;
};

// Windows' documented ids of the annotation service, which oleacc.h declares but no library of
// MinGW's defines.
constexpr CLSID acc_prop_services_class = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID acc_prop_services_interface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID name_property = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};

// An event outside the switch is raised as a state change.
DWORD event_of(AccessibleEvent event) {
    switch (event) {
        case AccessibleEvent::Focus:
            return EVENT_OBJECT_FOCUS;
        case AccessibleEvent::StateChange:
            return EVENT_OBJECT_STATECHANGE;
        case AccessibleEvent::NameChange:
            return EVENT_OBJECT_NAMECHANGE;
        case AccessibleEvent::Reorder:
            return EVENT_OBJECT_REORDER;
    }
    return EVENT_OBJECT_STATECHANGE;
}

}  // namespace

// The connection is made here and outlives this object for as long as readers hold
// AccessibleObjects on it.
AccessibleWindow::AccessibleWindow(AccessibleWindowSource& source)
    : connection_(std::make_shared<AccessibleConnection>()) {
    connection_->source = &source;
}

AccessibleWindow::~AccessibleWindow() {
    // Cleared first, so objects readers still hold stop reaching the source before it goes away.
    connection_->source = nullptr;
    // Annotations outlive the window they name unless cleared while it still exists.
    if (annotations_ && IsWindow(test_box_)) {
        annotations_->ClearHwndProps(test_box_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                     &name_property, 1);
    }
}

LRESULT AccessibleWindow::answer_get_object(WPARAM wparam, LPARAM lparam) {
    // Only the client area is ours; OBJID_WINDOW, the caret and the rest are Windows'.
    if (static_cast<LONG>(lparam) != static_cast<LONG>(OBJID_CLIENT)) {
        return 0;
    }
    const auto lresult_from_object = system_libraries().lresult_from_object;
    if (!lresult_from_object) {
        return 0;
    }
    auto* object = new (std::nothrow) AccessibleObject(connection_, false);
    if (!object) {
        return 0;
    }
    // LresultFromObject takes its own reference for the reader.
    const LRESULT result =
        lresult_from_object(__uuidof(IAccessible), wparam, static_cast<IAccessible*>(object));
    // Drops the creator's reference from the constructor: the reader's reference, if any, keeps
    // the object alive, and when there is none this frees it.
    object->Release();
    return result;
}

void AccessibleWindow::name_test_box(HWND edit) {
    test_box_ = edit;
    // Without the annotation service annotations_ stays empty, and only the hidden label names the
    // box.
    IAccPropServices* annotations = nullptr;
    if (SUCCEEDED(CoCreateInstance(acc_prop_services_class, nullptr, CLSCTX_INPROC_SERVER,
                                   acc_prop_services_interface,
                                   reinterpret_cast<void**>(&annotations)))) {
        annotations_.Attach(annotations);
    }
    // Wine serves no annotations. Its standard object, like Windows', names an edit after the
    // static label just before it in z-order; hidden, the label neither shows nor takes clicks.
    test_box_label_.reset(CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 0, 0, GetParent(edit),
                                          nullptr, GetModuleHandleW(nullptr), nullptr));
    SetWindowPos(edit, test_box_label_.get(), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    // The name follows the current tree at once while the window still has a source.
    if (AccessibleWindowSource* source = connection_->source) {
        name_test_box_from(source->current_tree());
    }
}

void AccessibleWindow::name_test_box_from(const AccessibleTree& tree) {
    const int box = tree.find(TestBox);
    // Nothing is done before name_test_box, without a test box item, or when the name is
    // unchanged, so announce_changes can call this on every pass at little cost.
    if (!test_box_ || box < 0 || tree.items[static_cast<std::size_t>(box)].name == test_box_name_) {
        return;
    }
    test_box_name_ = tree.items[static_cast<std::size_t>(box)].name;
    if (annotations_) {
        // Through the annotation service, the edit's client object gets the tree's name; the
        // hidden label gets the same text for readers that use it.
        annotations_->SetHwndPropStr(test_box_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                     name_property, as_wide(test_box_name_));
    }
    SetWindowTextW(test_box_label_.get(), as_wide(test_box_name_));
}

void AccessibleWindow::announce_changes() {
    AccessibleWindowSource* source = connection_->source;
    if (!source) {
        return;
    }
    AccessibleTree now = source->current_tree();
    name_test_box_from(now);
    // The first pass only records the tree and raises no events, as there is no earlier tree to
    // compare.
    if (announced_once_) {
        for (const AccessibleChange& change : accessible_changes(announced_, now)) {
            const int index = now.find(change.part);
            // A changed part that is no longer in the tree raises no event. The child id is the
            // item's index plus one, as the window's object numbers it.
            if (index >= 0) {
                NotifyWinEvent(event_of(change.event), source->window(), OBJID_CLIENT, index + 1);
            }
        }
    }
    announced_ = std::move(now);
    announced_once_ = true;
}

}  // namespace hv::ui
