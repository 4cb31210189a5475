// A stand-in for the resident program around the settings window, for tests that drive the
// window from outside with real mouse clicks and keys: the live settings stored in the registry,
// the registry watch that reloads them and hands them to the keystroke pipeline, which types in
// the test box and records the switch key. Whenever what is stored or shown changes it prints
// one line of state, so the driving script can read what each click wrote.
//
// It also stands in for Windows where Wine falls short: Wine never reports high contrast on, so
// the harness answers the window from the state Windows stores (the Flags of
// HKCU\Control Panel\Accessibility\HighContrast) and, as Windows does when that state changes,
// sends the window WM_SETTINGCHANGE for SPI_SETHIGHCONTRAST. The system colours still come from
// the system, which Wine reads from HKCU\Control Panel\Colors.

#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_message.h"
#include "app/captured_key.h"
#include "settings/settings.h"
#include "settings/win32/settings_registry.h"
#include "typer/win32/typer.h"
#include "ui/win32/settings_window.h"
#include "ui/ui_text.h"
#include "win32/registry_watch.h"

namespace {

using namespace hv;

constexpr wchar_t settings_key[] = L"Software\\Halverin";

struct Shell {
    Settings live;
    HWND main_window = nullptr;
    bool capturing = false;
    int tray_refreshes = 0;
};

Shell& shell() {
    static Shell s;
    return s;
}

std::string utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

std::string stored_dword(const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, settings_key, name, RRF_RT_REG_DWORD, nullptr, &value,
                     &size) != ERROR_SUCCESS) {
        return "-";
    }
    return std::to_string(value);
}

std::string stored_string(const wchar_t* key, const wchar_t* name) {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
        ERROR_SUCCESS) {
        return "-";
    }
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, value.data(), &size) !=
        ERROR_SUCCESS) {
        return "-";
    }
    value.resize(wcslen(value.c_str()));
    return utf8(value);
}

void add(std::string& line, const char* name, const std::string& value) {
    line += ' ';
    line += name;
    line += '=';
    line += value;
}

// One line: the stored values, the start-up entry, the capture and the window.
std::string state_line() {
    std::string line = "state";
    for (const wchar_t* name :
         {L"Enabled", L"Method", L"ModernTone", L"AutoRestore", L"SwitchKey", L"CustomKeyMods",
          L"CustomKeyVk", L"OffInFullscreen", L"ClearSelection"}) {
        add(line, utf8(name).c_str(), stored_dword(name));
    }
    add(line, "UiLanguage", stored_string(settings_key, L"UiLanguage"));
    add(line, "ExcludedApps", stored_string(settings_key, L"ExcludedApps"));
    const bool run =
        stored_string(L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"Halverin") != "-";
    add(line, "Run", run ? "1" : "0");
    add(line, "Capturing", shell().capturing ? "1" : "0");
    add(line, "TrayRefreshes", std::to_string(shell().tray_refreshes));
    const HWND window = ui::settings_window_handle();
    if (window) {
        wchar_t title[256] = {};
        GetWindowTextW(window, title, 256);
        wchar_t typed[256] = {};
        GetWindowTextW(FindWindowExW(window, nullptr, L"EDIT", nullptr), typed, 256);
        add(line, "TestBox", utf8(typed));
        add(line, "Window", "open");
        add(line, "Title", utf8(title));
    } else {
        add(line, "Window", "closed");
    }
    return line;
}

void print_if_changed() {
    static std::string last;
    const std::string line = state_line();
    if (line != last) {
        last = line;
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == static_cast<UINT>(AppMessage::KeyCaptured)) {
        Shell& s = shell();
        s.capturing = false;
        if (app::take_captured_key(s.live, wparam, static_cast<std::uint64_t>(lparam)) ==
            app::CaptureOutcome::Stored) {
            store_settings(s.live);
        }
        ui::refresh_settings_window();
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

// The program's side of the window: the live record in the registry, the capture through the
// pipeline, a counted tray refresh.
class TestProgram final : public ui::ProgramServices {
  public:
    Settings& live_settings() override { return shell().live; }
    void save_settings() override { store_settings(shell().live); }
    bool is_capturing_key() override { return shell().capturing; }
    void begin_key_capture() override {
        shell().capturing = true;
        typer::begin_key_capture();
        ui::refresh_settings_window();
    }
    void cancel_key_capture() override {
        if (!shell().capturing) {
            return;
        }
        shell().capturing = false;
        typer::cancel_key_capture();
        ui::refresh_settings_window();
    }
    void refresh_tray_icon() override { ++shell().tray_refreshes; }
    HICON app_icon(bool) override { return LoadIconW(nullptr, IDI_APPLICATION); }
    bool is_unikey_running() override { return std::getenv("HV_TEST_UNIKEY_RUNNING") != nullptr; }
    std::u16string shorthand_notice_text() override { return {}; }
};

// The pipeline's news reach the test shell's window as the resident program's do.
class TestNotices final : public typer::PipelineNotices {
  public:
    void switch_toggled(bool, std::u16string_view) override {}
    void typing_restored(bool) override {}
    void key_captured(std::uint32_t mods, std::uint32_t vk) override {
        PostMessageW(shell().main_window, static_cast<UINT>(AppMessage::KeyCaptured), mods, vk);
    }
    void app_changed() override {}
};

constexpr wchar_t contrast_key[] = L"Control Panel\\Accessibility\\HighContrast";

// High contrast as Windows stores it, in whatever system colours are set.
class StoredContrastDisplay final : public ui::SystemDisplay {
  public:
    bool high_contrast() override {
        const std::string flags = stored_string(contrast_key, L"Flags");
        return (std::strtoul(flags.c_str(), nullptr, 10) & HCF_HIGHCONTRASTON) != 0;
    }
    ui::SystemColours colours() override { return ui::windows_display().colours(); }
    bool animations_shown() override { return ui::windows_display().animations_shown(); }
};

}  // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    static StoredContrastDisplay display;
    ui::use_system_display(display);
    static TestProgram program;
    static TestNotices notices;
    Shell& s = shell();
    s.live = load_stored_settings();
    set_interface_language(effective_ui_language(s.live));

    WNDCLASSW wc{};
    wc.lpfnWndProc = main_window_proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"HalverinTestShell";
    RegisterClassW(&wc);
    s.main_window = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    wc.hInstance, nullptr);

    const RegistryWatch settings_watch(settings_key);
    const RegistryWatch contrast_watch(contrast_key);
    settings_watch.arm();
    contrast_watch.arm();

    if (!typer::start(notices, s.live)) {
        std::printf("the keyboard pipeline did not start\n");
        return 1;
    }
    ui::show_settings_window(program);
    print_if_changed();
    if (!ui::settings_window_handle()) {
        return 1;
    }

    for (;;) {
        const HANDLE watches[] = {settings_watch.event(), contrast_watch.event()};
        const DWORD woke = MsgWaitForMultipleObjects(2, watches, FALSE, 200, QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0) {
            settings_watch.arm();
            s.live = load_stored_settings();
            typer::apply_settings(s.live);
            set_interface_language(effective_ui_language(s.live));
            ui::refresh_settings_window();
        } else if (woke == WAIT_OBJECT_0 + 1) {
            contrast_watch.arm();
            SendMessageW(ui::settings_window_handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST,
                         reinterpret_cast<LPARAM>(L""));
        }
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!ui::filter_key_message(msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        print_if_changed();
        if (!ui::settings_window_handle()) {
            break;
        }
    }
    typer::stop();
    return 0;
}
