#include "app/win32/resident.h"

#include <windows.h>

#include <shellapi.h>
#include <shobjidl.h>

#include <optional>

#include "app/app_message.h"
#include "app/win32/app_services.h"
#include "app/captured_key.h"
#include "app/switched_apps.h"
#include "app/win32/shorthand_file.h"
#include "app/win32/tray_icon.h"
#include "win32/wide_text.h"
#include "win32/owned_handles.h"
#include "settings/settings.h"
#include "settings/win32/settings_registry.h"
#include "settings/settings_store.h"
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
const wchar_t* const settings_key = as_wide(settings_key_path.data());
// Everything that can wake a thread: QS_ALLINPUT with raw input, touch and pointer input.
constexpr DWORD wake_mask = 0x1CFF;

// The shell's state; it belongs to the main thread and lives until the process ends.
struct Shell {
    HMODULE module = nullptr;
    HICON large_icon = nullptr;
    HICON small_icon = nullptr;
    HWND main_window = nullptr;
    UINT taskbar_created = 0;
    Settings live;
    OwnedKey watch_key;
    OwnedHandle watch_event;
    bool capturing_key = false;
};

Shell shell;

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

void use_interface_language_of_settings() {
    set_interface_language(effective_ui_language(shell.live));
}

void arm_registry_watch() {
    if (shell.watch_key) {
        RegNotifyChangeKeyValue(shell.watch_key.get(), FALSE, REG_NOTIFY_CHANGE_LAST_SET,
                                shell.watch_event.get(), TRUE);
    }
}

// The settings key changed (by this program or any other): everything follows the stored record.
void reload_settings() {
    arm_registry_watch();  // before reading, so that no later change is missed
    shell.live = load_stored_settings();
    typer::apply_settings(shell.live);
    use_interface_language_of_settings();
    update_tray_icon(NIM_MODIFY);
    ui::refresh_settings_window();
}

void on_tray_event(LPARAM lparam) {
    switch (LOWORD(lparam)) {
        case WM_CONTEXTMENU:
            show_tray_menu();
            break;
        case NIN_SELECT:
        case NIN_KEYSELECT:
            shell.live.enabled = !shell.live.enabled;
            save_settings();
            break;
        default:
            break;
    }
}

void on_key_captured(WPARAM mods, LPARAM vk) {
    shell.capturing_key = false;
    switch (take_captured_key(shell.live, mods, static_cast<std::uint64_t>(vk))) {
        case CaptureOutcome::Stored:
            save_settings();
            break;
        case CaptureOutcome::Refused:
            MessageBoxW(ui::settings_window_handle(), as_wide(ui_text(TextId::RecordedKeyRefused)),
                        L"Halverin", MB_ICONINFORMATION);
            break;
        case CaptureOutcome::Cancelled:
            break;
    }
    ui::refresh_settings_window();
    refresh_tray_icon();
}

// Stores the live record and hands it to the pipeline.
void store_and_apply_settings() {
    store_settings(shell.live);
    // The next key already follows the change: the reload that the stored record triggers may
    // come late on a busy machine.
    typer::apply_settings(shell.live);
}

// Another application came to the front: typing takes the state remembered for it, if any, as
// the hook thread does by itself at the first key typed there; this brings the icon along before
// that. A state coming back is no new switch, and is not remembered again.
void restore_typing_state_of_app() {
    if (const std::optional<bool> state =
            typing_state_for_app(shell.live, typer::current_app_name())) {
        shell.live.enabled = *state;
        store_and_apply_settings();
    }
}

// The hook thread turned typing on or off: by the switch key, pressed in the application named
// by the entry the message carries (a message posted from elsewhere names none: the application
// the user worked in last), or by taking the state remembered for an application.
void follow_typing_of_pipeline(bool enabled, std::optional<std::u16string> switched_in) {
    // The stored record may be newer than the live one: start from it.
    shell.live = load_stored_settings();
    shell.live.enabled = enabled;
    if (switched_in) {
        note_typing_switch(shell.live,
                           switched_in->empty() ? typer::current_app_name() : *switched_in);
    }
    store_and_apply_settings();
}

