// Edits in a field that completes inline, the way an address bar does, and in a plain field with
// text after the caret: the decision's jobs are played into a model of each field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_decision_system.h"
#include "typer/key_codes.h"
#include "typer/key_decision.h"
#include "typer/selection_guard.h"

namespace hv::typer {
namespace {

// A one-line field: the text before the caret, a selection after it, and the text after that.
// With a history, every typed character is followed by the rest of the first entry that starts
// with the text before the caret, appended and selected; erasing never brings one back.
class Field {
  public:
    explicit Field(std::vector<std::u16string> history = {}, std::u16string after = {})
        : history_(std::move(history)), after_(std::move(after)) {}

    void type(char16_t c) {
        selected_.clear();
        before_ += c;
        for (const std::u16string& entry : history_) {
            if (entry.size() > before_.size() && entry.compare(0, before_.size(), before_) == 0) {
                selected_ = entry.substr(before_.size());
                break;
            }
        }
    }

    void backspace() {
        if (!selected_.empty()) {
            selected_.clear();
        } else if (!before_.empty()) {
            before_.pop_back();
        }
    }

    std::u16string text() const { return before_ + selected_ + after_; }

  private:
    std::vector<std::u16string> history_;
    std::u16string before_;
    std::u16string selected_;
    std::u16string after_;
};

// Types ASCII keys (lower-case letters and spaces) through the decision into the field: a key
// that passes is typed by the field, queued jobs by the worker, each as soon as it is queued.
std::u16string typed(const std::string& keys, Field field, bool clear_selection) {
    testing::FakeDecisionSystem system;
    PipelineShared shared;
    Settings settings;
    settings.clear_selection = clear_selection;
    KeyDecision decision(system, shared, settings, system);
    for (char c : keys) {
        const auto vk = static_cast<std::uint8_t>(c == ' ' ? vk::space : c - 32);
        system.now += 7;
        if (decision.on_key({vk, true, false, 0}) == Verdict::Pass) {
            field.type(static_cast<char16_t>(c));
        }
        for (std::int32_t n = shared.queue.pending_jobs(); n > 0; --n) {
            const InjectionJob job = *shared.queue.wait_next();
            for (std::int32_t i = 0; i < job.backspaces; ++i) {
                field.backspace();
            }
            for (char16_t unit : job.insert_text) {
                field.type(unit);
            }
            if (job.key == vk::space) {
                field.type(u' ');
            }
            shared.queue.job_done();
        }
        system.now += 7;
        decision.on_key({vk, false, false, 0});
    }
    return field.text();
}

const std::vector<std::u16string> history = {u"dantri.com.vn", u"google.com", u"nhandan.vn",
                                             u"hocmai.vn", u"vnexpress.net"};

struct Case {
    std::string keys;
    std::u16string shown;
};

const Case words[] = {
    {"ddaay ", u"đây "},     {"ddi hocj ", u"đi học "},     {"nhaf ", u"nhà "},
    {"google ", u"google "}, {"vieetj nam ", u"việt nam "},
};

TEST(SelectionGuard, WordsComeOutRightInAFieldThatCompletesInline) {
    for (const Case& c : words) {
        EXPECT_EQ(typed(c.keys, Field(history), true), c.shown) << c.keys;
    }
}

TEST(SelectionGuard, WordsComeOutRightBeforeTextAfterTheCaret) {
    for (const Case& c : words) {
        EXPECT_EQ(typed(c.keys, Field({}, u"|end"), true), c.shown + u"|end") << c.keys;
        EXPECT_EQ(typed(c.keys, Field({}, u"|end"), false), c.shown + u"|end") << c.keys;
    }
}

TEST(SelectionGuard, WithoutItTheBackspaceErasesTheCompletionInstead) {
    EXPECT_EQ(typed("ddaay ", Field(history), false), u"dđây ");
    EXPECT_EQ(typed("nhaf ", Field(history), false), u"nhaà ");
}

TEST(SelectionGuard, OnlyEditsThatEraseAreGuarded) {
    struct Jobs {
        std::u16string old_text;
        std::u16string new_text;
        ModifierSides held;
        std::vector<InjectionJob> queued;
    };
    const std::u16string placeholder(1, selection_placeholder);
    constexpr ModifierSides shift = side_bit(vk::left_shift);
    constexpr KeyAction tap = KeyAction::Tap;
    const Jobs cases[] = {
        {u"nha", u"nhà", 0, {{0, placeholder, 0}, {2, u"à", 0}}},
        {u"dd", u"đ", 0, {{0, placeholder, 0}, {3, u"đ", 0}}},
        // Both jobs meet the modifiers the edit was typed with.
        {u"DD", u"Đ", shift, {{0, placeholder, 0, tap, shift}, {3, u"Đ", 0, tap, shift}}},
        {u"tes", u"test", 0, {{0, u"t", 0}}},  // only adds: typed as it is
        {u"abc", u"abc", 0, {}},
    };
    for (const Jobs& c : cases) {
        InjectionQueue queue;
        queue_edit_jobs(queue, c.old_text, c.new_text, true, c.held);
        std::vector<InjectionJob> queued;
        for (std::int32_t n = queue.pending_jobs(); n > 0; --n) {
            queued.push_back(*queue.wait_next());
            queue.job_done();
        }
        EXPECT_EQ(queued, c.queued);
    }
}

}  // namespace
}  // namespace hv::typer
