/*
 * Converts text between a Charset and UTF-16 in streams. A Decoder may hold back one vowel, or a
 * VIQR d, so that mark and tone bytes or combining characters that follow it can be folded into
 * one precomposed letter; each write flushes the held character first so order is kept. An Encoder
 * tracks lines and columns across feeds for its error message, carries a high surrogate split
 * between feeds, and for VIQR holds a backslash or a d until the next character decides whether an
 * escape is needed. Both are fed any number of chunks and then finished once; with OnBad::Replace
 * a bad spot is replaced and conversion goes on, otherwise the first fault is kept and every later
 * call returns false.
 */
#include "charset/codec.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "charset/byte_tables.h"
#include "charset/forms.h"

namespace hv::charset {

using engine::Mark;
using engine::Tone;

namespace {

constexpr char16_t byte_order_mark = 0xFEFF;

// The result is cut to what fits in 96 characters.
std::string hex(const char* format, unsigned value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Windows-1252 back to its bytes: 0 for a character it does not have (NUL is never shown text).
struct Cp1252Bytes {
    std::array<unsigned char, 0x2200> bytes{};
    Cp1252Bytes() {
        // Byte 0 is never stored, so 0 can mean absent; characters at or above 0x2200 are outside
        // the array and checked by the caller.
        for (int byte = 1; byte < 256; ++byte) {
            const char16_t ch = byte_tables::cp1252[byte];
            if (ch != byte_tables::no_character && ch < bytes.size()) {
                bytes[ch] = static_cast<unsigned char>(byte);
            }
        }
    }
};
const Cp1252Bytes cp1252_bytes;

// A character that marks after it may change: the vowels, with or without marks.
bool may_take_marks(char16_t ch) {
    if (ch < 0x80) {
        return engine::is_vowel_char(engine::ascii_lower(ch));
    }
    const std::optional<LetterParts> parts = letter_parts(ch);
    return parts && parts->row != stroke_row;
}

// The characters the VIQR reader would not take literally without an escape.
bool is_viqr_special(char16_t ch) {
    return detail::viqr_meaning(ch) || ch == u'd' || ch == u'D' || ch == detail::viqr_escape;
}

using engine::append_utf8;

bool is_high_surrogate(char16_t ch) {
    return ch >= 0xD800 && ch < 0xDC00;
}
bool is_low_surrogate(char16_t ch) {
    return ch >= 0xDC00 && ch < 0xE000;
}

}  // namespace

// ---- Decoder ----

Decoder::Decoder(Charset from, OnBad on_bad, bool shown_as_cp1252)
    : from_(from),
      on_bad_(on_bad),
      shown_as_cp1252_(shown_as_cp1252 && from != Charset::Unicode && from != Charset::UnicodeNfd) {
}

// With Replace, the held character is written first so the replacement keeps its place, and true
// lets conversion go on; otherwise the first fault's stream offset and message are kept.
bool Decoder::bad(std::size_t at, std::string what, std::u16string& out) {
    if (on_bad_ == OnBad::Replace) {
        flush(out);
        out.push_back(replacement_character);
        return true;
    }
    failed_ = true;
    error_offset_ = at;
    error_ = std::move(what);
    return false;
}

void Decoder::take(char16_t ch, std::u16string& out) {
    flush(out);
    if (may_take_marks(ch)) {
        pending_ = ch;
    } else {
        out.push_back(ch);
    }
}

// Returns false with nothing held, or when with_marks refuses; each caller chooses between writing
// the character as it is and reporting a fault.
bool Decoder::mark_pending(Mark mark, Tone tone) {
    if (pending_ == 0) {
        return false;
    }
    const char16_t marked = with_marks(pending_, mark, tone);
    if (marked == 0) {
        return false;
    }
    pending_ = marked;
    return true;
}

// With shown_as_cp1252_, the input is UTF-8 of Windows-1252 characters standing for the table's
// bytes; code_point turns each back into its byte. The offset advances by the whole chunk, since a
// fault has already stored its own offset.
bool Decoder::feed(std::string_view bytes, std::u16string& out) {
    if (failed_) {
        return false;
    }
    bool ok = true;
    if (from_ == Charset::Unicode || from_ == Charset::UnicodeNfd || shown_as_cp1252_) {
        ok = feed_utf8(bytes, out);
    } else if (from_ == Charset::Tcvn3) {
        ok = feed_one_byte_table(bytes, byte_tables::tcvn3, out);
    } else if (from_ == Charset::Viscii) {
        ok = feed_one_byte_table(bytes, byte_tables::viscii, out);
    } else {
        for (std::size_t i = 0; i < bytes.size() && ok; ++i) {
            const unsigned char byte = static_cast<unsigned char>(bytes[i]);
            ok = from_ == Charset::Viqr ? viqr_byte(byte, offset_ + i, out)
                                        : marked_byte(byte, offset_ + i, out);
        }
    }
    offset_ += bytes.size();
    return ok;
}

bool Decoder::feed_one_byte_table(std::string_view bytes, const char16_t* table,
                                  std::u16string& out) {
    // Every letter of these tables is precomposed: nothing is held back.
    const std::size_t start = out.size();
    // Grows the output once for the whole chunk and writes in place; the final resize trims any
    // room not used.
    out.resize(start + bytes.size());
    char16_t* write = out.data() + start;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        const char16_t ch = table[byte];
        if (ch == byte_tables::no_character) {
            if (on_bad_ == OnBad::Replace) {
                // In place: making room again for the rest after each odd byte would cost the
                // rest each time, and a long text read in the wrong table has many.
                *write++ = replacement_character;
                continue;
            }
            // Trims to what was written before the bad byte, so the output ends at the last good
            // character.
            out.resize(static_cast<std::size_t>(write - out.data()));
            return bad(offset_ + i,
                       hex("byte 0x%02X", byte) + " has no character in " +
                           std::string(charset_name(from_)),
                       out);
        }
        *write++ = ch;
    }
    out.resize(static_cast<std::size_t>(write - out.data()));
    return true;
}

bool Decoder::marked_byte(unsigned char byte, std::size_t at, std::u16string& out) {
    if (from_ == Charset::Cp1258) {
        const char16_t ch = byte_tables::cp1258[byte];
        if (ch == byte_tables::no_character) {
            return bad(at, hex("byte 0x%02X has no character in cp1258", byte), out);
        }
        if (const std::optional<CombiningMeaning> meaning = combining_meaning(ch)) {
            // Unlike VNI below, a CP1258 combining tone that cannot fold into the held letter is
            // kept as a character rather than reported.
            if (!mark_pending(meaning->mark, meaning->tone)) {
                flush(out);
                out.push_back(ch);  // a combining tone on another letter stays as it is
            }
            return true;
        }
        take(ch, out);
        return true;
    }
    // VNI
    if (byte < 0x80) {
        take(byte, out);
        return true;
    }
    const detail::VniByte& meaning = detail::vni_byte(byte);
    if (meaning.letter != 0) {
        take(meaning.letter, out);
        return true;
    }
    if (!meaning.marks) {
        return bad(at, hex("byte 0x%02X has no character in vni", byte), out);
    }
    // For example, a held 'a' followed by 0xE9 becomes with_marks('a', Breve, Acute); a mark byte
    // after a consonant or a toned vowel is a fault, or a replacement under Replace.
    if (!mark_pending(meaning.mark, meaning.tone)) {
        return bad(at, hex("byte 0x%02X is a vni mark that follows no vowel able to take it", byte),
                   out);
    }
    return true;
}

bool Decoder::viqr_byte(unsigned char byte, std::size_t at, std::u16string& out) {
    if (byte >= 0x80) {
        return bad(at, hex("byte 0x%02X is not ASCII, and viqr is ASCII only", byte), out);
    }
    const char16_t ch = byte;
    // An escaped special character is written at once, not held, so it takes no mark; after a
    // backslash before anything else, that character is then read normally.
    if (escaped_) {
        escaped_ = false;
        if (is_viqr_special(ch)) {
            out.push_back(ch);
            return true;
        }
        out.push_back(detail::viqr_escape);  // a backslash before anything else is itself
    }
    if (ch == detail::viqr_escape) {
        // Writing the held letter first keeps an escaped mark sign from folding into it.
        flush(out);
        escaped_ = true;
        return true;
    }
    if (const std::optional<CombiningMeaning> meaning = detail::viqr_meaning(ch)) {
        if (!mark_pending(meaning->mark, meaning->tone)) {
            flush(out);
            out.push_back(ch);
        }
        return true;
    }
    if (ch == u'd' || ch == u'D') {
        // A second d turns the held one into đ, its case taken from the first: "Dd" gives Đ. A
        // third d finds đ held, writes it and holds the new d.
        if (pending_ == u'd' || pending_ == u'D') {
            pending_ = pending_ == u'D' ? engine::capital_d_stroke : engine::small_d_stroke;
            return true;
        }
        flush(out);
        pending_ = ch;
        return true;
    }
    take(ch, out);
    return true;
}

bool Decoder::code_point(char32_t cp, std::size_t at, std::u16string& out) {
    // A byte order mark counts only at offset 0; elsewhere it is kept as text.
    if (cp == byte_order_mark && at == 0) {
        return true;  // says the text is UTF-8, and is not part of it
    }
    if (shown_as_cp1252_) {
        const unsigned char byte = cp < cp1252_bytes.bytes.size() ? cp1252_bytes.bytes[cp] : 0;
        // NUL is the one character that maps to byte 0 and is allowed.
        if (byte == 0 && cp != 0) {
            return bad(at, hex("character U+%04X is not one of Windows-1252", cp), out);
        }
        switch (from_) {
            case Charset::Tcvn3:
            case Charset::Viscii: {
                const char16_t* table =
                    from_ == Charset::Tcvn3 ? byte_tables::tcvn3 : byte_tables::viscii;
                if (table[byte] == byte_tables::no_character) {
                    return bad(at,
                               hex("byte 0x%02X", byte) + " has no character in " +
                                   std::string(charset_name(from_)),
                               out);
                }
                // Letters of these two tables never take marks after them, so nothing is held and
                // no flush is needed.
                out.push_back(table[byte]);
                return true;
            }
            case Charset::Viqr:
                return viqr_byte(byte, at, out);
            default:
                return marked_byte(byte, at, out);
        }
    }
    if (cp >= 0x10000) {
        flush(out);
        // For example, U+1F600 becomes 0xD83D then 0xDE00.
        out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        return true;
    }
    const char16_t ch = static_cast<char16_t>(cp);
    // The range test skips the switch for most characters; all eight combining characters handled
    // lie in it.
    if (ch >= 0x0300 && ch < 0x0324) {
        if (const std::optional<CombiningMeaning> meaning = combining_meaning(ch)) {
            if (!mark_pending(meaning->mark, meaning->tone)) {
                flush(out);
                out.push_back(ch);
            }
            return true;
        }
    }
    take(ch, out);
    return true;
}

bool Decoder::feed_utf8(std::string_view bytes, std::u16string& out) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        const std::size_t at = offset_ + i;
        // A fault inside a sequence is reported at its first byte, so the start is noted when a
        // new sequence begins.
        if (!utf8_.inside_sequence()) {
            sequence_start_ = at;
        }
        switch (utf8_.take(byte)) {
            case engine::Utf8Reader::Step::More:
                break;
            case engine::Utf8Reader::Step::Character:
                // ASCII non-vowels skip code_point, since they need no folding; vowels go through
                // it so they can be held.
                if (byte < 0x80 && !shown_as_cp1252_ &&
                    !engine::is_vowel_char(engine::ascii_lower(byte))) {
                    flush(out);
                    out.push_back(byte);
                } else if (!code_point(utf8_.character(), sequence_start_, out)) {
                    return false;
                }
                break;
            case engine::Utf8Reader::Step::BadByte:
                if (!bad(at, hex("byte 0x%02X is not UTF-8", byte), out)) {
                    return false;
                }
                break;
            case engine::Utf8Reader::Step::CutShort:
                if (!bad(at, hex("byte 0x%02X is not UTF-8 (a sequence is cut short)", byte),
                         out)) {
                    return false;
                }
                // The byte that broke the sequence is read again as a fresh start; at i == 0 the
                // unsigned wrap is undone by the loop's increment.
                --i;  // the byte starts afresh
                break;
            case engine::Utf8Reader::Step::NotAllowed:
                if (!bad(sequence_start_,
                         hex("bytes from here encode U+%04X, which UTF-8 does not allow",
                             utf8_.character()),
                         out)) {
                    return false;
                }
                break;
        }
    }
    return true;
}

