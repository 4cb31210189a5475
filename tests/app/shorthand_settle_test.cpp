// The wait for a still shorthand file, against a model of a file that an editor saves while the
// program watches its folder. As on Windows: the folder reports a change when the file is
// written, created or deleted, but not when a program that held it without sharing closes it,
// and a read of a file so held fails with a sharing violation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shorthand_settle.h"

namespace hv::app {
namespace {

// One state of the file, from `from` until the next one.
struct Version {
    std::uint64_t from;
    bool exists;
    std::string bytes;
    bool held = false;    // open in another program without sharing
    bool written = true;  // the folder reports a change when this state begins
};

class FileModel : public ShorthandFiles {
  public:
    explicit FileModel(std::vector<Version> versions) : versions_(std::move(versions)) {}

    std::uint64_t now = 0;

    FileStamp stamp() override {
        const Version& v = current();
        if (!v.exists) {
            return {};
        }
        return {true, v.bytes.size(), last_write()};
    }

    FileRead read(std::string& bytes) override {
        const Version& v = current();
        if (v.held) {
            return FileRead::Busy;
        }
        bytes = v.exists ? v.bytes : std::string();
        return FileRead::Read;
    }

    bool changes_at(std::uint64_t t) const {
        for (const Version& v : versions_) {
            if (v.from == t && v.written) {
                return true;
            }
        }
        return false;
    }

  private:
    const Version& current() const {
        const Version* found = &versions_.front();
        for (const Version& v : versions_) {
            if (v.from <= now) {
                found = &v;
            }
        }
        return *found;
    }
    // The time of the last write, as the file system keeps it: a release does not change it.
    std::uint64_t last_write() const {
        std::uint64_t written = 0;
        for (const Version& v : versions_) {
            if (v.from <= now && v.written) {
                written = v.from;
            }
        }
        return written;
    }

    std::vector<Version> versions_;
};

struct Read {
    std::uint64_t at;
    std::string bytes;
};

// Runs the main thread's loop for `until` ms in steps of 10 ms: folder changes as the model
// reports them, steps when due.
std::vector<Read> run(FileModel& files, std::uint64_t until) {
    ShorthandSettle settle;
    std::vector<Read> reads;
    for (std::uint64_t t = 0; t <= until; t += 10) {
        files.now = t;
        if (files.changes_at(t)) {
            settle.changed(t, files);
        }
        if (const std::optional<std::uint64_t> due = settle.due(); due && *due <= t) {
            if (std::optional<std::string> bytes = settle.step(t, files)) {
                reads.push_back({t, std::move(*bytes)});
            }
        }
    }
    return reads;
}

// Before the first change: no file, and nothing reported yet.
const Version no_file{0, false, "", false, false};

const std::string whole = "vn\tVi\xE1\xBB\x87t Nam\nko\tkh\xC3\xB4ng\n";

TEST(ShorthandSettle, ReadsOnlyAStillFileThatCanBeRead) {
    struct Case {
        const char* name;
        std::vector<Version> versions;
        std::uint64_t earliest;  // the one read comes no sooner than this
        std::uint64_t latest;    // and no later
    };
    const std::string half = whole.substr(0, 7);  // cut inside "ệ": not UTF-8
    const Case cases[] = {
        {"saved at once", {{1000, true, whole}}, 1000 + ShorthandSettle::settle_ms, 1400},
        {"emptied, then written in two pieces",
         {{1000, true, ""}, {1040, true, half}, {1200, true, whole}},
         1200 + ShorthandSettle::settle_ms,
         1600},
        {"written under a new name and renamed into place",
         {{1000, false, ""}, {1060, true, whole}},
         1060 + ShorthandSettle::settle_ms,
         1450},
        {"held without sharing for two seconds",
         {{1000, true, whole, true}, {3000, true, whole, false, false}},
         3000,
         3000 + ShorthandSettle::retry_ms + 10},
        {"held, then written again when released",
         {{1000, true, half, true}, {9000, true, whole}},
         9000 + ShorthandSettle::settle_ms,
         9400},
    };
    for (const Case& c : cases) {
        std::vector<Version> versions{no_file};
        versions.insert(versions.end(), c.versions.begin(), c.versions.end());
        FileModel files(versions);
        const std::vector<Read> reads = run(files, 12000);
        ASSERT_EQ(reads.size(), 1u) << c.name;
        EXPECT_EQ(reads[0].bytes, whole) << c.name;
        EXPECT_GE(reads[0].at, c.earliest) << c.name;
        EXPECT_LE(reads[0].at, c.latest) << c.name;
    }
}

TEST(ShorthandSettle, GivesUpOnAFileHeldTooLong) {
    // Held for a minute: the retries stop after busy_tries; the write at release is read.
    FileModel files({no_file, {1000, true, whole, true}, {61000, true, whole + "x\ty\n"}});
    const std::vector<Read> reads = run(files, 62000);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].bytes, whole + "x\ty\n");
}

TEST(ShorthandSettle, AFileThatNeverStaysStillIsReadAnyway) {
    std::vector<Version> versions{no_file};
    for (std::uint64_t t = 1000; t < 20000; t += 100) {
        versions.push_back({t, true, whole + std::string(t / 100, '#')});
    }
    FileModel files(versions);
    const std::vector<Read> reads = run(files, 20000);
    ASSERT_FALSE(reads.empty());
    EXPECT_LE(reads[0].at, 1000 + ShorthandSettle::longest_settle_ms + 10);
}

TEST(ShorthandSettle, AtStartUpReadsAtOnceUnlessHeld) {
    FileModel files({{0, true, whole}});
    ShorthandSettle settle;
    settle.read_at_once(5000, files);
    EXPECT_EQ(settle.step(5000, files), whole);
    EXPECT_FALSE(settle.due());

    FileModel held({{0, true, whole, true}, {5600, true, whole, false, false}});
    held.now = 5000;
    settle.read_at_once(5000, held);
    EXPECT_FALSE(settle.step(5000, held));
    held.now = 5600;
    ASSERT_TRUE(settle.due());
    EXPECT_EQ(settle.step(std::max<std::uint64_t>(*settle.due(), 5600), held), whole);
}

}  // namespace
}  // namespace hv::app
