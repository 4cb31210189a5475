#include <cwctype>
#include <string>

#include "win32/owned_handles.h"
#include "setup/install_layout.h"
#include "setup/win32/setup.h"
#include "win32/wide_text.h"

namespace hv::setup {

namespace {

// The "*.old" pattern also matches through 8.3 short names (a file "x.older" has a short name
// ending in .OLD), so the long name is checked as well.
bool ends_with_old(std::wstring_view name) {
    constexpr std::wstring_view suffix = L".old";
    if (name.size() < suffix.size()) {
        return false;
    }
    const std::wstring_view tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (std::towlower(tail[i]) != suffix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

void delete_old_files(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    const HANDLE first = FindFirstFileW((folder + L"\\*.old").c_str(), &found);
    if (first == INVALID_HANDLE_VALUE) {
        return;
    }
    const OwnedFind find(first);
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            ends_with_old(found.cFileName)) {
            DeleteFileW((folder + L"\\" + found.cFileName).c_str());
        }
    } while (FindNextFileW(find.get(), &found));
}

std::uint32_t write_text_file(const std::wstring& path, std::u16string_view text) {
    const HANDLE created = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    const OwnedHandle file(created);
    const std::string bytes = utf8(std::wstring_view(as_wide(text), text.size()));
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
        return GetLastError();
    }
    return written == bytes.size() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

bool remove_or_set_aside(const std::wstring& path) {
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES || DeleteFileW(path.c_str())) {
        return true;
    }
    // In use, typically the executable of a copy that still runs: move it out of the way and
    // let the next install, uninstall or restart delete it.
    const std::wstring aside = wide(set_aside_path(from_wide(path), GetTickCount64()));
    if (!MoveFileExW(path.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return false;
    }
    MoveFileExW(aside.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    return true;
}

}  // namespace hv::setup
