// SPDX-License-Identifier: MIT
// The page's construction and pass in headless Chromium against the native ones on one thread, as ratios of one run.
// node comparer_page.js PAGE.html QUELVAN_BENCH   (run the bench under taskset -c 0 for one core)
'use strict';
const { execFileSync } = require('child_process');
const path = require('path');
const { Lancer, Ouvrir } = require('../../tests/web/navigateur');

const [pageHtml, banc] = process.argv.slice(2);
const VUES = [
  ['BM_PageDefaut', 'iterations=7'],
  ['BM_PageNeuf', 'iterations=9'],
  ['BM_PagePoster', 'iterations=9&dessin=triangles&taille=3840x2160&grossissement=6'],
];
const FOIS = 7;

function Mediane(t) {
  const s = [...t].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

(async () => {
  // The native side on one core, whatever the machine has.
  const json = JSON.parse(execFileSync('taskset', ['-c', '0', banc, '--benchmark_filter=BM_Page',
    '--benchmark_format=json', '--benchmark_repetitions=' + FOIS, '--benchmark_report_aggregates_only=true'],
  { maxBuffer: 1 << 24 }).toString());
  const natif = {};
  for (const b of json.benchmarks) if (b.aggregate_name === 'median') natif[b.run_name] = b.real_time;

  const navigateur = await Lancer();
  try {
    const page = await navigateur.newPage();
    await page.goto('file://' + path.resolve(pageHtml) + '#iterations=1');
    await Ouvrir(page, 'iterations=2');
    console.log('vue             page (ms)  natif (ms)  rapport (but <= 1,5)');
    for (const [nom, fragment] of VUES) {
      const t = [];
      // A construction each time, as the native benchmark does: every new
      // address builds; the same values are written two ways in turn.
      for (let i = 0; i < FOIS; ++i) {
        await Ouvrir(page, fragment + (i % 2 ? '&numero=1' : ''));
        t.push(await page.evaluate(() => +document.documentElement.dataset.duree));
      }
      const p = Mediane(t);
      console.log(`${nom.padEnd(15)} ${p.toFixed(1).padStart(9)}  ${natif[nom].toFixed(1).padStart(10)}  ${(p / natif[nom]).toFixed(2).padStart(7)}`);
    }
  } finally {
    await navigateur.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
