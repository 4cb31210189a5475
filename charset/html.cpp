/*
 * Rewrites HTML set in legacy Vietnamese fonts, either a plain document or the clipboard's HTML
 * Format data, into Unicode text and Unicode font families. convert cuts the input into raw pieces
 * (tags, comments, style and script content) and text runs, keeping a stack of open elements to
 * know which legacy font each run is set in. It renames legacy families in style, face and
 * style-sheet declarations, reads the entities of each run, and gives the runs to a RunConverter,
 * writing changed runs back escaped. It also builds the plain text a browser would copy. Each
 * piece's start in the input and output is recorded, so convert_clipboard_html can move the
 * header's byte offsets to where the converted HTML puts them.
 */
#include "charset/html.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "charset/codec.h"

namespace hv::charset {

namespace {

// Only A to Z are folded; bytes of UTF-8 sequences pass unchanged, so the folded text keeps every
// offset of the original.
char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// Same length as `text`, so a position found in the folded copy indexes the original too
// (rename_in_style relies on this).
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = ascii_lower(c);
    }
    return out;
}

// Raw pieces are copied as they are, or replaced by `raw`; Text pieces are the runs between tags,
// the only ones the converter sees.
enum class Kind : std::uint8_t { Raw, Text };

// What a tag does to the document's plain text.
enum class Mark : std::uint8_t { None, LineBreak, Block, Cell };

// One piece of the input, [at, end), in document order; the output is these pieces joined.
struct Token {
    Kind kind = Kind::Raw;
    std::size_t at = 0;  // where it starts in the input
    std::size_t end = 0;
    bool rewritten = false;
    std::string raw;                   // when rewritten: its new bytes
    // Null when no enclosing element names a legacy font.
    const LegacyFont* font = nullptr;  // Text: the font it is set in
    bool visible = true;               // Text: outside the head, so part of the plain text
    Mark mark = Mark::None;
};

// Every other field keeps its default: not rewritten, no font, visible, no mark.
Token piece(Kind kind, std::size_t at, std::size_t end) {
    Token token;
    token.kind = kind;
    token.at = at;
    token.end = end;
    return token;
}

// A list of families ("Arial", '.VnTime', &quot;VNI-Times&quot;, serif) with the legacy ones
// renamed; `first` gets the first family's legacy font, if it is one.
std::string rename_families(std::string_view list, std::optional<LegacyFont>* first) {
    // `at <= size` visits the item after the last comma too, so "A, B" gives items "A" and " B",
    // and an empty list gives one empty item.
    std::string out;
    std::size_t at = 0;
    bool is_first = true;
    while (at <= list.size()) {
        std::size_t comma = list.find(',', at);
        if (comma == std::string_view::npos) {
            comma = list.size();
        }
        std::string_view item = list.substr(at, comma - at);
        // Keep the blanks and quotes around the name; only the name changes.
        std::size_t begin = item.find_first_not_of(" \t\r\n\"'");
        std::size_t end = item.find_last_not_of(" \t\r\n\"'");
        std::string_view before = item;
        std::string_view name;
        std::string_view after;
        if (begin != std::string_view::npos) {
            // A family quoted with entities: in " &quot;VNI-Times&quot;" begin moves past the
            // leading entity and end back before the trailing one, leaving the name VNI-Times;
            // `end + 1 >= 6` keeps the subtraction from wrapping.
            if (item.substr(begin, 6) == "&quot;") {
                begin += 6;
            }
            if (end + 1 >= 6 && end >= begin && item.substr(end + 1 - 6, 6) == "&quot;") {
                end -= 6;
            }
            before = item.substr(0, begin);
            // An item of only blanks, quotes or "&quot;" leaves an empty name and is copied back
            // as it was.
            name = end >= begin ? item.substr(begin, end + 1 - begin) : std::string_view{};
            after = item.substr(begin + name.size());
        }
        // The name is UTF-8 bytes; the lookup takes UTF-16.
        const std::optional<LegacyFont> legacy = legacy_font(from_utf8(name));
        // Only the first family decides the font; a first family that is not legacy sets `*first`
        // empty even when a later one is.
        if (is_first && first != nullptr) {
            *first = legacy;
        }
        is_first = false;
        out += before;
        out += legacy ? to_utf8(legacy->unicode_family) : std::string(name);
        out += after;
        if (comma < list.size()) {
            out += ',';
        }
        at = comma + 1;
    }
    return out;
}

