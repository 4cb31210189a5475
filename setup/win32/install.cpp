/*
 * Installs the program for the whole machine. It checks elevation and that it is not already
 * running from the target folder. It then closes a running copy, clears leftovers, copies its own
 * executable and writes the notices file. Last come the Start-menu shortcut, shell refresh,
 * uninstall entry and start at sign-in. Each outcome is reported through console_line; the result
 * is 0 on success, 2 when the run cannot go ahead as asked, and 1 when a copy or write fails.
 */
#include <windows.h>
#include <shlobj.h>
#include <wrl/client.h>

#include "engine/data_notices.h"
#include "win32/owned_handles.h"
#include "settings/win32/registry_store.h"
#include "setup/console_text.h"
#include "setup/install_layout.h"
#include "setup/win32/setup.h"
#include "setup/win32/shortcut.h"
#include "win32/wide_text.h"

using Microsoft::WRL::ComPtr;

namespace hv::setup {

namespace {

// A failed COM creation leaves no shortcut and reports nothing; the install goes on.
void make_shortcut(const std::wstring& target, const std::wstring& shortcut) {
    ComPtr<IShellLinkW> link;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(&link)))) {
        save_shortcut(*link.Get(), target, shortcut);
    }
}

void write_uninstall_entry(const std::wstring& folder) {
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, wide(uninstall_key_path).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &opened,
                        nullptr) != ERROR_SUCCESS) {
        return;
    }
    const OwnedKey key(opened);
    RegistrySink sink(key.get());
    // Each value is written by its type: Dword values as numbers, all others as text.
    for (const RegistryValue& value : uninstall_values(from_wide(folder))) {
        if (value.type == RegistryValue::Type::Dword) {
            sink.write_number(value.name, value.number);
        } else {
            sink.write_text(value.name, value.text);
        }
    }
}

}  // namespace

int install() {
    if (!is_elevated()) {
        console_line(wide(not_elevated_line));
        return 2;
    }
    const std::wstring source = module_path();
    const std::wstring folder = install_dir();
    // Refuses to run from the install folder itself, where the target would be its own source. The
    // comparison ignores case, as Windows paths do.
    if (_wcsicmp(parent_directory(source).c_str(), folder.c_str()) == 0) {
        console_line(wide(wrong_folder_line));
        return 2;
    }
    if (folder.empty() || source.empty()) {
        // Without a Program Files folder or an own path there is nothing to copy to or from.
        console_line(wide(copy_failed_line(ERROR_PATH_NOT_FOUND)));
        return 1;
    }
    console_line(wide(installing_line) + folder);
    // The running copy is asked to close before any file in the folder is deleted or replaced.
    close_running_instance();
    CreateDirectoryW(folder.c_str(), nullptr);
    remove_old_keyboard(folder);
    delete_old_files(folder);

    const std::wstring target = folder + L"\\" + wide(executable_name);
    // The old executable is deleted or set aside first, so the copy can land even while that file
    // is in use; FALSE lets CopyFileW overwrite any file still there.
    if (!remove_or_set_aside(target) || !CopyFileW(source.c_str(), target.c_str(), FALSE)) {
        console_line(wide(copy_failed_line(GetLastError())));
        return 1;
    }

    // The licences of the built-in word lists ask for their notices beside every copy.
    const std::wstring notices_path = folder + L"\\" + wide(notices_name);
    std::u16string notices(engine::data_notices());
    notices.append(u"\r\n");
    // When the old notices file can be neither deleted nor set aside, that attempt's last error is
    // reported and nothing is written.
    const std::uint32_t error = remove_or_set_aside(notices_path)
                                    ? write_text_file(notices_path, notices)
                                    : static_cast<std::uint32_t>(GetLastError());
    if (error != ERROR_SUCCESS) {
        console_line(wide(notices_failed_line(error)));
        return 1;
    }

    const std::wstring shortcut = shortcut_path();
    if (!shortcut.empty()) {
        make_shortcut(target, shortcut);
    }
    SHChangeNotify(SHCNE_UPDATEITEM, SHCNF_PATHW | SHCNF_FLUSH, target.c_str(), nullptr);
    SHChangeNotify(SHCNE_UPDATEITEM, SHCNF_PATHW | SHCNF_FLUSH, shortcut.c_str(), nullptr);
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_FLUSH, nullptr, nullptr);

    // Failures here and in the sign-in setting are not reported; the install still counts as done.
    write_uninstall_entry(folder);
    // In the hive of the account that runs the installer; the setup dialog sets it again for the
    // signed-in user.
    set_start_at_sign_in(true, target);
    console_line(wide(done_line));
    return 0;
}

}  // namespace hv::setup
