#!/bin/sh
# Writes a strip of screenshots of each win celebration 0..27 (at a third, two thirds
# and the end) in portrait and landscape into BUILD/celebration-strips/, to look at:
#   scripts/celebration-strips.sh [BUILD] [FIRST] [LAST]
# FIRST "spider" writes the walking-cards figure's strips (celebration-spider-*.png).
# Runs the game headless (two at a time) on a fresh data folder per run.
set -eu
build=${1:-build}
first=${2:-0}
last=${3:-27}
out=$build/celebration-strips
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

shoot() {  # number orientation size
    n=$1; name=$2; size=$3; dir=$work/$n-$name
    mkdir -p "$dir"
    cat > "$dir/script" <<SCRIPT
wait 4
celebration $n
celebration-wait 0.333
screenshot $dir/1.png
celebration-wait 0.667
screenshot $dir/2.png
celebration-wait 0.97
screenshot $dir/3.png
SCRIPT
    if "$build/tripeaks" --headless --size "$size" --seed 7 --data-dir "$dir/data" --script "$dir/script" \
        > "$dir/log" 2>&1; then
        case $n in spider) label=spider ;; *) label=$(printf %02d "$n") ;; esac
        "$build/tools/stripjoin/stripjoin" "$out/celebration-$label-$name.png" \
            "$dir/1.png" "$dir/2.png" "$dir/3.png"
    else
        echo "celebration $n ($name) failed; see its log:" >&2
        tail -5 "$dir/log" >&2
        return 1
    fi
}

status=0
if [ "$first" = spider ]; then
    shoot spider portrait 1080x1920 & portrait=$!
    shoot spider landscape 1920x1080 & landscape=$!
    wait "$portrait" || status=1
    wait "$landscape" || status=1
    echo "strips in $out"
    exit $status
fi
n=$first
while [ "$n" -le "$last" ]; do
    shoot "$n" portrait 1080x1920 & portrait=$!
    shoot "$n" landscape 1920x1080 & landscape=$!
    wait "$portrait" || status=1
    wait "$landscape" || status=1
    n=$((n + 1))
done
echo "strips in $out"
exit $status