// Where a declaration's value ends: at a ";" or "}", though not the ";" of an entity (&quot;).
std::size_t declaration_end(std::string_view style, std::size_t from) {
    // For "&quot;X&quot;; color:red", the first two ";" have a run of letters led by "&" just
    // before them, so they end entities and are skipped; the third has no such name and ends the
    // value. A "}" ends it too, for style sheets.
    for (std::size_t at = from; at < style.size(); ++at) {
        if (style[at] == '}') {
            return at;
        }
        if (style[at] != ';') {
            continue;
        }
        std::size_t name = at;
        while (name > from && (std::isalnum(static_cast<unsigned char>(style[name - 1])) ||
                               style[name - 1] == '#')) {
            --name;
        }
        if (!(name > from && style[name - 1] == '&' && name < at)) {
            return at;
        }
    }
    return style.size();
}

// Every "font-family:" of a style (an attribute's value or a style sheet) renamed.
std::string rename_in_style(std::string_view style, std::optional<LegacyFont>* first) {
    // Searching the folded copy finds the property in any case of letters, while the bytes copied
    // out come from `style`, so everything but the family names keeps its case. 11 is the length
    // of "font-family".
    std::string out;
    const std::string folded = lower(style);
    std::size_t at = 0;
    while (true) {
        const std::size_t found = folded.find("font-family", at);
        if (found == std::string::npos) {
            break;
        }
        std::size_t colon = folded.find_first_not_of(" \t\r\n", found + 11);
        // "font-family" not followed by a colon is copied through and the search goes on after it.
        if (colon == std::string::npos || folded[colon] != ':') {
            out += style.substr(at, found + 11 - at);
            at = found + 11;
            continue;
        }
        const std::size_t end = declaration_end(folded, colon + 1);
        out += style.substr(at, colon + 1 - at);
        out += rename_families(style.substr(colon + 1, end - colon - 1), first);
        at = end;
    }
    out += style.substr(at);
    return out;
}

// has_font: the tag had a family-naming attribute; font: the legacy font of that attribute's first
// family, empty when it is not legacy.
struct Tag {
    std::string name;
    bool closing = false;
    bool self_closing = false;
    bool has_font = false;
    std::optional<LegacyFont> font;
    std::string rewritten;
};

// A start or end tag with its style and face attributes renamed.
Tag read_tag(std::string_view raw) {
    // `raw` begins with "<". `copied` counts the bytes of `raw` already in `rewritten`, so only
    // the values of renamed attributes change and the quotes, blanks and other attributes stay
    // byte for byte.
    Tag tag;
    std::size_t at = 1;
    if (at < raw.size() && raw[at] == '/') {
        tag.closing = true;
        ++at;
    }
    const std::size_t name_end = raw.find_first_of(" \t\r\n/>", at);
    tag.name = lower(raw.substr(at, name_end - at));
    // The byte before the closing ">" decides "<br/>" and "<x />".
    tag.self_closing = raw.size() >= 2 && raw[raw.size() - 2] == '/';
    std::size_t copied = 0;
    at = name_end;
    while (at < raw.size()) {
        const std::size_t name_start = raw.find_first_not_of(" \t\r\n/", at);
        if (name_start == std::string_view::npos || raw[name_start] == '>') {
            break;
        }
        std::size_t attribute_end = raw.find_first_of(" \t\r\n=/>", name_start);
        if (attribute_end == std::string_view::npos) {
            break;
        }
        const std::string attribute = lower(raw.substr(name_start, attribute_end - name_start));
        at = raw.find_first_not_of(" \t\r\n", attribute_end);
        if (at == std::string_view::npos || raw[at] != '=') {
            // An attribute without a value is passed over; the search resumes at the next
            // non-blank.
            continue;
        }
        at = raw.find_first_not_of(" \t\r\n", at + 1);
        if (at == std::string_view::npos) {
            break;
        }
        std::size_t value_start = at;
        std::size_t value_end;
        if (raw[at] == '"' || raw[at] == '\'') {
            ++value_start;
            value_end = raw.find(raw[at], value_start);
            if (value_end == std::string_view::npos) {
                break;
            }
            at = value_end + 1;
        } else {
            // A tag cut short (the clipboard's HTML is the other program's) ends the value.
            value_end = std::min(raw.find_first_of(" \t\r\n>", at), raw.size());
            at = value_end;
        }
        const std::string_view value = raw.substr(value_start, value_end - value_start);
        std::string renamed;
        std::optional<LegacyFont> font;
        if (attribute == "style" && lower(value).find("font-family") != std::string::npos) {
            renamed = rename_in_style(value, &font);
            tag.has_font = true;
        } else if (attribute == "face" && tag.name == "font") {
            renamed = rename_families(value, &font);
            tag.has_font = true;
        } else {
            continue;
        }
        // Each family-naming attribute sets the font, so of two in one tag the later wins.
        tag.font = font;
        tag.rewritten += raw.substr(copied, value_start - copied);
        tag.rewritten += renamed;
        copied = value_end;
    }
    tag.rewritten += raw.substr(copied);
    return tag;
}

