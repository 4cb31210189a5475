#include "app/settings_sync.h"

#include "settings/settings_store.h"

namespace hv::app {

void SettingsSync::start() {
    system_.arm_watch();  // before reading, so that no later change is missed
    live_ = stored_ = system_.read_stored();
}

void SettingsSync::save() {
    // Every switch of typing on or off made on this thread passes here: the hook thread's own
    // switches are remembered by follow_pipeline.
    if (live_.remember_per_app && live_.enabled != stored_.enabled) {
        note_typing_switch(live_, system_.current_app_name());
    }
    commit();
}

void SettingsSync::follow_pipeline(bool enabled, std::optional<std::u16string> switched_in) {
    // A change from outside may wait behind the switch's message: start from it, or the switch
    // would store the record from before it. The one commit below hands both over.
    if (system_.take_watch_signal()) {
        system_.arm_watch();
        live_ = stored_ = system_.read_stored();
    }
    live_.enabled = enabled;
    if (switched_in) {
        note_typing_switch(live_, switched_in->empty() ? system_.current_app_name() : *switched_in);
    }
    commit();
}

void SettingsSync::restore_state_of_app() {
    // As the hook thread does by itself at the first key typed there; this brings the icon along
    // before that. A state coming back is no new switch, and is not remembered again.
    if (const std::optional<bool> state = typing_state_for_app(live_, system_.current_app_name())) {
        live_.enabled = *state;
        commit();
    }
}

void SettingsSync::follow_stored_record() {
    system_.arm_watch();  // before reading, so that no later change is missed
    Settings read = system_.read_stored();
    if (read == stored_) {
        return;  // this program's own write, handed over when it was made
    }
    live_ = stored_ = std::move(read);
    system_.hand_to_pipeline(live_);
    system_.show(live_);
}

void SettingsSync::commit() {
    // What the registry gives back, so that the watch's read of it is recognised, and the
    // pipeline gets the record as the truth holds it.
    live_ = as_stored(live_);
    system_.store(live_);
    stored_ = live_;
    // The next key already follows the change, without waiting for the watch.
    system_.hand_to_pipeline(live_);
    system_.show(live_);
}

}  // namespace hv::app
