#include "app/win32/resident.h"

#include <windows.h>

#include <shellapi.h>
#include <shobjidl.h>

#include <memory>
#include <optional>

#include "app/app_message.h"
#include "app/captured_key.h"
#include "app/settings_sync.h"
#include "app/switched_apps.h"
#include "app/win32/settings_sync_system.h"
#include "app/win32/shorthand_file.h"
#include "app/win32/tray_icon.h"
#include "app/win32/unikey.h"
#include "win32/wide_text.h"
#include "win32/owned_handles.h"
#include "settings/settings.h"
#include "settings/win32/settings_registry.h"
#include "setup/install_layout.h"
#include "setup/product.h"
#include "typer/win32/typer.h"
#include "ui/win32/settings_window.h"
#include "ui/ui_text.h"

namespace hv::app {

namespace {

constexpr wchar_t instance_mutex_name[] = L"Local\\HalverinApp";
// The shared names are string literals, so their views end in a NUL.
const wchar_t* const main_window_class = as_wide(setup::main_window_class.data());
// Everything that can wake a thread: QS_ALLINPUT with raw input, touch and pointer input.
constexpr DWORD wake_mask = 0x1CFF;

// The shell's state; it belongs to the main thread and lives until the process ends.
struct Shell {
    HMODULE module = nullptr;
    HICON large_icon = nullptr;
    HICON small_icon = nullptr;
    HWND main_window = nullptr;
    UINT taskbar_created = 0;
    bool capturing_key = false;
};

Shell shell;

ui::ProgramServices& program_services();

// The settings sync and the tray icon, from the main window's creation to the end of the
// message loop. The icon reaches the settings through this, and the sync shows every record
// it takes through the icon and the settings window.
class Resident final : public TrayIconOwner {
  public:
    explicit Resident(HWND window)
        : sync_system([this](const Settings& settings) { show(settings); }),
          sync(sync_system),
          tray(window, *this) {}

    Settings& live_settings() override { return sync.live(); }
    void save_settings() override { sync.save(); }
    void show_settings_window() override { ui::show_settings_window(program_services()); }

    Win32SettingsSyncSystem sync_system;
    SettingsSync sync;
    TrayIcon tray;

  private:
    void show(const Settings& settings) {
        set_interface_language(effective_ui_language(settings));
        tray.update();
        ui::refresh_settings_window();
    }
};

std::unique_ptr<Resident> resident;

constexpr UINT message(AppMessage m) {
    return static_cast<UINT>(m);
}

// The pipeline's news, handed from the hook thread to the main thread as messages.
class MainWindowNotices final : public typer::PipelineNotices {
  public:
    void switch_toggled(bool enabled, std::u16string_view app) override {
        PostMessageW(shell.main_window, message(AppMessage::SwitchToggled), enabled ? 1 : 0,
                     switched_apps.put(app));
    }
    void typing_restored(bool enabled) override {
        PostMessageW(shell.main_window, message(AppMessage::StateRestored), enabled ? 1 : 0, 0);
    }
    void key_captured(std::uint32_t mods, std::uint32_t vk) override {
        PostMessageW(shell.main_window, message(AppMessage::KeyCaptured), mods, vk);
    }
    void app_changed() override {
        PostMessageW(shell.main_window, message(AppMessage::AppChanged), 0, 0);
    }

