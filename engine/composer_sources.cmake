# The composer's sources, relative to engine/: everything that turns keys into a word, without the
# word lists. Shared with the host tool that builds the word lists (tools/word_data), which must
# compose with the engine itself, also in a cross build.
set(HV_COMPOSER_SOURCES
    letters.cpp
    word_buffer.cpp
    telex_keys.cpp
    vni_keys.cpp
    syllable.cpp
    tone_placement.cpp
    key_replay.cpp
    composer.cpp
    key_script.cpp
    last_word.cpp
    letter_case.cpp
)
