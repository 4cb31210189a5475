#pragma once

// Streaming conversion: a Decoder turns the bytes of one table into UTF-16 text in precomposed
// form, an Encoder turns such text into the bytes of another. Both keep what a chunk boundary
// cuts (half a UTF-8 sequence, a letter whose marks come in the next chunk), so chunks of any
// size give what the whole gives, and memory stays flat in the input's size.
//
// Bad input never passes silently: by default the first fault stops the conversion and is
// described with its place; the user may choose a replacement instead (U+FFFD for bytes that
// mean nothing, '?' for a character the target cannot write).

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "charset/charset.h"
#include "engine/utf8.h"

namespace hv::charset {

enum class OnBad : std::uint8_t { Stop, Replace };
inline constexpr char16_t replacement_character = u'\uFFFD';
inline constexpr char replacement_byte = '?';

// Whole texts between UTF-16 and UTF-8, what cannot be converted replaced: for text a document
// or the clipboard already holds. from_utf8 also composes letters whose marks follow them;
// to_utf8 is engine::to_utf8.
std::u16string from_utf8(std::string_view text);
std::string to_utf8(std::u16string_view text);

class Decoder {
  public:
    // `shown_as_cp1252`: the input is UTF-8 text whose every character stands for one byte of
    // `from` as Windows-1252 shows it, the way an application that uses an 8-bit font of the
    // table stores it. Error offsets are then those of the UTF-8 input.
    explicit Decoder(Charset from, OnBad on_bad = OnBad::Stop, bool shown_as_cp1252 = false);

    // Appends the text of `bytes` to `out`, holding back a letter its marks may still follow.
    // Returns false at the first fault when stopping; error() and error_offset() describe it.
    bool feed(std::string_view bytes, std::u16string& out);
    // Appends what was held back; false when the input stopped inside a sequence.
    bool finish(std::u16string& out);

    // Counted from the first byte ever fed.
    std::size_t error_offset() const { return error_offset_; }
    const std::string& error() const { return error_; }

  private:
    bool feed_utf8(std::string_view bytes, std::u16string& out);
    bool feed_one_byte_table(std::string_view bytes, const char16_t* table, std::u16string& out);
    // One byte of the tables that mark the letter before (cp1258, vni, viqr).
    bool marked_byte(unsigned char byte, std::size_t at, std::u16string& out);
    bool viqr_byte(unsigned char byte, std::size_t at, std::u16string& out);
    // A character read from UTF-8 at `at`.
    bool code_point(char32_t cp, std::size_t at, std::u16string& out);

    void take(char16_t ch, std::u16string& out);
    bool mark_pending(engine::Mark mark, engine::Tone tone);
    void flush(std::u16string& out) {
        if (pending_ != 0) {
            out.push_back(pending_);
            pending_ = 0;
        }
    }
    // Replaces or stops; false when stopping.
    bool bad(std::size_t at, std::string what, std::u16string& out);

    Charset from_;
    OnBad on_bad_;
    bool shown_as_cp1252_;
    std::size_t offset_ = 0;   // bytes consumed before the current feed
    char16_t pending_ = 0;     // a letter that marks may still follow
    bool escaped_ = false;     // VIQR: a backslash came last
    engine::Utf8Reader utf8_;  // UTF-8 between chunks
    std::size_t sequence_start_ = 0;
    bool failed_ = false;
    std::size_t error_offset_ = 0;
    std::string error_;
};

class Encoder {
  public:
    explicit Encoder(Charset to, OnBad on_bad = OnBad::Stop);

    // Appends the bytes of `text` to `out`. Returns false at the first character the table
    // cannot write when stopping; error() names it and bad_line()/bad_column() place it.
    bool feed(std::u16string_view text, std::string& out);
    bool finish(std::string& out);

    const std::string& error() const { return error_; }
    std::size_t bad_line() const { return bad_line_; }      // from 1
    std::size_t bad_column() const { return bad_column_; }  // from 1, in UTF-16 units

  private:
    bool feed_unicode(std::u16string_view text, std::string& out);
    bool feed_table(std::u16string_view text, std::string& out);
    bool feed_viqr(std::u16string_view text, std::string& out);
    void viqr_ascii(char16_t ch, std::string& out);
    void release_held_d(char16_t next, std::string& out);
    // Line and column, from 1, of text[index].
    std::pair<std::size_t, std::size_t> place(std::u16string_view text, std::size_t index) const;
    // Replaces (true) or stops.
    bool unwritable(char32_t cp, std::pair<std::size_t, std::size_t> where, std::string& out);
    // text[index] cannot be written; a surrogate pair is one character (`index` then moves to
    // its second half) and a high surrogate that ends the feed waits for its pair.
    bool unwritable_at(std::u16string_view text, std::size_t& index, std::string& out);
    // The high surrogate the last feed ended with, and its pair at the start of `text`.
    bool held_surrogate(std::u16string_view& text, std::string& out);
    void count_lines(std::u16string_view text);

    Charset to_;
    OnBad on_bad_;
    char16_t high_surrogate_ = 0;
    char16_t previous_ = 0;         // VIQR: the character written last
    bool backslash_held_ = false;   // VIQR: its escape depends on the next character
    char16_t held_d_ = 0;           // VIQR: a d or D, whose escape depends on the next one
    std::size_t lines_before_ = 0;  // newlines before the current feed
    std::size_t column_before_ = 0;
    bool failed_ = false;
    std::string error_;
    std::size_t bad_line_ = 0;
    std::size_t bad_column_ = 0;
};

}  // namespace hv::charset
