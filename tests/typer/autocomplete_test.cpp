// Edits in a field that completes inline, the way an address bar does, in a plain field with
// text after the caret, and in fields that refuse some typed characters: the decision's jobs
// are sent by the worker into a model of each field, whose thread gets the keys the hook passes
// and the worker's events in one input queue, as Windows queues them.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "fake_decision_system.h"
#include "typer/key_codes.h"
#include "typer/injection_worker.h"
#include "typer/key_decision.h"
#include "typer/autocomplete.h"

namespace hv::typer {
namespace {

// What a field does besides editing, each as some real control does it.
struct FieldKind {
    std::vector<std::u16string> history;       // inline completions, as an address bar offers them
    std::u16string before;                     // text before the caret
    std::u16string selected;                   // a selection after it, made with the mouse
    std::u16string after;                      // text after the caret
    std::size_t limit = std::u16string::npos;  // the length an edit control is limited to
    bool drops_invisible = false;  // refuses U+200B to U+200F, as some chat and form fields do
    bool tells_selection = true;   // answers EM_GETSEL, as edit and rich edit controls do
};

// A one-line field: the text before the caret, a selection after it, and the text after that.
// With a history, every typed character is followed by the rest of the first entry that starts
// with the text before the caret, appended and selected; erasing never brings one back. A typed
// character that the field refuses leaves everything, the selection included, as it was.
class Field {
  public:
    explicit Field(FieldKind kind = {})
        : kind_(std::move(kind)),
          before_(kind_.before),
          selected_(kind_.selected),
          after_(kind_.after) {}

