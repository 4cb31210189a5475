#pragma once

// The windows of a Windows 10/11 desktop that name the application in front, as Windows keeps
// them: every Store app's window is an "ApplicationFrameWindow" of ApplicationFrameHost.exe
// whose title bars belong to that process too, while its content, a child of class
// "Windows.UI.Core.CoreWindow", belongs to the app's own process (and is missing while the app
// starts). Explorer's process draws folder windows and dialogs, but also the taskbars, the
// desktop and the task switcher. Wine has neither, so this model stands in for them.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "typer/pipeline_shared.h"

namespace hv::typer::testing::desktop {

struct ModelWindow {
    WindowId id;
    std::u16string class_name;
    std::uint32_t process;
    WindowId parent = 0;  // 0 for a top-level window
};

constexpr std::uint32_t frame_host = 300;

constexpr WindowId calculator = 0x1000;
constexpr WindowId mail = 0x1100;
constexpr WindowId system_settings = 0x1200;
constexpr WindowId starting_store_app = 0x1300;  // its content is not in the frame yet
constexpr WindowId folder = 0x1400;
constexpr WindowId run_box = 0x1500;
constexpr WindowId taskbar = 0x1600;
constexpr WindowId second_taskbar = 0x1700;
constexpr WindowId task_switcher = 0x1800;
constexpr WindowId desktop_window = 0x1900;
constexpr WindowId starting_content = 0x1304;  // the content that arrives later

inline const std::map<std::uint32_t, std::u16string> processes = {
    {frame_host, u"ApplicationFrameHost.exe"},
    {301, u"CalculatorApp.exe"},
    {302, u"HxOutlook.exe"},
    {303, u"SystemSettings.exe"},
    {304, u"Photos.exe"},
    {310, u"explorer.exe"},
};

inline std::vector<ModelWindow> windows() {
    std::vector<ModelWindow> all;
    const auto store_app = [&](WindowId frame, std::uint32_t app_process) {
        all.push_back({frame, u"ApplicationFrameWindow", frame_host});
        all.push_back({frame + 1, u"ApplicationFrameTitleBarWindow", frame_host, frame});
        all.push_back({frame + 2, u"ApplicationFrameTitleBarWindow", frame_host, frame});
        if (app_process != 0) {
            all.push_back({frame + 3, u"Windows.UI.Core.CoreWindow", app_process, frame});
        }
    };
    store_app(calculator, 301);
    store_app(mail, 302);
    store_app(system_settings, 303);
    store_app(starting_store_app, 0);
    all.push_back({folder, u"CabinetWClass", 310});
    all.push_back({run_box, u"#32770", 310});
    all.push_back({taskbar, u"Shell_TrayWnd", 310});
    all.push_back({second_taskbar, u"Shell_SecondaryTrayWnd", 310});
    all.push_back({task_switcher, u"XamlExplorerHostIslandWindow", 310});
    all.push_back({desktop_window, u"Progman", 310});
    return all;
}

// The starting Store app's content, once the app has put it in its frame.
inline ModelWindow arriving_content() {
    return {starting_content, u"Windows.UI.Core.CoreWindow", 304, starting_store_app};
}

}  // namespace hv::typer::testing::desktop
