#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "engine/shorthand.h"

#include "settings/settings.h"

// The keystroke pipeline as the application shell sees it. Every function is called on the
// main thread.
namespace hv::typer {

// Starts the injection worker, the foreground watcher and the hook thread, giving the pipeline
// its first settings and the window that receives SwitchToggled. Returns whether the keyboard
// hook was installed; without it the threads still run until stop(). Called once, after the
// main window exists.
bool start(HWND main_window, const Settings& settings);

// Hands a new settings record to the pipeline; the hook thread adopts it at its next key-down.
// Only the last record handed over before that key counts.
void apply_settings(const Settings& settings);

// Hands the user's shorthand to the pipeline, which uses it from the next word end on; null for
// none. The table is never changed afterwards.
void set_shorthand(std::shared_ptr<const engine::ShorthandTable> table);

// Ends the hook thread, then the worker (after the job it is sending), then the watcher.
void stop();

// The next key combination pressed is reported to window as KeyCaptured instead of acting.
void begin_key_capture(HWND window);
void cancel_key_capture();

// The executable file name of the application the user worked in last; empty until one was
// seen.
std::u16string current_app_name();

}  // namespace hv::typer
