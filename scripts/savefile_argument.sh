# The savefile that the argument of play.sh names, as an absolute path, for a game installed in the folder HOME: a
# file it names from where play.sh was started, else, for a bare name, the savefile of that name in the game's save
# folder (savefiles are named for their characters). A name that is neither stays as given, for the game to say
# that it is missing.
savefile_argument() {
    local argument=$1 home=$2
    local saved=$home/lib/save/$argument
    if [[ ! -e $argument && $argument != */* && -f $saved ]]; then
        realpath "$saved"
    else
        realpath "$argument"
    fi
}
