/*
 * Keeps the shorthand file's state in one file-scope record and drives it from the main loop.
 * start_shorthand finds the roaming application-data folder, creates it, sets a change
 * notification on it and asks the settle for an immediate read. The loop sleeps on
 * shorthand_change_handle for at most shorthand_wait_ms, calls on_shorthand_folder_changed when
 * the handle fires, and calls run_shorthand_due on every pass. When the settle's due time has come
 * it reads through DiskFile, and take parses the bytes, moves the status on and hands any table to
 * the pipeline.
 */
#include "app/win32/shorthand_file.h"

#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/shorthand_settle.h"
#include "win32/wide_text.h"
#include "win32/owned_handles.h"
#include "typer/win32/typer.h"
#include "ui/win32/settings_window.h"

namespace hv::app {

namespace {

// Both names start with a backslash because each is appended to a path with no trailing separator:
// roaming_folder adds folder_name to the known-folder path, and file_path adds file_name to that.
constexpr wchar_t folder_name[] = L"\\Halverin";
constexpr wchar_t file_name[] = L"\\shorthand.txt";

// The file on disk, as the settle looks at it.
class DiskFile final : public ShorthandFiles {
  public:
    // Returns presence, size and last-write time; a missing file or folder gives the default
    // stamp.
    FileStamp stamp() override;
    FileRead read(std::string& bytes) override;
};

// The module's only state, held in the file-scope `state` and reached from the free functions
// below.
struct ShorthandFile {
    std::wstring folder;  // empty when the application-data folder is unknown
    OwnedChangeNotification change;
    // What the last parsed read left behind; take compares it before and after a read.
    ShorthandStatus status;
    DiskFile disk;
    ShorthandSettle settle;
    // Set by start_shorthand; take checks that it holds a function before calling it.
    std::function<void(std::u16string_view)> tell_user;
};

ShorthandFile state;

// Yields an empty string when the known folder cannot be found, which makes start_shorthand and
// edit_shorthand return early. The path is freed whether or not the call succeeded.
std::wstring roaming_folder() {
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path))) {
        folder = path;
        folder += folder_name;
    }
    CoTaskMemFree(path);
    return folder;
}

// Built fresh on every call from the folder that start_shorthand found.
std::wstring file_path() {
    return state.folder + file_name;
}

FileStamp DiskFile::stamp() {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(file_path().c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return {};
        }
        return {true, 0, 0};  // there, but not to be looked at now: the read will tell
    }
    // Joins the two 32-bit halves: a size with high part 1 and low part 5 becomes 4294967301
    // bytes.
    return {true, (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow,
            (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) |
                data.ftLastWriteTime.dwLowDateTime};
}

// A file over the limit is read only far enough to know it. Busy while another program holds
// it without sharing (an editor saving it) or it cannot be read for another reason.
FileRead DiskFile::read(std::string& bytes) {
    // Cleared first, so that a missing file comes back as Read with no bytes.
    bytes.clear();
    // Sharing read, write and delete means this open does not stand in the way of an editor that
    // is writing or replacing the file.
    const HANDLE opened = CreateFileW(file_path().c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A missing file or folder counts as read and empty; any other failure to open is reported
        // as Busy.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileRead::Read
                                                                              : FileRead::Busy;
    }
    const OwnedHandle file(opened);
    // The loop runs while the size is at most the limit, so bytes ends at most one 65536-byte
    // chunk past it. With a limit of 100000, for example, two reads give 65536 and then 131072
    // bytes, and the loop stops there.
    char chunk[1 << 16];
    DWORD got = 0;
    while (bytes.size() <= engine::max_shorthand_file_bytes) {
        if (!ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) {
            return FileRead::Busy;  // a range locked by the writer
        }
        // Zero bytes read means end of file.
        if (got == 0) {
            break;
        }
        bytes.append(chunk, got);
    }
    return FileRead::Read;
}

// A table goes to the pipeline only when the parse produced one, so a refused file leaves the
// previous table in effect. The settings window is refreshed after every read.
void take(const std::string& bytes) {
    const engine::ShorthandParse parse = engine::parse_shorthand(bytes);
    const ShorthandStatus before = state.status;
    state.status = status_after(before, parse);
    if (parse.table) {
        typer::set_shorthand(parse.table);
    }
    ui::refresh_settings_window();
    // The user is told only when there is a refusal and the status differs from before, so reading
    // the same refused file again stays silent.
    if (state.status.refusal != engine::ShorthandRefusal::None && !(state.status == before)) {
        // A balloon, not a message box: a modal box would hold this thread, and with it the
        // watch of the registry and of this folder, until the user dismissed it.
        if (state.tell_user) {
            state.tell_user(shorthand_notice(state.status));
        }
    }
}

}  // namespace

