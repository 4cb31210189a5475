// halverin-probe: what the end-to-end tests need to see or do inside Wine that no Linux tool
// reaches: the hidden main window, its private messages, message boxes, a stand-in instance.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <psapi.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr wchar_t main_class[] = L"HalverinApp";
constexpr UINT show_settings = WM_APP + 2;

unsigned long long number(const wchar_t* text) {
    return std::wcstoull(text, nullptr, 0);
}

void print_utf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    std::printf("%s\n", bytes.c_str());
    std::fflush(stdout);
}

// Polls every 50 ms until found() returns a window or the time is up.
template <typename Find>
HWND wait_for(DWORD milliseconds, Find found) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        if (const HWND window = found()) {
            return window;
        }
        if (GetTickCount64() >= end) {
            return nullptr;
        }
        Sleep(50);
    }
}

HWND main_window() {
    return FindWindowW(main_class, nullptr);
}
HWND message_box() {
    return FindWindowW(L"#32770", L"Halverin");
}

// Stands in for a running instance: holds the instance mutex and a main window, starts the
// command and reports every ShowSettings it receives and the command's exit code.
int fake_instance(const wchar_t* command_line) {
    const HANDLE mutex = CreateMutexW(nullptr, TRUE, L"Local\\HalverinApp");
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = main_class;
    RegisterClassExW(&window_class);
    const HWND window = CreateWindowExW(0, main_class, L"stand-in", WS_POPUP, 0, 0, 0, 0, nullptr,
                                        nullptr, window_class.hInstance, nullptr);
    std::wstring line = command_line;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (mutex == nullptr || window == nullptr ||
        !CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::printf("could not start the stand-in\n");
        return 1;
    }
    int received = 0;
    for (;;) {
        const DWORD woken =
            MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 20000, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.hwnd == window && msg.message == show_settings) {
                ++received;
            }
            DispatchMessageW(&msg);
        }
        if (woken != WAIT_OBJECT_0 + 1) {
            break;
        }
    }
    DWORD exit_code = 259;
    GetExitCodeProcess(process.hProcess, &exit_code);
    std::printf("ShowSettings %d\nexit %lu\n", received, exit_code);
    return 0;
}

// The processes that run with this executable file name (any letter case).
std::vector<DWORD> processes_named(const wchar_t* name) {
    std::vector<DWORD> found;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return found;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, name) == 0) {
            found.push_back(entry.th32ProcessID);
        }
    }
    CloseHandle(snapshot);
    return found;
}

// Private bytes and working set of the first process with this name, in KiB.
int print_memory(const wchar_t* name) {
    const auto ids = processes_named(name);
    if (ids.empty()) {
        return 1;
    }
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ, FALSE, ids.front());
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    const bool read =
        process != nullptr &&
        GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                             sizeof(counters));
    if (process != nullptr) {
        CloseHandle(process);
    }
    if (!read) {
        return 1;
    }
    std::printf("private %zu KiB\nworking set %zu KiB\npeak working set %zu KiB\n",
                counters.PrivateUsage / 1024, counters.WorkingSetSize / 1024,
                counters.PeakWorkingSetSize / 1024);
    return 0;
}

// The text in the edit box of the top-level window of this class, line ends as they are stored
// ("\r\n"); false when it cannot be asked.
bool read_edit_text(const wchar_t* window_class, std::wstring& text) {
    const HWND window = FindWindowW(window_class, nullptr);
    // A test's field may be an edit control registered under another class name.
    HWND edit = window ? FindWindowExW(window, nullptr, L"Edit", nullptr) : nullptr;
    if (edit == nullptr && window != nullptr) {
        edit = GetWindow(window, GW_CHILD);
    }
    if (edit == nullptr) {
        return false;
    }
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) {
        return false;
    }
    text.assign(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 5000, &copied)) {
        return false;
    }
    text.resize(copied);
    return true;
}

// A point of the screen right of the end of line LINE (from 0) of Notepad's edit box, inside the
// box: a click there puts the caret at the end of that line. Printed as "X Y".
int print_notepad_line_end(long line) {
    const HWND window = FindWindowW(L"Notepad", nullptr);
    const HWND edit = window ? FindWindowExW(window, nullptr, L"Edit", nullptr) : nullptr;
    DWORD_PTR start = 0;
    DWORD_PTR position = 0;
    if (edit == nullptr ||
        !SendMessageTimeoutW(edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0, SMTO_ABORTIFHUNG,
                             5000, &start) ||
        static_cast<LRESULT>(start) < 0 ||
        !SendMessageTimeoutW(edit, EM_POSFROMCHAR, start, 0, SMTO_ABORTIFHUNG, 5000, &position) ||
        static_cast<LRESULT>(position) < 0) {
        return 1;
    }
    RECT client{};
    GetClientRect(edit, &client);
    // Half a line down from the top of the line's first character.
    POINT point{client.right - 8, static_cast<short>(HIWORD(position)) + 6};
    ClientToScreen(edit, &point);
    std::printf("%ld %ld\n", point.x, point.y);
    return 0;
}

