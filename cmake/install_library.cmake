# Installs lib/ from `built` to `installed`. What the player owns is never touched: savefiles, scores, the reload
# record and the user folder.

foreach(folder edit file help pref xtra)
    file(INSTALL "${built}/${folder}" DESTINATION "${installed}" MESSAGE_NEVER)
endforeach()
file(MAKE_DIRECTORY "${installed}/data" "${installed}/user")
# The page of the HTML screen photo is the player's to change: it is put there only when missing.
if(NOT EXISTS "${installed}/user/htmldump.prf")
    file(COPY_FILE "${built}/user/htmldump.prf" "${installed}/user/htmldump.prf")
endif()

# The caches must come from this build, whatever their times say.
file(GLOB caches "${built}/data/*_j.raw")
list(FILTER caches EXCLUDE REGEX "/z_info_j\\.raw$")
foreach(cache IN LISTS caches)
    get_filename_component(name "${cache}" NAME)
    file(COPY_FILE "${cache}" "${installed}/data/${name}")
endforeach()