// Must follow the last feed, since a held character or backslash reaches the output only here. A
// sequence left open is a fault, and a trailing lone backslash is written as itself.
bool Decoder::finish(std::u16string& out) {
    if (failed_) {
        return false;
    }
    if (utf8_.inside_sequence()) {
        utf8_.reset();
        if (!bad(sequence_start_, "the text ends inside a UTF-8 sequence", out)) {
            return false;
        }
    }
    if (escaped_) {
        escaped_ = false;
        flush(out);
        out.push_back(detail::viqr_escape);
    }
    flush(out);
    return true;
}

// Replace mode cannot fail, so the results of feed and finish need no check; bad bytes become
// replacement characters.
std::u16string from_utf8(std::string_view text) {
    std::u16string out;
    Decoder decoder(Charset::Unicode, OnBad::Replace);
    decoder.feed(text, out);
    decoder.finish(out);
    return out;
}

std::string to_utf8(std::u16string_view text) {
    return engine::to_utf8(text);
}

// ---- Encoder ----

Encoder::Encoder(Charset to, OnBad on_bad) : to_(to), on_bad_(on_bad) {}

// Keeps the line count and the column after the text fed so far. For example, with column 5 and
// text "ab\ncd", one line is added and the column becomes 2.
void Encoder::count_lines(std::u16string_view text) {
    const std::size_t last = text.rfind(u'\n');
    if (last == std::u16string_view::npos) {
        column_before_ += text.size();
        return;
    }
    lines_before_ += static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n'));
    column_before_ = text.size() - last - 1;
}

