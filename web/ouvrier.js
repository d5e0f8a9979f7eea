// SPDX-License-Identifier: MIT
// The page's worker: the module's calls in answer to the page's messages, the blocks of a pass posted as drawn.
'use strict';
var Module = {
  onRuntimeInitialized: function () {
    const p = _quelvan_champs() >> 2;
    postMessage({ type: 'pret', champs: Array.from(HEAP32.subarray(p, p + 36)), tailleMax: _quelvan_taille_max() });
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

onmessage = function (e) {
  const m = e.data;
  if (m.type === 'rendre') {
    reserve.push(m.tampon);
    if (reserve.length > kReserveMax) reserve.shift();
  } else if (m.type === 'dessiner') {
    demande = m.demande || 0;
    const raison = ccall(m.fichier ? 'quelvan_lire_parametres' : 'quelvan_lire', 'string', ['string'], [m.texte]);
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
    const raison = ccall('quelvan_lire', 'string', ['string'], [m.texte]);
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
      f = ccall('quelvan_hauteurs', 'number', ['string', 'number', 'number'], ['.' + m.format, taille, taille + 4]);
    }
    const octets = f ? HEAPU8.slice(f, f + HEAP32[taille >> 2]) : null;
    const erreur = f ? '' : UTF8ToString(HEAP32[(taille + 4) >> 2]);
    _free(taille);
    if (!octets) postMessage({ type: 'fichier', erreur: erreur });
    else postMessage({ type: 'fichier', nom: m.nom, octets: octets }, [octets.buffer]);
  }
};
