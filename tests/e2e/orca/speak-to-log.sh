#!/bin/sh
# The speech synthesiser of the tests' speech server: instead of sounding,
# it writes each utterance to a log, as it starts and again once it would
# have been said, and in between takes as long as espeak-ng would take to
# say it. An utterance cut off by the next one has no "done" line.
#
#   speak-to-log.sh LOG TEXT
log=$1
text=$(printf '%s' "$2" | tr '\n\t' '  ')
stamp() { date +%s.%N; }
printf '%s\tsay\t%s\n' "$(stamp)" "$text" >>"$log"
# espeak-ng's Russian voice at its normal rate: 22050 samples of 16 bits a
# second after a 44-byte header.
bytes=$(espeak-ng -v ru --stdout -- "$text" 2>/dev/null | wc -c)
sleep "$(awk -v b="$bytes" 'BEGIN { s = (b - 44) / 44100; printf "%.3f", (s > 0 ? s : 0) }')"
printf '%s\tdone\t%s\n' "$(stamp)" "$text" >>"$log"
