#!/usr/bin/env bash
# Expert's move time in the page beside the native one: the same timing
# program (benchmarks/expert_timing.cpp: one move with the default budget on
# each of the benchmark's 30 positions per board size and fill) built here
# and with Emscripten on the page's host with the page's link options, the
# latter run in headless Chromium (Debian's, driven by playwright-core from
# tests/web) from a server on 127.0.0.1. Prints one table: the native and
# the page's median and worst move, their ratios, and the page's nodes
# against the native ones (below 100 % when the budget's milliseconds cut
# page moves short, which also caps their time).
#
#   bash scripts/bench_expert_page.sh
#
# RUNS (default 5) runs of each, native and page in turns, one after the
# other; each figure is the median over the runs. Run it while the machine
# is otherwise idle. JOBS (default nproc) sets the build's jobs. Native
# build in build/bench-expert, the page's in build/web-bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
runs=${RUNS:-5}
jobs=${JOBS:-$(nproc)}

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cmake emcmake node npm chromium; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/web_test.sh installs what the page's test needs)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

werror="-DQUORVEL_WERROR=${QUORVEL_WERROR:-OFF}"
native=build/bench-expert
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$werror" >/dev/null
cmake --build "$native" -j"$jobs" --target quorvel-expert-timing hershey_to_cpp psf_to_cpp >/dev/null ||
  fail "the native build failed"

# Debian's Emscripten finds its JavaScript modules (acorn) only here; the
# font generators come from the native build.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
web=build/web-bench
emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release "$werror" -DQUORVEL_EXPERT_TIMING=ON \
  -DQUORVEL_HERSHEY_TO_CPP="$root/$native/hershey_to_cpp" \
  -DQUORVEL_PSF_TO_CPP="$root/$native/psf_to_cpp" >/dev/null 2>"$work/emcmake.err" ||
  { cat "$work/emcmake.err" >&2; fail "emcmake cmake failed"; }
cmake --build "$web" -j"$jobs" --target quorvel-expert-timing >/dev/null || fail "the Emscripten build failed"
for f in quorvel-expert-timing.js quorvel-expert-timing.wasm; do
  [ -s "$web/benchmarks/$f" ] || fail "$web/benchmarks/$f was not made"
done

[ -d tests/web/node_modules/playwright-core ] ||
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error) || fail "cannot install playwright-core"

# The page: the program's .js and .wasm and a bare index.html that loads
# it, from 127.0.0.1 on a free port; the program's lines come from the
# console. Exits non-zero on a page error or when no "done" came.
cat >"$work/page.js" <<'EOF'
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { chromium } = require('playwright-core');
const dir = path.resolve(process.argv[2]);
const files = {
  '/': ['text/html', '<!doctype html><meta charset="utf-8"><title>Expert timing</title>' +
        '<link rel="icon" href="data:,">' +
        '<script src="quorvel-expert-timing.js"></script>'],
  '/quorvel-expert-timing.js': ['text/javascript', null],
  '/quorvel-expert-timing.wasm': ['application/wasm', null],
};
const server = http.createServer((req, res) => {
  const name = new URL(req.url, 'http://x').pathname;
  const file = files[name];
  if (!file) return res.writeHead(404).end();
  res.writeHead(200, { 'Content-Type': file[0], 'Cache-Control': 'no-store' });
  res.end(file[1] !== null ? file[1] : fs.readFileSync(path.join(dir, name.slice(1))));
});
(async () => {
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM, headless: true });
  let failed = null, finish;
  const finished = new Promise((ok) => { finish = ok; });
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => { failed = `page error: ${e.message}`; finish(); });
    page.on('console', (m) => {
      const text = m.text();
      if (text.startsWith('expert-timing ')) console.log(text);
      else if (m.type() === 'error') console.error(`page: ${text}`);
      if (text === 'expert-timing done') finish();
    });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    const timer = setTimeout(() => { failed = 'no "expert-timing done" within 10 minutes'; finish(); }, 600000);
    await finished;
    clearTimeout(timer);
  } finally {
    await browser.close();
    server.close();
  }
  if (failed) { console.error(failed); process.exit(1); }
})().catch((e) => { console.error(e); process.exit(1); });
EOF

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores; $runs runs"
for run in $(seq "$runs"); do
  "$native/benchmarks/quorvel-expert-timing" | grep '^expert-timing [0-9]' | sed 's/^/native /' >>"$work/lines" ||
    fail "the native timing failed"
  CHROMIUM=${CHROMIUM:-$(command -v chromium)} NODE_PATH="$root/tests/web/node_modules" node "$work/page.js" "$web/benchmarks" >"$work/page.out" ||
    fail "the page's timing failed"
  grep -q '^expert-timing done$' "$work/page.out" || fail "the page's timing did not finish"
  grep '^expert-timing [0-9]' "$work/page.out" | sed 's/^/page /' >>"$work/lines"
  echo "run $run of $runs done" >&2
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

# One row a size and fill: the medians over the runs.
awk -v runs="$runs" '
  function median(list,   n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  {
    key = $3 " " $4
    if (!(key in seen)) { seen[key] = 1; order[++keys] = key; positions[key] = $5 }
    med[$1, key] = med[$1, key] " " $6
    worst[$1, key] = worst[$1, key] " " $7
    nodes[$1, key] += $8
  }
  END {
    form = "| %s | %s | %d | %.1f / %.1f | %.1f / %.1f | %.2f | %.2f | %.1f %% |\n"
    print "| size | fill | positions | native median / worst ms | page median / worst ms | median ratio | worst ratio | page nodes |"
    print "|---|---|---|---|---|---|---|---|"
    for (k = 1; k <= keys; ++k) {
      key = order[k]
      split(key, sf, " ")
      nm = median(med["native", key]); nw = median(worst["native", key])
      pm = median(med["page", key]); pw = median(worst["page", key])
      printf form, sf[1] "x" sf[1], sf[2] " %", positions[key], nm, nw, pm, pw, pm / nm, pw / nw,
        100 * nodes["page", key] / nodes["native", key]
    }
  }' "$work/lines"