std::pair<std::size_t, std::size_t> Encoder::place(std::u16string_view text,
                                                   std::size_t index) const {
    const std::u16string_view before = text.substr(0, index);
    const std::size_t last = before.rfind(u'\n');
    const std::size_t line =
        lines_before_ + static_cast<std::size_t>(std::count(before.begin(), before.end(), u'\n'));
    const std::size_t column =
        last == std::u16string_view::npos ? column_before_ + index : index - last - 1;
    return {line + 1, column + 1};
}

bool Encoder::unwritable(char32_t cp, std::pair<std::size_t, std::size_t> where, std::string& out) {
    if (on_bad_ == OnBad::Replace) {
        // The replacement goes through viqr_ascii so it is escaped where the reader would take it
        // as a mark.
        if (to_ == Charset::Viqr) {
            viqr_ascii(static_cast<char16_t>(replacement_byte), out);
        } else {
            out.push_back(replacement_byte);
        }
        return true;
    }
    std::string shown;
    // The character is quoted in the message only when it is printable and not a surrogate half.
    if (!(cp >= 0xD800 && cp < 0xE000) && cp >= 0x20) {
        shown = " (";
        append_utf8(cp, shown);
        shown += ")";
    }
    error_ = hex("U+%04X", static_cast<unsigned>(cp)) + shown + " cannot be written in " +
             std::string(charset_name(to_));
    bad_line_ = where.first;
    bad_column_ = where.second;
    failed_ = true;
    return false;
}

