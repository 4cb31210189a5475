#include "typer/application_windows.h"

#include <array>

#include "settings/lower_case.h"

namespace hv::typer {

namespace {

constexpr std::u16string_view store_app_frame = u"ApplicationFrameWindow";
constexpr std::u16string_view store_app_content = u"Windows.UI.Core.CoreWindow";

// Windows of the shell itself: the taskbars (the second one on other monitors), the notification
// area and its overflow, the desktop.
bool is_shell_class(std::u16string_view name) {
    constexpr std::array<std::u16string_view, 6> shell = {u"Shell_TrayWnd",
                                                          u"Shell_SecondaryTrayWnd",
                                                          u"NotifyIconOverflowWindow",
                                                          u"TopLevelWindowForOverflowXamlIsland",
                                                          u"Progman",
                                                          u"WorkerW"};
    for (std::u16string_view entry : shell) {
        if (name == entry) {
            return true;
        }
    }
    return false;
}

// Explorer's windows that the user works in: folder windows and its dialogs (the Run box,
// renaming, properties). Its other windows (task switcher, thumbnails and whatever a new
// Windows adds) are the shell's and keep the application as it was.
bool is_explorer_work_window(std::u16string_view class_name) {
    return class_name == u"CabinetWClass" || class_name == u"ExploreWClass" ||
           class_name == u"#32770";
}

// The process of the content a Store app's frame shows; 0 while the content is not in it.
std::uint32_t store_app_process(ApplicationWindows& system, WindowId frame,
                                std::uint32_t frame_process) {
    for (WindowId child = system.find_child_window(frame, 0, store_app_content); child != 0;
         child = system.find_child_window(frame, child, store_app_content)) {
        const std::uint32_t process = system.window_process_id(child);
        if (process != 0 && process != frame_process) {
            return process;
        }
    }
    return 0;
}

}  // namespace

std::uint32_t content_process(ApplicationWindows& system, WindowId window) {
    const std::uint32_t process = system.window_process_id(window);
    if (process == 0 || system.window_class_name(window) != store_app_frame) {
        return process;
    }
    const std::uint32_t content = store_app_process(system, window, process);
    return content != 0 ? content : process;
}

WindowApplication window_application(ApplicationWindows& system, WindowId window) {
    WindowApplication app;
    app.process = system.window_process_id(window);
    if (app.process == 0) {
        return app;
    }
    const std::u16string class_name = system.window_class_name(window);
    if (class_name == store_app_frame) {
        const std::uint32_t content = store_app_process(system, window, app.process);
        if (content == 0) {
            app.content_pending = true;  // ApplicationFrameHost.exe names no app
            return app;
        }
        app.process = content;
    }
    app.name = system.process_file_name(app.process);
    app.user_works_in =
        !app.name.empty() && app.process != system.own_process_id() &&
        !is_shell_class(class_name) &&
        (lower_case(app.name) != u"explorer.exe" || is_explorer_work_window(class_name));
    return app;
}

}  // namespace hv::typer
