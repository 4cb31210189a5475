#pragma once

#include <cstdint>
#include <optional>
#include <string>

// An editor saves the shorthand file in steps: it empties the file and writes it in pieces, or
// holds it open without sharing while it writes, and the folder reports a change at the first
// step. So a change starts a wait: the file is read once its size and last write time have
// stayed the same for settle_ms, and a read refused because another program holds the file is
// tried again every retry_ms, busy_tries times at most. The main thread drives the wait with its
// clock and its message loop's time-out: nothing here sleeps, so the registry and the folder stay
// watched meanwhile.
namespace hv::app {

// The file as the folder shows it at one moment.
struct FileStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::uint64_t last_write = 0;  // in the file system's own units

    bool operator==(const FileStamp&) const = default;
};

enum class FileRead {
    Read,
    Busy,  // another program holds the file without sharing it, or it cannot be read now
};

// The shorthand file, seen from the main thread.
class ShorthandFiles {
  public:
    virtual ~ShorthandFiles() = default;
    // Its size and last write time now; `exists` false when there is no file.
    virtual FileStamp stamp() = 0;
    // Its bytes, empty when there is no file; Busy, with `bytes` unspecified, when it cannot be
    // read now.
    virtual FileRead read(std::string& bytes) = 0;
};

class ShorthandSettle {
  public:
    static constexpr std::uint64_t settle_ms = 300;
    static constexpr std::uint64_t retry_ms = 250;
    static constexpr int busy_tries = 20;  // five seconds of a file held
    // A file that keeps changing (a program appending to it) is read anyway after this long.
    static constexpr std::uint64_t longest_settle_ms = 5000;

    // The folder changed at `now`: the wait for a still file starts again.
    void changed(std::uint64_t now, ShorthandFiles& files);
    // At start-up nothing is writing the file, most likely: it is read at the next step, as soon
    // as it can be.
    void read_at_once(std::uint64_t now, ShorthandFiles& files);

    // When step should look at the file next; nothing while no change waits.
    std::optional<std::uint64_t> due() const;
    // Looks at the file when due: its bytes once it has stayed still and could be read; nothing
    // while it still changes or is held, or once it has been held too long (the next change of
    // the folder tries again).
    std::optional<std::string> step(std::uint64_t now, ShorthandFiles& files);

  private:
    void wait_for_still_file(std::uint64_t now, FileStamp stamp);

    bool waiting_ = false;
    FileStamp stamp_;                // as seen last
    std::uint64_t still_since_ = 0;  // when stamp_ was first seen
    std::uint64_t first_change_ = 0;
    std::uint64_t due_ = 0;
    int busy_reads_ = 0;
};

}  // namespace hv::app
