#pragma once

// Installing, updating and removing the program, and the operations the rest of the program
// shares with them (paths, console lines, file replacement, the start-at-sign-in value).
// Windows only: defined by hv_setup_win32. Paths are wide strings joined with "\".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <windows.h>

#include "setup/setup_text.h"

namespace hv::setup {

// The launch modes. Each returns the process exit code.
//
// Copies the running executable into the Program Files folder with the notices of its data beside
// it and registers it (Start menu, Installed apps, start at sign-in): 0 installed, 1 the
// executable or the notices were not written, 2 not elevated or started from the install folder
// itself. Never asks for elevation.
int install();
// Removes everything install created for this account; restarts itself elevated when needed and
// then returns that copy's exit code (1 when it did not start).
int uninstall();
// The setup program's task dialog: 0 installed or cancelled, 1 after the failure dialog.
int run_setup_dialog();
// Prints the notices of the data built into the program to standard output: 0.
int print_notices();

// Removes what is left of the keyboard text service of version 0.1 from the machine; prints one
// console line when it found something. Must run elevated.
void remove_old_keyboard(const std::wstring& install_folder);

// Limits where this process looks for DLLs to the system folder. The entry point calls it first
// in every mode: the program is often started from a downloads folder where a planted DLL could
// sit, and the setup modes run with administrator rights.
void restrict_dll_search();

// Path of the running executable (cut at 259 characters).
std::wstring module_path();
// Everything before the last backslash or slash; the whole path when there is neither.
std::wstring parent_directory(std::wstring_view path);
// A known folder's path, or empty when Windows has none.
std::wstring known_folder(const GUID& folder_id);
// Program Files\Halverin, its Halverin.exe, and the all-users Start-menu shortcut Halverin.lnk.
std::wstring install_dir();
std::wstring installed_exe_path();
std::wstring shortcut_path();

// Writes the text and CR LF to standard output: to the console when there is one, else as UTF-8
// bytes (output redirected to a file or pipe). Does nothing without standard output.
void console_line(std::wstring_view text);
// The text as UTF-8 bytes.
std::string utf8(std::wstring_view text);

// Asks the resident program of this session to end (WM_CLOSE to its main window) and waits up to
// five seconds for its process.
void close_running_instance();
// Writes the text to the file as UTF-8, replacing what the file held; a Windows error code.
std::uint32_t write_text_file(const std::wstring& path, std::u16string_view text);
// Deletes every *.old file in the folder; files still in use stay.
void delete_old_files(const std::wstring& folder);
// Deletes the file, or when it is in use renames it to <path>.<ticks>.old and schedules that for
// deletion at the next restart. True when the path is free afterwards.
bool remove_or_set_aside(const std::wstring& path);

// Whether the Run value "Halverin" of the current user exists.
bool start_at_sign_in_enabled();
// Writes (on) or deletes (off) the Run value for the given executable; a Windows error code.
std::uint32_t set_start_at_sign_in(bool on, const std::wstring& executable_path);

// Whether this process runs with administrator rights.
bool is_elevated();
// Starts the executable with the arguments in its own folder and lets it take the foreground.
// Failures are ignored.
void launch(const std::wstring& executable, const std::wstring& arguments);

// What became of a copy of this executable started with administrator rights.
struct ElevatedRun {
    bool started = false;
    // The copy's exit code when it started, else the Windows error code (ERROR_CANCELLED when
    // the user declined the elevation prompt).
    DWORD code = 0;
};
// Starts this executable again with the argument and administrator rights (Windows asks the
// user), its window shown as `show` says, and waits for it to end.
ElevatedRun run_elevated_copy(std::u16string_view argument, int show);

// The dialog language for a stored interface language code; an unknown or empty code follows the
// user's Windows display language.
SetupLanguage setup_language(std::u16string_view code);
// The code of the dialog language that follows from the stored settings.
std::u16string setup_language_code();

// Shows one task dialog with the program's title and icon and a Close button, plus one custom
// button when a text is given. Returns the pressed button's id: message_button_id for the custom
// button, another id for Close or Escape, 0 when the dialog did not open.
int show_message(SetupLanguage language, std::wstring_view heading, std::wstring_view body,
                 std::optional<std::wstring_view> button_text);
// The uninstaller's goodbye dialog in the language of the given code.
void show_goodbye(std::u16string_view language_code);

}  // namespace hv::setup
