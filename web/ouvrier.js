// SPDX-License-Identifier: MIT
// The page's worker: the module's calls in answer to the page's messages, the blocks of a pass posted as drawn.
'use strict';
// The module's bytes from their string (see web/octets_module.js).
function OctetsModule(texte) {
  const o = new Uint8Array(texte.length);
  for (let i = 0; i < o.length; ++i) {
    const c = texte.charCodeAt(i);
    o[i] = c >= 0x200 ? c - 0x200 : c - 0x20;
  }
  return o;
}

var Module = {
  wasmBinary: OctetsModule(kOctetsModule),
  onRuntimeInitialized: function () {
    const p = _quelvan_champs() >> 2;
    postMessage({ type: 'pret', champs: Array.from(HEAP32.subarray(p, p + 4 * _quelvan_nombre_champs())),
                  tailleMax: _quelvan_taille_max(), choixExport: UTF8ToString(_quelvan_choix_export()) });
  },
};

// The request the blocks belong to (the browser's worker draws many).
let demande = 0;

// The blocks' buffers the page gave back once shown, to be filled again:
// a new one costs more to touch the first time than the copy itself.
const reserve = [];
const kReserveMax = 8;

// Called by the module's host for every block it shows (a view of its
// memory): copied into the smallest buffer given back that holds it.
function quelvanBloc(vue, x, y, l, h, tl, th) {
  let i = -1;
  reserve.forEach((b, k) => {
    if (b.byteLength >= vue.length && (i < 0 || b.byteLength < reserve[i].byteLength)) i = k;
  });
  const octets = i < 0 ? new Uint8Array(vue.length) : new Uint8Array(reserve.splice(i, 1)[0], 0, vue.length);
  octets.set(vue);
  postMessage({ type: 'bloc', demande: demande, octets: octets, x: x, y: y, l: l, h: h, tl: tl, th: th,
                graine: _quelvan_graine() >>> 0 }, [octets.buffer]);
}

// A compressed text's zlib stream inflated by the browser, until its end or
// until more than limite bytes came out: [the bytes, 1 if it ended whole].
async function Inflater(flux, limite) {
  const lecteur = new Blob([flux]).stream().pipeThrough(new DecompressionStream('deflate')).getReader();
  const morceaux = [];
  let n = 0;
  let entier = 0;
  try {
    for (;;) {
      const { done, value } = await lecteur.read();
      if (done) {
        entier = 1;
        break;
      }
      morceaux.push(value);
      n += value.length;
      if (n > limite) {
        lecteur.cancel();
        break;
      }
    }
  } catch (e) {
    entier = 0;  // damaged, cut short, or bytes after its end
  }
  return [new Uint8Array(await new Blob(morceaux).arrayBuffer()), entier];
}

// Our PNG file's values read into the module's state by the files
// library's reader, every compressed text it asks for inflated here: "" or
// the reason the file is refused.
async function LirePng(octets, nom) {
  const p = _malloc(octets.length);
  HEAPU8.set(octets, p);
  try {
    for (;;) {
      const r = ccall('quelvan_lire_png', 'number', ['number', 'number', 'string'], [p, octets.length, nom]);
      if (r === 0) return '';
      if (r === 1) return UTF8ToString(_quelvan_raison_png());
      const d = _quelvan_inflation_demandee() >> 2;
      const [debut, taille, limite] = Array.from(HEAP32.subarray(d, d + 3));
      const [texte, entier] = await Inflater(HEAPU8.slice(debut, debut + taille), limite);
      const q = _malloc(texte.length);
      HEAPU8.set(texte, q);
      _quelvan_inflation(q, texte.length, entier);
      _free(q);
    }
  } finally {
    _free(p);
  }
}

onmessage = async function (e) {
  const m = e.data;
  if (m.type === 'rendre') {
    reserve.push(m.tampon);
    if (reserve.length > kReserveMax) reserve.shift();
  } else if (m.type === 'dessiner') {
    demande = m.demande || 0;
    const raison = m.png ? await LirePng(new Uint8Array(m.png), m.nom)
      : ccall('quelvan_lire', 'string', ['string'], [m.texte]);
    if (raison) {
      postMessage({ type: 'refus', raison: raison });
      return;
    }
    const debut = performance.now();
    const iter = _quelvan_construire(m.construire ? 1 : 0);
    postMessage({ type: 'debut', demande: demande, texte: ccall('quelvan_texte', 'string', [], []) });
    const erreur = ccall('quelvan_dessiner', 'string', [], []);
    postMessage({ type: 'fini', demande: demande, erreur: erreur, texte: ccall('quelvan_texte', 'string', [], []),
                  graine: _quelvan_graine() >>> 0, iter: iter, duree: performance.now() - debut });
  } else if (m.type === 'enregistrer' || m.type === 'hauteurs') {
    // The values of the file (its landscape built again in a fresh worker), then the file.
    let texte = m.texte;
    if (m.type === 'hauteurs') {
      const echelle = ccall('quelvan_echelle', 'string', ['string'], [m.echelle]);
      if (!echelle) {
        postMessage({ type: 'fichier', echelleRefusee: m.echelle });
        return;
      }
      texte += '&echelle-hauteur=' + echelle;
    }
    const raison = ccall('quelvan_lire', 'string', ['string'], [texte]);
    if (raison) {
      postMessage({ type: 'fichier', erreur: raison });
      return;
    }
    _quelvan_construire(0);
    const taille = _malloc(8);
    let f;
    if (m.type === 'enregistrer') {
      const pixels = _malloc(m.rgba.byteLength);
      HEAPU8.set(new Uint8Array(m.rgba), pixels);
      f = _quelvan_png(pixels, m.l, m.h, taille, taille + 4);
      _free(pixels);
    } else {
      f = ccall('quelvan_hauteurs', 'number', ['string', 'number', 'number', 'number'],
                ['.' + m.format, m.carte, taille, taille + 4]);
    }
    const octets = f ? HEAPU8.slice(f, f + HEAP32[taille >> 2]) : null;
    const erreur = f ? '' : UTF8ToString(HEAP32[(taille + 4) >> 2]);
    _free(taille);
    if (!octets) postMessage({ type: 'fichier', erreur: erreur });
    else postMessage({ type: 'fichier', nom: m.nom, octets: octets }, [octets.buffer]);
  }
};
