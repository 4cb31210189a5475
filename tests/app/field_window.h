#pragma once

// The window of the end-to-end tests' fields: one single-line edit control that keeps the
// keyboard focus, subclassed by the field so that it can behave as some real control does.

#include <windows.h>

// Runs the window until it is closed; the process's exit code. `field_proc` receives the edit
// control's messages, and `edit_proc` is set to the control's own procedure before any arrives.
// A `limit` above 0 limits the text to that many characters (EM_LIMITTEXT). A `control_class`
// names the edit control's window class, registered as a copy of the edit control's, so that
// Halverin takes the field for a control of that class.
int run_field_window(const wchar_t* window_class, const wchar_t* title, WNDPROC field_proc,
                     WNDPROC& edit_proc, int limit = 0, const wchar_t* control_class = nullptr);
