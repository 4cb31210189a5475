#pragma once

// A Vietnamese dictionary's syllables and how Telex types them: what decides which English words
// are never kept as typed, and what the tests type to prove that no syllable changes.

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace hv::word_data {

// The lower-case syllables of a Hunspell dictionary (.dic: a count line, then one entry a line,
// flags after "/", words of several syllables split at blanks). Empty when the file cannot be
// read or is not UTF-8.
std::optional<std::set<std::u16string>> read_dictionary_syllables(const std::string& path);

enum class TonePlace { AtEnd, AfterVowel };

// Telex keys for a syllable: each mark right after its vowel, the tone key at the end or right
// after the vowel that carries it. Empty when the syllable holds a character Telex cannot type.
std::u16string telex_spelling(std::u16string_view syllable, TonePlace place);

}  // namespace hv::word_data