// Elements with no end tag, which are never pushed on the open stack.
bool is_void(std::string_view name) {
    static constexpr std::array<std::string_view, 14> names = {
        "br",   "img",  "hr",  "meta",  "link",   "input", "col",
        "area", "base", "wbr", "param", "source", "embed", "track"};
    for (std::string_view known : names) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

// The text of a run, entities read.
std::u16string shown_text(std::string_view raw) {
    // Entities are turned into UTF-8 and the whole run read with from_utf8 at the end, so marks
    // that follow a letter, written either way, are composed with it.
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            text += raw[i];
            continue;
        }
        // An entity is short: a "&" of running text does not search the rest of the run.
        const std::size_t semicolon = raw.substr(0, i + 11).find(';', i);
        if (semicolon == std::string_view::npos) {
            text += raw[i];
            continue;
        }
        const std::string entity(raw.substr(i + 1, semicolon - i - 1));
        char32_t cp = 0;
        if (entity == "amp") {
            cp = '&';
        } else if (entity == "lt") {
            cp = '<';
        } else if (entity == "gt") {
            cp = '>';
        } else if (entity == "quot") {
            cp = '"';
        } else if (entity == "apos") {
            cp = '\'';
        } else if (entity == "nbsp") {
            cp = 0xA0;
        } else if (entity.size() > 1 && entity[0] == '#') {
            const bool hex = entity[1] == 'x' || entity[1] == 'X';
            try {
                cp = static_cast<char32_t>(
                    std::stoul(entity.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10));
            } catch (...) {
                cp = 0;
            }
            if (cp > 0x10FFFF) {
                cp = 0;
            }
        }
        if (cp == 0) {
            text += raw[i];
            continue;
        }
        std::u16string one;
        // Past the BMP a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving 0xD83D and 0xDE00.
        if (cp > 0xFFFF) {
            one += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            one += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            one += char16_t(cp);
        }
        text += to_utf8(one);
        i = semicolon;
    }
    return from_utf8(text);
}

// Text of element content needs only "&", "<" and ">" escaped; quotes are left as they are.
std::string written_text(std::u16string_view text) {
    std::string out;
    for (const char c : to_utf8(text)) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
    }
    return out;
}

// token_in and token_out rise together, one entry per piece plus a final one for the end of the
// input.
struct Converted {
    DocumentConversion result;
    std::vector<std::size_t> token_in;   // where each output piece starts in the input
    std::vector<std::size_t> token_out;  // and in the output
};

// br and the start of td or th mark their own kind; a start or end tag of any listed block ends
// the line.
Mark mark_of(const Tag& tag) {
    static constexpr std::array<std::string_view, 20> blocks = {
        "p",  "div", "li", "tr", "table", "ul", "ol", "h1",      "h2",         "h3",
        "h4", "h5",  "h6", "dl", "dt",    "dd", "hr", "section", "blockquote", "pre"};
    if (tag.name == "br") {
        return tag.closing ? Mark::None : Mark::LineBreak;
    }
    if ((tag.name == "td" || tag.name == "th") && !tag.closing) {
        return Mark::Cell;
    }
    return std::find(blocks.begin(), blocks.end(), tag.name) != blocks.end() ? Mark::Block
                                                                             : Mark::None;
}

