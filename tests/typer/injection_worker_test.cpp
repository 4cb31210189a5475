// Screen edits, and the worker that sends them in order while keys keep arriving.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "decision_harness.h"
#include "typer/injection_worker.h"

namespace hv::typer::testing {
namespace {

struct EditCase {
    std::u16string old_text;
    std::u16string new_text;
    std::int32_t backspaces;
    std::u16string insert_text;
};

// Prints a case as its two texts, so a failing row of the table is named by what it edits rather
// than by its index.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.old_text) << " -> " << ::testing::PrintToString(c.new_text);
}

class EditJobTest : public ::testing::TestWithParam<EditCase> {};

// Worked example for the first row: "viet" and "việt" share the prefix "vi", so the two old units
// after it take two Backspaces and the new tail "ệt" is typed.
TEST_P(EditJobTest, ErasesBackToTheCommonPrefixAndTypesTheRest) {
    const EditCase& c = GetParam();
    const std::optional<InjectionJob> job = edit_job(c.old_text, c.new_text);
    ASSERT_TRUE(job);
    EXPECT_EQ(*job, InjectionJob::edit(c.backspaces, c.insert_text));
}

// In "thưở" to "thuở" the texts part after "th", so the two remaining old letters are erased. "a😀
// " has four UTF-16 units but needs only two Backspaces, for the emoji and the space. 😀 and 😁
// share their leading surrogate, yet the whole emoji is erased and retyped rather than keeping
// half a pair.
INSTANTIATE_TEST_SUITE_P(
    Texts, EditJobTest,
    ::testing::Values(EditCase{u"viet", u"việt", 2, u"ệt"}, EditCase{u"abcd", u"abxy", 2, u"xy"},
                      EditCase{u"thưở", u"thuở", 2, u"uở"}, EditCase{u"vie", u"vi", 1, u""},
                      EditCase{u"", u"á", 0, u"á"}, EditCase{u"ab", u"", 2, u""},
                      // An emoji is one Backspace, and never split from its other half.
                      EditCase{u"a\U0001F600 ", u"a", 2, u""},
                      EditCase{u"\U0001F600", u"\U0001F601", 1, u"\U0001F601"}));

// Equal texts give an empty optional, not a job with zero Backspaces and no text, so callers can
// skip queueing anything.
TEST(EditJob, EqualTextsNeedNoJob) {
    EXPECT_FALSE(edit_job(u"việt", u"việt"));
    EXPECT_FALSE(edit_job(u"", u""));
}

// Records what the worker sends. While closed, it holds the worker inside its first pause,
// the way a long job keeps the real worker busy.
class RecordingSender : public InjectionSender {
  public:
    // The queue is optional. When it is given, every recorded event also notes how many jobs the
    // queue counted as pending at that moment.
    explicit RecordingSender(const InjectionQueue* queue = nullptr) : queue_(queue) {}

