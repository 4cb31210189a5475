#pragma once

// The Start-menu shortcut the installer writes. Windows only.

#include <string>

#include <windows.h>
#include <shobjidl.h>

namespace hv::setup {

// Gives the shell link object the target, its folder, the description and the program's
// AppUserModelID, and saves it to the shortcut path. A part whose interface the object lacks is
// skipped: without a property store the shortcut has no identifier, without IPersistFile nothing
// is saved. Nothing is reported.
void save_shortcut(IShellLinkW& link, const std::wstring& target, const std::wstring& shortcut);

}  // namespace hv::setup
