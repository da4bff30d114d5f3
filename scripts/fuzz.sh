#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in build-fuzz and runs each for a
# bounded time: scripts/fuzz.sh SECONDS [TARGET...]
# Each target starts from its seeds in fuzz/corpus and keeps what it finds in
# build-fuzz/corpus/<target>, so a later run goes on from there. A crash leaves its input in
# build-fuzz/artifacts and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
ALL=(fuzz_chm_directory fuzz_chm_archive fuzz_sitemap fuzz_inifile fuzz_numedit fuzz_batch)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${ALL[@]}")

# Seed folders, read only; the contents and index seeds are the help's own sources.
declare -A SEEDS=(
  [fuzz_chm_directory]=fuzz/corpus/chm [fuzz_chm_archive]=fuzz/corpus/chm
  [fuzz_sitemap]="fuzz/corpus/sitemap resources/help"
  [fuzz_inifile]=fuzz/corpus/inifile [fuzz_numedit]=fuzz/corpus/numedit
  [fuzz_batch]=fuzz/corpus/batch
)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVARNABY_FUZZ=ON -DVARNABY_TESTS=OFF \
  -DVARNABY_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target "${targets[@]}"

mkdir -p build-fuzz/artifacts
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  mkdir -p "$corpus"
  echo "== $t: ${seconds}s"
  # -timeout catches a single input that hangs; -rss_limit_mb one that eats memory.
  if ! timeout $((seconds + 120)) "build-fuzz/bin/$t" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=262144 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/artifacts/$t-" "$corpus" ${SEEDS[$t]} \
      >"build-fuzz/$t.log" 2>&1; then
    failed+=("$t")
    tail -n 60 "build-fuzz/$t.log"
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/$t.log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/artifacts)" >&2
  exit 1
fi