    SwitchedApps switched_apps;
};

MainWindowNotices pipeline_notices;

// Hands over to the instance that already runs in this session: it opens its settings window.
void hand_over_to_running_instance() {
    const HWND other = FindWindowW(main_window_class, nullptr);
    if (other == nullptr) {
        return;
    }
    DWORD process_id = 0;
    GetWindowThreadProcessId(other, &process_id);
    AllowSetForegroundWindow(process_id);
    PostMessageW(other, message(AppMessage::ShowSettings), 0, 0);
}

void on_key_captured(WPARAM mods, LPARAM vk) {
    shell.capturing_key = false;
    switch (take_captured_key(resident->sync.live(), mods, static_cast<std::uint64_t>(vk))) {
        case CaptureOutcome::Stored:
            resident->sync.save();
            break;
        case CaptureOutcome::Refused:
            MessageBoxW(ui::settings_window_handle(), as_wide(ui_text(TextId::RecordedKeyRefused)),
                        L"Halverin", MB_ICONINFORMATION);
            break;
        case CaptureOutcome::Cancelled:
            break;
    }
    ui::refresh_settings_window();
    resident->tray.update();
}

LRESULT CALLBACK main_window_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (!resident) {
        return DefWindowProcW(window, msg, wparam, lparam);  // being created, or the loop ended
    }
    if (shell.taskbar_created != 0 && msg == shell.taskbar_created) {
        // Explorer restarted and the notification area is new: draw for its DPI and add again.
        resident->tray.make_icons();
        resident->tray.add();
        return 0;
    }
    switch (msg) {
        case WM_ENDSESSION:
            // The process may end as soon as this returns: deliver the keys already swallowed.
            if (wparam) {
                typer::stop();
            }
            return 0;
        case WM_DESTROY:
            resident->tray.remove();
            ui::close_settings_window();
            PostQuitMessage(0);
            return 0;
        case message(AppMessage::SwitchToggled):
            // The entry names the application the switch was made in; a message posted from
            // elsewhere names none: the application the user worked in last.
            resident->sync.follow_pipeline(
                wparam != 0, pipeline_notices.switched_apps.take(static_cast<std::uint64_t>(lparam))
                                 .value_or(std::u16string()));
            return 0;
        case message(AppMessage::StateRestored):
            resident->sync.follow_pipeline(wparam != 0, std::nullopt);
            return 0;
        case message(AppMessage::ShowSettings):
            ui::show_settings_window(program_services());
            return 0;
        case message(AppMessage::TrayCallback):
            resident->tray.on_callback(lparam);
            return 0;
        case message(AppMessage::KeyCaptured):
            on_key_captured(wparam, lparam);
            return 0;
        case message(AppMessage::AppChanged):
            resident->sync.restore_state_of_app();
            return 0;
        case message(AppMessage::ClipboardConverted):
            resident->tray.on_clipboard_converted();
            return 0;
        default:
            return DefWindowProcW(window, msg, wparam, lparam);
    }
}

bool create_main_window() {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = main_window_proc;
    window_class.hInstance = shell.module;
    window_class.hIcon = shell.large_icon;
    window_class.lpszClassName = main_window_class;
    RegisterClassExW(&window_class);
    shell.main_window = CreateWindowExW(WS_EX_TOOLWINDOW, main_window_class, L"Halverin", WS_POPUP,
                                        0, 0, 0, 0, nullptr, nullptr, shell.module, nullptr);
    return shell.main_window != nullptr;
}

// Users run the program as administrator to type in applications that run as administrator.
// Windows then drops messages from processes with lower rights unless they are let through:
// Explorer's new-taskbar announcement and tray callbacks, and a later start's hand-over.
void accept_messages_from_unelevated_processes() {
    const UINT from_outside[] = {shell.taskbar_created, message(AppMessage::TrayCallback),
                                 message(AppMessage::ShowSettings)};
    for (const UINT msg : from_outside) {
        if (msg != 0) {
            ChangeWindowMessageFilterEx(shell.main_window, msg, MSGFLT_ALLOW, nullptr);
        }
    }
}

// Sleeps until a message, input, a change of the settings key or of the shorthand folder
// arrives, or the wait for a still shorthand file is over; returns the exit code carried by
// WM_QUIT.
int run_message_loop() {
    for (;;) {
        HANDLE watched[2];
        DWORD count = 0;
        const HANDLE settings_event = resident->sync_system.watch_event();
        const HANDLE shorthand_event = shorthand_change_handle();
        for (const HANDLE event : {settings_event, shorthand_event}) {
            if (event != nullptr) {
                watched[count++] = event;
            }
        }
        const DWORD woken = MsgWaitForMultipleObjects(count, count > 0 ? watched : nullptr, FALSE,
                                                      shorthand_wait_ms(), wake_mask);
        if (woken >= WAIT_OBJECT_0 && woken < WAIT_OBJECT_0 + count) {
            if (watched[woken - WAIT_OBJECT_0] == settings_event) {
                resident->sync.follow_stored_record();
            } else {
                on_shorthand_folder_changed();
            }
        }
        run_shorthand_due();
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                return static_cast<int>(msg.wParam);
            }
            if (ui::filter_key_message(msg)) {
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

void begin_key_capture() {
    shell.capturing_key = true;
    typer::begin_key_capture();
    ui::refresh_settings_window();
}

void cancel_key_capture() {
    if (!shell.capturing_key) {
        return;
    }
    shell.capturing_key = false;
    typer::cancel_key_capture();
    ui::refresh_settings_window();
}

// What the settings window gets from the program.
ui::ProgramServices& program_services() {
    class Services final : public ui::ProgramServices {
      public:
        Settings& live_settings() override { return resident->sync.live(); }
        void save_settings() override { resident->sync.save(); }
        bool is_capturing_key() override { return shell.capturing_key; }
        void begin_key_capture() override { app::begin_key_capture(); }
        void cancel_key_capture() override { app::cancel_key_capture(); }
        void refresh_tray_icon() override { resident->tray.update(); }
        HICON app_icon(bool small_size) override {
            return small_size ? shell.small_icon : shell.large_icon;
        }
        bool is_unikey_running() override { return app::is_unikey_running(); }
        std::u16string shorthand_notice_text() override { return app::shorthand_notice_text(); }
    };
    static Services services;
    return services;
}

}  // namespace

int run(bool show_settings) {
    const OwnedHandle instance(CreateMutexW(nullptr, TRUE, instance_mutex_name));
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        hand_over_to_running_instance();
        return 0;
    }
    shell.module = GetModuleHandleW(nullptr);
    // The same identifier as the Start-menu shortcut, so that Windows groups the two.
    SetCurrentProcessExplicitAppUserModelID(as_wide(setup::app_user_model_id.data()));

    shell.large_icon = LoadIconW(shell.module, MAKEINTRESOURCEW(1));
    shell.small_icon = static_cast<HICON>(
        LoadImageW(shell.module, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    if (!create_main_window()) {
        return 1;
    }
    shell.taskbar_created = RegisterWindowMessageW(L"TaskbarCreated");
    accept_messages_from_unelevated_processes();
    resident = std::make_unique<Resident>(shell.main_window);
    resident->sync.start();
    set_interface_language(effective_ui_language(resident->sync.live()));
    // The icon tells the user that typing works, so it appears once the keyboard hook is in
    // place: a key typed in the moment before would go past uncorrected.
    if (!typer::start(pipeline_notices, resident->sync.live())) {
        MessageBoxW(nullptr, as_wide(ui_text(TextId::KeyboardHookFailed)), L"Halverin",
                    MB_ICONERROR);
    }
    resident->tray.make_icons();
    resident->tray.add();
    start_shorthand([](std::u16string_view text) { resident->tray.show_notice(text); });
    if (show_settings) {
        ui::show_settings_window(program_services());
    }

    const int exit_code = run_message_loop();

    typer::stop();
    stop_shorthand();
    resident.reset();
    if (instance) {
        ReleaseMutex(instance.get());
    }
    return exit_code;
}

}  // namespace hv::app
