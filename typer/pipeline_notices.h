#pragma once

#include <cstdint>
#include <string_view>

namespace hv::typer {

// What the pipeline tells the program around it. Called on the pipeline's own threads (the hook
// thread, the foreground watcher): an implementation only hands the news to its own thread and
// returns at once.
class PipelineNotices {
  public:
    virtual ~PipelineNotices() = default;
    // The switch key turned Vietnamese typing on or off in `app`: the application the hook thread
    // decided the user works in (empty while none was named). The switch is that application's
    // to remember.
    virtual void switch_toggled(bool enabled, std::u16string_view app) = 0;
    // An application came to the front and typing took the state remembered for it; the hook
    // thread already works in it.
    virtual void typing_restored(bool enabled) = 0;
    // The key combination pressed while a capture was armed: its ModifierMask and virtual key;
    // vk 0 when Escape alone cancelled the capture.
    virtual void key_captured(std::uint32_t mods, std::uint32_t vk) = 0;
    // The application the user works in changed (current_app_name names the new one).
    virtual void app_changed() = 0;
};

}  // namespace hv::typer
