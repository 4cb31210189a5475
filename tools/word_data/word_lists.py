#!/usr/bin/env python3
"""Builds the word lists that Halverin carries into a C++ source file.

Two lists, each sorted (by UTF-8 bytes) and front-coded in blocks: a block starts with a byte 0
and a whole word; every later word of the block is one byte (below 0x20) holding how many bytes it
shares with the word before it, followed by its remaining bytes.

- english: the English words that may be kept as typed, as halverin-english-words chose them.
- syllables: the lower-case Vietnamese words with a mark or a tone found in texts whose licences
  allow building them in (Unicode CLDR's Vietnamese locale, Tesseract's Vietnamese word list).

One more list, of capitals abbreviations (GIF, URI, POSIX: SCOWL's abbreviation lists, two to
five capitals) that Telex turns into a syllable by a tone key alone, less those that are how Telex
types a Vietnamese syllable of some use (CÓ, BẢO): typed in capitals, these are far more often the
abbreviation than a Vietnamese word, which in capitals is mostly a placeholder.

And one table: the English words that Telex composes into such a syllable (of the compositions
halverin-english-words wrote), each with how common the English word is (the smallest SCOWL
size list up to 50 that has it, 0 for the larger lists and the abbreviations) and how common the syllable is (its count in the same Vietnamese texts),
from which the context of a sentence decides which of the two a word is, and whether its keys
type the syllable in an order no Telex writer uses (a second tone, a mark after the tone), and
whether the syllable is one of the COMMON_SYLLABLES most often seen with a mark, a tone or đ.
"""

import argparse
import re
import sys
import unicodedata

MAX_SHARED = 0x1F

# The letters of Vietnamese words: a to z, đ and the vowels with their marks and tones.
VIETNAMESE_WORD = re.compile(r"[a-zđàáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵ]+")


def english_words(path):
    with open(path, encoding="utf-8") as lines:
        return {w.strip() for w in lines if re.fullmatch(r"[a-z]+", w.strip())}


def vietnamese_words(paths):
    """Words of running text; only those with a mark, a tone or đ tell a syllable from the keys
    that type it, so plain a-z words are left out."""
    words = set()
    for path in paths:
        with open(path, encoding="utf-8") as text:
            lowered = unicodedata.normalize("NFC", text.read()).lower()
        words.update(w for w in VIETNAMESE_WORD.findall(lowered) if not w.isascii())
    return words


# SCOWL sizes, most common first: a word's class is 5 for size 10 down to 1 for size 50.
SCOWL_SIZES = (10, 20, 35, 40, 50)
# The least class of an English word with a doubled tone key that is kept as typed, whichever
# word its escape would make: size 20 (ass, as).
DOUBLED_KEY_CLASS = 4
# Counts in the Vietnamese texts at which a syllable reaches each class above 0.
SYLLABLE_COUNTS = (2, 5, 15, 50)
# The syllables with a mark, a tone or đ that no sentence gives up to English keys: this many of
# the most often seen, a tie going by the syllable's bytes.
COMMON_SYLLABLES = 500


def english_classes(paths):
    classes = {}
    for path in paths:
        size = int(path.rsplit(".", 1)[1])
        if size not in SCOWL_SIZES:
            sys.exit("word_lists.py: %s is no SCOWL size list of %s" % (path, SCOWL_SIZES))
        rank = len(SCOWL_SIZES) - SCOWL_SIZES.index(size)
        with open(path, encoding="latin-1") as lines:
            for word in lines:
                word = word.strip()
                if re.fullmatch(r"[a-z]+", word):
                    classes[word] = max(classes.get(word, 0), rank)
    return classes


# The English words of SCOWL's two most common sizes that double a Telex tone key (off, less,
# class): typed as they are spelled, never the escape of a shorter word (of, les).
def doubled_key_english(english, classes):
    return sorted(word for word in english
                  if classes.get(word, 0) >= DOUBLED_KEY_CLASS and re.search(r"(ss|ff|rr|xx|jj)", word))


def syllable_counts(paths):
    counts = {}
    for path in paths:
        with open(path, encoding="utf-8") as text:
            lowered = unicodedata.normalize("NFC", text.read()).lower()
        for w in VIETNAMESE_WORD.findall(lowered):
            counts[w] = counts.get(w, 0) + 1
    return counts


TONE_KEYS = {"\u0300": "f", "\u0301": "s", "\u0309": "r", "\u0303": "x", "\u0323": "j"}
# Capitals that stand for themselves in Telex: no W, no doubled vowel or D (a mark), and a tone
# key after a vowel, without which Telex leaves the keys as they are.
ABBREVIATION = re.compile(r"(?!.*W)(?!.*(AA|EE|OO|DD))[A-Z]*[AEIOUY][A-Z]*[SFRXJ][A-Z]*")


def syllable_spellings(syllable):
    """The Telex keys of a syllable, in capitals: the tone key at the end or right after its
    vowel, the two places writers put it."""
    keys = []
    tone = ""
    toned_at = None
    for ch in syllable:
        if ch == "đ":
            keys.append("dd")
            continue
        parts = unicodedata.normalize("NFD", ch)
        keys.append(parts[0])
        for combining in parts[1:]:
            if combining in TONE_KEYS:
                tone = TONE_KEYS[combining]
            elif combining == "\u0302":
                keys.append(parts[0])
            else:
                keys.append("w")
        if tone and toned_at is None:
            toned_at = len(keys)
    spellings = {("".join(keys) + tone).upper()}
    if toned_at is not None:
        spellings.add(("".join(keys[:toned_at]) + tone + "".join(keys[toned_at:])).upper())
    return spellings