// Where the content of a <style> or <script> opened before `from` ends: at its end tag, in any
// case of letters, or at the end of the document.
std::size_t content_end(std::string_view html, std::size_t from, std::string_view name) {
    // `name` comes lowered from read_tag, so only the document's letters are folded in the
    // comparison.
    for (std::size_t at = html.find("</", from); at != std::string_view::npos;
         at = html.find("</", at + 2)) {
        const std::string_view candidate = html.substr(at + 2, name.size());
        if (candidate.size() == name.size() &&
            std::equal(candidate.begin(), candidate.end(), name.begin(),
                       [](char a, char b) { return ascii_lower(a) == b; })) {
            return at;
        }
    }
    return html.size();
}

// The plain text a browser copies with the HTML: blanks collapsed, a line per block.
class PlainText {
  public:
    // A blank counts only after something on the current line: blanks at a line's start vanish, a
    // run of them becomes one space before the next character, and blanks before a mark are
    // dropped because mark clears them.
    void add(std::u16string_view chars) {
        for (char16_t ch : chars) {
            if (ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n') {
                blank_ = !text.empty() && !at_line_start();
                continue;
            }
            if (blank_) {
                text += u' ';
                blank_ = false;
            }
            text += ch;
        }
    }
    // A line break is added even at a line's start, so "<br><br>" leaves an empty line; a block
    // only ends a line that has text, so nested blocks add no empty lines; a cell adds a tab
    // before all but a line's first cell.
    void mark(Mark mark) {
        blank_ = false;
        if (mark == Mark::LineBreak || (mark == Mark::Block && !text.empty() && !at_line_start())) {
            text += u"\r\n";
        } else if (mark == Mark::Cell && !text.empty() && !at_line_start()) {
            text += u'\t';
        }
    }
    std::u16string text;

  private:
    bool at_line_start() const { return text.empty() || text.back() == u'\n'; }
    bool blank_ = false;
};

