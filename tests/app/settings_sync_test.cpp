// The settings sync: wherever a change is made, the pipeline gets it once and the registry,
// which holds the truth, ends up with it.
#include "app/settings_sync.h"

#include <gtest/gtest.h>

#include "settings/settings_store.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hv::app {
namespace {

constexpr char16_t user_app[] = u"notepad.exe";

// The settings key and its watch as Windows keeps them: RegNotifyChangeKeyValue with an event
// signals it once, at the next value set by anyone (the same data written again counts, and a
// whole record is many values), and must be asked again after that. The pipeline and the views
// only record what they were given.
class FakeRegistry final : public SettingsSyncSystem {
  public:
    // The record made of the values set.
    Settings stored;
    std::vector<Settings> handed_over;
    std::vector<Settings> shown;
    int reads = 0;
    std::u16string app = user_app;

    Settings read_stored() override {
        ++reads;
        return stored;
    }
    void store(const Settings& settings) override { set_values(settings); }

    void arm_watch() override { armed_ = true; }
    bool take_watch_signal() override { return std::exchange(signalled_, false); }
    void hand_to_pipeline(const Settings& settings) override { handed_over.push_back(settings); }
    std::u16string current_app_name() override { return app; }
    void show(const Settings& settings) override { shown.push_back(settings); }

    // `reg add` from another process.
    void write_from_outside(const Settings& settings) { set_values(settings); }

  private:
    // Every value as write_settings sets them, the record as read_settings reads them back.
    class Values final : public SettingsSource, public SettingsSink {
      public:
        std::optional<std::uint32_t> read_number(std::u16string_view name) const override {
            const auto it = numbers.find(std::u16string(name));
            return it == numbers.end() ? std::nullopt : std::optional(it->second);
        }
        std::optional<std::u16string> read_text(std::u16string_view name) const override {
            const auto it = texts.find(std::u16string(name));
            return it == texts.end() ? std::nullopt : std::optional(it->second);
        }
        void write_number(std::u16string_view name, std::uint32_t value) override {
            numbers[std::u16string(name)] = value;
        }
        void write_text(std::u16string_view name, std::u16string_view text) override {
            texts[std::u16string(name)] = std::u16string(text);
        }
        std::map<std::u16string, std::uint32_t> numbers;
        std::map<std::u16string, std::u16string> texts;
    };

    void set_values(const Settings& settings) {
        Values values;
        write_settings(settings, values);
        stored = read_settings(values);
        if (armed_) {
            armed_ = false;
            signalled_ = true;
        }
    }

