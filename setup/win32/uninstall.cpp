#include <windows.h>

#include "settings/settings_store.h"
#include "setup/console_text.h"
#include "setup/install_layout.h"
#include "setup/win32/setup.h"
#include "win32/wide_text.h"

namespace hv::setup {

int uninstall() {
    if (!is_elevated()) {
        // The elevated copy's exit code, or 1 when it did not start.
        const ElevatedRun copy = run_elevated_copy(uninstall_argument, SW_SHOWNORMAL);
        return copy.started ? static_cast<int>(copy.code) : 1;
    }
    const std::wstring folder = install_dir();
    // Read now: the settings key is deleted below.
    const std::u16string language = setup_language_code();
    console_line(wide(removing_line) + folder);
    close_running_instance();
    if (!folder.empty()) {
        remove_old_keyboard(folder);
    }
    set_start_at_sign_in(false, {});
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(settings_key_path).c_str());
    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, wide(uninstall_key_path).c_str(), KEY_WOW64_64KEY, 0);
    const std::wstring shortcut = shortcut_path();
    if (!shortcut.empty()) {
        DeleteFileW(shortcut.c_str());
    }
    if (!folder.empty()) {
        delete_old_files(folder);
        remove_or_set_aside(folder + L"\\" + wide(executable_name));
        remove_or_set_aside(folder + L"\\" + wide(notices_name));
        // A folder that still holds a set-aside file goes at the next restart; one that is
        // already gone needs nothing.
        if (!RemoveDirectoryW(folder.c_str()) &&
            GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES) {
            MoveFileExW(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        }
    }
    console_line(wide(removed_line));
    if (GetConsoleWindow() == nullptr) {
        show_goodbye(language);
    }
    return 0;
}

}  // namespace hv::setup
