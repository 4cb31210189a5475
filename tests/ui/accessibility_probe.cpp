// accessibility-probe: reads the settings window the way a screen reader does, from a process of
// its own, through oleacc: the tree, the focus, hit tests, default actions and the WinEvents the
// window raises.
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>

namespace {

// The window class the probe waits for; the title is not checked, so FindWindowW returns the first
// top-level window of this class.
constexpr wchar_t window_class[] = L"HalverinSettings";

// Flushes after every line so a test reading this process through a pipe sees each line as soon as
// it is printed. The first call counts the bytes including the terminating null, because the input
// length is -1. The string is sized one less, and the second call writes that null into the
// string's own terminator slot. A failed count gives an empty line.
void print_utf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    std::printf("%s\n", bytes.c_str());
    std::fflush(stdout);
}

// Prints the HRESULT as eight uppercase hex digits, so E_FAIL shows as 0x80004005 and S_FALSE as
// 0x00000001.
std::wstring hex(HRESULT hr) {
    wchar_t text[16];
    std::swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(hr));
    return text;
}

// IAccessible methods name a child through a VT_I4 VARIANT. Id 0 (CHILDID_SELF) names the object
// itself, and 1 and up name its simple children.
VARIANT child_id(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Takes ownership of a BSTR an accessor returned and frees it. The length comes from SysStringLen,
// so embedded nulls are kept. A null BSTR, which is what a failed call leaves, gives an empty
// string.
std::wstring take(BSTR text) {
    std::wstring s = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return s;
}

// An element as a reader names it: an object and a child id of it (CHILDID_SELF for the object).
struct Element {
    // Element holds no reference of its own; whoever produced it keeps the object alive for as
    // long as the element is used.
    IAccessible* object;
    long child;
};

// A failed get_accName leaves the BSTR null, so an element without a name reads as an empty
// string.
std::wstring name_of(Element e) {
    BSTR name = nullptr;
    e.object->get_accName(child_id(e.child), &name);
    return take(name);
}

// Keeps only the six bits listed and writes them space-separated in the table's order, not the
// order of the bits. For example, focusable plus focused gives "focused focusable".
std::wstring states_of(long state) {
    std::wstring s;
    const struct {
        long bit;
        const wchar_t* name;
    } names[] = {
        {STATE_SYSTEM_CHECKED, L"checked"},         {STATE_SYSTEM_FOCUSED, L"focused"},
        {STATE_SYSTEM_UNAVAILABLE, L"unavailable"}, {STATE_SYSTEM_FOCUSABLE, L"focusable"},
        {STATE_SYSTEM_READONLY, L"read-only"},      {STATE_SYSTEM_LINKED, L"linked"},
    };
    for (const auto& n : names) {
        if (state & n.bit) {
            s += s.empty() ? L"" : L" ";
            s += n.name;
        }
    }
    return s;
}

// "role|name|states|description|default action|left,top,width,height"
std::wstring describe(Element e) {
    // Each property is fetched on its own, and a failed call leaves its default. A role that isn't
    // VT_I4 stays "?", and states, description and action stay empty. The location reads 0,0,0,0.
    const VARIANT id = child_id(e.child);
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    e.object->get_accRole(id, &role);
    e.object->get_accState(id, &state);
    wchar_t role_text[64] = L"?";
    if (role.vt == VT_I4) {
        // GetRoleTextW gives the system's text for the numeric role, the same words a reader
        // speaks.
        GetRoleTextW(static_cast<DWORD>(role.lVal), role_text, 64);
    }
    BSTR description = nullptr, action = nullptr;
    e.object->get_accDescription(id, &description);
    e.object->get_accDefaultAction(id, &action);
    long l = 0, t = 0, w = 0, h = 0;
    e.object->accLocation(&l, &t, &w, &h, id);
    return std::wstring(role_text) + L"|" + name_of(e) + L"|" +
           states_of(state.vt == VT_I4 ? state.lVal : 0) + L"|" + take(description) + L"|" +
           take(action) + L"|" + std::to_wstring(l) + L"," + std::to_wstring(t) + L"," +
           std::to_wstring(w) + L"," + std::to_wstring(h);
}

// Always releases the IDispatch it is given, so the caller owns only the pointer returned. A null
// input or a failed QueryInterface gives null.
IAccessible* as_accessible(IDispatch* object) {
    IAccessible* accessible = nullptr;
    if (object) {
        object->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&accessible));
        object->Release();
    }
    return accessible;
}

