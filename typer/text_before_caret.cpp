/*
 * Keeps a bounded copy of the text before the caret: append trims it, replace_end and drop_end
 * change its end only when it matches and otherwise forget it, and erase_last_character removes
 * one character whole.
 */
#include "typer/text_before_caret.h"

namespace hv::typer {

namespace {

bool ends_with(std::u16string_view text, std::u16string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

void TextBeforeCaret::append(std::u16string_view text) {
    // Example: with 1000 units kept and 30 appended, the total 1030 passes 1024, so the kept text
    // shrinks to its last 512 units before the 30 go on; appended text longer than 512 is cut to
    // its last 512.
    if (text_.size() + text.size() > kept_units) {
        const std::size_t keep = kept_units / 2;
        text_.erase(0, text_.size() > keep ? text_.size() - keep : 0);
        if (text.size() > keep) {
            text.remove_prefix(text.size() - keep);
        }
    }
    text_.append(text);
}

void TextBeforeCaret::replace_end(std::u16string_view before, std::u16string_view after) {
    if (ends_with(text_, before)) {
        text_.resize(text_.size() - before.size());
    } else {
        text_.clear();
    }
    append(after);
}

void TextBeforeCaret::drop_end(std::u16string_view text) {
    if (ends_with(text_, text)) {
        text_.resize(text_.size() - text.size());
    } else {
        text_.clear();
    }
}

std::size_t TextBeforeCaret::erase_last_character() {
    if (text_.empty()) {
        return 0;
    }
    const bool low_surrogate = text_.back() >= 0xDC00 && text_.back() <= 0xDFFF;
    text_.pop_back();
    if (low_surrogate && !text_.empty() && text_.back() >= 0xD800 && text_.back() <= 0xDBFF) {
        text_.pop_back();
        return 2;
    }
    return 1;
}

std::u16string_view TextBeforeCaret::last(std::size_t count) const {
    const std::u16string_view text(text_);
    return text.substr(text.size() > count ? text.size() - count : 0);
}

}  // namespace hv::typer
