# A virtual desktop with a window manager, and a player who uses the game there with the real mouse and keyboard.
# Source this, then call `open_desk`.

patience_seconds=120
folder=$(mktemp -d)
sight=$folder/sight
started=()

fail() {
    [ -z "${shots:-}" ] || [ -z "${window:-}" ] || (photograph failure) 2>/dev/null || true
    printf 'error: %s\nlast seen:\n' "$*" >&2
    grep -sv '^node' "$sight" >&2 || true
    cat "$folder/game.log" >&2
    exit 1
}

clear_desk() {
    kill "${started[@]}" ${game:+"$game"} 2>/dev/null || true
    wait
    rm -rf "$folder"
}

# until_true WHAT COMMAND...
until_true() {
    local what=$1 deadline=$((SECONDS + patience_seconds))
    shift
    until "$@"; do
        [ -z "${game:-}" ] || kill -0 "$game" 2>/dev/null || fail "the game ended before $what"
        [ $SECONDS -lt $deadline ] || fail "waited in vain for $what"
        sleep 0.05
    done
}

open_desk() {
    trap clear_desk EXIT
    touch "$folder/game.log"
    Xvfb -displayfd 3 -screen 0 "${desk_size:-1400x900}x24" -nolisten tcp -fbdir "$folder" 3>"$folder/display" 2>/dev/null &
    started+=($!)
    until_true "a display" test -s "$folder/display"
    export DISPLAY=:$(<"$folder/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
    HOME=$folder openbox --startup "touch $folder/managed" &>/dev/null &
    started+=($!)
    until_true "a window manager" test -e "$folder/managed"
    # Nothing listens there, so the game plays offline.
    echo '{"timeSite": "http://127.0.0.1:1/", "fallbackTimeSite": "http://127.0.0.1:1/"}' >"$folder/settings.json"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Tressival$'); }

# start_game PROGRAM [FLAG...]
start_game() {
    rm -f "$sight"
    TRESSIVAL_SIGHT=$sight "$@" --data "$folder/data" --config "$folder/settings.json" >>"$folder/game.log" 2>&1 &
    game=$!
    until_true "the window" find_window
}

has_ended() { ! kill -0 "$1" 2>/dev/null; }

# photograph NAME: the window as it is now, into $shots/NAME.png. Needs xwininfo (Debian's x11-utils): xdotool
# reports a managed window's place with its frame counted twice.
photograph() {
    local place
    xwininfo -id "$window" >"$folder/window" 2>&1 || fail "the window has gone"
    place=$(awk '/Absolute upper-left [XY]|Width|Height/ { printf "%s ", $NF }' "$folder/window")
    # shellcheck disable=SC2086
    node "$(dirname "${BASH_SOURCE[0]}")/snapshot.js" "$folder/Xvfb_screen0" "$shots/$1.png" $place
}

# As with the button in its title bar.
close_window() {
    local closing=$game
    xdotool key alt+F4
    game=
    started+=("$closing")
    until_true "the game to end" has_ended "$closing"
    unset 'started[-1]'
    wait "$closing" || fail "the game ended with status $?"
}

sees() { grep -qsE "^$*( |\$)" "$sight"; }
await() { until_true "'$*'" sees "$@"; }
# What follows those words in the onlooker's description.
seen() { sed -n "s#^$* ##p" "$sight" | tail -n 1; }

is_past_frame() { [ "$(seen frame)" -gt "$1" ]; }
# Until the description shows what the last input did.
look_again() { until_true "new frames" is_past_frame $(($(seen frame) + 8)); }

is_at_rest() {
    place=$(seen node "$1")
    look_again
    [ -n "$place" ] && [ "$place" = "$(seen node "$1")" ]
}

click() {
    until_true "$1 to be in sight and at rest" is_at_rest "$1"
    xdotool mousemove --window "$window" $place click 1
    look_again
}

# drag X1 Y1 X2 Y2
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.03 \
        mousemove --window "$window" $((($1 + $3) / 2)) $((($2 + $4) / 2)) sleep 0.03 \
        mousemove --window "$window" "$3" "$4" sleep 0.03 mouseup 1
    look_again
}

press() {
    xdotool key "$1"
    look_again
}

# Swipes until a dialog ends the level.
play_level() {
    local move
    await move
    while await '(move|dialog GameUI_\w+)' && move=$(seen move) && [ -n "$move" ]; do drag $move; done
}

# A window that stays blank, or of one colour, packs into a few kilobytes.
expect_picture() {
    [ "$(gzip -1 <"$folder/Xvfb_screen0" | wc -c)" -gt 100000 ] || fail "the window shows no picture"
}