// With no known folder nothing is created, watched or read, and shorthand_change_handle stays
// null.
void start_shorthand(std::function<void(std::u16string_view)> tell_user) {
    state.tell_user = std::move(tell_user);
    state.folder = roaming_folder();
    if (state.folder.empty()) {
        return;
    }
    // Creates the folder so that it can be watched; a failure here, as for a folder that already
    // exists, is ignored.
    CreateDirectoryW(state.folder.c_str(), nullptr);
    // Watches only the folder itself, not its subfolders, for changes of file names, last-write
    // times and sizes.
    const HANDLE change = FindFirstChangeNotificationW(
        state.folder.c_str(), FALSE,
        FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE);
    // Without a handle the main loop waits on the settings key alone, and the folder's changes go
    // unseen.
    if (change != INVALID_HANDLE_VALUE) {
        state.change.reset(change);
    }
    // Schedules a read for now and runs it here rather than on the loop's first pass.
    state.settle.read_at_once(GetTickCount64(), state.disk);
    run_shorthand_due();
}

HANDLE shorthand_change_handle() {
    return state.change.get();
}

// The handle is re-armed before the settle is told, so that a change arriving meanwhile signals it
// again.
void on_shorthand_folder_changed() {
    if (state.change) {
        FindNextChangeNotification(state.change.get());
    }
    state.settle.changed(GetTickCount64(), state.disk);
}

// Milliseconds left until the due time, or 0 when that time has passed: a due time of 5000 with
// now at 4200 gives 800.
DWORD shorthand_wait_ms() {
    const std::optional<std::uint64_t> due = state.settle.due();
    if (!due) {
        return INFINITE;
    }
    const std::uint64_t now = GetTickCount64();
    return *due <= now ? 0 : static_cast<DWORD>(*due - now);
}

// Does nothing before the due time. step may give back no bytes, and then nothing is taken.
void run_shorthand_due() {
    const std::optional<std::uint64_t> due = state.settle.due();
    const std::uint64_t now = GetTickCount64();
    if (!due || *due > now) {
        return;
    }
    if (const std::optional<std::string> bytes = state.settle.step(now, state.disk)) {
        take(*bytes);
    }
}

// Closes the folder watch; the status and any table already handed over are kept.
void stop_shorthand() {
    state.change.reset();
}

const ShorthandStatus& shorthand_status() {
    return state.status;
}

std::u16string shorthand_notice_text() {
    return shorthand_notice(state.status);
}

// CREATE_NEW writes the example only when the file does not exist yet, so an existing file is left
// untouched. Share mode 0 keeps other programs out while the example is written.
void edit_shorthand() {
    if (state.folder.empty()) {
        return;
    }
    CreateDirectoryW(state.folder.c_str(), nullptr);
    const std::wstring path = file_path();
    const HANDLE created = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created != INVALID_HANDLE_VALUE) {
        const OwnedHandle file(created);
        const std::string_view example = engine::shorthand_example_file();
        DWORD written = 0;
        WriteFile(file.get(), example.data(), static_cast<DWORD>(example.size()), &written,
                  nullptr);
    }
    // ShellExecuteW reports success as a value above 32; a value of 32 or less is an error code.
    const auto opened = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (opened > 32) {
        return;
    }
    // No program is registered for text files: Notepad, by its full path, always is there.
    wchar_t system[MAX_PATH];
    // GetSystemDirectoryW returns 0 on failure and the size it needs when the buffer is too small,
    // so both cases give up here.
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return;
    }
    const std::wstring notepad = std::wstring(system, length) + L"\\notepad.exe";
    // Both paths are quoted so that spaces survive. The command is kept in a writable string
    // because CreateProcessW may modify its command-line buffer.
    std::wstring command = L"\"" + notepad + L"\" \"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(notepad.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &process)) {
        // Both handles are closed at once, since Notepad runs on its own and is not waited for.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

}  // namespace hv::app