int print_edit_text(const wchar_t* window_class) {
    std::wstring text;
    if (!read_edit_text(window_class, text)) {
        return 1;
    }
    print_utf8(text);
    return 0;
}

// The executable file name of a window's process; empty when it cannot be asked.
std::wstring process_name_of(HWND window) {
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
    if (process == nullptr) {
        return {};
    }
    wchar_t path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(process, 0, path, &size);
    CloseHandle(process);
    if (!named) {
        return {};
    }
    const std::wstring full(path, size);
    const auto slash = full.find_last_of(L"\\/");
    return slash == std::wstring::npos ? full : full.substr(slash + 1);
}

// What Windows calls the window in front and the window with the keyboard focus: the process of
// each, one per line ("-" for none).
int print_foreground() {
    const HWND foreground = GetForegroundWindow();
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    const HWND focus = GetGUIThreadInfo(0, &info) ? info.hwndFocus : nullptr;
    print_utf8(L"foreground " + (foreground ? process_name_of(foreground) : L"-"));
    print_utf8(L"focus " + (focus ? process_name_of(focus) : L"-"));
    return 0;
}

// Counts the keys that pass through the low-level hook chain, from a hook installed after
// Halverin's and therefore called before it.
struct KeyWatch {
    unsigned long long wanted = 0;
    unsigned long long seen = 0;
} key_watch;

bool is_modifier(DWORD vk) {
    switch (vk) {
        case VK_SHIFT:
        case VK_LSHIFT:
        case VK_RSHIFT:
        case VK_CONTROL:
        case VK_LCONTROL:
        case VK_RCONTROL:
        case VK_MENU:
        case VK_LMENU:
        case VK_RMENU:
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK watch_hook(int code, WPARAM wparam, LPARAM lparam) {
    const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lparam);
    const bool counted = code == HC_ACTION && (wparam == WM_KEYDOWN || wparam == WM_SYSKEYDOWN) &&
                         (event->flags & LLKHF_INJECTED) == 0 && !is_modifier(event->vkCode);
    // The next hook is Halverin's: once it has answered, the key is in its hands.
    const LRESULT result = CallNextHookEx(nullptr, code, wparam, lparam);
    if (counted && ++key_watch.seen == key_watch.wanted) {
        PostQuitMessage(0);
    }
    return result;
}

// Prints "ready" once its hook is in place, waits (up to 30 s) until COUNT typed keys other
// than modifiers have gone past Halverin's hook, and at once posts the message to Halverin's
// main window. Tells how much text Notepad held at that moment, so that a test can see that
// Halverin still had work queued.
int post_after_keys(unsigned long long count, UINT message, WPARAM wparam, LPARAM lparam) {
    key_watch.wanted = count;
    const HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, watch_hook, GetModuleHandleW(nullptr), 0);
    if (hook == nullptr) {
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    const UINT_PTR timer = SetTimer(nullptr, 0, 30000, nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0 && msg.message != WM_TIMER) {
        DispatchMessageW(&msg);
    }
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(hook);
    if (key_watch.seen < count) {
        std::printf("only %llu keys reached Halverin\n", key_watch.seen);
        return 1;
    }
    std::wstring text;
    const bool read = read_edit_text(L"Notepad", text);
    const HWND window = main_window();
    if (window == nullptr || !PostMessageW(window, message, wparam, lparam)) {
        return 1;
    }
    if (read) {
        std::printf("posted; Notepad held %zu characters\n", text.size());
    } else {
        std::printf("posted; Notepad did not answer\n");
    }
    return 0;
}

// Saves TARGET as an editor that locks it does: writes the bytes of SOURCE into it while holding
// it open without sharing, and holds it MS longer before closing it.
int hold_copy(const wchar_t* source, const wchar_t* target, DWORD ms) {
    std::string bytes;
    const HANDLE in = CreateFileW(source, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (in == INVALID_HANDLE_VALUE) {
        return 1;
    }
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(in, chunk, sizeof chunk, &got, nullptr) && got > 0) {
        bytes.append(chunk, got);
    }
    CloseHandle(in);
    const HANDLE out = CreateFileW(target, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD written = 0;
    const bool wrote = WriteFile(out, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                       written == bytes.size();
    FlushFileBuffers(out);
    Sleep(ms);
    CloseHandle(out);
    return wrote ? 0 : 1;
}

std::string file_bytes(const wchar_t* path) {
    std::string bytes;
    const HANDLE in = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (in == INVALID_HANDLE_VALUE) {
        return bytes;
    }
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(in, chunk, sizeof chunk, &got, nullptr) && got > 0) {
        bytes.append(chunk, got);
    }
    CloseHandle(in);
    return bytes;
}

// Wine's clipboard manager holds the clipboard open for a moment after each change, to offer it
// to X: try again for about two seconds.
bool open_clipboard(HWND owner) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (OpenClipboard(owner)) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

// A standard format by number holds binary data: its bytes are set and printed as they are,
// every one of them, with no NUL added or looked for.
bool is_numbered(const std::wstring& name) {
    return name.size() > 1 && name[0] == L'#';
}

// "text" is CF_UNICODETEXT, "#N" the standard format numbered N (#8 is CF_DIB), any other name a
// registered format such as "Rich Text Format".
UINT clipboard_format(const std::wstring& name) {
    if (name == L"text") {
        return CF_UNICODETEXT;
    }
    if (is_numbered(name)) {
        return static_cast<UINT>(std::wcstoul(name.c_str() + 1, nullptr, 10));
    }
    return RegisterClipboardFormatW(name.c_str());
}

// Empties the clipboard and puts each FORMAT the contents of its FILE: UTF-8 text for "text",
// the bytes as they are (with a NUL after them) for the others, as a word processor copies.
int set_clipboard(int count, wchar_t** pairs) {
    const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    if (owner == nullptr || !open_clipboard(owner) || !EmptyClipboard()) {
        return 1;
    }
    bool ok = true;
    for (int i = 0; i + 1 < count; i += 2) {
        const std::string bytes = file_bytes(pairs[i + 1]);
        const UINT format = clipboard_format(pairs[i]);
        std::string data;
        if (format == CF_UNICODETEXT) {
            const int size =
                MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), nullptr, 0);
            std::wstring text(size, L'\0');
            MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), text.data(), size);
            data.assign(reinterpret_cast<const char*>(text.c_str()),
                        (text.size() + 1) * sizeof(wchar_t));
        } else {
            data = bytes;
            if (!is_numbered(pairs[i])) {
                data.push_back('\0');
            }
        }
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, data.size());
        void* target = memory ? GlobalLock(memory) : nullptr;
        if (target == nullptr) {
            ok = false;
            continue;
        }
        std::memcpy(target, data.data(), data.size());
        GlobalUnlock(memory);
        if (SetClipboardData(format, memory) == nullptr) {
            GlobalFree(memory);
            ok = false;
        }
    }
    CloseClipboard();
    DestroyWindow(owner);
    return ok ? 0 : 1;
}

