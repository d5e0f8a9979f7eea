// SPDX-License-Identifier: MIT
// Headless Chromium for the page's tests and benchmark, and what they read back: the picture, a PNG file's pixels.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

// The system's chromium (CHROMIUM overrides), headless, with a profile of
// its own that is removed at the end; no sandbox only for root, which it refuses.
async function Lancer() {
  const chemin = process.env.CHROMIUM || ['/usr/bin/chromium', '/usr/bin/chromium-browser'].find((c) => fs.existsSync(c));
  if (!chemin) throw new Error('chromium introuvable (CHROMIUM=chemin pour le donner)');
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'quelvan-chromium-'));
  const options = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profil}`];
  if (process.getuid && process.getuid() === 0) options.push('--no-sandbox');
  // More switches for a measure (the benchmark's V8 settings, say), space-separated.
  if (process.env.CHROMIUM_OPTIONS) options.push(...process.env.CHROMIUM_OPTIONS.split(' ').filter(Boolean));
  const navigateur = await puppeteer.launch({ executablePath: chemin, headless: true, args: options,
    ignoreDefaultArgs: ['--enable-automation'] });
  const fermer = navigateur.close.bind(navigateur);
  navigateur.close = async () => {
    await fermer();
    fs.rmSync(profil, { recursive: true, force: true });
  };
  return navigateur;
}

// Sets the address's fragment and waits for the drawing (or the refusal) it starts.
async function Ouvrir(page, fragment) {
  await page.evaluate((f) => {
    document.documentElement.dataset.etat = '';
    location.hash = f;
  }, fragment);
  return Attendre(page);
}

async function Attendre(page) {
  await page.waitForFunction(() => ['fini', 'refus'].includes(document.documentElement.dataset.etat),
    { timeout: 120000 });
  return page.evaluate(() => document.documentElement.dataset.etat);
}

// The canvas's pixels, RGBA, with its size.
async function Pixels(page) {
  const r = await page.evaluate(() => {
    const c = document.getElementById('image');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return { largeur: c.width, hauteur: c.height, octets: btoa(s) };
  });
  return { largeur: r.largeur, hauteur: r.hauteur, rgba: Buffer.from(r.octets, 'base64') };
}

// An 8-bit RGB or RGBA PNG file's pixels, RGBA, and its text chunks; of a
// 16-bit greyscale one, the samples (big-endian, row by row) as rgba.
function LirePng(chemin) {
  const o = fs.readFileSync(chemin);
  let p = 8;
  let largeur = 0, hauteur = 0, type = 0;
  const donnees = [];
  const textes = {};
  while (p < o.length) {
    const n = o.readUInt32BE(p);
    const genre = o.toString('latin1', p + 4, p + 8);
    const corps = o.subarray(p + 8, p + 8 + n);
    if (genre === 'IHDR') {
      largeur = corps.readUInt32BE(0);
      hauteur = corps.readUInt32BE(4);
      type = corps[9];
      const gris16 = corps[8] === 16 && type === 0;
      if (!gris16 && (corps[8] !== 8 || (type !== 2 && type !== 6))) throw new Error(`${chemin} : PNG non RGB 8 bits`);
    } else if (genre === 'IDAT') {
      donnees.push(corps);
    } else if (genre === 'tEXt') {
      const z = corps.indexOf(0);
      textes[corps.toString('latin1', 0, z)] = corps.toString('latin1', z + 1);
    }
    p += 12 + n;
  }
  const brut = zlib.inflateSync(Buffer.concat(donnees));
  const bpp = type === 6 ? 4 : type === 0 ? 2 : 3;
  const echantillons = [];
  const ligne = largeur * bpp;
  const rgba = Buffer.alloc(largeur * hauteur * 4);
  let avant = Buffer.alloc(ligne);
  for (let y = 0; y < hauteur; ++y) {
    const filtre = brut[y * (ligne + 1)];
    const l = Buffer.from(brut.subarray(y * (ligne + 1) + 1, (y + 1) * (ligne + 1)));
    for (let i = 0; i < ligne; ++i) {
      const a = i >= bpp ? l[i - bpp] : 0, b = avant[i], c = i >= bpp ? avant[i - bpp] : 0;
      let x = 0;
      if (filtre === 1) x = a;
      else if (filtre === 2) x = b;
      else if (filtre === 3) x = (a + b) >> 1;
      else if (filtre === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        x = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      l[i] = (l[i] + x) & 255;
    }
    if (type === 0) echantillons.push(l);
    for (let xi = 0; type !== 0 && xi < largeur; ++xi) {
      for (let k = 0; k < 3; ++k) rgba[(y * largeur + xi) * 4 + k] = l[xi * bpp + k];
      rgba[(y * largeur + xi) * 4 + 3] = bpp === 4 ? l[xi * bpp + 3] : 255;
    }
    avant = l;
  }
  return { largeur, hauteur, rgba: type === 0 ? Buffer.concat(echantillons) : rgba, textes };
}

// How many pixels differ between two RGBA pictures of one size (-1: not one size).
function Differences(a, b) {
  if (a.largeur !== b.largeur || a.hauteur !== b.hauteur) return -1;
  let n = 0;
  for (let i = 0; i < a.rgba.length; i += 4) if (a.rgba.readUInt32LE(i) !== b.rgba.readUInt32LE(i)) ++n;
  return n;
}

// The fragment's pairs as the tool's options (the keys are its option names).
function Options(fragment) {
  const o = [];
  for (const paire of fragment.split('&').filter((p) => p)) {
    const i = paire.indexOf('=');
    o.push('--' + paire.slice(0, i), decodeURIComponent(paire.slice(i + 1)));
  }
  return o;
}

module.exports = { Lancer, Ouvrir, Attendre, Pixels, LirePng, Differences, Options };
