// Reads back what an installation left on the machine, for the setup test scripts. One command
// a run; output is UTF-8 text on standard output.
//
//   shortcut PATH          target, working folder, description and AppUserModelID of a shortcut
//   values KEY             every value under HKEY_LOCAL_MACHINE\KEY (64-bit view) or, with a
//                          "HKCU\" prefix, under HKEY_CURRENT_USER: name, type, byte size, data
//   wait-window CLASS S    exit 0 once a top-level window of the class exists, 1 after S seconds
//   wait-no-window CLASS S exit 0 once no such window exists, 1 after S seconds
//   signal-quit            sets the event that ends a test program ignoring WM_CLOSE
//   close-window CLASS     posts WM_CLOSE to the top-level window of the class
//   dialog-texts           the title, then id and text of every control of the visible dialog,
//                          with " [x]" after a checked radio button or check box
//   control-center ID      screen position of the middle of the dialog's control with the id
//   check-box-center       the same for the dialog's check box
//   pending-renames        the files scheduled for deletion or renaming at the next restart

#include <windows.h>
#include <propsys.h>
#include <shlobj.h>
#include <wrl/client.h>

#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

void print(const std::wstring& text) {
    const std::wstring line = text + L"\n";
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, utf8.data(), bytes, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size() - 1),
              &written, nullptr);
}

int shortcut(const std::wstring& path) {
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&link))) ||
        FAILED(link.As(&file)) || FAILED(file->Load(path.c_str(), STGM_READ))) {
        print(L"no shortcut");
        return 1;
    }
    wchar_t text[MAX_PATH * 2] = L"";
    link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH);
    print(L"target=" + std::wstring(text));
    text[0] = 0;
    link->GetWorkingDirectory(text, MAX_PATH * 2);
    print(L"folder=" + std::wstring(text));
    text[0] = 0;
    link->GetDescription(text, MAX_PATH * 2);
    print(L"description=" + std::wstring(text));
    text[0] = 0;
    link->GetArguments(text, MAX_PATH * 2);
    print(L"arguments=" + std::wstring(text));

    ComPtr<IPropertyStore> properties;
    std::wstring id = L"(no property store)";
    if (SUCCEEDED(link.As(&properties))) {
        const PROPERTYKEY app_id{
            {0x9F4C2855, 0x9F79, 0x4B39, {0xA8, 0xD0, 0xE1, 0xD4, 0x2D, 0xE1, 0xD5, 0xF3}}, 5};
        PROPVARIANT value;
        PropVariantInit(&value);
        if (SUCCEEDED(properties->GetValue(app_id, &value))) {
            id = value.vt == VT_LPWSTR ? std::wstring(value.pwszVal)
                                       : L"(type " + std::to_wstring(value.vt) + L")";
        }
        PropVariantClear(&value);
    }
    print(L"app_id=" + id);
    return 0;
}

int values(std::wstring path) {
    HKEY root = HKEY_LOCAL_MACHINE;
    if (path.rfind(L"HKCU\\", 0) == 0) {
        root = HKEY_CURRENT_USER;
        path = path.substr(5);
    }
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS) {
        print(L"no key");
        return 1;
    }
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD name_size = 256;
        DWORD type = 0;
        std::vector<BYTE> data(4096);
        DWORD size = static_cast<DWORD>(data.size());
        if (RegEnumValueW(key, index, name, &name_size, nullptr, &type, data.data(), &size) !=
            ERROR_SUCCESS) {
            break;
        }
        std::wstring shown;
        if (type == REG_DWORD) {
            shown = L"REG_DWORD " + std::to_wstring(size) + L" " +
                    std::to_wstring(*reinterpret_cast<DWORD*>(data.data()));
        } else if (type == REG_SZ) {
            shown = L"REG_SZ " + std::to_wstring(size) + L" " +
                    std::wstring(reinterpret_cast<wchar_t*>(data.data()));
        } else {
            shown = L"type " + std::to_wstring(type) + L" " + std::to_wstring(size);
        }
        print(std::wstring(name) + L"=" + shown);
    }
    RegCloseKey(key);
    return 0;
}

bool window_exists(const std::wstring& window_class) {
    return FindWindowW(window_class.c_str(), nullptr) != nullptr;
}