    bool armed_ = false;
    bool signalled_ = false;
};

// The resident's main loop, as far as the sync is concerned: it wakes for the watch's event
// until that stays quiet.
void run_main_loop(FakeRegistry& registry, SettingsSync& sync) {
    for (int wakes = 0; registry.take_watch_signal(); ++wakes) {
        ASSERT_LT(wakes, 10) << "the watch keeps firing";
        sync.follow_stored_record();
    }
}

struct ChangeCase {
    const char* name;
    // Made after the start, on the sync or on the registry.
    std::function<void(SettingsSync&, FakeRegistry&)> change;
    bool enabled_after;
    InputMethod method_after = InputMethod::Telex;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(SettingsChange, ReachesThePipelineOnceAndIsStored) {
    FakeRegistry registry;
    registry.stored.remember_per_app = true;
    registry.stored.app_states = {{u"word.exe", false}};
    SettingsSync sync(registry);
    sync.start();
    registry.reads = 0;

    GetParam().change(sync, registry);
    run_main_loop(registry, sync);

    ASSERT_EQ(registry.handed_over.size(), 1u) << "records handed to the pipeline";
    EXPECT_EQ(registry.handed_over.back(), registry.stored)
        << "the pipeline's record is not the stored one";
    EXPECT_EQ(registry.stored.enabled, GetParam().enabled_after) << "stored Enabled";
    EXPECT_EQ(registry.stored.method, GetParam().method_after) << "stored Method";
    ASSERT_FALSE(registry.shown.empty()) << "the tray icon and settings window were not updated";
    EXPECT_EQ(registry.shown.back(), registry.stored) << "the shown record is not the stored one";
    EXPECT_EQ(sync.live(), registry.stored) << "the live record is not the stored one";
    EXPECT_LE(registry.reads, 1) << "registry reads";
}

INSTANTIATE_TEST_SUITE_P(
    FromEverywhere, SettingsChange,
    ::testing::Values(ChangeCase{"SwitchKey",
                                 [](SettingsSync& sync, FakeRegistry&) {
                                     sync.follow_pipeline(false, std::u16string(user_app));
                                 },
                                 false},
                      ChangeCase{"SwitchPostedFromElsewhere",
                                 [](SettingsSync& sync, FakeRegistry&) {
                                     sync.follow_pipeline(false, std::u16string());
                                 },
                                 false},
                      ChangeCase{"StateRestoredByPipeline",
                                 [](SettingsSync& sync, FakeRegistry&) {
                                     sync.follow_pipeline(false, std::nullopt);
                                 },
                                 false},
                      ChangeCase{"AppCameToFront",
                                 [](SettingsSync& sync, FakeRegistry& registry) {
                                     registry.app = u"word.exe";
                                     sync.restore_state_of_app();
                                 },
                                 false},
                      ChangeCase{"TrayClick",
                                 [](SettingsSync& sync, FakeRegistry&) {
                                     sync.live().enabled = !sync.live().enabled;
                                     sync.save();
                                 },
                                 false},
                      ChangeCase{"SettingsWindowMethod",
                                 [](SettingsSync& sync, FakeRegistry&) {
                                     sync.live().method = InputMethod::VNI;
                                     sync.save();
                                 },
                                 true, InputMethod::VNI},
                      // Stored, this custom key is unusable: it reads back as Ctrl+Shift.
                      ChangeCase{"SettingsWindowRecordTheStoreCorrects",
                                 [](SettingsSync& sync, FakeRegistry&) {
                                     sync.live().switch_key = SwitchKeyChoice::Custom;
                                     sync.live().custom_key_mods = 0;
                                     sync.live().custom_key_vk = 0;
                                     sync.save();
                                 },
                                 true},
                      ChangeCase{"RegAddFromOutside",
                                 [](SettingsSync&, FakeRegistry& registry) {
                                     Settings changed = registry.stored;
                                     changed.enabled = false;
                                     registry.write_from_outside(changed);
                                 },
                                 false}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(SettingsSync, ASwitchIsRememberedForTheApplicationItWasMadeIn) {
    struct Case {
        const char* where;
        std::function<void(SettingsSync&)> change;
        const char16_t* remembered_for;
    };
    const Case cases[] = {
        {"switch key in word.exe",
         [](SettingsSync& sync) { sync.follow_pipeline(false, std::u16string(u"word.exe")); },
         u"word.exe"},
        {"switch message naming no application",
         [](SettingsSync& sync) { sync.follow_pipeline(false, std::u16string()); }, user_app},
        {"tray click",
         [](SettingsSync& sync) {
             sync.live().enabled = false;
             sync.save();
         },
         user_app},
    };
    for (const Case& c : cases) {
        FakeRegistry registry;
        registry.stored.remember_per_app = true;
        SettingsSync sync(registry);
        sync.start();
        c.change(sync);
        run_main_loop(registry, sync);
        EXPECT_EQ(remembered_app_state(registry.stored.app_states, c.remembered_for), false)
            << c.where;
    }
}

TEST(SettingsSync, AStateRestoredOrAnotherSettingChangedIsNotRememberedAsASwitch) {
    FakeRegistry registry;
    registry.stored.remember_per_app = true;
    SettingsSync sync(registry);
    sync.start();
    sync.follow_pipeline(false, std::nullopt);
    sync.live().method = InputMethod::VNI;
    sync.save();
    run_main_loop(registry, sync);
    EXPECT_TRUE(registry.stored.app_states.empty());
}

// The watch fires for the outside write while the switch's message waits in the queue: the
// switch must not write back the record it had before.
TEST(SettingsSync, AnOutsideChangeWaitingWhenTheSwitchArrivesIsKept) {
    FakeRegistry registry;
    SettingsSync sync(registry);
    sync.start();
    Settings outside = registry.stored;
    outside.method = InputMethod::VNI;
    registry.write_from_outside(outside);

    sync.follow_pipeline(false, std::u16string(user_app));
    run_main_loop(registry, sync);

    EXPECT_EQ(registry.stored.method, InputMethod::VNI) << "stored Method";
    EXPECT_FALSE(registry.stored.enabled) << "stored Enabled";
    ASSERT_FALSE(registry.handed_over.empty());
    EXPECT_EQ(registry.handed_over.back(), registry.stored);
}

// One signal covers both writes: the program's own and another's right after it.
TEST(SettingsSync, AnOutsideWriteRightAfterTheProgramsOwnReachesThePipeline) {
    FakeRegistry registry;
    SettingsSync sync(registry);
    sync.start();
    sync.live().enabled = false;
    sync.save();
    Settings outside = registry.stored;
    outside.method = InputMethod::VNI;
    registry.write_from_outside(outside);

    run_main_loop(registry, sync);

    ASSERT_EQ(registry.handed_over.size(), 2u) << "records handed to the pipeline";
    EXPECT_EQ(registry.handed_over.back(), outside);
    EXPECT_EQ(sync.live(), outside);
    EXPECT_EQ(registry.shown.back(), outside);
}

}  // namespace
}  // namespace hv::app