// Calls visit on every element below `parent`, depth first, in child order; stops when it
// returns false.
bool walk(IAccessible* parent, int depth, const std::function<bool(Element, int)>& visit) {
    // A failed count leaves 0, so the element is treated as a leaf. Child ids are 1-based, so i
    // runs from 1 to count.
    long count = 0;
    parent->get_accChildCount(&count);
    for (long i = 1; i <= count; ++i) {
        IDispatch* object = nullptr;
        parent->get_accChild(child_id(i), &object);
        // A child that answers as its own object is visited as that object's self and then walked
        // into. Any other child is a simple element, named by (parent, i), with no children. The
        // child object is released only after its subtree is done, so every Element handed to
        // visit is alive during the call.
        if (IAccessible* child = as_accessible(object)) {
            // Because of &&, a false from visit skips this subtree as well as the rest of the
            // walk.
            const bool go_on = visit({child, CHILDID_SELF}, depth) && walk(child, depth + 1, visit);
            child->Release();
            if (!go_on) {
                return false;
            }
        } else if (!visit({parent, i}, depth)) {
            return false;
        }
    }
    return true;
}

// Polls every 50 ms for up to 200 tries, about ten seconds, so the probe may be started before the
// window exists.
HWND settings_window() {
    for (int i = 0; i < 200; ++i) {
        if (const HWND window = FindWindowW(window_class, nullptr)) {
            return window;
        }
        Sleep(50);
    }
    return nullptr;
}

// OBJID_CLIENT asks for the client-area object, the root below the frame's title bar and system
// menu.
IAccessible* client_object(HWND window) {
    IAccessible* root = nullptr;
    const HRESULT hr =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&root));
    if (FAILED(hr)) {
        print_utf8(L"error: AccessibleObjectFromWindow " + hex(hr));
        return nullptr;
    }
    return root;
}

// The root is printed unindented and each level below it adds two spaces. The visitor never asks
// to stop.
int print_tree(IAccessible* root) {
    print_utf8(describe({root, CHILDID_SELF}));
    walk(root, 1, [](Element e, int depth) {
        print_utf8(std::wstring(static_cast<std::size_t>(depth) * 2, L' ') + describe(e));
        return true;
    });
    return 0;
}

// The element named so, first in reading order.
int with_named(IAccessible* root, const std::wstring& name,
               const std::function<int(Element)>& act) {
    // Stays 2 only when no element matched, because both actions passed in here return 0 or 1.
    int result = 2;
    walk(root, 1, [&](Element e, int) {
        if (name_of(e) != name) {
            return true;
        }
        // Holds a reference of its own on the matched object for the length of act.
        e.object->AddRef();
        result = act(e);
        e.object->Release();
        // Stopping at the first match means a later element with the same name is never acted on.
        return false;
    });
    if (result == 2) {
        print_utf8(L"error: nothing named " + name);
    }
    return result;
}

int do_default(IAccessible* root, const std::wstring& name) {
    return with_named(root, name, [](Element e) {
        // Prints the HRESULT whatever it is; the exit code is 0 only on success.
        const HRESULT hr = e.object->accDoDefaultAction(child_id(e.child));
        print_utf8(L"accDoDefaultAction " + hex(hr));
        return SUCCEEDED(hr) ? 0 : 1;
    });
}

// accSelect with the flags given as a number (SELFLAG_TAKEFOCUS is 1); prints the answer.
int select_element(IAccessible* root, const std::wstring& name, long flags) {
    // The flags go to accSelect unchanged, so the test chooses them.
    return with_named(root, name, [flags](Element e) {
        const HRESULT hr = e.object->accSelect(flags, child_id(e.child));
        print_utf8(L"accSelect " + hex(hr));
        return SUCCEEDED(hr) ? 0 : 1;
    });
}

// The element a VARIANT answer names: an object's self, or a child of `from`.
std::wstring named_answer(IAccessible* from, VARIANT& answer) {
    // A VT_I4 answer is a child id of from, where CHILDID_SELF means from itself. A VT_DISPATCH
    // answer is an object, named as its own self. Anything else, such as the VT_EMPTY left when
    // nothing has focus, prints "(none)".
    if (answer.vt == VT_I4) {
        return name_of({from, answer.lVal});
    }
    if (answer.vt == VT_DISPATCH) {
        IAccessible* object = as_accessible(answer.pdispVal);
        std::wstring name = object ? name_of({object, CHILDID_SELF}) : L"";
        if (object) {
            object->Release();
        }
        return name;
    }
    return L"(none)";
}