// Two passes: the first cuts the input into tokens and assigns fonts, the second converts the runs
// in order and joins the output.
Converted convert(std::string_view html, std::optional<Charset> from) {
    Converted converted;
    std::vector<Token> tokens;
    // A deque, since emplace_back at its end keeps the addresses already handed to tokens and open
    // elements valid.
    std::deque<LegacyFont> fonts;  // the legacy fonts tags name; tokens point into it
    struct Open {
        std::string name;
        const LegacyFont* font;  // the font its content is set in, its parents' when it names none
    };
    std::vector<Open> open;
    // How many of each element are open: an end tag that closes nothing is found at once.
    std::unordered_map<std::string, std::size_t> open_count;
    const auto current_font = [&open]() { return open.empty() ? nullptr : open.back().font; };
    bool changed = false;
    // Kept at zero or above, so a stray end tag cannot hide the page's text.
    int head_depth = 0;  // inside <head> or <title>: no text of the page
    std::size_t at = 0;
    while (at < html.size()) {
        if (html[at] != '<') {
            std::size_t end = html.find('<', at);
            if (end == std::string_view::npos) {
                end = html.size();
            }
            Token text = piece(Kind::Text, at, end);
            text.font = current_font();
            text.visible = head_depth == 0;
            tokens.push_back(std::move(text));
            at = end;
            continue;
        }
        if (html.substr(at, 4) == "<!--") {
            std::size_t end = html.find("-->", at + 4);
            // A comment never closed runs to the end of the input.
            end = end == std::string_view::npos ? html.size() : end + 3;
            tokens.push_back(piece(Kind::Raw, at, end));
            at = end;
            continue;
        }
        // A tag ends at the first ">" outside quotes.
        std::size_t end = at + 1;
        char quote = 0;
        while (end < html.size() && (quote != 0 || html[end] != '>')) {
            if (quote != 0 && html[end] == quote) {
                quote = 0;
            } else if (quote == 0 && (html[end] == '"' || html[end] == '\'') &&
                       html[end - 1] == '=') {
                quote = html[end];
            }
            ++end;
        }
        // A tag cut off by the end of the input runs to that end.
        end = std::min(html.size(), end + 1);
        const std::string_view raw = html.substr(at, end - at);
        Tag tag = read_tag(raw);
        Token token = piece(Kind::Raw, at, end);
        token.mark = mark_of(tag);
        if (tag.rewritten != raw) {
            changed = true;
            token.rewritten = true;
            token.raw = std::move(tag.rewritten);
        }
        tokens.push_back(std::move(token));
        at = end;
        if (tag.name == "head" || tag.name == "title") {
            head_depth = std::max(0, head_depth + (tag.closing ? -1 : 1));
        }
        if (tag.closing) {
            // Elements opened inside the closed one and never closed are dropped with it:
            // <font><b>x</font> pops b, then font.
            if (open_count[tag.name] > 0) {
                while (open.back().name != tag.name) {
                    --open_count[open.back().name];
                    open.pop_back();
                }
                --open_count[tag.name];
                open.pop_back();
            }
        } else if (tag.name == "style" || tag.name == "script") {
            // Their content is no text: a style sheet gets its families renamed, a script nothing.
            const std::size_t close = content_end(html, at, tag.name);
            const std::string_view content = html.substr(at, close - at);
            Token kept = piece(Kind::Raw, at, close);
            if (tag.name == "style") {
                std::string renamed = rename_in_style(content, nullptr);
                if (renamed != content) {
                    changed = true;
                    kept.rewritten = true;
                    kept.raw = std::move(renamed);
                }
            }
            tokens.push_back(std::move(kept));
            at = close;
        } else if (!tag.self_closing && !is_void(tag.name) && !tag.name.empty() &&
                   tag.name[0] != '!' && tag.name[0] != '?') {
            const LegacyFont* font = current_font();
            // A font attribute whose first family is not legacy gives the element's content no
            // legacy font, even inside a legacy one.
            if (tag.has_font) {
                font = tag.font ? &fonts.emplace_back(std::move(*tag.font)) : nullptr;
            }
            ++open_count[tag.name];
            open.push_back({std::move(tag.name), font});
        }
    }

    // The runs' characters, entities read, one after another.
    std::u16string shown;
    // run_starts gets one more entry than there are runs, so run r always spans run_starts[r] to
    // run_starts[r + 1].
    std::vector<std::size_t> run_tokens;
    std::vector<std::size_t> run_starts;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Text) {
            run_tokens.push_back(i);
            run_starts.push_back(shown.size());
            shown += shown_text(html.substr(tokens[i].at, tokens[i].end - tokens[i].at));
        }
    }
    run_starts.push_back(shown.size());
    const auto run_of = [&](std::size_t r) {
        return TextRun{
            std::u16string_view(shown).substr(run_starts[r], run_starts[r + 1] - run_starts[r]),
            tokens[run_tokens[r]].font};
    };
    RunConverter converter(from);
    // Before any run is converted, the converter is shown every run not set in a legacy font, when
    // it asks for them.
    if (converter.wants_others()) {
        for (std::size_t r = 0; r < run_tokens.size(); ++r) {
            if (run_of(r).font == nullptr) {
                converter.add_other(run_of(r).shown);
            }
        }
    }
    DocumentConversion& result = converted.result;
    std::optional<std::u16string> text;  // a run's new text
    PlainText plain;
    std::size_t run = 0;
    result.document.reserve(html.size() + html.size() / 4);
    converted.token_in.reserve(tokens.size() + 1);
    converted.token_out.reserve(tokens.size() + 1);
    for (Token& token : tokens) {
        if (token.kind == Kind::Text) {
            const TextRun text_run = run_of(run);
            // On failure the result is replaced by one carrying only the error, with an empty
            // document.
            if (!converter.convert(text_run, text)) {
                result = {};
                result.ok = false;
                result.error = converter.error();
                return converted;
            }
            // A run the converter returns no text for keeps its bytes; one it rewrites is written
            // from the new text, so its entities are not kept: an "&nbsp;" comes back as the
            // character itself.
            if (text) {
                token.rewritten = true;
                token.raw = written_text(*text);
                changed = true;
            }
            if (token.visible) {
                plain.add(text ? std::u16string_view(*text) : text_run.shown);
            }
            ++run;
        }
        // Text pieces carry no mark, so this only acts for tags.
        plain.mark(token.mark);
        converted.token_in.push_back(token.at);
        converted.token_out.push_back(result.document.size());
        result.document += token.rewritten ? std::string_view(token.raw)
                                           : html.substr(token.at, token.end - token.at);
    }
    converted.token_in.push_back(html.size());
    converted.token_out.push_back(result.document.size());
    result.changed = changed;
    result.tables = converter.tables();
    result.text = std::move(plain.text);
    while (!result.text.empty() && (result.text.back() == u'\n' || result.text.back() == u'\r' ||
                                    result.text.back() == u' ')) {
        result.text.pop_back();
    }
    return converted;
}

