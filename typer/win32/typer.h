#pragma once

#include <memory>
#include <string>

#include "engine/shorthand.h"
#include "settings/settings.h"
#include "typer/pipeline_notices.h"

// The keystroke pipeline as the application shell sees it. Every function is called on the
// main thread.
namespace hv::typer {

// Starts the injection worker, the foreground watcher and the hook thread, giving the pipeline
// its first settings and where it sends its notices (which must outlive the pipeline). Returns
// whether the keyboard hook was installed; without it the threads still run until stop().
bool start(PipelineNotices& notices, const Settings& settings);

// Hands a new settings record to the pipeline; the hook thread adopts it at its next key-down.
// Only the last record handed over before that key counts.
void apply_settings(const Settings& settings);

// Hands the user's shorthand to the pipeline, which uses it from the next word end on; null for
// none. The table is never changed afterwards.
void set_shorthand(std::shared_ptr<const engine::ShorthandTable> table);

// Lets the worker send the jobs already queued, for two seconds at most, while the hook corrects
// nothing more but keeps later keys behind them; then ends the hook thread, the worker and the
// watcher. Jobs still queued then are dropped, but no key whose press reached the system is left
// down. Does nothing when the pipeline is not running, so it may be called again.
void stop();

// The next key combination pressed is reported as a key_captured notice instead of acting.
void begin_key_capture();
void cancel_key_capture();

// The executable file name of the application the user worked in last; empty until one was
// seen.
std::u16string current_app_name();

}  // namespace hv::typer
