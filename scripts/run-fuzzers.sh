#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds, JOBS at a time, each on
# its seed corpus (tests/fuzz/<target>/) plus the inputs it found before. Fails when any target
# reports a finding; prints each target's execution count.
#   scripts/run-fuzzers.sh BUILD_DIR SECONDS [JOBS] [TARGET...]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?build dir}
seconds=${2:?seconds}
jobs=${3:-2}
shift $(( $# >= 3 ? 3 : $# ))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

mkdir -p "$build/findings" "$build/logs"
# Targets that write files (the store) do it in memory where the machine allows.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
run_one() {
  local target=$1 corpus="$build/corpus/$1" seeds="tests/fuzz/$1"
  mkdir -p "$corpus"
  [ -d "$seeds" ] || seeds=""
  # -rss_limit_mb keeps a memory-hungry input from taking the shared machine down.
  "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "$corpus" $seeds \
    >"$build/logs/$target.log" 2>&1
  local status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$' | tail -1)
  if [ $status -eq 0 ]; then
    echo "$target: ${runs:-?} executions in ${seconds} s, no finding"
  else
    echo "$target: FINDING after ${runs:-?} executions (exit $status); see $build/logs/$target.log"
    grep -m5 -E 'ERROR|SUMMARY|runtime error|Test unit written' "$build/logs/$target.log" | sed 's/^/    /'
  fi
  return $status
}

failed=0
pids=()
names=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  names+=("$target")
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