    // Returns a copy taken under the lock, so the test thread can read while the worker thread is
    // still recording.
    std::vector<std::u16string> events() {
        std::lock_guard guard(lock_);
        return events_;
    }
    std::vector<std::int32_t> pending_seen() {
        std::lock_guard guard(lock_);
        return pending_seen_;
    }
    // Takes effect at the worker's next pause. A pause already running is not affected, because it
    // only ever waits for the sender to open.
    void close() { open_ = false; }
    // The flag is set under the lock before the notify, so a pause waiting on the condition sees
    // it and returns.
    void open() {
        {
            std::lock_guard guard(lock_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // Waits until the worker is held in a pause.
    void wait_until_held() {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [this] { return held_; });
    }

    void send_backspace() override { record(u"BS"); }
    void send_text(std::u16string_view text) override { record(u"text:" + std::u16string(text)); }
    void send_key(KeyStroke stroke) override {
        const std::string name = stroke_name(stroke);
        record(u"key:" + std::u16string(name.begin(), name.end()));
    }
    void send_mouse(MouseStroke stroke) override {
        record(std::u16string(stroke.down ? u"mouse:down" : u"mouse:up") + u"@" +
               to_u16(stroke.point.x) + u"," + to_u16(stroke.point.y));
    }
    // Answers with whatever the test stored in system_holds, so a case can say which modifier
    // sides the system already has down.
    ModifierSides held_sides() override { return system_holds; }
    // Fixed answers follow: the selection is unknown, the field never settles and no user input
    // has passed, so the worker's choices depend only on the way and the job.
    FieldSelection focused_selection() override { return FieldSelection::Unknown; }
    bool focused_field_settled() override { return false; }
    std::uint64_t user_input_passed() override { return 0; }
    // The invisible unit and its Backspace are logged as one event, which tells them apart from a
    // separate send_backspace.
    void send_text_erased(char16_t unit) override { record(u"text+BS:" + std::u16string(1, unit)); }
    SendWay focused_send_way() override { return way; }
    // Logs the batch as one event, which is how the fast way's expectations below tell a batch
    // from separate Backspaces.
    void send_erase_and_text(std::int32_t backspaces, std::u16string_view text) override {
        record(u"BS*" + to_u16(backspaces) + u"+text:" + std::u16string(text));
    }
    void send_select_left(std::int32_t characters) override {
        record(u"select:" + to_u16(characters));
    }
    void send_paste(std::u16string_view text) override { record(u"paste:" + std::u16string(text)); }
    SendWay way = send_way(SendMode::Standard);  // the way chosen for the focused control
    std::atomic<ModifierSides> system_holds{0};  // what the system holds, for the worker to ask
    // The pause is logged before taking the lock, so it appears in events even while the worker is
    // held. When the sender is open, the wait returns at once and held_ stays false.
    void pause(int milliseconds) override {
        record(u"pause:" + to_u16(milliseconds));
        std::unique_lock guard(lock_);
        held_ = !open_;
        changed_.notify_all();
        changed_.wait(guard, [this] { return open_; });
        held_ = false;
    }

  private:
    // Every character of a decimal integer is ASCII, so widening each char gives the right UTF-16
    // digits.
    static std::u16string to_u16(int n) {
        const std::string s = std::to_string(n);
        return std::u16string(s.begin(), s.end());
    }
    // The pending count is read right after the event is appended, while the lock is held. This
    // lets one test check a job is still counted at each of its events.
    void record(std::u16string event) {
        std::lock_guard guard(lock_);
        events_.push_back(std::move(event));
        if (queue_ != nullptr) {
            pending_seen_.push_back(queue_->pending_jobs());
        }
    }

    const InjectionQueue* queue_;
    std::mutex lock_;
    std::condition_variable changed_;
    bool open_ = true;
    bool held_ = false;
    std::vector<std::u16string> events_;
    std::vector<std::int32_t> pending_seen_;
};

// In the standard way, every Backspace is followed by a 12 ms pause, then the text is typed whole
// because it is short. The trailing key goes last with no pause after it.
TEST(SendJob, BackspacesEachWithAPauseThenTextThenKey) {
    RecordingSender sender;
    InjectionWorker(sender).send({.backspaces = 2, .insert_text = u"ệt", .key = vk::space}, true);
    const std::vector<std::u16string> expected = {u"BS",       u"pause:12", u"BS",
                                                  u"pause:12", u"text:ệt",  u"key:Space"};
    EXPECT_EQ(sender.events(), expected);
}

// Each way's events for one job, from what the table of cases names: the job erases two
// characters and types a text, with Shift held as the user typed it.
struct WayCase {
    const char* what;
    SendWay way;
    InjectionJob job;
    std::vector<std::u16string> events;
};

void PrintTo(const WayCase& c, std::ostream* os) {
    *os << c.what;
}

class SendJobWay : public ::testing::TestWithParam<WayCase> {};

// Making system_holds equal the job's held sides means the worker sees the system already agreeing
// with the modifiers the user typed with.
TEST_P(SendJobWay, SendsTheEventsOfItsWay) {
    const WayCase& c = GetParam();
    RecordingSender sender;
    sender.way = c.way;
    sender.system_holds = c.job.held;
    InjectionWorker(sender).send(c.job, true);
    EXPECT_EQ(sender.events(), c.events);
}

// Takes the job by value and returns the changed copy, so the table rows can build the variant
// inline.
InjectionJob clearing_completion(InjectionJob job) {
    job.clear_autocomplete = true;
    return job;
}

const std::u16string text_of_40 = u"không có gì quý hơn độc lập tự do! (Hồ)";
// The fifteen letters fill units 0 to 14, so a 16-unit piece would end between the pair's halves.
// The first piece must stop at 15 units.
const std::u16string emoji_at_16 = u"abcdefghijklmno😀xyz";  // the pair at units 15, 16
constexpr ModifierSides left_shift = side_bit(vk::left_shift);
constexpr ModifierSides left_ctrl = side_bit(vk::left_control);

// Worked numbers: text_of_40 goes out as units 0–15, 16–31 and the rest. The emoji text splits
// after 15 units, not 16. The fast way folds the three Backspaces into the first piece. Select
// with Shift held wraps the selection in Guard, Shift up, Shift down and Guard. Select with
// nothing to type erases the selection with one Backspace. Clipboard never sends the invisible
// character, whose Backspace would arrive alone.
INSTANTIATE_TEST_SUITE_P(
    Ways, SendJobWay,
    ::testing::Values(
        WayCase{"standard: each Backspace alone with a pause, then the text",
                send_way(SendMode::Standard),
                InjectionJob::edit(2, u"ệt"),
                {u"BS", u"pause:12", u"BS", u"pause:12", u"text:ệt"}},
        WayCase{
            "standard: a long text in pieces of 16 with the pause between",
            send_way(SendMode::Standard),
            InjectionJob::text(text_of_40),
            {u"text:" + text_of_40.substr(0, 16), u"pause:12", u"text:" + text_of_40.substr(16, 16),
             u"pause:12", u"text:" + text_of_40.substr(32)}},
        WayCase{
            "a piece never ends between the halves of an emoji",
            send_way(SendMode::Standard),
            InjectionJob::text(emoji_at_16),
            {u"text:" + emoji_at_16.substr(0, 15), u"pause:12", u"text:" + emoji_at_16.substr(15)}},
        WayCase{"fast: the Backspaces and the text in one batch, no pause",
                send_way(SendMode::Fast),
                InjectionJob::edit(2, u"ệt"),
                {u"BS*2+text:ệt"}},
        WayCase{"fast: the Backspaces with the first piece, the rest in pieces, no pause",
                send_way(SendMode::Fast),
                InjectionJob::edit(3, text_of_40),
                {u"BS*3+text:" + text_of_40.substr(0, 16), u"text:" + text_of_40.substr(16, 16),
                 u"text:" + text_of_40.substr(32)}},
        WayCase{"fast: only erasing",
                send_way(SendMode::Fast),
                InjectionJob::edit(1, u""),
                {u"BS*1+text:"}},
        WayCase{"paced: every Backspace and character alone with a pause after each",
                send_way(SendMode::Paced),
                InjectionJob::edit(1, u"à😀"),
                {u"BS", u"pause:20", u"text:à", u"pause:20", u"text:😀", u"pause:20"}},
        WayCase{"paced with a gateway's own pause",
                SendWay{SendMode::Paced, 50},
                InjectionJob::edit(1, u"ê"),
                {u"BS", u"pause:50", u"text:ê", u"pause:50"}},
        WayCase{"select: the letters selected and typed over, no Backspace",
                send_way(SendMode::Select),
                InjectionJob::edit(2, u"ệt"),
                {u"select:2", u"text:ệt"}},
        WayCase{
            "select with Shift held: Shift is lifted around the selection and put back",
            send_way(SendMode::Select),
            InjectionJob::edit(1, u"Ê", left_shift),
            {u"key:Guard", u"key:-LShift", u"select:1", u"key:+LShift", u"key:Guard", u"text:Ê"}},
        WayCase{"select with nothing to type: one Backspace erases the selection",
                send_way(SendMode::Select),
                InjectionJob::edit(2, u""),
                {u"select:2", u"BS", u"pause:12"}},
        WayCase{"select with nothing to erase types as standard",
                send_way(SendMode::Select),
                InjectionJob::text(u"ư"),
                {u"text:ư"}},
        WayCase{"clipboard: Backspaces as keys, then the text pasted whole",
                send_way(SendMode::Clipboard),
                InjectionJob::edit(1, text_of_40),
                {u"BS", u"pause:12", u"paste:" + text_of_40}},
        WayCase{"clipboard with Ctrl held: Ctrl+V goes alone and Ctrl comes back",
                send_way(SendMode::Clipboard),
                InjectionJob::edit(0, u"ă", left_ctrl),
                {u"key:Guard", u"key:-LCtrl", u"paste:ă", u"key:+LCtrl", u"key:Guard"}},
        WayCase{"standard in a field that does not tell its selection: the invisible character "
                "clears a completion",
                send_way(SendMode::Standard),
                clearing_completion(InjectionJob::edit(1, u"ê")),
                {u"text+BS:\u200B", u"pause:12", u"BS", u"pause:12", u"text:ê"}},
        WayCase{"clipboard in such a field: no invisible character, whose Backspace alone would "
                "arrive and erase a letter",
                send_way(SendMode::Clipboard),
                clearing_completion(InjectionJob::edit(1, u"ê")),
                {u"BS", u"pause:12", u"paste:ê"}},
        WayCase{"a key alone is sent as it is, whatever the way",
                send_way(SendMode::Clipboard),
                InjectionJob::tap(vk::space),
                {u"key:Space"}}));

// A tap has no Backspaces or text, so only the key is sent. An edit with empty text sends its
// Backspace and pause but no empty text event.
TEST(SendJob, EmptyPartsSendNothing) {
    RecordingSender sender;
    InjectionWorker worker(sender);
    worker.send(InjectionJob::tap(vk::enter), true);
    worker.send(InjectionJob::edit(1, u""), false);
    const std::vector<std::u16string> expected = {u"key:Enter", u"BS", u"pause:12"};
    EXPECT_EQ(sender.events(), expected);
}

// A field that garbles characters arriving close together gets none close behind a key sent
// at the end of the job before, or by a job of its own.
TEST(SendJob, PacedEditKeepsItsPauseAfterAKeySentWithoutOne) {
    RecordingSender sender;
    sender.way = send_way(SendMode::Paced);
    InjectionWorker worker(sender);
    worker.send({.backspaces = 1, .insert_text = u"ế", .key = vk::space}, true);
    worker.send(InjectionJob::text(u"v"), false);
    worker.send(InjectionJob::tap(vk::space), false);
    worker.send(InjectionJob::edit(1, u"à"), false);
    // In the paced way a trailing key and a job's own key are each followed by a 20 ms pause. The
    // next job's first event therefore never comes straight behind a key.
    const std::vector<std::u16string> expected = {u"BS",        u"pause:20", u"text:ế", u"pause:20",
                                                  u"key:Space", u"pause:20", u"text:v", u"pause:20",
                                                  u"key:Space", u"pause:20", u"BS",     u"pause:20",
                                                  u"text:à",    u"pause:20"};
    EXPECT_EQ(sender.events(), expected);
}

TEST(SendJob, ReplayedModifierIsSentAloneAsPressOrRelease) {
    RecordingSender sender;
    InjectionWorker worker(sender);
    // Modifier jobs go out as a single press or release. The tap of S, made with right Ctrl held,
    // sends just S because the replayed press already has Ctrl down.
    worker.send(InjectionJob::modifier(vk::right_control, KeyAction::Press), true);
    worker.send(InjectionJob::tap('S', side_bit(vk::right_control)), false);
    worker.send(InjectionJob::modifier(vk::right_control, KeyAction::Release), false);
    const std::vector<std::u16string> expected = {u"key:+RCtrl", u"key:S", u"key:-RCtrl"};
    EXPECT_EQ(sender.events(), expected);
}

// A click replayed behind the jobs meets the modifiers the user held when making it, as a key
// typed then does.
TEST(SendJob, ReplayedClickMeetsTheModifiersItWasMadeWith) {
    RecordingSender sender;
    InjectionWorker worker(sender);
    const ModifierSides shift = side_bit(vk::left_shift);
    worker.send(InjectionJob::mouse({MouseButton::Left, true, {120, 40}}, shift), true);
    worker.send(InjectionJob::mouse({MouseButton::Left, false, {120, 40}}, 0), false);
    // The down click was made with left Shift, so Shift is pressed before it. The up click was
    // made with nothing held, so Shift comes up behind a Guard before the release is sent.
    const std::vector<std::u16string> expected = {u"key:+LShift", u"mouse:down@120,40",
                                                  u"key:Guard", u"key:-LShift", u"mouse:up@120,40"};
    EXPECT_EQ(sender.events(), expected);
}

// Runs a real InjectionWorker on its own thread over the harness's shared queue. The sender
// watches that queue, so pending counts can be recorded.
class WorkerTest : public DecisionTest {
  protected:
    RecordingSender sender{&shared.queue};
    std::thread worker;

    void start_worker() {
        // The worker holds a reference to the fixture's sender, so the fixture must outlive the
        // thread. stop_worker and TearDown join it before the fixture goes away.
        worker = std::thread([this] { InjectionWorker(sender).run(shared.queue); });
    }
    void stop_worker() {
        // The queue is stopped before the sender opens, so a worker held in a pause finishes its
        // job and then finds the queue stopped. Without open() the pause would never return and
        // join would block.
        shared.queue.stop();
        sender.open();
        worker.join();
    }
    void TearDown() override {
        // A std::thread still joinable when destroyed calls std::terminate, so any test that
        // started the worker gets stopped here.
        if (worker.joinable()) {
            stop_worker();
        }
    }
    void wait_until_sent() {
        // Because a job stays counted as pending until its last event is sent, reaching zero here
        // means every event has been recorded.
        while (shared.queue.pending_jobs() > 0) {
            std::this_thread::yield();
        }
    }
};

TEST_F(WorkerTest, KeyTypedDuringALongJobComesOutAfterTheJobsText) {
    fast_worker = false;
    start_worker();
    sender.close();
    type(u"muon");
    // "muon" and "mươn" share only "m", so the correction is three Backspaces and "ươn".
    EXPECT_EQ(press('W'), std::pair(Verdict::Swallow, Verdict::Swallow));  // muon -> mươn
    // Space is pressed only after the worker is held inside the first pause of that correction, so
    // it must wait behind the job and come out after the text.
    sender.wait_until_held();
    EXPECT_EQ(press(vk::space), std::pair(Verdict::Swallow, Verdict::Swallow));
    sender.open();
    wait_until_sent();
    const std::vector<std::u16string> expected = {u"BS", u"pause:12", u"BS",       u"pause:12",
                                                  u"BS", u"pause:12", u"text:ươn", u"key:Space"};
    EXPECT_EQ(sender.events(), expected);
}

TEST_F(WorkerTest, JobCountsAsPendingUntilItsLastEventIsSent) {
    start_worker();
    shared.queue.push(InjectionJob::edit(1, u"ê"));
    wait_until_sent();
    // One count per event, all equal to 1: the job is counted as pending during its Backspace, its
    // pause and its text alike.
    const std::vector<std::int32_t> expected = {1, 1, 1};  // BS, pause, text
    EXPECT_EQ(sender.pending_seen(), expected);
}

TEST_F(WorkerTest, StopFinishesTheJobInHandAndDropsTheWaitingOnes) {
    start_worker();
    sender.close();
    // Two Backspaces hold the worker in the first pause, giving the test time to queue jobs behind
    // it before stopping.
    shared.queue.push(InjectionJob::edit(2, u"ab"));
    sender.wait_until_held();
    shared.queue.push(InjectionJob::text(u"dropped"));
    shared.queue.push(InjectionJob::tap(vk::space));
    // The job in hand still sends its second Backspace and its text; the text and space queued
    // behind it never appear.
    stop_worker();
    const std::vector<std::u16string> expected = {u"BS", u"pause:12", u"BS", u"pause:12",
                                                  u"text:ab"};
    EXPECT_EQ(sender.events(), expected);
}

// The stop at exit: the hook is gone, the worker sends what is queued, then ends.
TEST_F(WorkerTest, WaitUntilIdleLetsTheWorkerSendEveryQueuedJob) {
    start_worker();
    sender.close();
    shared.queue.push(InjectionJob::edit(1, u"ê"));
    sender.wait_until_held();
    shared.queue.push(InjectionJob::text(u"t"));
    shared.queue.push(InjectionJob::tap(vk::space));
    sender.open();
    // The two later jobs carry no Backspaces and short text, so they go out with no pause. The 60
    // s limit only guards against a hang.
    EXPECT_TRUE(shared.queue.wait_until_idle(std::chrono::seconds(60)));
    stop_worker();
    const std::vector<std::u16string> expected = {u"BS", u"pause:12", u"text:ê", u"text:t",
                                                  u"key:Space"};
    EXPECT_EQ(sender.events(), expected);
}

TEST_F(WorkerTest, WaitUntilIdleGivesUpAtItsLimit) {
    start_worker();
    sender.close();
    shared.queue.push(InjectionJob::edit(1, u""));
    sender.wait_until_held();
    // The worker stays held in the Backspace's pause, so the 20 ms wait must fail and the job
    // remains counted.
    EXPECT_FALSE(shared.queue.wait_until_idle(std::chrono::milliseconds(20)));
    EXPECT_EQ(shared.queue.pending_jobs(), 1);
}

// A replayed press whose release was dropped at the stop is released, behind a guard so that
// the pair is no lone tap.
TEST_F(WorkerTest, StopReleasesAModifierLeftDownByAReplay) {
    sender.close();
    // Both queued before the worker starts: a worker that finished the press before the
    // correction arrived would ask the system again and forget what it had replayed.
    shared.queue.push(InjectionJob::modifier(vk::left_menu, KeyAction::Press));
    // The edit is marked as made with left Alt held, matching the press replayed just before it.
    shared.queue.push(InjectionJob::edit(1, u"", side_bit(vk::left_menu)));
    start_worker();
    sender.wait_until_held();
    // Queued while the worker is held, so the stop drops it. The worker then releases Alt itself,
    // after a Guard.
    shared.queue.push(InjectionJob::modifier(vk::left_menu, KeyAction::Release));  // dropped
    stop_worker();
    const std::vector<std::u16string> expected = {u"key:+LAlt", u"BS", u"pause:12", u"key:Guard",
                                                  u"key:-LAlt"};
    EXPECT_EQ(sender.events(), expected);
}

// A button a replay pressed stays down in the system until a replay releases it: one whose
// release was dropped at the stop is released where it was pressed.
TEST_F(WorkerTest, StopReleasesAButtonLeftDownByAReplay) {
    sender.close();
    shared.queue.push(InjectionJob::mouse({MouseButton::Right, true, {7, 9}}, 0));
    shared.queue.push(InjectionJob::edit(1, u""));
    start_worker();
    sender.wait_until_held();
    // Released at (8, 9), but since this job is dropped, the worker releases the button at (7, 9),
    // where the replay pressed it.
    shared.queue.push(InjectionJob::mouse({MouseButton::Right, false, {8, 9}}, 0));  // dropped
    stop_worker();
    const std::vector<std::u16string> expected = {u"mouse:down@7,9", u"BS", u"pause:12",
                                                  u"mouse:up@7,9"};
    EXPECT_EQ(sender.events(), expected);
}

// The stop drops the jobs still waiting behind a slow one. Whatever they were, no key whose press
// reached the system stays down once the worker has ended.
struct DroppedCase {
    const char* name;
    // Set on the sender before the worker starts, and used as the slow edit's held sides, so both
    // agree when that job is taken.
    ModifierSides system_holds;  // when the slow job is taken
    std::vector<InjectionJob> dropped;
    std::vector<std::u16string> sent_after_the_slow_job;
};

void PrintTo(const DroppedCase& c, std::ostream* os) {
    *os << c.name;
}

const InjectionJob press_lshift = InjectionJob::modifier(vk::left_shift, KeyAction::Press);
const InjectionJob release_lshift = InjectionJob::modifier(vk::left_shift, KeyAction::Release);
const InjectionJob press_rctrl = InjectionJob::modifier(vk::right_control, KeyAction::Press);
const InjectionJob release_rctrl = InjectionJob::modifier(vk::right_control, KeyAction::Release);

// Only a press that reached the system needs a release at the stop. Shift held by the system gets
// Guard and Shift up, whether or not a dropped pair released and pressed it again. When the press
// itself was dropped, or the jobs carry only text or a whole click, nothing follows the slow job.
const DroppedCase dropped_cases[] = {
    {"ReleaseOfAShiftPressedDirectly",
     side_bit(vk::left_shift),
     {InjectionJob::text(u"N", side_bit(vk::left_shift)), release_lshift},
     {u"key:Guard", u"key:-LShift"}},
    {"ReleasedAndPressedAgain",
     side_bit(vk::left_shift),
     {release_lshift, press_lshift},
     {u"key:Guard", u"key:-LShift"}},
    {"PressAndReleaseBothDropped",
     0,
     {press_rctrl, InjectionJob::tap('S', side_bit(vk::right_control)), release_rctrl},
     {}},
    {"PressDroppedWhileTheUserStillHoldsIt", 0, {press_rctrl}, {}},
    {"OnlyText", 0, {InjectionJob::text(u"x"), InjectionJob::tap(vk::space)}, {}},
    {"ClickPressAndReleaseBothDropped",
     0,
     {InjectionJob::mouse({MouseButton::Left, true, {3, 4}}, 0),
      InjectionJob::mouse({MouseButton::Left, false, {3, 4}}, 0)},
     {}},
};

class DroppedJobsTest : public WorkerTest, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(DroppedJobsTest, StopLeavesNoKeyDown) {
    const DroppedCase& c = GetParam();
    sender.system_holds = c.system_holds;
    start_worker();
    sender.close();
    // The single Backspace holds the worker in its pause, and the dropped jobs are queued behind
    // it.
    shared.queue.push(InjectionJob::edit(1, u"ê", c.system_holds));
    sender.wait_until_held();
    for (const InjectionJob& job : c.dropped) {
        shared.queue.push(job);
    }
    stop_worker();
    std::vector<std::u16string> expected = {u"BS", u"pause:12", u"text:ê"};
    expected.insert(expected.end(), c.sent_after_the_slow_job.begin(),
                    c.sent_after_the_slow_job.end());
    EXPECT_EQ(sender.events(), expected);
}

INSTANTIATE_TEST_SUITE_P(Jobs, DroppedJobsTest, ::testing::ValuesIn(dropped_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Capitals typed with Shift held: Shift reached the system directly, before anything was
// pending; the user lets go of it while the correction is still being sent, and the program
// stops before the worker gets to the release.
TEST_F(WorkerTest, StopReleasesTheShiftOfCapitalsTypedDuringACorrection) {
    fast_worker = false;
    start_worker();
    sender.close();
    // Shift goes straight to the system because nothing is pending yet. The sender is then told
    // the system holds it, as the worker would find.
    EXPECT_EQ(down(lshift), Verdict::Pass);
    sender.system_holds = side_bit(vk::left_shift);
    press('V');
    press('I');
    press('E');
    // The second E is swallowed: with the letters typed before it, it turns into one Backspace and
    // "Ê".
    EXPECT_EQ(press('E').first, Verdict::Swallow);
    sender.wait_until_held();
    // The Shift release is swallowed because a correction is pending. The stop drops it, so the
    // worker must release Shift itself, behind a Guard.
    EXPECT_EQ(up(lshift), Verdict::Swallow);  // queued behind the correction
    stop_worker();
    const std::vector<std::u16string> expected = {u"BS", u"pause:12", u"text:Ê", u"key:Guard",
                                                  u"key:-LShift"};
    EXPECT_EQ(sender.events(), expected);
}

TEST_F(WorkerTest, StopWithNothingQueuedEndsTheWorker) {
    start_worker();
    // The queue is empty, so the worker never pauses and stop_worker returns once the stop is
    // seen, with no event sent.
    stop_worker();
    EXPECT_TRUE(sender.events().empty());
}

}  // namespace
}  // namespace hv::typer::testing
