#include "engine/word_list_data.h"

#include <algorithm>

namespace hv::engine::word_data {

namespace {

// Longer than any word of the lists.
constexpr std::size_t max_word_bytes = 63;

bool is_count_byte(char byte) {
    return static_cast<unsigned char>(byte) < 0x20;
}

// Where the word bytes that start at `at` end: at the next count byte or the block's end.
std::size_t word_end(std::string_view data, std::size_t at) {
    while (at < data.size() && !is_count_byte(data[at])) {
        ++at;
    }
    return at;
}

std::string_view block(const FrontCodedList& list, std::size_t index) {
    const std::size_t start = list.block_starts[index];
    const std::size_t end = index + 1 < list.block_count ? list.block_starts[index + 1] : list.size;
    return std::string_view(list.bytes + start, end - start);
}

// The whole word a block starts with, after its count byte 0.
std::string_view block_head(const FrontCodedList& list, std::size_t index) {
    const std::string_view data = block(list, index);
    return data.substr(1, word_end(data, 1) - 1);
}

}  // namespace

bool FrontCodedList::contains(std::string_view wanted) const {
    if (wanted.empty() || wanted.size() > max_word_bytes) {
        return false;
    }
    // The block the word would be in: the last whose first word is not after it.
    std::size_t low = 0;
    std::size_t high = block_count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (block_head(*this, middle) <= wanted) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low == 0) {
        return false;
    }
    const std::string_view data = block(*this, low - 1);
    char word[max_word_bytes + 1];
    for (std::size_t at = 0; at < data.size();) {
        const auto shared = static_cast<std::size_t>(static_cast<unsigned char>(data[at++]));
        const std::size_t end = word_end(data, at);
        const std::size_t length = shared + (end - at);
        if (length > max_word_bytes) {
            return false;
        }
        std::copy(data.begin() + at, data.begin() + end, word + shared);
        at = end;
        const int order = std::string_view(word, length).compare(wanted);
        if (order >= 0) {
            return order == 0;
        }
    }
    return false;
}

}  // namespace hv::engine::word_data
