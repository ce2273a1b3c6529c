#!/usr/bin/env bash
# What the command line gets: help and version print and exit 0 without a
# display; a bad option or argument is named in one line with a hint and
# exits 2 without opening a window; a platform or display Qt could not open,
# from the options or the environment, gets the game's one line and exit 2
# instead of an abort; Qt's own options still start the game. Run inside an
# X session, whose display the cases that start the game use.
#
#   command-line.sh PATH/TO/ostrel2
set -uo pipefail
program="$1"
: "${DISPLAY:?run me inside an X session}"
real_display=$DISPLAY
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

no_display='cannot open the display:'
# name | environment (VAR=value, space separated) | arguments | outcome (exit code, or "runs"
# for a game still going after a few seconds) | stream whose first line is checked | text it holds
cases=(
  "help|DISPLAY=|--help|0|out|Usage: ostrel2 [options]"
  "help, short|DISPLAY=|-h|0|out|Usage: ostrel2 [options]"
  "version|DISPLAY=|--version|0|out|ostrel2 "
  "version, short|DISPLAY=|-v|0|out|ostrel2 "
  "help wins over a bad platform|QT_QPA_PLATFORM=nonsense|--help|0|out|Usage: ostrel2 [options]"
  "unknown long option|DISPLAY=$real_display|--foo|2|err|ostrel2: Unknown option 'foo'."
  "unknown single-dash option|DISPLAY=$real_display|-foo|2|err|ostrel2: Unknown option 'foo'."
  "argument|DISPLAY=$real_display|saved-game|2|err|ostrel2: unexpected argument 'saved-game'."
  "Qt option without its value|DISPLAY=$real_display|-platform|2|err|ostrel2: Missing value after '-platform'."
  "platform option not installed|DISPLAY=$real_display|-platform nonsense|2|err|$no_display Qt platform \"nonsense\" (not installed)"
  "platform option, two dashes|DISPLAY=$real_display|--platform nonsense|2|err|$no_display Qt platform \"nonsense\" (not installed)"
  "platform variable not installed|DISPLAY=$real_display QT_QPA_PLATFORM=nonsense||2|err|$no_display Qt platform \"nonsense\" (not installed)"
  "platform variable of separators only|DISPLAY=$real_display QT_QPA_PLATFORM=;||2|err|$no_display Qt platform \"\" (not installed)"
  "plugin named by its file, not its key|DISPLAY=$real_display QT_QPA_PLATFORM=wayland-generic||2|err|$no_display Qt platform \"wayland-generic\" (not installed)"
  "platform option over a good variable|DISPLAY=$real_display QT_QPA_PLATFORM=xcb|-platform nonsense|2|err|$no_display Qt platform \"nonsense\" (not installed)"
  "framebuffer that cannot be opened|DISPLAY=$real_display|-platform linuxfb:fb=/nonexistent/fb0|2|err|$no_display Qt platform \"linuxfb\" (/nonexistent/fb0 cannot be opened)"
  "framebuffer that is another device|DISPLAY=$real_display|-platform linuxfb:fb=/dev/null|2|err|$no_display Qt platform \"linuxfb\" (/dev/null is not a framebuffer)"
  "display option without a server|DISPLAY=$real_display|-display :9473|2|err|$no_display X \":9473\""
  "display option, two dashes|DISPLAY=$real_display|--display :9473|2|err|$no_display X \":9473\""
  "display variable without a server|DISPLAY=:9473||2|err|$no_display X \":9473\""
  "display option over a bad variable|DISPLAY=:9473|-display $real_display|runs||"
  "platform option over a bad variable|DISPLAY=$real_display QT_QPA_PLATFORM=nonsense|-platform xcb|runs||"
  "platform option with Qt's options|DISPLAY=|-platform offscreen -style fusion -reverse|runs||"
  "bad platform first in a list|DISPLAY=$real_display QT_QPA_PLATFORM=nonsense;xcb||runs||"
)
# Where the machine has a render device, the EGL platform may well start.
if ! compgen -G '/dev/dri/card*' >/dev/null; then
  cases+=("EGL platform without a render device|DISPLAY=$real_display QT_QPA_PLATFORM=eglfs||2|err|$no_display Qt platform \"eglfs\" (no /dev/dri/card*)")
  cases+=("framebuffer through DRM without a render device|DISPLAY=$real_display QT_QPA_FB_DRM=1|-platform linuxfb:fb=/dev/null|2|err|$no_display Qt platform \"linuxfb\" (no /dev/dri/card*)")
fi

for entry in "${cases[@]}"; do
  IFS='|' read -r name settings arguments outcome stream expected <<<"$entry"
  read -r -a vars <<<"$settings"
  read -r -a args <<<"$arguments"
  # A game that opened its window where it should have refused stays until
  # it is ended: that is an exit code of timeout's, not a hang.
  timeout 30 env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u DISPLAY "${vars[@]}" \
      "$program" "${args[@]}" >"$out" 2>"$err" </dev/null &
  pid=$!
  if [[ $outcome == runs ]]; then
    # Only a game that started stays: every refusal is an exit at once.
    sleep 3
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"; wait "$pid"
      echo "ok ($name): still running"
    else
      wait "$pid"; code=$?
      echo "FAIL ($name): ended with $code, stderr:"; cat "$err"
      failures=$((failures + 1))
    fi
    continue
  fi
  wait "$pid"; code=$?
  [[ $stream == out ]] && file=$out || file=$err
  first="$(head -n 1 "$file")"
  # A refusal says one line and, for a bad command line, the hint after it.
  problems=()
  [[ $code -eq $outcome ]] || problems+=("exit $code, not $outcome")
  [[ $first == *"$expected"* ]] || problems+=("first line not '...$expected...'")
  if [[ $outcome -eq 2 ]]; then
    [[ -s $out ]] && problems+=("something on standard output")
    lines=$(grep -c . "$err")
    if [[ $expected == "$no_display"* ]]; then
      ((lines == 1)) || problems+=("$lines lines on standard error")
    else
      ((lines == 2)) && [[ "$(sed -n 2p "$err")" == "Try 'ostrel2 --help' for more information." ]] \
          || problems+=("no usage hint as the second and last line")
    fi
  fi
  if ((${#problems[@]})); then
    echo "FAIL ($name): ${problems[*]}; stdout:"; cat "$out"; echo "stderr:"; cat "$err"
    failures=$((failures + 1))
  else
    echo "ok ($name): $first"
  fi
done

exit $((failures > 0))
