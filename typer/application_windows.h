#pragma once

// Which application the user works in when a window is in front. Windows does not say so
// directly. A Store app's window is a frame ("ApplicationFrameWindow") that belongs to
// ApplicationFrameHost.exe for every Store app alike; the app's content is a child window of
// class "Windows.UI.Core.CoreWindow" owned by the app's own process, which names the app. And
// Explorer's process draws the taskbar, the notification area, the desktop and the task switcher
// as well as its folder windows: only the folder windows and its dialogs are somewhere the user
// works. The hook thread and the foreground watcher both name applications by these rules, each
// through its own view of the system.

#include <cstdint>
#include <string>
#include <string_view>

#include "typer/pipeline_shared.h"

namespace hv::typer {

// What naming the application of a window asks of the system. Answered on the thread of the view
// that implements it (the hook thread's or the watcher's); no call sends a message to a window.
class ApplicationWindows {
  public:
    virtual ~ApplicationWindows() = default;

    // The window's class name (at most 63 characters); empty when the window is gone.
    virtual std::u16string window_class_name(WindowId window) = 0;
    // 0 when the window is gone or there is none.
    virtual std::uint32_t window_process_id(WindowId window) = 0;
    // The next direct child of `parent` after `after` (0: from the first) whose class is
    // `class_name`, as FindWindowExW finds it; 0 when there is none.
    virtual WindowId find_child_window(WindowId parent, WindowId after,
                                       std::u16string_view class_name) = 0;
    virtual std::uint32_t own_process_id() = 0;
    // The executable file name without directory, empty when it cannot be read.
    virtual std::u16string process_file_name(std::uint32_t process_id) = 0;
};

// The application a window shows.
struct WindowApplication {
    // The process whose content the window shows: for a Store app's frame the app's process (the
    // frame's own while the content is not in it); 0 for no window.
    std::uint32_t process = 0;
    // Its executable file name, letter case kept; empty when unreadable, and for a Store app's
    // frame without its content.
    std::u16string name;
    // The user works in this application: false for the shell's taskbars, notification area,
    // desktop and task switcher, for this program's own windows, and for nameless ones. Those
    // leave the application the user worked in last as it was.
    bool user_works_in = false;
    // A Store app's frame whose content is not in it yet (the app is starting or coming back
    // from suspension): asking again soon names the app.
    bool content_pending = false;
};

// The process whose content the window shows, as in WindowApplication, without opening it.
std::uint32_t content_process(ApplicationWindows& system, WindowId window);

// The process, its name (the process is opened for it) and whether the user works in it.
WindowApplication window_application(ApplicationWindows& system, WindowId window);

}  // namespace hv::typer
