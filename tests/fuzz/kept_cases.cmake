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