def capitals_abbreviations(paths, counts):
    """The abbreviations kept as typed in capitals; a syllable seen SYLLABLE_COUNTS[1] times or
    more in the Vietnamese texts takes its own Telex spellings back."""
    words = set()
    for path in paths:
        with open(path, encoding="latin-1") as lines:
            words.update(w.strip() for w in lines if ABBREVIATION.fullmatch(w.strip())
                         and 2 <= len(w.strip()) <= 5)
    for syllable, count in counts.items():
        # A word without a mark, a tone or đ is typed as it is written, by no abbreviation's keys.
        if count >= SYLLABLE_COUNTS[1] and not syllable.isascii():
            words -= syllable_spellings(syllable)
    return words


def most_common_syllables(counts):
    ranked = sorted((w for w in counts if not w.isascii()), key=lambda w: (-counts[w], w))
    return set(ranked[:COMMON_SYLLABLES])


def write_ambiguous(out, path, syllables, classes, counts):
    common = most_common_syllables(counts)
    rows = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            word, syllable, dictionary, order = line.rstrip("\n").split("\t")
            if syllable not in syllables and dictionary != "dictionary":
                continue
            # 0 for a word of the larger lists or an abbreviation (max, conf): too rare to be
            # taken for English by its own frequency, but English keys all the same.
            english = classes.get(word, 0)
            count = counts.get(syllable, 0)
            rows.append((word, english, sum(count >= c for c in SYLLABLE_COUNTS),
                         order == "out-of-order", syllable in common))
    rows.sort()
    out.write("const AmbiguousWord ambiguous_words[] = {\n")
    for word, english, syllable, out_of_order, most_common in rows:
        out.write('    {"%s", %d, %d, %s, %s},\n' % (word, english, syllable, c_bool(out_of_order),
                                                    c_bool(most_common)))
    out.write("};\n")
    out.write("const std::size_t ambiguous_word_count = %d;\n\n" % len(rows))


def c_bool(value):
    return "true" if value else "false"


def front_coded(words, block_words):
    encoded = sorted(w.encode("utf-8") for w in words)
    data = bytearray()
    starts = []
    previous = b""
    for i, word in enumerate(encoded):
        if len(word) >= 64 or any(b < 0x20 for b in word):
            sys.exit("word_lists.py: cannot store %r" % word)
        shared = 0
        if i % block_words == 0:
            starts.append(len(data))
        else:
            limit = min(len(word), len(previous), MAX_SHARED)
            while shared < limit and word[shared] == previous[shared]:
                shared += 1
        data.append(shared)
        data += word[shared:]
        previous = word
    return data, starts


def c_string(data):
    lines = []
    for at in range(0, len(data), 64):
        chunk = "".join(chr(b) if 0x61 <= b <= 0x7A else "\\%03o" % b for b in data[at:at + 64])
        lines.append('    "%s"' % chunk)
    return "\n".join(lines)


def write_list(out, name, words, block_words):
    data, starts = front_coded(words, block_words)
    out.write("namespace {\n")
    out.write("constexpr std::uint32_t %s_starts[] = {\n" % name)
    for at in range(0, len(starts), 12):
        out.write("    " + ", ".join(map(str, starts[at:at + 12])) + ",\n")
    out.write("};\n")
    out.write("constexpr char %s_bytes[] =\n%s;\n" % (name, c_string(data)))
    out.write("}  // namespace\n\n")
    out.write("const FrontCodedList %s_list{%s_bytes, sizeof %s_bytes - 1, %s_starts, %d};\n\n"
              % (name, name, name, name, len(starts)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--english", required=True, help="English words, one a line")
    parser.add_argument("--vietnamese-text", required=True, nargs="+",
                        help="UTF-8 texts whose Vietnamese words are built in")
    parser.add_argument("--ambiguous", required=True,
                        help="English words and the syllables Telex makes of them, as TAB-separated lines")
    parser.add_argument("--english-sizes", required=True, nargs="+",
                        help="SCOWL size lists (english-words and american-words .10 ... .50)")
    parser.add_argument("--abbreviations", required=True, nargs="+",
                        help="SCOWL abbreviation lists (english-abbreviations.10 ... .95)")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    english = english_words(args.english)
    syllables = vietnamese_words(args.vietnamese_text)

    with open(args.output, "w", encoding="ascii") as out:
        out.write("// Generated by tools/word_data/word_lists.py; nothing here is edited by hand.\n")
        out.write('#include "engine/word_list_data.h"\n\n')
        out.write("namespace hv::engine::word_data {\n\n")
        write_list(out, "english", english, 32)
        classes = english_classes(args.english_sizes)
        write_list(out, "doubled_key_english", doubled_key_english(english, classes), 32)
        write_list(out, "syllable", syllables, 16)
        counts = syllable_counts(args.vietnamese_text)
        abbreviations = {w.lower() for w in capitals_abbreviations(args.abbreviations, counts)}
        write_list(out, "abbreviation", abbreviations, 32)
        write_ambiguous(out, args.ambiguous, syllables, classes, counts)
        out.write("}  // namespace hv::engine::word_data\n")


if __name__ == "__main__":
    main()
