#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace hv::fuzz {

// Ends the run when an invariant fails, so that the fuzzer keeps the input that broke it.
inline void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Takes values off the front of a fuzzer's input; past its end every value is zero.
class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return size_ == 0; }
    std::uint8_t byte() {
        if (size_ == 0) {
            return 0;
        }
        --size_;
        return *data_++;
    }
    std::uint32_t number() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        }
        return value;
    }
    // Up to `count` bytes; fewer when the input ends.
    std::string bytes(std::size_t count) {
        const std::size_t taken = count < size_ ? count : size_;
        std::string out(reinterpret_cast<const char*>(data_), taken);
        data_ += taken;
        size_ -= taken;
        return out;
    }
    // Whatever is left, as UTF-16 code units (an odd last byte is dropped).
    std::u16string rest_as_text() {
        std::u16string text(size_ / 2, u'\0');
        for (char16_t& unit : text) {
            unit = static_cast<char16_t>(byte() | byte() << 8);
        }
        size_ = 0;
        return text;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace hv::fuzz
