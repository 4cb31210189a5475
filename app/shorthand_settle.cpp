/*
 * Paces the reading of the shorthand file against a millisecond clock the caller supplies. changed
 * or read_at_once starts a wait, due tells the loop when to call step, and step either moves the
 * due time on or returns the bytes and ends the wait.
 */
#include "app/shorthand_settle.h"

#include <algorithm>

namespace hv::app {

// A change during a wait keeps the first change's time, so the 5000 ms cap counts from the first
// change.
void ShorthandSettle::changed(std::uint64_t now, ShorthandFiles& files) {
    if (!waiting_) {
        first_change_ = now;
    }
    waiting_ = true;
    busy_reads_ = 0;
    wait_for_still_file(now, files.stamp());
}

void ShorthandSettle::read_at_once(std::uint64_t now, ShorthandFiles& files) {
    waiting_ = true;
    busy_reads_ = 0;
    stamp_ = files.stamp();
    first_change_ = now;
    // Counted as still already, and read by the first step.
    still_since_ = now - std::min(now, settle_ms);
    due_ = now;
}

std::optional<std::uint64_t> ShorthandSettle::due() const {
    if (!waiting_) {
        return std::nullopt;
    }
    return due_;
}

void ShorthandSettle::wait_for_still_file(std::uint64_t now, FileStamp stamp) {
    stamp_ = stamp;
    still_since_ = now;
    // Due 300 ms from now, but never past the cap: a change at 1000 makes it due at 1300.
    due_ = std::min(now + settle_ms, first_change_ + longest_settle_ms);
}

std::optional<std::string> ShorthandSettle::step(std::uint64_t now, ShorthandFiles& files) {
    if (!waiting_ || now < due_) {
        return std::nullopt;
    }
    const bool waited_longest = now - first_change_ >= longest_settle_ms;
    const FileStamp before = files.stamp();
    // Before the cap, the file must keep one stamp for settle_ms; after the cap, it is read
    // whatever it shows.
    if (!waited_longest && (before != stamp_ || now - still_since_ < settle_ms)) {
        if (before != stamp_) {
            wait_for_still_file(now, before);
        } else {
            due_ = std::min(still_since_ + settle_ms, first_change_ + longest_settle_ms);
        }
        return std::nullopt;
    }
    std::string bytes;
    if (files.read(bytes) == FileRead::Busy) {
        // After 20 busy reads the wait ends without bytes.
        if (++busy_reads_ >= busy_tries) {
            waiting_ = false;
            return std::nullopt;
        }
        due_ = now + retry_ms;
        return std::nullopt;
    }
    // Written to while it was read: the bytes may mix the old file and the new.
    const FileStamp after = files.stamp();
    if (after != before && !waited_longest) {
        wait_for_still_file(now, after);
        return std::nullopt;
    }
    waiting_ = false;
    return bytes;
}

}  // namespace hv::app
