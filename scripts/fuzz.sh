#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang in build/fuzz (those targets only) and runs each for a
# bounded time, seeded from tests/data. Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPN_FUZZ=ON -DPN_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
targets=(nrbf_fuzz version_fuzz remote_values_fuzz script_fuzz stage_file_fuzz app_config_fuzz ui_text_table_fuzz)
cmake --build "$build" --target "${targets[@]}"

corpus="$build/corpus"
rm -rf "$corpus"
mkdir -p "$corpus/nrbf" "$corpus/version" "$corpus/remote_values" "$corpus/script" "$corpus/stage_file" \
  "$corpus/app_config" "$corpus/ui_text_table"
for tsv in tests/data/nrbf/*.tsv; do
  stem="$(basename "$tsv" .tsv)"
  while IFS=$'\t' read -r name _entries _whole exact; do
    printf '%s' "$exact" | base64 -d >"$corpus/nrbf/$stem-$name.bin"
    printf '%s' "$exact" >"$corpus/nrbf/$stem-$name.txt"
  done <"$tsv"
done
i=0
for b in 0.0.2 0.0.02 0.0.6 0.1 0.0.1 0.0 0.0.2.0 "" 0.0.x " 1 .+2" -2147483648.2147483647; do
  printf '0.0.2\0%s' "$b" >"$corpus/version/seed-$i"
  i=$((i + 1))
done

printf '3;1, 2,x,,5' >"$corpus/remote_values/list"
printf '{"StageIdList":"1,2,3","IsHintShow":true,"PresentPhaseLength":3.5}' >"$corpus/remote_values/body"
cp tests/data/scripts/*.txt "$corpus/script/"
# The shipped stages and the malformed ones of the tests; the test configurations.
for stage in assets/stages/*/stage.json; do cp "$stage" "$corpus/stage_file/$(basename "$(dirname "$stage")").json"; done
cp tests/data/content/files/*.json "$corpus/stage_file/"
cp tests/data/config/*.json "$corpus/app_config/"
cp assets/ui/texts.json assets/ui/*.svg "$corpus/ui_text_table/"

mkdir -p "$build/artifacts" "$build/logs"
# Two targets at a time (one a core on a two-core machine); each still runs its full time.
fuzz_one() {
  local target="$1" name="${1%_fuzz}"
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 "$corpus/$name" >"$build/logs/$name.log" 2>&1
}
failed=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pair=("${targets[@]:i:2}")
  echo "fuzzing ${pair[*]} for ${seconds}s"
  pids=()
  for target in "${pair[@]}"; do
    fuzz_one "$target" &
    pids+=($!)
  done
  for j in "${!pair[@]}"; do
    if ! wait "${pids[$j]}"; then
      echo "${pair[$j]} found a failure:"
      failed=1
    fi
    tail -n 30 "$build/logs/${pair[$j]%_fuzz}.log"
  done
done
exit "$failed"
