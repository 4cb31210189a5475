/*
 * Turns the outcome of parsing a shorthand file into the status the program keeps, and that status
 * into the message shown to the user. status_after builds a fresh status from a parse. When the
 * parse produced no table, it carries over only the entry count from the old status.
 * shorthand_notice then reads that status, putting a refusal's reason ahead of any count of
 * skipped lines.
 */
#include "app/shorthand_status.h"

#include "ui/ui_text.h"

namespace hv::app {

namespace {

// Text `id` with its "%s" replaced by a number.
std::u16string with_number(TextId id, std::size_t number) {
    // Digits are built from the lowest up, each inserted at the front, so 305 gives "5", then
    // "05", then "305". The do loop makes 0 give "0" rather than an empty string.
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + number % 10));
        number /= 10;
    } while (number != 0);
    return ui_text_with(id, digits);
}

}  // namespace

ShorthandStatus status_after(const ShorthandStatus& before, const engine::ShorthandParse& parse) {
    ShorthandStatus status;
    status.refusal = parse.refusal;
    status.refused_line = parse.refused_line;
    if (parse.table) {
        status.entries = parse.table->size();
        status.skipped_lines = parse.skipped_lines;
    } else {
        status.entries = before.entries;
    }
    return status;
}

std::u16string shorthand_notice(const ShorthandStatus& status) {
    using engine::ShorthandRefusal;
    switch (status.refusal) {
        case ShorthandRefusal::FileTooLarge:
            return ui_text(TextId::ShorthandTooLarge);
        case ShorthandRefusal::NotUtf8:
            return ui_text(TextId::ShorthandNotUtf8);
        case ShorthandRefusal::AbbreviationTooLong:
            return with_number(TextId::ShorthandAbbreviationTooLong, status.refused_line);
        case ShorthandRefusal::ExpansionTooLong:
            return with_number(TextId::ShorthandExpansionTooLong, status.refused_line);
        case ShorthandRefusal::ControlCharacter:
            return with_number(TextId::ShorthandControlCharacter, status.refused_line);
        case ShorthandRefusal::None:
            break;
    }
    if (status.skipped_lines == 0) {
        return {};
    }
    return with_number(
        status.skipped_lines == 1 ? TextId::ShorthandLineSkipped : TextId::ShorthandLinesSkipped,
        status.skipped_lines);
}

}  // namespace hv::app
