#include "charset/detect.h"

#include <string>

#include "charset/codec.h"
#include "engine/word_buffer.h"

namespace hv::charset {

using engine::Mark;
using engine::Tone;

namespace {

// Separators are ASCII's non-letters, the no-break space and the general punctuation block
// (quotes, dashes); anything else beyond ASCII belongs to a word, so that the odd letters of a
// wrong reading spoil the word they stand in.
bool is_word_character(char16_t ch) {
    if (ch < 0x80) {
        return engine::is_ascii_letter(ch);
    }
    return ch != 0x00A0 && !(ch >= 0x2000 && ch < 0x2070);
}

bool is_syllable(std::u16string_view word) {
    if (word.size() > engine::WordBuffer::longest_syllable) {
        return false;
    }
    engine::WordBuffer buffer;
    for (const char16_t ch : word) {
        if (engine::is_ascii_letter(ch)) {
            buffer.letters.push_back({engine::ascii_lower(ch), engine::is_ascii_upper(ch)});
            continue;
        }
        const std::optional<LetterParts> parts = letter_parts(ch);
        if (!parts) {
            return false;
        }
        if (parts->row == stroke_row) {
            buffer.letters.push_back({u'd', parts->upper, Mark::Stroke});
            continue;
        }
        if (parts->tone != Tone::None) {
            if (buffer.tone != Tone::None) {
                return false;  // one tone a syllable
            }
            buffer.tone = parts->tone;
        }
        buffer.letters.push_back(
            {engine::vowel_bases[parts->row], parts->upper, engine::vowel_marks[parts->row]});
    }
    return buffer.is_valid();
}

struct Candidate {
    Charset charset;
    bool shown_as_cp1252;
};

std::optional<std::u16string> read(std::string_view sample, bool complete, Candidate candidate,
                                   OnBad on_bad) {
    Decoder decoder(candidate.charset, on_bad, candidate.shown_as_cp1252);
    std::u16string text;
    if (!decoder.feed(sample, text) || (complete && !decoder.finish(text))) {
        return std::nullopt;
    }
    return text;
}

// The UTF-8 of a combining tone or vowel mark (U+0300 to U+031B and U+0323) in the bytes: the
// reading composes them, so the bytes tell the decomposed form.
bool has_combining_marks(std::string_view sample) {
    constexpr std::string_view seconds = "\x80\x81\x82\x83\x86\x89\x9B\xA3";
    for (std::size_t at = sample.find('\xCC');
         at != std::string_view::npos && at + 1 < sample.size(); at = sample.find('\xCC', at + 1)) {
        if (seconds.find(sample[at + 1]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

long long score(const WordCounts& counts) {
    return static_cast<long long>(counts.marked_syllables) -
           2 * static_cast<long long>(counts.marked_other);
}

}  // namespace

WordCounts count_words(std::u16string_view text) {
    WordCounts counts;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!is_word_character(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool marked = false;
        while (end < text.size() && is_word_character(text[end])) {
            marked = marked || text[end] >= 0x80;
            ++end;
        }
        const std::u16string_view word = text.substr(i, end - i);
        ++counts.words;
        if (marked) {
            ++(is_syllable(word) ? counts.marked_syllables : counts.marked_other);
        }
        i = end;
    }
    return counts;
}

bool reads_as_vietnamese(const WordCounts& counts) {
    // Most Vietnamese words carry a mark; a wrong reading leaves some marked words that are no
    // syllable, and English read as VIQR makes few marked words at all.
    return counts.marked_syllables > 0 && counts.marked_syllables * 4 >= counts.words &&
           counts.marked_other * 4 <= counts.marked_syllables;
}

std::optional<Detection> detect(std::string_view sample, bool complete) {
    std::optional<Detection> best;
    const auto consider = [&](Candidate candidate, const std::u16string& text) {
        const WordCounts counts = count_words(text);
        if (!reads_as_vietnamese(counts) || (best && score(counts) <= score(best->counts))) {
            return;
        }
        best = Detection{candidate.charset, candidate.shown_as_cp1252, counts};
    };

    // UTF-8 first: on a tie, text that is valid UTF-8 is taken as such.
    if (const std::optional<std::u16string> unicode =
            read(sample, complete, {Charset::Unicode, false}, OnBad::Stop)) {
        const bool combining = has_combining_marks(sample);
        consider({combining ? Charset::UnicodeNfd : Charset::Unicode, false}, *unicode);
        for (const Charset charset :
             {Charset::Tcvn3, Charset::Vni, Charset::Viscii, Charset::Cp1258}) {
            if (const std::optional<std::u16string> text =
                    read(sample, complete, {charset, true}, OnBad::Stop)) {
                consider({charset, true}, *text);
            }
        }
    }
    for (const Charset charset :
         {Charset::Tcvn3, Charset::Vni, Charset::Viscii, Charset::Cp1258, Charset::Viqr}) {
        // Replacing, so that one odd byte costs its word rather than the whole reading.
        if (const std::optional<std::u16string> text =
                read(sample, false, {charset, false}, OnBad::Replace)) {
            consider({charset, false}, *text);
        }
    }
    return best;
}

}  // namespace hv::charset