// Prints the clipboard's FORMAT: text as UTF-8, a numbered format's bytes, any other format's
// bytes up to their NUL.
// Fails when the clipboard does not hold it.
int print_clipboard(const std::wstring& name) {
    if (!open_clipboard(nullptr)) {
        return 1;
    }
    const UINT format = clipboard_format(name);
    const HANDLE data = GetClipboardData(format);
    const void* bytes = data ? GlobalLock(data) : nullptr;
    if (bytes == nullptr) {
        CloseClipboard();
        return 1;
    }
    if (format == CF_UNICODETEXT) {
        print_utf8(static_cast<const wchar_t*>(bytes));
    } else {
        const auto* text = static_cast<const char*>(bytes);
        _setmode(_fileno(stdout), _O_BINARY);  // the bytes as they are, line ends included
        const std::size_t size = GlobalSize(data);
        std::fwrite(text, 1, is_numbered(name) ? size : strnlen(text, size), stdout);
        std::fflush(stdout);
    }
    GlobalUnlock(data);
    CloseClipboard();
    return 0;
}

// Prints the clipboard's formats, one a line: the number and a registered format's name.
int print_clipboard_formats() {
    if (!open_clipboard(nullptr)) {
        return 1;
    }
    for (UINT format = EnumClipboardFormats(0); format != 0;
         format = EnumClipboardFormats(format)) {
        wchar_t name[256] = L"";
        GetClipboardFormatNameW(format, name, 256);
        std::wprintf(L"%u %ls\n", format, name);
    }
    std::fflush(stdout);
    CloseClipboard();
    return 0;
}

// Types TEXT as another program does (an on-screen keyboard, a password manager's auto-type):
// virtual keys of the layout in front, injected, one key at a time.
int inject_keys(const std::wstring& text) {
    for (wchar_t ch : text) {
        const SHORT scan = VkKeyScanW(ch);
        if (scan == -1) {
            std::fprintf(stderr, "halverin-probe: no key types U+%04X\n", unsigned(ch));
            return 1;
        }
        const bool shift = (scan & 0x100) != 0;
        std::vector<INPUT> inputs;
        const auto key = [&inputs](WORD vk, bool up) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = vk;
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(input);
        };
        if (shift) {
            key(VK_SHIFT, false);
        }
        key(LOBYTE(scan), false);
        key(LOBYTE(scan), true);
        if (shift) {
            key(VK_SHIFT, true);
        }
        if (SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size()) {
            return 1;
        }
        Sleep(30);
    }
    return 0;
}

