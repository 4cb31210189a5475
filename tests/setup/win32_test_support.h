#pragma once

// Helpers shared by the Windows setup tests: a scratch folder, standard output captured in a
// file, and small readers.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace hv::setup::test {

// A new empty folder under the temporary folder, removed with everything in it at the end.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::wstring& path() const { return path_; }
    std::wstring file(const std::wstring& name) const { return path_ + L"\\" + name; }

  private:
    std::wstring path_;
};

// Sends standard output to a file while it lives; text() reads what was written so far.
class CapturedOutput {
  public:
    CapturedOutput();
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    std::string text() const;

  private:
    ScratchFolder folder_;
    HANDLE file_;
    HANDLE previous_;
};

bool file_exists(const std::wstring& path);
void write_file(const std::wstring& path, const std::string& content);
// The folder of the running test executable, where the helper programs are built.
std::wstring test_binary_folder();
std::optional<std::wstring> environment(const wchar_t* name);
// Every file name in the folder matching the pattern, e.g. L"*.old".
std::vector<std::wstring> files_matching(const std::wstring& folder, const std::wstring& pattern);
// The files scheduled for deletion or renaming at the next restart.
std::wstring pending_renames();

}  // namespace hv::setup::test