int wait_window(const std::wstring& window_class, int seconds, bool present) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (window_exists(window_class) == present) {
            return 0;
        }
        Sleep(100);
    }
    return 1;
}

int signal_quit() {
    HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"HalverinTestQuit");
    if (event == nullptr) {
        return 1;
    }
    SetEvent(event);
    CloseHandle(event);
    return 0;
}

int close_window(const std::wstring& window_class) {
    const HWND window = FindWindowW(window_class.c_str(), nullptr);
    return window != nullptr && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
}

// The one visible dialog box on the desktop, such as a task dialog.
HWND visible_dialog() {
    for (HWND window = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, L"#32770", nullptr)) {
        if (IsWindowVisible(window)) {
            return window;
        }
    }
    return nullptr;
}

std::wstring window_text(HWND window) {
    wchar_t text[2048] = L"";
    GetWindowTextW(window, text, 2048);
    return text;
}

bool is_check_box(HWND control) {
    const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

BOOL CALLBACK print_control(HWND control, LPARAM) {
    if (IsWindowVisible(control)) {
        const bool checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
        print(std::to_wstring(GetDlgCtrlID(control)) + L"\t" + window_text(control) +
              (checked ? L" [x]" : L""));
    }
    return TRUE;
}

int dialog_texts() {
    const HWND dialog = visible_dialog();
    if (dialog == nullptr) {
        print(L"no dialog");
        return 1;
    }
    print(L"title\t" + window_text(dialog));
    EnumChildWindows(dialog, print_control, 0);
    return 0;
}

BOOL CALLBACK find_check_box(HWND control, LPARAM found) {
    if (IsWindowVisible(control) && is_check_box(control)) {
        *reinterpret_cast<HWND*>(found) = control;
        return FALSE;
    }
    return TRUE;
}

int print_center(HWND control) {
    RECT rect;
    if (control == nullptr || !GetWindowRect(control, &rect)) {
        return 1;
    }
    print(std::to_wstring((rect.left + rect.right) / 2) + L" " +
          std::to_wstring((rect.top + rect.bottom) / 2));
    return 0;
}

int control_center(int id) {
    return print_center(GetDlgItem(visible_dialog(), id));
}

int check_box_center() {
    HWND found = nullptr;
    const HWND dialog = visible_dialog();
    if (dialog != nullptr) {
        EnumChildWindows(dialog, find_check_box, reinterpret_cast<LPARAM>(&found));
    }
    return print_center(found);
}

int pending_renames() {
    wchar_t data[16384];
    DWORD size = sizeof(data);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Session Manager",
                     L"PendingFileRenameOperations", RRF_RT_REG_MULTI_SZ, nullptr, data,
                     &size) != ERROR_SUCCESS) {
        return 0;
    }
    // Pairs of source and target; an empty target means delete.
    for (const wchar_t* entry = data; *entry != 0;) {
        const std::wstring source = entry;
        entry += source.size() + 1;
        const std::wstring target = entry;
        entry += target.size() + 1;
        print(source + L" -> " + (target.empty() ? L"(delete)" : target));
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring command = argc >= 2 ? argv[1] : L"";
    int result = 2;
    if (command == L"shortcut" && argc == 3) {
        result = shortcut(argv[2]);
    } else if (command == L"values" && argc == 3) {
        result = values(argv[2]);
    } else if (command == L"wait-window" && argc == 4) {
        result = wait_window(argv[2], _wtoi(argv[3]), true);
    } else if (command == L"wait-no-window" && argc == 4) {
        result = wait_window(argv[2], _wtoi(argv[3]), false);
    } else if (command == L"signal-quit") {
        result = signal_quit();
    } else if (command == L"close-window" && argc == 3) {
        result = close_window(argv[2]);
    } else if (command == L"dialog-texts") {
        result = dialog_texts();
    } else if (command == L"control-center" && argc == 3) {
        result = control_center(_wtoi(argv[2]));
    } else if (command == L"check-box-center") {
        result = check_box_center();
    } else if (command == L"pending-renames") {
        result = pending_renames();
    }
    CoUninitialize();
    return result;
}
