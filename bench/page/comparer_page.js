// SPDX-License-Identifier: MIT
// The page's construction and pass in headless Chromium against the native ones on one thread, as ratios of one run, and where the page's time goes.
// node comparer_page.js PAGE.html QUELVAN_BENCH   (the bench runs on core 0, the page's worker on core 1, the rest of the browser on 2 and 3)
// CHROMIUM_OPTIONS="--js-flags=..." passes more switches to the browser (V8's tiers, say).
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Lancer, Ouvrir } = require('../../tests/web/navigateur');

const [pageHtml, banc] = process.argv.slice(2);
const VUES = [
  ['BM_PageDefaut', 'iterations=7'],
  ['BM_PageNeuf', 'iterations=9'],
  ['BM_PagePoster', 'iterations=9&dessin=triangles&taille=3840x2160&grossissement=6'],
];
const FOIS = 7;
const TOURS = 3;

function Mediane(t) {
  const s = [...t].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// Sets the address's fragment and times, in the page, until the pass it
// starts is done (or refused): [ms, the state it ended in].
function Attente(page, fragment) {
  return page.evaluate((f) => new Promise((fin) => {
    const racine = document.documentElement;
    racine.dataset.etat = '';
    const observateur = new MutationObserver(() => {
      if (!['fini', 'refus'].includes(racine.dataset.etat)) return;
      observateur.disconnect();
      fin([performance.now() - debut, racine.dataset.etat]);
    });
    observateur.observe(racine, { attributes: true, attributeFilter: ['data-etat'] });
    const debut = performance.now();
    location.hash = f;
  }), fragment);
}

// In the page's worker, on the values last drawn: construction and pass
// timed apart, FOIS times after two runs to warm up, and one frame's copy
// and post as the host does them.
async function Detail(page) {
  const ouvrier = page.workers()[0];
  return ouvrier.evaluate((fois) => {
    const c = [];
    const d = [];
    for (let i = 0; i < fois + 2; ++i) {
      const a = performance.now();
      _quelvan_construire(1);
      const b = performance.now();
      ccall('quelvan_dessiner', 'string', [], []);
      if (i >= 2) {
        c.push(b - a);
        d.push(performance.now() - b);
      }
    }
    return { c: c, d: d };
  }, FOIS).then(async (r) => {
    const image = await page.evaluate(() => {
      const t = document.getElementById('image');
      return t.width * t.height * 4;
    });
    const copie = await ouvrier.evaluate((octets, fois) => {
      const p = _malloc(octets);
      const t = [];
      for (let i = 0; i < fois; ++i) {
        const a = performance.now();
        const o = HEAPU8.slice(p, p + octets);
        postMessage({ type: 'mesure' }, [o.buffer]);
        t.push(performance.now() - a);
      }
      _free(p);
      return t;
    }, image, FOIS);
    return { construction: Mediane(r.c), passe: Mediane(r.d), copie: Mediane(copie) };
  });
}

// The native side on one core, core 0, whatever the machine has: the
// median of FOIS runs of one benchmark.
function Natif(nom) {
  const json = JSON.parse(execFileSync('taskset', ['-c', '0', banc, `--benchmark_filter=^${nom}$`,
    '--benchmark_format=json', '--benchmark_repetitions=' + FOIS], { maxBuffer: 1 << 24 }).toString());
  const fois = json.benchmarks.filter((b) => b.run_type === 'iteration').map((b) => b.real_time);
  return { mediane: Mediane(fois), min: Math.min(...fois) };
}

// The page's worker (the thread that draws) alone on core 1 and every
// other thread of the browser's processes on cores 2 and 3, so that none
// of them takes the native side's core, the worker does not wander from
// core to core between passes, and the page's own threads (the address
// written back, the canvas painted) do not share its core: false where
// the machine has fewer than four cores or taskset or /proc is missing.
function EpinglerNavigateur(racine) {
  if (os.cpus().length < 4) return false;
  const enfants = new Map();
  for (const e of fs.readdirSync('/proc')) {
    if (!/^[0-9]+$/.test(e)) continue;
    try {
      const ppid = +fs.readFileSync(`/proc/${e}/stat`, 'utf8').replace(/^.*\) /s, '').split(' ')[1];
      if (!enfants.has(ppid)) enfants.set(ppid, []);
      enfants.get(ppid).push(+e);
    } catch (err) {
      // gone meanwhile
    }
  }
  const file = [racine];
  for (let i = 0; i < file.length; ++i) file.push(...(enfants.get(file[i]) || []));
  let ouvriers = 0;
  for (const pid of file) {
    let fils = [];
    try {
      fils = fs.readdirSync(`/proc/${pid}/task`);
    } catch (err) {
      continue;
    }
    for (const tid of fils) {
      let nom = '';
      try {
        nom = fs.readFileSync(`/proc/${pid}/task/${tid}/comm`, 'utf8').trim();
      } catch (err) {
        continue;
      }
      const ouvrier = nom === 'DedicatedWorker';
      ouvriers += ouvrier ? 1 : 0;
      execFileSync('taskset', ['-p', '-c', ouvrier ? '1' : '2-3', tid], { stdio: 'ignore' });
    }
  }
  return ouvriers === 1;
}