bool Encoder::unwritable_at(std::u16string_view text, std::size_t& index, std::string& out) {
    const char16_t ch = text[index];
    // Returning here for a trailing high surrogate means the pair check below always has
    // text[index + 1] to read.
    if (is_high_surrogate(ch) && index + 1 == text.size()) {
        high_surrogate_ = ch;  // its pair may come with the next feed: one character, one fault
        return true;
    }
    char32_t cp = ch;
    const std::pair<std::size_t, std::size_t> where = place(text, index);
    if (is_high_surrogate(ch) && is_low_surrogate(text[index + 1])) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++index] - 0xDC00);
    }
    return unwritable(cp, where, out);
}

bool Encoder::held_surrogate(std::u16string_view& text, std::string& out) {
    if (high_surrogate_ == 0) {
        return true;
    }
    const char16_t high = high_surrogate_;
    high_surrogate_ = 0;
    // The held unit was the last one counted before this feed.
    const std::pair<std::size_t, std::size_t> where{lines_before_ + 1, column_before_};
    if (!text.empty() && is_low_surrogate(text[0])) {
        const char32_t cp = 0x10000 + ((high - 0xD800) << 10) + (text[0] - 0xDC00);
        if (!unwritable(cp, where, out)) {
            return false;
        }
        text.remove_prefix(1);
        return true;
    }
    return unwritable(high, where, out);
}

