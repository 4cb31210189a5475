#include "charset/rtf.h"

#include <array>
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

enum class Kind : std::uint8_t { Raw, Text, FontName };

struct Token {
    Kind kind = Kind::Raw;
    std::string raw;   // the document's bytes for it
    char16_t ch = 0;   // Text: the character shown
    int font = -1;     // Text: its font; FontName: the font it names
    int fallback = 1;  // Text: \uc in force
};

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
    }

    std::vector<Token> tokens;
    std::map<int, std::u16string> font_names;

  private:
    void raw(std::string_view text) {
        if (tokens.empty() || tokens.back().kind != Kind::Raw) {
            tokens.push_back({});
        }
        tokens.back().raw += text;
    }

    void text(char16_t ch, std::string_view raw_text) {
        if (state_.place == Place::Skipped) {
            raw(raw_text);
            return;
        }
        if (state_.place == Place::FontTable) {
            font_character(ch, raw_text);
            return;
        }
        tokens.push_back(
            {Kind::Text, std::string(raw_text), ch, state_.font, state_.skip_after_unicode});
    }

    // A font's name runs up to its ";" and is kept in one token, so it can be replaced whole.
    void font_character(char16_t ch, std::string_view raw_text) {
        if (ch == u';' || entry_font_ < 0) {
            naming_ = false;
            raw(raw_text);
            return;
        }
        if (!naming_) {
            if (ch == u' ' || ch == u'\r' || ch == u'\n') {
                raw(raw_text);
                return;
            }
            naming_ = true;
            tokens.push_back({Kind::FontName, {}, 0, entry_font_, 1});
            font_names[entry_font_].clear();
        }
        tokens.back().raw += raw_text;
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
            text(ch, rtf_.substr(start, at_ - start));
            return;
        }
        raw(rtf_.substr(start, at - start));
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
            raw("{");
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
            raw("}");
            return;
        }
        if (c == '\r' || c == '\n') {
            ++at_;
            raw(rtf_.substr(start, 1));
            return;
        }
        if (c != '\\') {
            group_start_ = false;
            ++at_;
            text(shown_byte(static_cast<unsigned char>(c)), rtf_.substr(start, 1));
            return;
        }
        if (at_ + 1 >= rtf_.size()) {
            ++at_;
            raw(rtf_.substr(start));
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
            text(shown_byte(byte), rtf_.substr(start, 4));
            return;
        }
        at_ += 2;
        if (next == '\\' || next == '{' || next == '}') {
            text(char16_t(next), rtf_.substr(start, 2));
            return;
        }
        if (next == '*') {
            // An ignorable destination, {\*\panose ...} in a font's entry among them.
            state_.place = Place::Skipped;
        }
        raw(rtf_.substr(start, 2));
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
        out += "\\u" + std::to_string(value);
        if (fallback <= 0) {
            out += ' ';
        }
        out.append(static_cast<std::size_t>(fallback > 0 ? fallback : 0), '?');
    }
}

bool is_line_break(const Token& token) {
    return token.kind == Kind::Raw && token.raw.find_first_not_of("\r\n") == std::string::npos;
}

}  // namespace

DocumentConversion convert_rtf(std::string_view rtf, std::optional<Charset> from) {
    DocumentConversion result;
    Parser parser(rtf);
    parser.parse();
    const std::vector<Token>& tokens = parser.tokens;

    std::map<int, std::optional<LegacyFont>> fonts;
    for (const auto& [number, name] : parser.font_names) {
        fonts[number] = legacy_font(name);
    }
    const auto font_of = [&fonts](int number) -> std::optional<LegacyFont> {
        const auto found = fonts.find(number);
        return found == fonts.end() ? std::nullopt : found->second;
    };

    // Runs: text tokens one after another in one font; the line breaks writers put in long
    // lines of RTF mean nothing and do not end a run.
    struct Span {
        std::size_t first;
        std::size_t end;
    };
    std::vector<Span> spans;
    std::vector<TextRun> runs;
    for (std::size_t i = 0; i < tokens.size();) {
        if (tokens[i].kind != Kind::Text) {
            ++i;
            continue;
        }
        Span span{i, i};
        TextRun run{{}, font_of(tokens[i].font)};
        std::size_t j = i;
        while (j < tokens.size()) {
            if (tokens[j].kind == Kind::Text && tokens[j].font == tokens[i].font &&
                tokens[j].fallback == tokens[i].fallback) {
                run.shown += tokens[j].ch;
                span.end = ++j;
            } else if (is_line_break(tokens[j])) {
                ++j;
            } else {
                break;
            }
        }
        spans.push_back(span);
        runs.push_back(std::move(run));
        i = span.end;
    }

    RunsConversion converted = convert_runs(runs, from);
    if (!converted.ok) {
        result.ok = false;
        result.error = converted.error;
        return result;
    }
    result.tables = converted.tables;

    std::size_t next_span = 0;
    for (std::size_t i = 0; i < tokens.size();) {
        if (next_span < spans.size() && spans[next_span].first == i) {
            const Span& span = spans[next_span];
            const std::optional<std::u16string>& text = converted.texts[next_span];
            ++next_span;
            if (text) {
                result.changed = true;
                for (char16_t ch : *text) {
                    write_text(ch, tokens[i].fallback, result.document);
                }
            } else {
                for (std::size_t k = span.first; k < span.end; ++k) {
                    result.document += tokens[k].raw;
                }
            }
            i = span.end;
            continue;
        }
        const Token& token = tokens[i];
        const std::optional<LegacyFont> legacy =
            token.kind == Kind::FontName ? font_of(token.font) : std::nullopt;
        if (legacy) {
            result.changed = true;
            for (char16_t ch : legacy->unicode_family) {
                write_text(ch, 1, result.document);
            }
        } else {
            result.document += token.raw;
        }
        ++i;
    }
    return result;
}

}  // namespace hv::charset
