#pragma once

// A key under HKEY_CURRENT_USER watched for a value written in it, through an event a message
// loop can wait on. RegNotifyChangeKeyValue reports one change per call, so the watch is armed
// again after each wake, before the key is read, so that no later change is missed. Main thread.

#include <windows.h>

#include "win32/owned_handles.h"

namespace hv {

class RegistryWatch {
  public:
    // Opens (creating it if need be) the key; unwatched, and never signalled, when it cannot.
    explicit RegistryWatch(const wchar_t* path)
        : changed_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ,
                            nullptr, &key, nullptr) == ERROR_SUCCESS) {
            key_.reset(key);
        }
    }

    // What a loop waits on for the next change; null when the event could not be made.
    HANDLE event() const { return changed_.get(); }
    // Asks for the next change to be signalled.
    void arm() const {
        if (key_ && changed_) {
            RegNotifyChangeKeyValue(key_.get(), FALSE, REG_NOTIFY_CHANGE_LAST_SET, changed_.get(),
                                    TRUE);
        }
    }
    // True, once, when a change was signalled since the last look.
    bool take_signal() const {
        return changed_ && WaitForSingleObject(changed_.get(), 0) == WAIT_OBJECT_0;
    }

  private:
    OwnedKey key_;
    OwnedHandle changed_;
};

}  // namespace hv
