#include "win32/owned_handles.h"
#include "setup/console_text.h"
#include "setup/old_keyboard.h"
#include "setup/win32/setup.h"
#include "win32/wide_text.h"

namespace hv::setup {

namespace {

constexpr DWORD ilot_uninstall = 0x00000001;

bool key_exists(HKEY root, std::u16string_view path) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, wide(path).c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &opened) !=
        ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(opened);
    return true;
}

// Removes the keyboard's language profile through Windows' own input.dll, taken from the system
// folder only: a copy planted beside the setup file must never be loaded.
void remove_language_profile() {
    const OwnedLibrary input(LoadLibraryExW(L"input.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!input) {
        return;
    }
    using InstallLayoutOrTip = BOOL(WINAPI*)(LPCWSTR, DWORD);
    const auto install_layout_or_tip = reinterpret_cast<InstallLayoutOrTip>(
        reinterpret_cast<void*>(GetProcAddress(input.get(), "InstallLayoutOrTip")));
    if (install_layout_or_tip != nullptr) {
        install_layout_or_tip(wide(old_keyboard_profile).c_str(), ilot_uninstall);
    }
}

// Lets the old library undo its own registration. It is loaded by its full path; what it needs
// besides comes from its own folder or the system folder.
void unregister_library(const std::wstring& library_path) {
    const OwnedLibrary library(
        LoadLibraryExW(library_path.c_str(), nullptr,
                       LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!library) {
        return;
    }
    using DllUnregisterServer = HRESULT(STDAPICALLTYPE*)();
    const auto unregister = reinterpret_cast<DllUnregisterServer>(
        reinterpret_cast<void*>(GetProcAddress(library.get(), "DllUnregisterServer")));
    if (unregister != nullptr) {
        unregister();
    }
}

}  // namespace

void remove_old_keyboard(const std::wstring& install_folder) {
    const bool registered = key_exists(HKEY_LOCAL_MACHINE, old_keyboard_registration_key);
    const std::wstring library_path = install_folder + L"\\" + wide(old_keyboard_library_name);
    const bool library_present =
        GetFileAttributesW(library_path.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (!registered && !library_present) {
        return;
    }
    remove_language_profile();
    if (library_present) {
        unregister_library(library_path);
        remove_or_set_aside(library_path);
    }
    if (registered) {
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, wide(old_keyboard_registration_key).c_str());
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, wide(old_keyboard_class_key).c_str());
    }
    console_line(wide(old_keyboard_removed_line));
}

}  // namespace hv::setup
