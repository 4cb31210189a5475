# Prints N keysyms for xdotool key, one a line: Telex words, English words and numbers, with
# capitals, punctuation, line ends, Backspaces that re-open a word or fix a letter.
BEGIN {
    srand(seed)
    n = split("tieengs vieetj nguwowif ddaay khoong dduwowcj hoaf thuyr quaan gias nuwowcs " \
              "ddeepj cuar laf mootj hai ba boons nawm truwowngf hojc sinh vieen giaos xin " \
              "chaof camr own banj tooi yeeu quee huwowng ddaats nuwowcs khoer ngux chuwx " \
              "vaanf thowf giowf phuowng nghieeng ruwowuj tuaans hoir lowps " \
              "the windows class keyboard hello test file halverin string", words, " ")
    split("period comma exclam question", marks, " ")
    printed = 0
    while (printed < count) {
        word = words[int(rand() * n) + 1]
        r = rand()
        if (r < 0.08) caps = 1; else if (r < 0.10) caps = 2; else caps = 0
        if (r >= 0.10 && r < 0.13) word = int(rand() * 3000)
        for (i = 1; i <= length(word); i++) {
            c = substr(word, i, 1)
            if (caps == 2 || (caps == 1 && i == 1)) c = toupper(c)
            emit(c)
            # A letter fixed at once now and then.
            if (rand() < 0.02) { emit("BackSpace"); emit(c) }
        }
        r = rand()
        if (r < 0.08) { emit(marks[int(rand() * 4) + 1]); emit("space") }
        else if (r < 0.10) emit("Return")
        else emit("space")
        # Back into the word just ended, and out of it again.
        if (rand() < 0.05) { emit("BackSpace"); emit("BackSpace"); emit("space") }
    }
}
function emit(key) {
    if (printed < count) { print key; printed++ }
}
