#!/bin/sh
# Runs every screen's frame benchmark REPETITIONS times (default 5), repetitions of each
# program interleaved at random, and prints min / median / max of each benchmark's
# per_bare (its frame against a bare frame of the same size, timed alternately with it).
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
        | (map(.per_bare) | sort) as $r
        | "\(.[0].run_name)\t\($r[0] * 100 | round / 100) / \($r[($r | length) / 2 | floor] * 100 | round / 100) / \($r[-1] * 100 | round / 100)"' \
        "$out/$1.json"
}
echo "benchmark	per_bare min / median / max over $repetitions runs"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER SDL_AUDIODRIVER
run stage_bench 'BM_GameSceneFrame|BM_CoinFlightFrame'
run room_bench BM_FullRoomFrame
run collection_bench BM_CollectionFrame
run stagelist_bench 'BM_StageListScrollingFrame/100000'
run pageturn_bench BM_PageTurnFrame
