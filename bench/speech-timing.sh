#!/usr/bin/env bash
# How long the speech engine takes to say what the game gives a screen
# reader, against the time between two tiles of each difficulty: the
# figures behind naming each tile as it lights only at the easy level.
#
#   bash bench/speech-timing.sh
#
# Durations are espeak-ng's own, at its normal rate with its Russian voice
# (the length of the sound it makes, not the time it takes to make it),
# for each text as the screen reader passes it on, with a final full stop.
set -euo pipefail
command -v espeak-ng >/dev/null || { echo "speech-timing: espeak-ng is not installed" >&2; exit 2; }

seconds() {
    local bytes
    bytes=$(espeak-ng -v ru --stdout -- "$1" | wc -c)
    awk -v b="$bytes" 'BEGIN { printf "%.2f", (b - 44) / 44100 }'
}

colours=(Синий Зелёный Салатовый Янтарный Оранжевый Фиолетовый)
printf '%s\t%s\n' "text" "seconds"
for text in "Смотрите." "Ваш ход." "${colours[@]/%/.}"; do
    printf '%s\t%s\n' "$text" "$(seconds "$text")"
done

# The turn of the faster levels names the round's tiles: their first rounds,
# and a round of ten.
for length in 3 5 10; do
    tiles=()
    for ((i = 0; i < length; i++)); do tiles+=("${colours[i % 6]}"); done
    text="Ваш ход: $(IFS=,; echo "${tiles[*]}" | sed 's/,/, /g')."
    printf '%s\t%s\n' "turn naming $length tiles" "$(seconds "$text")"
done

echo
echo "time from one tile lighting to the next: Лёгкий 1.20 s, Средний 0.60 s, Нереальный 0.30 s"