(async () => {
  const navigateur = await Lancer();
  try {
    const page = await navigateur.newPage();
    await page.goto('file://' + path.resolve(pageHtml) + '#iterations=1');
    await Ouvrir(page, 'iterations=2');
    const epingle = process.env.SANS_EPINGLE ? false : EpinglerNavigateur(navigateur.process().pid);
    const detail = [];
    // page: what the page says it took (its worker, from the construction to
    // the pass's end, its blocks sent); attente: what a user waits for, from
    // the address set to the picture shown and the page done with the pass
    // (the messages both ways, the last block on the canvas, the fields and
    // the address written back). The machine's speed drifts: each view's
    // native and page runs alternate, TOURS times, and each ratio is of one
    // round's two medians; the median round is shown.
    console.log(`${epingle ? 'ouvrier de la page sur le cœur 1, le reste du navigateur sur 2 et 3' : 'navigateur non épinglé'}, natif sur le cœur 0 ; ${TOURS} tours alternés par vue`);
    console.log('vue             page (ms)  natif (ms)  rapport (but <= 1,5)  attente (ms)  rapport   rapports des tours   meilleurs temps');
    for (const [nom, fragment] of VUES) {
      const tours = [];
      for (let tour = 0; tour < TOURS; ++tour) {
        const natif = Natif(nom);
        // The page idle while the native side ran: a few passes untimed first.
        for (let i = 0; i < 3; ++i) await Attente(page, fragment + (i % 2 ? '&numero=1' : ''));
        const t = [];
        const a = [];
        // A construction each time, as the native benchmark does: every new
        // address builds; the same values are written two ways in turn.
        for (let i = 0; i < FOIS; ++i) {
          const [attente, etat] = await Attente(page, fragment + (i % 2 ? '&numero=1' : ''));
          if (etat !== 'fini') throw new Error(`${nom} : ${etat}`);
          a.push(attente);
          t.push(await page.evaluate(() => +document.documentElement.dataset.duree));
        }
        tours.push({ p: Mediane(t), w: Mediane(a), natif: natif.mediane, r: Mediane(t) / natif.mediane,
                     pMin: Math.min(...t), natifMin: natif.min });
      }
      const m = [...tours].sort((x, y) => x.r - y.r)[Math.floor(TOURS / 2)];
      // The best times of all rounds, the least disturbed on either side.
      const pMin = Math.min(...tours.map((x) => x.pMin));
      const natifMin = Math.min(...tours.map((x) => x.natifMin));
      console.log(`${nom.padEnd(15)} ${m.p.toFixed(1).padStart(9)}  ${m.natif.toFixed(1).padStart(10)}  ${m.r.toFixed(2).padStart(7)}` +
                  `               ${m.w.toFixed(1).padStart(9)}  ${(m.w / m.natif).toFixed(2).padStart(7)}   ` +
                  tours.map((x) => x.r.toFixed(2)).join(' ') +
                  `   ${pMin.toFixed(1)} / ${natifMin.toFixed(1)} = ${(pMin / natifMin).toFixed(2)}`);
      detail.push([nom, m.natif, await Detail(page)]);
    }
    // Where the page's time goes: the same calls made in a loop inside the
    // worker, once warm (no message from the page between them), and what
    // the blocks' copy out of the module's memory and their post cost for
    // one whole frame of this size.
    console.log('\nvue             construction  passe (ms)  rapport  copie+envoi d\'une trame (ms)');
    for (const [nom, natif, d] of detail) {
      console.log(`${nom.padEnd(15)} ${d.construction.toFixed(2).padStart(12)}  ${d.passe.toFixed(1).padStart(10)}  ${((d.construction + d.passe) / natif).toFixed(2).padStart(7)}  ${d.copie.toFixed(2).padStart(8)}`);
    }
  } finally {
    await navigateur.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
