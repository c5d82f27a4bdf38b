#!/bin/sh
# Runs every screen's frame benchmark REPETITIONS times (default 5), repetitions of each
# program interleaved at random, and prints min / median / max of each benchmark's
# per_bare (its frame against a bare frame of the same size, timed alternately with it),
# with the median of the runs' median frame and bare-frame times in microseconds.
# Usage: bench/frame-ratios.sh [BUILD_DIR] [REPETITIONS]
set -eu
build=${1:-build/release}
repetitions=${2:-5}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run() {  # program filter
    "$build/bench/$1" --benchmark_filter="$2" --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true --benchmark_format=json >"$out/$1.json" 2>/dev/null
    jq -r '.benchmarks | map(select(.run_type == "iteration" and .per_bare != null))
        | group_by(.run_name)[]
        | (map(.per_bare) | sort) as $r | (map(.frame_us // .measured_us) | sort) as $f | (map(.bare_us // .stage_us) | sort) as $b
        | def mid(a): a[(a | length) / 2 | floor];
          def two(x): x * 100 | round / 100;
          "\(.[0].run_name)\t\(two($r[0])) / \(two(mid($r))) / \(two($r[-1]))\t\(mid($f) | round)\t\(mid($b) | round)"' \
        "$out/$1.json"
}
echo "benchmark	per_bare min / median / max over $repetitions runs	frame_us	bare_us"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER SDL_AUDIODRIVER
run stage_bench 'BM_GameSceneFrame|BM_CoinFlightFrame'
run room_bench BM_FullRoomFrame
run collection_bench BM_CollectionFrame
run stagelist_bench 'BM_StageListScrollingFrame/100000'
run pageturn_bench BM_PageTurnFrame