int usage() {
    std::fputs(
        "usage: halverin-probe wait-main-window MS | wait-no-main-window MS\n"
        "       | post MESSAGE WPARAM LPARAM | close | message-box MS | fake-instance COMMAND\n"
        "       | sleep MS | count-processes NAME | memory NAME | notepad-text | edit-text CLASS\n"
        "       | drop-tray-icon | taskbar-created | foreground\n"
        "       | post-after-keys COUNT MESSAGE WPARAM LPARAM | hold-copy SOURCE TARGET MS\n"
        "       | set-clipboard FORMAT FILE [FORMAT FILE...] | clipboard FORMAT\n"
        "       | clipboard-formats | inject-keys TEXT | notepad-line-end LINE\n",
        stderr);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::wstring command = argv[1];
    if (command == L"wait-main-window" && argc == 3) {
        return wait_for(DWORD(number(argv[2])), main_window) ? 0 : 1;
    }
    if (command == L"wait-no-main-window" && argc == 3) {
        return wait_for(DWORD(number(argv[2])),
                        [] { return main_window() ? nullptr : GetDesktopWindow(); })
                   ? 0
                   : 1;
    }
    if (command == L"post" && argc == 5) {
        const HWND window = main_window();
        return window && PostMessageW(window, UINT(number(argv[2])), WPARAM(number(argv[3])),
                                      LPARAM(number(argv[4])))
                   ? 0
                   : 1;
    }
    if (command == L"close" && argc == 2) {
        const HWND window = main_window();
        return window && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (command == L"message-box" && argc == 3) {
        // Prints the text of the box and closes it; exit 1 when none appeared in time.
        const HWND box = wait_for(DWORD(number(argv[2])), message_box);
        if (box == nullptr) {
            return 1;
        }
        wchar_t text[512] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 512);
        print_utf8(text);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        wait_for(5000, [box] { return IsWindow(box) ? nullptr : GetDesktopWindow(); });
        return 0;
    }
    if (command == L"fake-instance" && argc == 3) {
        return fake_instance(argv[2]);
    }
    if (command == L"count-processes" && argc == 3) {
        std::printf("%zu\n", processes_named(argv[2]).size());
        return 0;
    }
    if (command == L"drop-tray-icon" && argc == 2) {
        // What the notification area forgets when Explorer restarts: the main window's icon 1.
        NOTIFYICONDATAW icon{};
        icon.cbSize = sizeof(icon);
        icon.hWnd = main_window();
        icon.uID = 1;
        return icon.hWnd && Shell_NotifyIconW(NIM_DELETE, &icon) ? 0 : 1;
    }
    if (command == L"taskbar-created" && argc == 2) {
        // What a restarted Explorer announces to every top-level window.
        const HWND window = main_window();
        return window && PostMessageW(window, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0) ? 0
                                                                                               : 1;
    }
    if (command == L"memory" && argc == 3) {
        return print_memory(argv[2]);
    }
    if (command == L"notepad-text" && argc == 2) {
        return print_edit_text(L"Notepad");
    }
    if (command == L"notepad-line-end" && argc == 3) {
        return print_notepad_line_end(static_cast<long>(number(argv[2])));
    }
    if (command == L"edit-text" && argc == 3) {
        return print_edit_text(argv[2]);
    }
    if (command == L"foreground" && argc == 2) {
        return print_foreground();
    }
    if (command == L"post-after-keys" && argc == 6) {
        return post_after_keys(number(argv[2]), UINT(number(argv[3])), WPARAM(number(argv[4])),
                               LPARAM(number(argv[5])));
    }
    if (command == L"hold-copy" && argc == 5) {
        return hold_copy(argv[2], argv[3], DWORD(number(argv[4])));
    }
    if (command == L"set-clipboard" && argc >= 4 && argc % 2 == 0) {
        return set_clipboard(argc - 2, argv + 2);
    }
    if (command == L"clipboard-formats" && argc == 2) {
        return print_clipboard_formats();
    }
    if (command == L"clipboard" && argc == 3) {
        return print_clipboard(argv[2]);
    }
    if (command == L"inject-keys" && argc == 3) {
        return inject_keys(argv[2]);
    }
    if (command == L"sleep" && argc == 3) {
        Sleep(DWORD(number(argv[2])));
        return 0;
    }
    return usage();
}
