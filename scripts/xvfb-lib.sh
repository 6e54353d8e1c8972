# Shared by the scripts that play a real window under Xvfb (sourced, not run).
#   start_xvfb LOG        starts Xvfb on a free display it picks itself (-displayfd), exports DISPLAY,
#                         sets XVFB_PID; fails when the server does not come up within 10 s
#   wait_for WHAT SECONDS COMMAND...   retries COMMAND until it succeeds; fails naming WHAT after SECONDS
#   screen_hash           a digest of what the screen shows now
#   screen_drawn          true once the screen shows more than one colour (a window has drawn)
#   wait_settled BEFORE [SECONDS]      waits until the screen differs from BEFORE (unless BEFORE is
#                         empty) and then holds still for 0.3 s (an opened board has finished
#                         gliding); goes on after SECONDS (5)

start_xvfb() {
    local log=$1 fifo
    fifo="$(mktemp -u)"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >"$log" 2>&1 &
    XVFB_PID=$!
    local number=""
    read -r -t 10 number <"$fifo" || true
    rm -f "$fifo"
    if [ -z "$number" ] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
        echo "xvfb: the X server did not start (log $log):" >&2
        cat "$log" >&2
        return 1
    fi
    export DISPLAY=":$number"
}

wait_for() {
    local what=$1 limit=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "waited ${limit} s in vain for $what" >&2
            return 1
        fi
        sleep 0.1
    done
}

screen_hash() { import -window root rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }

screen_drawn() {
    local deviation
    deviation="$(import -window root -format '%[fx:standard_deviation]' info: 2>/dev/null)" || return 1
    awk -v d="$deviation" 'BEGIN { exit !(d > 0.01) }'
}

wait_settled() {
    local before=$1 limit=${2:-5} last now
    local deadline=$((SECONDS + limit))
    last="$(screen_hash)"
    while [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.3
        now="$(screen_hash)"
        if [ "$now" = "$last" ] && { [ -z "$before" ] || [ "$now" != "$before" ]; }; then return 0; fi
        last=$now
    done
    return 0
}
