# The savefile that the argument of play.sh names, as an absolute path, for a game installed in the folder HOME.
savefile_argument() {
    local argument=$1
    realpath "$argument"
}
