# Inputs that made a reader crash, hang, trip a sanitizer or take a bad file, each run once through the fuzz
# target that found it. A case passes when the target ends normally. A row names the target, the file under
# tests/fuzz/TARGET/, the fault it found, and the target's arguments before the file.

function(kept_case target file fault)
    string(REPLACE "_" "-" program quellmire-fuzz-${target})
    add_test(NAME Fuzz.${target}.${file}
        COMMAND ${program} ${ARGN} ${CMAKE_CURRENT_LIST_DIR}/${target}/${file})
    set_tests_properties(Fuzz.${target}.${file} PROPERTIES TIMEOUT 120 LABELS "${fault}")
endfunction()

kept_case(map_file row-wider-than-the-last
    "a quest map whose last row was shorter than an earlier one set a floor that cut off that row's monsters")
kept_case(map_file player-before-any-row
    "a quest map whose P: line came before any row put the player on a floor of no size")
kept_case(map_file object-after-the-floor-was-set
    "a quest map row after the P: line put its object beyond the floor that the line had set, in no pile")
kept_case(ini_file key-ending-in-a-lead-byte-and-a-space
    "a key that ended in a lead byte and a space lost the space, was written as one character with its = and read back as no entry")
kept_case(ini_file value-ending-in-a-lone-lead-byte
    "a value whose last byte, the last of the file, is a lead byte: trimmed by whole characters, it would take the line break written after it as its second half")
kept_case(pickup_rules leave-named-like-a-noun
    "a rule leaving objects named like a noun was written back without its colon, as a rule leaving all of that class")
kept_case(pickup_rules name-like-an-adjective-and-a-bare-colon
    "a name like an adjective became that adjective when written back, and a colon alone was written as an empty line")
kept_case(movie time-stamp-leaping-far-ahead
    "a time stamp far ahead held the playback for years of the desktop's clock, a pass of a tenth of a second at a time")
kept_case(movie time-stamps-from-the-lowest-to-the-highest
    "the lowest time stamp followed by the highest held the playback for twice as long")
kept_case(reload_record reload-count-at-its-highest
    "a record whose reload count was at its highest, loaded again, counted on to 0 and lost the character's reloads")
kept_case(raw_cache floor-tag-damaged-behind-a-whole-header
    "a feature cache whose header still matched, with one letter of the floor's tag changed, was taken, and the start-up then ended at this and every later start for want of the floor's terrain"
    f_info)
kept_case(savefile refused-with-a-mount-beyond-the-floor
    "a savefile refused after its character was read, riding a monster that the floor never held, left that character to be drawn in the character's sub-window while the reason was shown, which read beyond the monster list")
kept_case(pref_file escape-made-a-macro-of-nothing
    "a file that made Escape a macro of nothing left the target answering every prompt with an Escape that the macro swallowed, as though the reader waited for keys without end")
kept_case(pref_file copied-look-then-a-new-standard-look
    "a terrain's look copied to its lit and dark looks, then a new standard look, was taken for a line that lost its effect: the copy, carried out again over what the reading left, copied the new look")
kept_case(pref_file refused-template-after-a-special-key
    "a template line refused for its count of names lets go of the special keys defined before it, so the lines before it, carried out again without it, define one key more than the reading left")