int print_focus(IAccessible* root) {
    VARIANT focus;
    VariantInit(&focus);
    // A failed call leaves focus VT_EMPTY, which named_answer prints as "(none)".
    root->get_accFocus(&focus);
    // A reader follows an object answer down to the element inside it.
    if (focus.vt == VT_DISPATCH) {
        IAccessible* object = as_accessible(focus.pdispVal);
        VARIANT inner;
        VariantInit(&inner);
        // Only an S_OK answer that is a child id other than self goes deeper. An S_FALSE or an
        // object-self answer prints the object's own name instead.
        if (object && object->get_accFocus(&inner) == S_OK && inner.vt == VT_I4 &&
            inner.lVal != CHILDID_SELF) {
            print_utf8(name_of({object, inner.lVal}));
        } else {
            print_utf8(object ? name_of({object, CHILDID_SELF}) : L"(none)");
        }
        if (object) {
            object->Release();
        }
        return 0;
    }
    print_utf8(named_answer(root, focus));
    return 0;
}

// Every element's centre, hit-tested from the window down as AccessibleObjectFromPoint does,
// must find that element.
int check_hit_tests(IAccessible* root) {
    // Elements that cannot be located are not counted in tested.
    int failures = 0;
    int tested = 0;
    walk(root, 1, [&](Element e, int) {
        long l = 0, t = 0, w = 0, h = 0;
        // Skips elements with no location or zero width, since their centre isn't a point of
        // theirs.
        if (FAILED(e.object->accLocation(&l, &t, &w, &h, child_id(e.child))) || w <= 0) {
            return true;
        }
        // A point of a container may fall in one of its children.
        long children = 0;
        // Only objects with children are skipped. Simple children (a child id other than self) and
        // childless objects are tested.
        if (e.child == CHILDID_SELF && SUCCEEDED(e.object->get_accChildCount(&children)) &&
            children > 0) {
            return true;
        }
        // Every test starts at the root, as a reader does, and holds its own reference on the
        // current object while descending.
        IAccessible* at = root;
        at->AddRef();
        VARIANT hit;
        VariantInit(&hit);
        std::wstring found = L"(none)";
        // An S_OK VT_DISPATCH answer moves into that object and records its self name. A VT_I4
        // answer names a child of the current object and ends the search. For an app in a list:
        // the root answers the list object, the list answers child 2, and found becomes that
        // child's name. At most four levels are followed.
        for (int depth = 0; depth < 4; ++depth) {
            // The previous VT_DISPATCH value was already released by as_accessible, so the VARIANT
            // is only reset.
            VariantInit(&hit);
            if (at->accHitTest(l + w / 2, t + h / 2, &hit) != S_OK) {
                break;
            }
            if (hit.vt == VT_DISPATCH) {
                IAccessible* inner = as_accessible(hit.pdispVal);
                if (!inner) {
                    break;
                }
                at->Release();
                at = inner;
                found = name_of({at, CHILDID_SELF});
                continue;
            }
            if (hit.vt == VT_I4) {
                found = name_of({at, hit.lVal});
            }
            break;
        }
        at->Release();
        const std::wstring name = name_of(e);
        ++tested;
        // Elements are matched by name only, so a hit on another element with the same name also
        // counts as ok.
        print_utf8((found == name ? L"ok: " : L"FAIL: ") + name + L" -> " + found);
        failures += found == name ? 0 : 1;
        return true;
    });
    if (tested == 0) {
        print_utf8(L"FAIL: no element to hit");
    }
    // The check passes only if every tested element was found and at least one was tested.
    return failures == 0 && tested > 0 ? 0 : 1;
}

// Holds the window's object until the window is gone, then calls it.
int call_after_close(IAccessible* root, HWND window) {
    // "ready" tells the driving test it may close the window now. The wait is up to 600 × 50 ms,
    // about 30 seconds.
    print_utf8(L"ready");
    for (int i = 0; i < 600 && IsWindow(window); ++i) {
        Sleep(50);
    }
    if (IsWindow(window)) {
        print_utf8(L"error: the window stayed open");
        return 1;
    }
    // These calls go to an object whose window is gone. Only their HRESULTs are printed and the
    // exit code is 0 either way, so the caller judges them.
    BSTR name = nullptr;
    const HRESULT name_hr = root->get_accName(child_id(CHILDID_SELF), &name);
    SysFreeString(name);
    long count = 0;
    const HRESULT count_hr = root->get_accChildCount(&count);
    const HRESULT action_hr = root->accDoDefaultAction(child_id(1));
    print_utf8(L"accName " + hex(name_hr) + L" accChildCount " + hex(count_hr) +
               L" accDoDefaultAction " + hex(action_hr));
    return 0;
}

