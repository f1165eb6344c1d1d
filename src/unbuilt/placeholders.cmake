# While the game is incomplete, a function that is declared but not yet defined gets a placeholder at link time.
set(CMAKE_CXX_LINKER_LAUNCHER python3 ${CMAKE_CURRENT_LIST_DIR}/link_with_placeholders.py)
