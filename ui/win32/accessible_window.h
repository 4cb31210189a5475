#pragma once

// The settings window as screen readers see it. The window draws its own controls, so Windows
// knows nothing of them: this answers WM_GETOBJECT with an IAccessible whose children are the
// items of the portable accessible tree, and raises the WinEvents readers listen for. Both read
// the tree afresh from the page on every call, so what a reader hears never lags behind what is
// drawn, and every change (a click, Tab, the tray, the registry) is announced by one comparison.
//
// Readers hold the object for as long as they like, in their own process. It keeps only a
// connection to the window; when the window goes, the connection is cut and every call answers
// RPC_E_DISCONNECTED.

#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <memory>
#include <string>

#include "ui/accessible_tree.h"
#include "win32/owned_handles.h"

namespace hv::ui {

// What the accessible object needs from the window. Called on the window's thread (COM brings
// readers' calls there), only while the window exists.
class AccessibleWindowSource {
  public:
    virtual ~AccessibleWindowSource() = default;
    // The tree of the page as it is drawn now.
    virtual AccessibleTree current_tree() = 0;
    virtual HWND window() = 0;
    // The real EDIT of the test box, which answers for itself.
    virtual HWND test_box() = 0;
    // Device pixels per layout unit.
    virtual float scale() = 0;
    // Does exactly what a click on the control does.
    virtual void click(int control) = 0;
    // Moves the keyboard focus to the control, as Tab does when it lands there.
    virtual void focus(int control) = 0;
};

struct AccessibleConnection;

class AccessibleWindow {
  public:
    explicit AccessibleWindow(AccessibleWindowSource& source);
    // Cuts the connection: objects readers still hold answer RPC_E_DISCONNECTED from then on.
    ~AccessibleWindow();
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;

    // The answer to WM_GETOBJECT; 0 for the objects Windows provides itself (the frame, the
    // caret) or when oleacc cannot be loaded.
    LRESULT answer_get_object(WPARAM wparam, LPARAM lparam);

    // Names the test box's own accessible object, Windows' for an EDIT, after the heading the
    // page draws above it (a drawn label is no window Windows could take the name from), and
    // keeps the name in the page's language.
    void name_test_box(HWND edit);

    // Compares the page with the one announced last and raises the events for what changed.
    // The first call only takes note of the page.
    void announce_changes();

  private:
    void name_test_box_from(const AccessibleTree& tree);

    std::shared_ptr<AccessibleConnection> connection_;
    HWND test_box_ = nullptr;
    OwnedWindow test_box_label_;
    Microsoft::WRL::ComPtr<IAccPropServices> annotations_;  // null where the system serves none
    std::u16string test_box_name_;
    AccessibleTree announced_;
    bool announced_once_ = false;
};

}  // namespace hv::ui