// Where input offset `at` went: the start of the first piece that starts there or after.
std::size_t moved(const Converted& converted, std::size_t at) {
    const auto found = std::lower_bound(converted.token_in.begin(), converted.token_in.end(), at);
    return found == converted.token_in.end()
               ? converted.token_out.back()
               : converted.token_out[static_cast<std::size_t>(found - converted.token_in.begin())];
}

}  // namespace

DocumentConversion convert_html(std::string_view html, std::optional<Charset> from) {
    return convert(html, from).result;
}

// The header is read line by line until a line starts with "<", has no colon, or has no line
// ending.
DocumentConversion convert_clipboard_html(std::string_view data, std::optional<Charset> from) {
    // The header: "Name:value" lines up to the HTML, which starts at StartHTML.
    struct Field {
        std::string name;
        std::string value;
        bool offset = false;
        long number = -1;
    };
    std::vector<Field> fields;
    std::size_t at = 0;
    long start_html = -1;
    while (at < data.size() && data[at] != '<') {
        std::size_t end = data.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            break;
        }
        const std::string_view line = data.substr(at, end - at);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            break;
        }
        Field field{std::string(line.substr(0, colon)), std::string(line.substr(colon + 1))};
        // A field whose name starts with "Start" or "End" and whose value parses as a number is an
        // offset; one that fails to parse is copied as text.
        field.offset = field.name.rfind("Start", 0) == 0 || field.name.rfind("End", 0) == 0;
        if (field.offset) {
            try {
                field.number = std::stol(field.value);
            } catch (...) {
                field.offset = false;
            }
        }
        if (field.name == "StartHTML") {
            start_html = field.number;
        }
        fields.push_back(std::move(field));
        at = end;
        while (at < data.size() && (data[at] == '\r' || data[at] == '\n')) {
            ++at;
        }
    }
    // StartHTML is trusted only when positive and inside the data; otherwise the HTML starts where
    // the header reading stopped.
    const std::size_t html_start =
        start_html > 0 && static_cast<std::size_t>(start_html) <= data.size()
            ? static_cast<std::size_t>(start_html)
            : at;
    if (fields.empty()) {
        DocumentConversion failed;
        failed.ok = false;
        failed.error = "the HTML Format data has no header";
        return failed;
    }
    const std::string_view html = data.substr(html_start);
    Converted converted = convert(html, from);
    // A failed or unchanged conversion returns the clipboard data as given, with the result's
    // other fields.
    if (!converted.result.ok || !converted.result.changed) {
        converted.result.document = std::string(data);
        return std::move(converted.result);
    }
    // Offsets are written with ten digits, so the header's length does not depend on them.
    std::size_t header = 0;
    for (const Field& field : fields) {
        header += field.name.size() + 1 +
                  (field.offset && field.number >= 0 ? 10 : field.value.size()) + 2;
    }
    std::string out;
    for (const Field& field : fields) {
        out += field.name + ':';
        if (field.offset && field.number >= 0) {
            const std::size_t old = static_cast<std::size_t>(field.number);
            // An offset at or before the HTML's start goes to the end of the new header; later
            // ones move with the piece they point at.
            const std::size_t now =
                header + (old <= html_start ? 0 : moved(converted, old - html_start));
            char digits[16];
            // "%010zu" pads to ten digits, 105 giving "0000000105", matching the length counted
            // for the header.
            std::snprintf(digits, sizeof digits, "%010zu", now);
            out += digits;
        } else {
            out += field.value;
        }
        out += "\r\n";
    }
    out += converted.result.document;
    converted.result.document = std::move(out);
    return std::move(converted.result);
}

}  // namespace hv::charset