// Only these four events are reported; every other event in the hooked range maps to null and is
// dropped.
const wchar_t* event_name(DWORD event) {
    switch (event) {
        case EVENT_OBJECT_FOCUS:
            return L"focus";
        case EVENT_OBJECT_STATECHANGE:
            return L"state";
        case EVENT_OBJECT_NAMECHANGE:
            return L"name";
        case EVENT_OBJECT_REORDER:
            return L"reorder";
        default:
            return nullptr;
    }
}

// The out-of-context callback has no context parameter, so the window to watch is shared through
// this global, set before the hook is installed.
HWND watched = nullptr;

void CALLBACK on_event(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                       DWORD) {
    const wchar_t* what = event_name(event);
    // Drops events of other windows of the process and of the frame's non-client objects.
    if (!what || window != watched || object != OBJID_CLIENT) {
        return;
    }
    IAccessible* accessible = nullptr;
    VARIANT element;
    VariantInit(&element);
    std::wstring line = std::wstring(what) + L" ";
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                            static_cast<DWORD>(child), &accessible, &element)) &&
        accessible) {
        // A VT_I4 answer is a child id of accessible; anything else is taken as the object's self.
        const long id = element.vt == VT_I4 ? element.lVal : CHILDID_SELF;
        VARIANT state;
        VariantInit(&state);
        accessible->get_accState(child_id(id), &state);
        line += name_of({accessible, id}) + L"|" + states_of(state.vt == VT_I4 ? state.lVal : 0);
        accessible->Release();
    } else {
        // When the object cannot be retrieved, the line shows "?" and the raw child id from the
        // event.
        line += L"?" + std::to_wstring(child);
    }
    print_utf8(line);
}

// Watches the window's events from outside its process for `milliseconds`.
int watch_events(HWND window, DWORD milliseconds) {
    DWORD process = 0;
    // The hook is limited to the window's process; thread 0 means all of its threads.
    GetWindowThreadProcessId(window, &process);
    watched = window;
    // The range from EVENT_OBJECT_REORDER to EVENT_OBJECT_NAMECHANGE also covers focus and state
    // change, which lie between them.
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_NAMECHANGE, nullptr, on_event, process,
                        0, WINEVENT_OUTOFCONTEXT);
    if (!hook) {
        print_utf8(L"error: SetWinEventHook");
        return 1;
    }
    print_utf8(L"ready");
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (GetTickCount64() < end && IsWindow(window)) {
        // Out-of-context WinEvents arrive through this thread's message queue, so it must be
        // pumped. The wait wakes at least every 50 ms to check the deadline and whether the window
        // still exists.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
    }
    UnhookWinEvent(hook);
    return 0;
}

int usage() {
    std::fputs(
        "usage: accessibility-probe tree | focus | hit-test | do-default NAME |\n"
        "       select NAME FLAGS | call-after-close | events MILLISECONDS\n",
        stderr);
    // 2 is the exit code for bad arguments, the same as with_named gives when nothing matched.
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::wstring command = argv[1];
    // An apartment-threaded COM setup for oleacc calls on this thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const HWND window = settings_window();
    if (!window) {
        print_utf8(L"error: no settings window");
        return 1;
    }
    // Watching events needs no accessible object, so it is handled before the root is fetched.
    if (command == L"events" && argc == 3) {
        // Base 0 accepts decimal or hex, such as 0x10.
        return watch_events(window, static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 0)));
    }
    IAccessible* root = client_object(window);
    if (!root) {
        return 1;
    }
    int result = 2;
    if (command == L"tree" && argc == 2) {
        result = print_tree(root);
    } else if (command == L"focus" && argc == 2) {
        result = print_focus(root);
    } else if (command == L"hit-test" && argc == 2) {
        result = check_hit_tests(root);
    } else if (command == L"do-default" && argc == 3) {
        result = do_default(root, argv[2]);
    } else if (command == L"select" && argc == 4) {
        // Base 0 again, so flags may be written as 1 or 0x1.
        result = select_element(root, argv[2], static_cast<long>(std::wcstol(argv[3], nullptr, 0)));
    } else if (command == L"call-after-close" && argc == 2) {
        result = call_after_close(root, window);
    } else {
        result = usage();
    }
    root->Release();
    CoUninitialize();
    return result;
}
