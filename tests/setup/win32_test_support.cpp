/*
 * Implements the setup tests' helpers on plain Win32 calls, most of whose results go unchecked.
 * `ScratchFolder` creates a temporary folder named after the process id and a per-process counter,
 * and deletes it recursively on destruction. `CapturedOutput` owns such a folder, points the
 * process's standard output handle at a file inside it, and `text()` reopens that file by name to
 * read what has been written so far.
 */
#include "win32_test_support.h"

#include <vector>

#include "setup/win32/setup.h"

namespace hv::setup::test {

namespace {

// Works depth first, skipping "." and "..", so each folder is emptied before `RemoveDirectoryW` is
// tried on it; every failure is silently ignored.
void remove_tree(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                remove_tree(path);
            } else {
                // Read-only files are made normal first, otherwise `DeleteFileW` would refuse
                // them.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

ScratchFolder::ScratchFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps concurrent test processes apart and the counter keeps folders within
    // one process apart, e.g. "hv-setup-test-1234-1", then "hv-setup-test-1234-2".
    static int count = 0;
    path_ = std::wstring(temp) + L"hv-setup-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++count);
    CreateDirectoryW(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() {
    remove_tree(path_);
}

// Members are built in declaration order, `folder_` first, so the folder exists before the file is
// created inside it.
CapturedOutput::CapturedOutput()
    : file_(CreateFileW(folder_.file(L"stdout.txt").c_str(), GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL, nullptr)),
      previous_(GetStdHandle(STD_OUTPUT_HANDLE)) {
    SetStdHandle(STD_OUTPUT_HANDLE, file_);
}

CapturedOutput::~CapturedOutput() {
    // The old handle is restored before the file is closed, so no later lookup gets a closed
    // handle.
    SetStdHandle(STD_OUTPUT_HANDLE, previous_);
    CloseHandle(file_);
}

std::string CapturedOutput::text() const {
    // The share flags match the writer's, so the file can be read while `file_` still holds it
    // open.
    const HANDLE file = CreateFileW(folder_.file(L"stdout.txt").c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    std::string content;
    char buffer[4096];
    DWORD read = 0;
    // The loop stops on a failed read or on a zero-byte read at end of file.
    while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
        content.append(buffer, read);
    }
    CloseHandle(file);
    return content;
}

bool file_exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void write_file(const std::wstring& path, const std::string& content) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

std::wstring test_binary_folder() {
    return parent_directory(module_path());
}

std::optional<std::wstring> environment(const wchar_t* name) {
    wchar_t value[2048];
    const DWORD length = GetEnvironmentVariableW(name, value, 2048);
    // Zero means the variable is unset or empty; a value too long for the buffer returns the size
    // it needs, so a 3000-character value gives `nullopt` rather than a truncated string.
    if (length == 0 || length >= 2048) {
        return std::nullopt;
    }
    return std::wstring(value, length);
}

std::vector<std::wstring> files_matching(const std::wstring& folder, const std::wstring& pattern) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    // Only bare names are returned, without the folder; if nothing matches, the vector is empty.
    const HANDLE find = FindFirstFileW((folder + L"\\" + pattern).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        names.emplace_back(found.cFileName);
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return names;
}

std::wstring pending_renames() {
    // The buffer holds 65536 wide characters, and `size` goes in and comes out in bytes.
    std::vector<wchar_t> data(65536);
    DWORD size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Session Manager",
                     L"PendingFileRenameOperations", RRF_RT_REG_MULTI_SZ, nullptr, data.data(),
                     &size) != ERROR_SUCCESS) {
        return {};
    }
    // The list's NULs become "|" so the whole list can be searched as one text.
    std::wstring text(data.data(), size / sizeof(wchar_t));
    // The returned size includes every terminator, so a list holding "x" and "y" becomes "x|y||".
    for (wchar_t& c : text) {
        if (c == 0) {
            c = L'|';
        }
    }
    return text;
}

}  // namespace hv::setup::test
