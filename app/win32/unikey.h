#pragma once

namespace hv::app {

// True while the other maker's Vietnamese typing program runs on this machine.
bool is_unikey_running();

}  // namespace hv::app
