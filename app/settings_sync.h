#pragma once

// The settings record's one owner on the main thread.
//
// The truth is the record stored in the registry; SettingsSync alone stores it and brings the
// others up to date (the main thread's live copy, the pipeline's copy, the tray icon and the
// settings window), handing each change to the pipeline once, wherever it was made.
//
// A change made in this program (the tray, the settings window, the switch key on the hook
// thread) is stored and handed over at once. The registry watch then fires for that write too:
// a record read back as it was stored is this program's own, and goes nowhere. A record that
// differs was written by someone else, and is handed over like any other change.

#include <optional>
#include <string>

#include "settings/settings.h"

namespace hv::app {

// What the sync needs from Windows: the stored record and its watch, the pipeline, and what
// shows the settings. Every call is made on the main thread.
class SettingsSyncSystem {
  public:
    virtual ~SettingsSyncSystem() = default;

    // The stored record; whatever cannot be read takes its default. Never fails.
    virtual Settings read_stored() = 0;
    // Writes every value of the record; failures are absorbed. An armed watch fires for it.
    virtual void store(const Settings& settings) = 0;
    // Asks for one signal at the next change of the stored record, whoever makes it.
    virtual void arm_watch() = 0;
    // True once after the watch fired, which takes the signal; false while it has not.
    virtual bool take_watch_signal() = 0;
    // Hands the record to the pipeline, whose hook thread adopts it at its next key-down.
    virtual void hand_to_pipeline(const Settings& settings) = 0;
    // The application the user worked in last; empty until one was seen.
    virtual std::u16string current_app_name() = 0;
    // The interface language, the tray icon and an open settings window show the record.
    virtual void show(const Settings& settings) = 0;
};

class SettingsSync {
  public:
    explicit SettingsSync(SettingsSyncSystem& system) : system_(system) {}

    // Arms the watch and reads the stored record: the live record until the next change.
    void start();

    // The live record, for reading and editing in place; save() after an edit.
    Settings& live() { return live_; }

    // Stores the live record after an edit made here (the tray, the settings window), hands it
    // to the pipeline and shows it. A switch of typing on or off is remembered for the
    // application the user works in.
    void save();

    // The hook thread turned typing on or off: by the switch key, in the application named
    // (empty: the one the user worked in last), or, with nothing named, by taking the state
    // remembered for the application that came to the front.
    void follow_pipeline(bool enabled, std::optional<std::u16string> switched_in);

    // Another application came to the front: typing takes the state remembered for it, if any.
    void restore_state_of_app();

    // The watch fired: the stored record changed, by this program or another.
    void follow_stored_record();

  private:
    // Stores the live record, hands it to the pipeline and shows it.
    void commit();

    SettingsSyncSystem& system_;
    Settings live_;
    // What this program stored or read last: the watch's read of the same is its own write.
    Settings stored_;
};

}  // namespace hv::app