LRESULT CALLBACK main_window_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (shell.taskbar_created != 0 && msg == shell.taskbar_created) {
        // Explorer restarted and the notification area is new: draw for its DPI and add again.
        make_tray_icons();
        update_tray_icon(NIM_ADD);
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
            delete_tray_icon();
            ui::close_settings_window();
            PostQuitMessage(0);
            return 0;
        case message(AppMessage::SwitchToggled):
            follow_typing_of_pipeline(
                wparam != 0, pipeline_notices.switched_apps.take(static_cast<std::uint64_t>(lparam))
                                 .value_or(std::u16string()));
            return 0;
        case message(AppMessage::StateRestored):
            follow_typing_of_pipeline(wparam != 0, std::nullopt);
            return 0;
        case message(AppMessage::ShowSettings):
            ui::show_settings_window(program_services());
            return 0;
        case message(AppMessage::TrayCallback):
            on_tray_event(lparam);
            return 0;
        case message(AppMessage::KeyCaptured):
            on_key_captured(wparam, lparam);
            return 0;
        case message(AppMessage::AppChanged):
            restore_typing_state_of_app();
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

void open_registry_watch() {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, settings_key, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_READ, nullptr, &key, nullptr) == ERROR_SUCCESS) {
        shell.watch_key.reset(key);
    }
    shell.watch_event.reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    arm_registry_watch();
}

// Sleeps until a message, input, a change of the settings key or of the shorthand folder
// arrives, or the wait for a still shorthand file is over; returns the exit code carried by
// WM_QUIT.
int run_message_loop() {
    for (;;) {
        HANDLE watched[2];
        DWORD count = 0;
        const HANDLE settings_event = shell.watch_event.get();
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
                reload_settings();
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

}  // namespace

Settings& live_settings() {
    return shell.live;
}

void save_settings() {
    // Every switch of typing on or off, wherever it was made, passes here before it is stored.
    if (shell.live.remember_per_app && shell.live.enabled != load_stored_settings().enabled) {
        note_typing_switch(shell.live, typer::current_app_name());
    }
    store_and_apply_settings();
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

bool is_capturing_key() {
    return shell.capturing_key;
}

HWND main_window() {
    return shell.main_window;
}

HICON app_icon(bool small_size) {
    return small_size ? shell.small_icon : shell.large_icon;
}

ui::ProgramServices& program_services() {
    class Services final : public ui::ProgramServices {
      public:
        Settings& live_settings() override { return app::live_settings(); }
        void save_settings() override { app::save_settings(); }
        bool is_capturing_key() override { return app::is_capturing_key(); }
        void begin_key_capture() override { app::begin_key_capture(); }
        void cancel_key_capture() override { app::cancel_key_capture(); }
        void refresh_tray_icon() override { app::refresh_tray_icon(); }
        HICON app_icon(bool small_size) override { return app::app_icon(small_size); }
        bool is_unikey_running() override { return app::is_unikey_running(); }
        std::u16string shorthand_notice_text() override { return app::shorthand_notice_text(); }
    };
    static Services services;
    return services;
}

int run(bool show_settings) {
    const OwnedHandle instance(CreateMutexW(nullptr, TRUE, instance_mutex_name));
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        hand_over_to_running_instance();
        return 0;
    }
    shell.module = GetModuleHandleW(nullptr);
    // The same identifier as the Start-menu shortcut, so that Windows groups the two.
    SetCurrentProcessExplicitAppUserModelID(as_wide(setup::app_user_model_id.data()));

    shell.live = load_stored_settings();
    use_interface_language_of_settings();

    shell.large_icon = LoadIconW(shell.module, MAKEINTRESOURCEW(1));
    shell.small_icon = static_cast<HICON>(
        LoadImageW(shell.module, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    if (!create_main_window()) {
        return 1;
    }
    shell.taskbar_created = RegisterWindowMessageW(L"TaskbarCreated");
    accept_messages_from_unelevated_processes();
    make_tray_icons();
    update_tray_icon(NIM_ADD);

    if (!typer::start(pipeline_notices, shell.live)) {
        MessageBoxW(nullptr, as_wide(ui_text(TextId::KeyboardHookFailed)), L"Halverin",
                    MB_ICONERROR);
    }
    start_shorthand();
    open_registry_watch();
    if (show_settings) {
        ui::show_settings_window(program_services());
    }

    const int exit_code = run_message_loop();

    typer::stop();
    stop_shorthand();
    shell.watch_key.reset();
    if (instance) {
        ReleaseMutex(instance.get());
    }
    return exit_code;
}

}  // namespace hv::app
