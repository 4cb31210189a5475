#include "charset/rtf.h"

#include <array>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "charset/byte_tables.h"

namespace hv::charset {

namespace {

// Where the parser is: text of the document, the font table, or a group that holds no text.
enum class Place : std::uint8_t { Text, FontTable, Skipped };

struct GroupState {
    Place place = Place::Text;
    int font = -1;
    int skip_after_unicode = 1;  // \ucN: fallback characters after each \uN
};

// The document as pieces of its bytes, one after another: kept as they are, a run of text, a
// font's name, or a control word that stands for a character of the text (\par, \tab).
enum class Kind : std::uint8_t { Raw, Run, FontName, Literal };

// A Literal's character for a paragraph or line mark, which plain text writes as CR LF.
constexpr char16_t line_end = u'\n';

// Pieces follow one another without a gap, so each ends where the next begins: a large
// document has many, and they are kept small.
struct Piece {
    std::size_t begin = 0;  // where its bytes start in the document
    int number = -1;        // Run: its index; FontName: the font it names
    Kind kind = Kind::Raw;
    char16_t literal = 0;  // Literal: the character it stands for
};

// Text characters one after another in one font (line breaks between them mean nothing).
struct Run {
    int font = -1;
    int fallback = 1;             // \uc in force
    std::size_t shown_begin = 0;  // its characters in the parser's `shown`
    std::size_t shown_end = 0;
    std::size_t text_end = 0;  // where its last character ends in the document
};

struct ControlCharacter {
    std::string_view word;
    char16_t ch;
};
// Control words that are characters of the text; a legacy table never applies to them.
constexpr std::array<ControlCharacter, 16> control_characters = {{
    {"par", line_end},
    {"line", line_end},
    {"row", line_end},
    {"sect", line_end},
    {"page", line_end},
    {"tab", u'\t'},
    {"cell", u'\t'},
    {"emdash", u'\u2014'},
    {"endash", u'\u2013'},
    {"emspace", u'\u2003'},
    {"enspace", u'\u2002'},
    {"bullet", u'\u2022'},
    {"lquote", u'\u2018'},
    {"rquote", u'\u2019'},
    {"ldblquote", u'\u201C'},
    {"rdblquote", u'\u201D'},
}};

// Destinations whose content is not text of the document.
constexpr std::array<std::string_view, 14> skipped_destinations = {
    "colortbl", "stylesheet",        "info",     "pict",         "listtable", "listoverridetable",
    "rsidtbl",  "generator",         "xmlnstbl", "latentstyles", "datastore", "themedata",
    "object",   "colorschememapping"};

char16_t shown_byte(unsigned char byte) {
    const char16_t ch = byte_tables::cp1252[byte];
    // Windows shows the five bytes Windows-1252 leaves out as the control characters of that code.
    return ch == byte_tables::no_character ? char16_t(byte) : ch;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

class Parser {
  public:
    explicit Parser(std::string_view rtf) : rtf_(rtf) {}

    void parse() {
        while (at_ < rtf_.size()) {
            step();
        }
        end_run(rtf_.size());
        // What the conversion holds next (the new document and its text) is about as large:
        // give back what growing by doubling took beyond the need.
        pieces.shrink_to_fit();
        runs.shrink_to_fit();
        shown.shrink_to_fit();
    }

    std::vector<Piece> pieces;
    std::vector<Run> runs;
    std::u16string shown;  // every run's characters
    std::map<int, std::u16string> font_names;

  private:
    bool in_run() const { return !pieces.empty() && pieces.back().kind == Kind::Run; }

    void push(std::size_t begin, Kind kind, int number = -1, char16_t literal = 0) {
        pieces.push_back({begin, number, kind, literal});
    }

    // Line breaks that followed a run's last character, up to `now`, and did not lead to more
    // of it are bytes of their own again.
    void end_run(std::size_t now) {
        if (!in_run()) {
            return;
        }
        const std::size_t text_end = runs[static_cast<std::size_t>(pieces.back().number)].text_end;
        if (now > text_end) {
            push(text_end, Kind::Raw);
        }
    }

    void raw(std::size_t begin, std::size_t end) {
        if (in_run() &&
            rtf_.substr(begin, end - begin).find_first_not_of("\r\n") == std::string_view::npos) {
            return;  // the run may go on after them
        }
        end_run(begin);
        if (pieces.empty() || pieces.back().kind != Kind::Raw) {
            push(begin, Kind::Raw);
        }
    }

    void literal(char16_t ch, std::size_t begin, std::size_t end) {
        if (state_.place != Place::Text) {
            raw(begin, end);
            return;
        }
        end_run(begin);
        push(begin, Kind::Literal, -1, ch);
    }

    void text(char16_t ch, std::size_t begin, std::size_t end) {
        if (state_.place == Place::Skipped) {
            raw(begin, end);
            return;
        }
        if (state_.place == Place::FontTable) {
            font_character(ch, begin, end);
            return;
        }
        if (in_run()) {
            Run& run = runs[static_cast<std::size_t>(pieces.back().number)];
            if (run.font == state_.font && run.fallback == state_.skip_after_unicode) {
                shown += ch;
                run.shown_end = shown.size();
                run.text_end = end;
                return;
            }
            end_run(begin);
        }
        push(begin, Kind::Run, static_cast<int>(runs.size()));
        shown += ch;
        runs.push_back(
            {state_.font, state_.skip_after_unicode, shown.size() - 1, shown.size(), end});
    }

    // A font's name runs up to its ";" and is kept in one piece, so it can be replaced whole.
    void font_character(char16_t ch, std::size_t begin, std::size_t end) {
        if (ch == u';' || entry_font_ < 0) {
            naming_ = false;
            raw(begin, end);
            return;
        }
        if (!naming_) {
            if (ch == u' ' || ch == u'\r' || ch == u'\n') {
                raw(begin, end);
                return;
            }
            naming_ = true;
            end_run(begin);
            push(begin, Kind::FontName, entry_font_);
            font_names[entry_font_].clear();
        }
        font_names[entry_font_] += ch;
    }

    // A \uN and the fallback characters that follow it for readers without Unicode.
    std::size_t skip_fallback(std::size_t from) const {
        std::size_t at = from;
        for (int left = state_.skip_after_unicode; left > 0 && at < rtf_.size(); --left) {
            if (rtf_[at] == '\\' && at + 1 < rtf_.size() && rtf_[at + 1] == '\'') {
                at = std::min(rtf_.size(), at + 4);
            } else if (rtf_[at] == '{' || rtf_[at] == '}' || rtf_[at] == '\\') {
                break;  // a group or a control word ends the fallback early
            } else {
                ++at;
            }
        }
        return at;
    }

    void control_word(std::size_t start) {
        std::size_t at = start + 1;
        while (at < rtf_.size() && is_letter(rtf_[at])) {
            ++at;
        }
        const std::string_view word = rtf_.substr(start + 1, at - start - 1);
        bool has_value = false;
        long value = 0;
        bool negative = false;
        if (at < rtf_.size() && rtf_[at] == '-') {
            negative = true;
            ++at;
        }
        while (at < rtf_.size() && rtf_[at] >= '0' && rtf_[at] <= '9') {
            has_value = true;
            value = value * 10 + (rtf_[at] - '0');
            if (value > 1000000) {
                value = 1000000;
            }
            ++at;
        }
        if (negative) {
            value = -value;
        }
        if (at < rtf_.size() && rtf_[at] == ' ') {
            ++at;
        }
        at_ = at;
        const bool first = group_start_;
        group_start_ = false;
        if (word == "u" && has_value && state_.place != Place::Skipped) {
            at_ = skip_fallback(at);
            const auto ch = static_cast<char16_t>(value < 0 ? value + 65536 : value);
            text(ch, start, at_);
            return;
        }
        for (const ControlCharacter& known : control_characters) {
            if (word == known.word && !has_value) {
                literal(known.ch, start, at);
                return;
            }
        }
        raw(start, at);
        if (word == "uc" && has_value) {
            state_.skip_after_unicode = static_cast<int>(value);
        } else if (word == "f" && has_value) {
            if (state_.place == Place::FontTable) {
                entry_font_ = static_cast<int>(value);
                naming_ = false;
            } else {
                state_.font = static_cast<int>(value);
            }
        } else if (word == "fonttbl") {
            state_.place = Place::FontTable;
        } else if (first || word == "pict" || word == "object") {
            for (std::string_view skipped : skipped_destinations) {
                if (word == skipped) {
                    state_.place = Place::Skipped;
                }
            }
        }
    }

    void step() {
        const std::size_t start = at_;
        const char c = rtf_[at_];
        if (c == '{') {
            stack_.push_back(state_);
            group_start_ = true;
            ++at_;
            raw(start, at_);
            return;
        }
        if (c == '}') {
            if (!stack_.empty()) {
                state_ = stack_.back();
                stack_.pop_back();
            }
            if (state_.place != Place::FontTable) {
                entry_font_ = -1;
            }
            naming_ = false;
            group_start_ = false;
            ++at_;
            raw(start, at_);
            return;
        }
        if (c == '\r' || c == '\n') {
            ++at_;
            raw(start, at_);
            return;
        }
        if (c != '\\') {
            group_start_ = false;
            ++at_;
            text(shown_byte(static_cast<unsigned char>(c)), start, at_);
            return;
        }
        if (at_ + 1 >= rtf_.size()) {
            ++at_;
            raw(start, at_);
            return;
        }
        const char next = rtf_[at_ + 1];
        if (is_letter(next)) {
            control_word(start);
            return;
        }
        group_start_ = false;
        if (next == '\'' && at_ + 3 < rtf_.size() && hex_digit(rtf_[at_ + 2]) >= 0 &&
            hex_digit(rtf_[at_ + 3]) >= 0) {
            const auto byte = static_cast<unsigned char>(hex_digit(rtf_[at_ + 2]) * 16 +
                                                         hex_digit(rtf_[at_ + 3]));
            at_ += 4;
            text(shown_byte(byte), start, at_);
            return;
        }
        at_ += 2;
        if (next == '\\' || next == '{' || next == '}') {
            text(char16_t(next), start, at_);
            return;
        }
        if (next == '~') {
            literal(u'\u00A0', start, at_);
            return;
        }
        if (next == '_') {
            literal(u'\u2011', start, at_);
            return;
        }
        if (next == '*') {
            // An ignorable destination, {\*\panose ...} in a font's entry among them.
            state_.place = Place::Skipped;
        }
        raw(start, at_);
    }

    std::string_view rtf_;
    std::size_t at_ = 0;
    GroupState state_;
    std::vector<GroupState> stack_;
    bool group_start_ = false;
    int entry_font_ = -1;
    bool naming_ = false;
};

void write_text(char16_t ch, int fallback, std::string& out) {
    if (ch == u'\\' || ch == u'{' || ch == u'}') {
        out += '\\';
        out += static_cast<char>(ch);
    } else if (ch >= 0x20 && ch < 0x7F) {
        out += static_cast<char>(ch);
    } else {
        // RTF's numbers are signed 16-bit: the upper half of the plane is written negative.
        const int value = ch > 0x7FFF ? int(ch) - 65536 : int(ch);
        char digits[8];
        const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
        out += "\\u";
        out.append(digits, written.ptr);
        if (fallback <= 0) {
            out += ' ';
        }
        out.append(static_cast<std::size_t>(fallback > 0 ? fallback : 0), '?');
    }
}

}  // namespace

DocumentConversion convert_rtf(std::string_view rtf, std::optional<Charset> from) {
    DocumentConversion result;
    Parser parser(rtf);
    parser.parse();

    std::map<int, LegacyFont> fonts;
    for (const auto& [number, name] : parser.font_names) {
        if (std::optional<LegacyFont> legacy = legacy_font(name)) {
            fonts.emplace(number, std::move(*legacy));
        }
    }
    const auto font_of = [&fonts](int number) -> const LegacyFont* {
        const auto found = fonts.find(number);
        return found == fonts.end() ? nullptr : &found->second;
    };

    const std::u16string_view shown = parser.shown;
    const auto run_of = [&](const Run& run) {
        return TextRun{shown.substr(run.shown_begin, run.shown_end - run.shown_begin),
                       font_of(run.font)};
    };
    RunConverter converter(from);
    if (converter.wants_others()) {
        for (const Run& run : parser.runs) {
            const TextRun text_run = run_of(run);
            if (text_run.font == nullptr) {
                converter.add_other(text_run.shown);
            }
        }
    }

    const auto failed = [](const std::string& error) {
        DocumentConversion failure;
        failure.ok = false;
        failure.error = error;
        return failure;
    };
    std::optional<std::u16string> text;  // a run's new text
    std::string& out = result.document;
    out.reserve(rtf.size() + rtf.size() / 4);
    result.text.reserve(parser.shown.size());
    for (std::size_t i = 0; i < parser.pieces.size(); ++i) {
        const Piece& piece = parser.pieces[i];
        const std::size_t end =
            i + 1 < parser.pieces.size() ? parser.pieces[i + 1].begin : rtf.size();
        const std::string_view bytes = rtf.substr(piece.begin, end - piece.begin);
        const LegacyFont* legacy = piece.kind == Kind::FontName ? font_of(piece.number) : nullptr;
        if (piece.kind == Kind::Run) {
            const Run& run = parser.runs[static_cast<std::size_t>(piece.number)];
            const TextRun text_run = run_of(run);
            if (!converter.convert(text_run, text)) {
                return failed(converter.error());
            }
            if (text) {
                result.changed = true;
                for (char16_t ch : *text) {
                    write_text(ch, run.fallback, out);
                }
                result.text += *text;
            } else {
                out += bytes;
                result.text += text_run.shown;
            }
        } else if (legacy != nullptr) {
            result.changed = true;
            for (char16_t ch : legacy->unicode_family) {
                write_text(ch, 1, out);
            }
        } else {
            out += bytes;
            if (piece.kind == Kind::Literal) {
                result.text +=
                    piece.literal == line_end ? u"\r\n" : std::u16string(1, piece.literal);
            }
        }
    }
    result.tables = converter.tables();
    return result;
}

}  // namespace hv::charset