bool Encoder::feed(std::u16string_view text, std::string& out) {
    if (failed_) {
        return false;
    }
    bool ok;
    switch (to_) {
        case Charset::Unicode:
        case Charset::UnicodeNfd:
            ok = feed_unicode(text, out);
            break;
        case Charset::Viqr:
            ok = feed_viqr(text, out);
            break;
        default:
            ok = feed_table(text, out);
            break;
    }
    // Positions are counted only after a successful feed; after a failure no later feed runs.
    if (ok) {
        count_lines(text);
    }
    return ok;
}

// Never fails: an unpaired surrogate becomes U+FFFD, and a high surrogate at the end of one feed
// joins a low surrogate at the start of the next.
bool Encoder::feed_unicode(std::u16string_view text, std::string& out) {
    const bool nfd = to_ == Charset::UnicodeNfd;
    for (const char16_t ch : text) {
        if (ch < 0x80 && high_surrogate_ == 0) {
            out.push_back(static_cast<char>(ch));
            continue;
        }
        if (high_surrogate_ != 0) {
            const char16_t high = high_surrogate_;
            high_surrogate_ = 0;
            if (is_low_surrogate(ch)) {
                append_utf8(0x10000 + ((high - 0xD800) << 10) + (ch - 0xDC00), out);
                continue;
            }
            append_utf8(replacement_character, out);  // a Backspace may split a pair
        }
        if (is_high_surrogate(ch)) {
            high_surrogate_ = ch;
        } else if (is_low_surrogate(ch)) {
            append_utf8(replacement_character, out);
        } else if (nfd && ch >= 0xC0 && letter_parts(ch)) {
            for (const char16_t part : decomposed(ch)) {
                append_utf8(part, out);
            }
        } else {
            append_utf8(ch, out);
        }
    }
    return true;
}

bool Encoder::feed_table(std::u16string_view text, std::string& out) {
    // A high surrogate held from the last feed is settled first: paired with a leading low
    // surrogate, or reported alone.
    if (!held_surrogate(text, out)) {
        return false;
    }
    const std::vector<detail::Form>& forms = detail::forms_of(to_);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        const detail::Form* form = ch < detail::form_limit ? &forms[ch] : nullptr;
        if (form && form->size == 1) {
            out.push_back(form->bytes[0]);
        } else if (form && form->size > 1) {
            out.append(form->bytes, form->size);
        } else if (!unwritable_at(text, i, out)) {
            return false;
        }
    }
    return true;
}

