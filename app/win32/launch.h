#pragma once

#include "app/launch_mode.h"

namespace hv::app {

// Runs the chosen mode on the main thread (COM already initialised) and returns the exit code.
int run_launch_mode(LaunchMode mode);

}  // namespace hv::app
