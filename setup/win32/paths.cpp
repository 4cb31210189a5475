#include <windows.h>
#include <shlobj.h>

#include <vector>

#include "setup/install_layout.h"
#include "setup/win32/setup.h"
#include "win32/wide_text.h"

namespace hv::setup {

std::wstring module_path() {
    // Grown until the whole path fits: a cut path would name a file that does not exist.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            return std::wstring(buffer.data(), length);
        }
        if (buffer.size() >= 32768) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring parent_directory(std::wstring_view path) {
    return wide(parent_directory(from_wide(path)));
}

std::wstring known_folder(const GUID& folder_id) {
    PWSTR path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(folder_id, 0, nullptr, &path);
    std::wstring folder = SUCCEEDED(result) && path ? path : L"";
    CoTaskMemFree(path);
    return folder;
}

namespace {

// folder + "\" + name, or empty when the folder is unknown: a bare "\name" would point at the
// root of whatever drive is current.
std::wstring in_known_folder(const GUID& folder_id, std::u16string_view name) {
    const std::wstring folder = known_folder(folder_id);
    return folder.empty() ? std::wstring() : folder + L"\\" + wide(name);
}

}  // namespace

std::wstring install_dir() {
    return in_known_folder(FOLDERID_ProgramFiles, install_folder_name);
}

std::wstring installed_exe_path() {
    const std::wstring folder = install_dir();
    return folder.empty() ? std::wstring() : folder + L"\\" + wide(executable_name);
}

std::wstring shortcut_path() {
    return in_known_folder(FOLDERID_CommonPrograms, shortcut_name);
}

}  // namespace hv::setup