// For example, after 'a', a '^' would make â, so "\^" is written; after 'b', with_marks gives 0
// and '^' is written plain.
void Encoder::viqr_ascii(char16_t ch, std::string& out) {
    // Escaped exactly where the reader would otherwise take the character as a mark on the
    // letter before.
    bool escape = false;
    if (const std::optional<CombiningMeaning> meaning = detail::viqr_meaning(ch)) {
        escape = previous_ != 0 && with_marks(previous_, meaning->mark, meaning->tone) != 0;
    }
    if (escape) {
        out.push_back(static_cast<char>(detail::viqr_escape));
    }
    out.push_back(static_cast<char>(ch));
    // An escaped character is taken as it is and takes no mark itself.
    previous_ = escape ? 0 : ch;
}

// Called once the next character is known, or with 0 from finish. Two plain d's come out as "\dd",
// which the reader turns back into two d's rather than đ.
void Encoder::release_held_d(char16_t next, std::string& out) {
    // A d before d, D, đ or Đ (written dd or DD) would make đ with it: it is escaped instead.
    const bool escape = next == u'd' || next == u'D' || next == engine::small_d_stroke ||
                        next == engine::capital_d_stroke;
    if (escape) {
        out.push_back(static_cast<char>(detail::viqr_escape));
    }
    out.push_back(static_cast<char>(held_d_));
    previous_ = escape ? 0 : held_d_;
    held_d_ = 0;
}

bool Encoder::feed_viqr(std::u16string_view text, std::string& out) {
    if (!held_surrogate(text, out)) {
        return false;
    }
    const std::vector<detail::Form>& forms = detail::forms_of(to_);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        // A held backslash is written before the current character is looked at; doubling it
        // before a special character keeps the reader from escaping that character, so "\^" comes
        // out as "\\^".
        if (backslash_held_) {
            backslash_held_ = false;
            out.push_back(static_cast<char>(detail::viqr_escape));
            // Doubled before what it would escape, đ's dd included.
            if (is_viqr_special(ch) || ch == engine::small_d_stroke ||
                ch == engine::capital_d_stroke) {
                out.push_back(static_cast<char>(detail::viqr_escape));
            }
            previous_ = 0;
        }
        if (held_d_ != 0) {
            release_held_d(ch, out);
        }
        if (ch == detail::viqr_escape) {
            backslash_held_ = true;
            continue;
        }
        if (ch == u'd' || ch == u'D') {
            held_d_ = ch;  // whether it needs an escape depends on the next character
            continue;
        }
        if (ch < 0x80) {
            viqr_ascii(ch, out);
            continue;
        }
        // Letters take their VIQR spelling, and previous_ becomes the letter, since the reader
        // would be holding it and a following mark sign would be read against it.
        const detail::Form* form = ch < detail::form_limit ? &forms[ch] : nullptr;
        if (form && form->size > 0) {
            out.append(form->bytes, form->size);
            previous_ = ch;
            continue;
        }
        if (!unwritable_at(text, i, out)) {
            return false;
        }
    }
    return true;
}

// With Unicode targets a leftover high surrogate becomes U+FFFD; with tables it is reported, or
// replaced under Replace. A held backslash or d is then written plain, since no character follows.
bool Encoder::finish(std::string& out) {
    if (failed_) {
        return false;
    }
    if (high_surrogate_ != 0) {
        if (to_ == Charset::Unicode || to_ == Charset::UnicodeNfd) {
            high_surrogate_ = 0;
            append_utf8(replacement_character, out);
        } else {
            std::u16string_view none;
            if (!held_surrogate(none, out)) {
                return false;
            }
        }
    }
    if (backslash_held_) {
        backslash_held_ = false;
        out.push_back(static_cast<char>(detail::viqr_escape));
    }
    if (held_d_ != 0) {
        release_held_d(0, out);
    }
    return true;
}

}  // namespace hv::charset