    void type(char16_t c) {
        if (kind_.drops_invisible && c >= u'\u200B' && c <= u'\u200F') {
            return;
        }
        if (kind_.limit != std::u16string::npos &&
            before_.size() + after_.size() + 1 > kind_.limit) {
            return;
        }
        selected_.clear();
        before_ += c;
        for (const std::u16string& entry : kind_.history) {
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

    // A click at the start of the field: the selection is given up.
    void click_at_start() {
        after_ = before_ + selected_ + after_;
        before_.clear();
        selected_.clear();
    }

    FieldSelection selection() const {
        if (!kind_.tells_selection) {
            return FieldSelection::Unknown;
        }
        return selected_.empty() ? FieldSelection::Caret : FieldSelection::Selected;
    }

    std::u16string text() const { return before_ + selected_ + after_; }

  private:
    FieldKind kind_;
    std::u16string before_;
    std::u16string selected_;
    std::u16string after_;
};

// The field's thread as Windows feeds it: the keys the hook passes and the worker's events wait
// in one input queue, in the order they came, until the field gets time to handle them (each
// pause of the worker, and the wait for it to settle); a question sent to it is answered at once,
// ahead of input still queued. A lagging field, busy for longer than the worker ever waits, gets
// no time until the typing is over.
class FieldSender : public InjectionSender {
  public:
    FieldSender(Field& field, const std::atomic<std::uint64_t>& user_input_passed,
                bool lagging = false)
        : field_(field), user_input_passed_(user_input_passed), lagging_(lagging) {}

    // A key of the user's that the hook let pass.
    void pass_key(char16_t c) {
        queued_.push_back([this, c] { field_.type(c); });
    }
    void pass_click_at_start() {
        queued_.push_back([this] { field_.click_at_start(); });
    }
    // Called before each event the worker sends: other input may reach the queue between two.
    std::function<void()> before_each_event = [] {};

    void send_backspace() override {
        before_each_event();
        queued_.push_back([this] { field_.backspace(); });
    }
    void send_text(std::u16string_view text) override {
        before_each_event();
        queued_.push_back([this, typed = std::u16string(text)] {
            for (char16_t unit : typed) {
                field_.type(unit);
            }
        });
    }
    void send_key(KeyStroke stroke) override {
        before_each_event();
        if (stroke.vk == vk::space && stroke.action == KeyAction::Tap) {
            queued_.push_back([this] { field_.type(u' '); });
        }
    }
    void send_mouse(MouseStroke) override { ADD_FAILURE() << "no click is made here"; }
    void pause(int) override { give_time(); }
    ModifierSides held_sides() override { return 0; }
    FieldSelection focused_selection() override { return field_.selection(); }
    bool focused_field_settled() override {
        give_time();
        return queued_.empty();
    }
    std::uint64_t user_input_passed() override { return user_input_passed_.load(); }
    // One batch: nothing else reaches the queue between the two.
    void send_text_erased(char16_t unit) override {
        before_each_event();
        queued_.push_back([this, unit] { field_.type(unit); });
        queued_.push_back([this] { field_.backspace(); });
    }
    SendWay focused_send_way() override { return way; }
    void send_erase_and_text(std::int32_t backspaces, std::u16string_view text) override {
        for (std::int32_t i = 0; i < backspaces; ++i) {
            send_backspace();
        }
        send_text(text);
    }
    void send_select_left(std::int32_t) override { ADD_FAILURE() << "no field here selects"; }
    void send_paste(std::u16string_view) override { ADD_FAILURE() << "no field here pastes"; }
    SendWay way = send_way(SendMode::Standard);  // the way chosen for the field

    // The field handles its queued input.
    void handle_queued() {
        for (const std::function<void()>& input : queued_) {
            input();
        }
        queued_.clear();
    }

  private:
    void give_time() {
        if (!lagging_) {
            handle_queued();
        }
    }

    Field& field_;
    const std::atomic<std::uint64_t>& user_input_passed_;
    bool lagging_;
    std::vector<std::function<void()>> queued_;
};

// How the keys come, and how the field keeps up.
enum class Pace {
    Person,   // the worker sends the queued jobs after each key, the field handles them before the
              // next
    Fast,     // every key is decided before the worker starts
    Lagging,  // as a person types, into a field that handles nothing until the typing is over
};

// Types ASCII keys (lower-case letters and spaces) through the decision into the field: a key
// that passes joins the field's input queue. The worker sends each edit the way `mode` gives.
std::u16string typed(const std::string& keys, FieldKind kind, bool autocomplete,
                     Pace pace = Pace::Person, SendMode mode = SendMode::Standard) {
    testing::FakeDecisionSystem system;
    PipelineShared shared;
    Settings settings;
    settings.autocomplete = autocomplete;
    KeyDecision decision(system, shared, settings, system);
    Field field(std::move(kind));
    FieldSender sender(field, shared.user_input_passed, pace == Pace::Lagging);
    sender.way = send_way(mode);
    InjectionWorker worker(sender);
    auto send_jobs = [&] {
        for (bool after_idle = true; shared.queue.pending_jobs() > 0;) {
            worker.send(*shared.queue.wait_next(), after_idle);
            after_idle = shared.queue.job_done() == 0;
        }
        if (pace != Pace::Lagging) {
            sender.handle_queued();
        }
    };
    for (char c : keys) {
        const auto vk = static_cast<std::uint8_t>(c == ' ' ? vk::space : c - 32);
        system.now += 7;
        if (decision.on_key({vk, true, false, 0}) == Verdict::Pass) {
            sender.pass_key(static_cast<char16_t>(c));
        }
        if (pace != Pace::Fast) {
            send_jobs();
        }
        system.now += 7;
        decision.on_key({vk, false, false, 0});
    }
    send_jobs();
    sender.handle_queued();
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

FieldKind address_bar() {
    FieldKind kind;
    kind.history = history;
    return kind;
}
FieldKind browser_address_bar() {  // completes inline, but tells nothing of its selection
    FieldKind kind = address_bar();
    kind.tells_selection = false;
    return kind;
}
FieldKind text_after_caret(bool tells_selection) {
    FieldKind kind;
    kind.after = u"|end";
    kind.tells_selection = tells_selection;
    return kind;
}
FieldKind limited_to(std::size_t limit, FieldKind kind = {}) {
    kind.limit = limit;
    return kind;
}
FieldKind dropping_invisible(FieldKind kind = {}) {
    kind.drops_invisible = true;
    return kind;
}

TEST(Autocomplete, WordsComeOutRightInAFieldThatCompletesInline) {
    for (const Case& c : words) {
        EXPECT_EQ(typed(c.keys, address_bar(), true), c.shown) << c.keys << " in an address bar";
        EXPECT_EQ(typed(c.keys, browser_address_bar(), true), c.shown)
            << c.keys << " in a browser's address bar";
    }
}

TEST(Autocomplete, WordsComeOutRightBeforeTextAfterTheCaret) {
    for (const Case& c : words) {
        for (bool tells : {true, false}) {
            EXPECT_EQ(typed(c.keys, text_after_caret(tells), true), c.shown + u"|end")
                << c.keys << (tells ? " in an edit control" : " in a custom control");
        }
        EXPECT_EQ(typed(c.keys, text_after_caret(true), false), c.shown + u"|end") << c.keys;
    }
}

TEST(Autocomplete, WithoutItTheBackspaceErasesTheCompletionInstead) {
    EXPECT_EQ(typed("ddaay ", address_bar(), false), u"dđây ");
    EXPECT_EQ(typed("nhaf ", address_bar(), false), u"nhaà ");
}

// Fields that would refuse the invisible character: an edit control tells its selection, so nothing
// is typed to find it and no Backspace erases a letter in its place.
TEST(Autocomplete, NoLetterIsLostInAFieldThatRefusesTheInvisibleCharacter) {
    struct FieldCase {
        const char* field;
        FieldKind kind;
        std::string keys;
        std::u16string shown;
    };
    const FieldCase cases[] = {
        {"limited to two characters", limited_to(2), "caf", u"cà"},
        {"limited to the word's length", limited_to(5), "tieengs", u"tiếng"},
        {"limited, completing inline", limited_to(13, address_bar()), "nhaf", u"nhà"},
        {"dropping invisible characters", dropping_invisible(), "tieengs vieetj ddeepj quas",
         u"tiếng việt đệp quá"},
        {"dropping invisible characters, completing inline", dropping_invisible(address_bar()),
         "ddaay nhaf ", u"đây nhà "},
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(typed(c.keys, c.kind, true), c.shown) << c.keys << " in a field " << c.field;
    }
}

// A stop may come after any job, and other input of the user's (here a click at the start of the
// field) between any two events the worker sends. The invisible character and its Backspace go
// in one batch, so whatever comes between, the field keeps no invisible character.
TEST(Autocomplete, NoInvisibleCharacterIsLeftWhateverComesBetweenTheWorkersEvents) {
    const std::u16string after_jobs[] = {u"nha", u"nhà", u"nhá"};
    for (bool tells : {true, false}) {
        for (bool lagging : {false, true}) {
            for (int jobs_sent : {1, 2}) {
                // -1: no click; then before each event in turn, until one after the last.
                for (int click_before = -1;; ++click_before) {
                    Field field(tells ? address_bar() : browser_address_bar());
                    for (char16_t c : std::u16string_view(u"nha")) {
                        field.type(c);
                    }
                    std::atomic<std::uint64_t> passed{0};
                    FieldSender sender(field, passed, lagging);
                    int events = 0;
                    sender.before_each_event = [&] {
                        if (events++ == click_before) {
                            sender.pass_click_at_start();
                            ++passed;
                        }
                    };
                    InjectionWorker worker(sender);
                    InjectionQueue queue;
                    queue_edit_jobs(queue, after_jobs[0], after_jobs[1], true, 0);
                    queue_edit_jobs(queue, after_jobs[1], after_jobs[2], true, 0);
                    for (int job = 0; job < jobs_sent; ++job) {
                        worker.send(*queue.wait_next(), job == 0);
                        queue.job_done();
                    }
                    queue.stop();
                    sender.handle_queued();
                    const std::string where =
                        std::string(tells ? "an address bar" : "a browser's address bar") +
                        (lagging ? " lagging" : "") + ", stopped after job " +
                        std::to_string(jobs_sent) + ", clicked before event " +
                        std::to_string(click_before);
                    EXPECT_EQ(field.text().find(autocomplete_character), std::u16string::npos)
                        << where;
                    if (click_before < 0) {
                        EXPECT_EQ(field.text(), after_jobs[jobs_sent]) << where;
                    }
                    if (click_before >= events) {
                        break;
                    }
                }
            }
        }
    }
}

// The field's answer comes ahead of the keys still waiting in its queue, so a field lagging
// behind the user is not judged by it: the invisible character, which goes in order with those
// keys, is used instead.
TEST(Autocomplete, AFieldLaggingBehindTheUsersKeysIsNotJudgedByItsAnswer) {
    FieldKind word_selected;  // "world" double-clicked
    word_selected.before = u"Hello ";
    word_selected.selected = u"world";
    struct FieldCase {
        const char* field;
        FieldKind kind;
        std::string keys;
        std::u16string shown;
    };
    const FieldCase cases[] = {
        // The first d is still queued when the field is asked: no selection yet; it then brings
        // its completion.
        {"completing inline", address_bar(), "dd", u"đ"},
        {"completing inline", address_bar(), "ddaay nhaf ", u"đây nhà "},
        // The word is still selected when the field is asked; the first d then replaces it.
        {"with a word selected", word_selected, "dd", u"Hello đ"},
        {"with a word selected", word_selected, "ddi nhaf", u"Hello đi nhà"},
    };
    for (const FieldCase& c : cases) {
        for (Pace pace : {Pace::Person, Pace::Lagging}) {
            EXPECT_EQ(typed(c.keys, c.kind, true, pace), c.shown)
                << c.keys << " in a field " << c.field
                << (pace == Pace::Lagging ? ", lagging" : "");
        }
    }
}

// What the worker makes of the field's answer, by what it knows of the field's queue.
TEST(Autocomplete, TheAnswerCountsOnlyFromAFieldThatHandledAllItsInput) {
    enum class UserInput { None, WhileSettling, WhileAnswering };
    struct Case {
        bool settled;
        UserInput passed;
        FieldSelection answer;
        std::vector<std::string> sent;
    };
    const std::vector<std::string> backspace = {"Backspace"};
    const std::vector<std::string> invisible = {"invisible+Backspace"};
    const Case cases[] = {
        {true, UserInput::None, FieldSelection::Selected, backspace},
        {true, UserInput::None, FieldSelection::Caret, {}},
        {true, UserInput::None, FieldSelection::Unknown, invisible},
        {false, UserInput::None, FieldSelection::Caret, invisible},
        {false, UserInput::None, FieldSelection::Selected, invisible},
        {true, UserInput::WhileSettling, FieldSelection::Caret, invisible},
        {true, UserInput::WhileAnswering, FieldSelection::Caret, invisible},
        {true, UserInput::WhileAnswering, FieldSelection::Selected, invisible},
    };
    class ScriptedSender : public InjectionSender {
      public:
        explicit ScriptedSender(const Case& c) : case_(c) {}
        void send_backspace() override { sent.push_back("Backspace"); }
        void send_text(std::u16string_view) override { sent.push_back("text"); }
        void send_key(KeyStroke) override { sent.push_back("key"); }
        void send_mouse(MouseStroke) override { sent.push_back("mouse"); }
        void pause(int) override {}
        ModifierSides held_sides() override { return 0; }
        FieldSelection focused_selection() override {
            passed_ += case_.passed == UserInput::WhileAnswering ? 1 : 0;
            return case_.answer;
        }
        bool focused_field_settled() override {
            passed_ += case_.passed == UserInput::WhileSettling ? 1 : 0;
            return case_.settled;
        }
        std::uint64_t user_input_passed() override { return passed_; }
        void send_text_erased(char16_t unit) override {
            sent.push_back(unit == autocomplete_character ? "invisible+Backspace"
                                                          : "text+Backspace");
        }
        SendWay focused_send_way() override { return send_way(SendMode::Standard); }
        void send_erase_and_text(std::int32_t, std::u16string_view) override {
            ADD_FAILURE() << "clearing the completion sends no edit";
        }
        void send_select_left(std::int32_t) override {
            ADD_FAILURE() << "clearing the completion selects nothing";
        }
        void send_paste(std::u16string_view) override {
            ADD_FAILURE() << "clearing the completion pastes nothing";
        }
        std::vector<std::string> sent;

      private:
        const Case& case_;
        std::uint64_t passed_ = 7;
    };
    for (const Case& c : cases) {
        ScriptedSender sender(c);
        EXPECT_EQ(clear_autocomplete(sender), !c.sent.empty());
        EXPECT_EQ(sender.sent, c.sent)
            << "settled " << c.settled << ", user input " << static_cast<int>(c.passed)
            << ", answer " << static_cast<int>(c.answer);
    }
}

// Keys typed faster than the worker sends: its own "a" brings a completion the field has not
// shown yet when the next edit would ask for the selection. The field is given the time to
// handle it first, so the answer tells of that completion; an edit control with inline
// completions (a Run box) is sent the fast way, with no pause of its own, and needs it as much.
TEST(Autocomplete, TheFieldIsAskedOnceItHasHandledWhatWasSentBefore) {
    FieldKind kind;
    kind.history = {u"đang"};
    for (SendMode mode : {SendMode::Standard, SendMode::Fast, SendMode::Paced}) {
        EXPECT_EQ(typed("ddaa", kind, true, Pace::Fast, mode), u"đâ")
            << std::string(send_mode_name(mode).begin(), send_mode_name(mode).end());
    }
}

TEST(Autocomplete, OnlyEditsThatEraseClearTheCompletion) {
    struct Jobs {
        std::u16string old_text;
        std::u16string new_text;
        ModifierSides held;
        std::vector<InjectionJob> queued;
    };
    constexpr ModifierSides shift = side_bit(vk::left_shift);
    const auto clearing_autocomplete = [](InjectionJob job) {
        job.clear_autocomplete = true;
        return job;
    };
    const Jobs cases[] = {
        {u"nha", u"nhà", 0, {clearing_autocomplete(InjectionJob::edit(1, u"à"))}},
        {u"dd", u"đ", 0, {clearing_autocomplete(InjectionJob::edit(2, u"đ"))}},
        // The job meets the modifiers the edit was typed with.
        {u"DD", u"Đ", shift, {clearing_autocomplete(InjectionJob::edit(2, u"Đ", shift))}},
        {u"tes", u"test", 0, {InjectionJob::text(u"t")}},  // only adds: typed as it is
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
