#pragma once

#include <cstdint>

namespace hv {

// Shared by the engine and the settings record; stored in the registry as its numeric value.
enum class InputMethod : std::int32_t { Telex = 0, VNI = 1 };

}  // namespace hv
