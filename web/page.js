// SPDX-License-Identifier: MIT
// The page's script: the fields, the address, the mouse and the keys; every pass runs in the worker.
'use strict';

// The captions: French as the program writes them, English beside them.
const TEXTES = {
  en: {
    quelvan: 'Landscape', numero: 'Number', iterations: 'Iterations', altitude: 'Altitude',
    construction: 'Build', feuilleter: 'Browse…', vue: 'View', perspective: 'Perspective', carte: 'Map',
    azimut: 'Azimuth [°]', elevation: 'Elevation [°]', grossissement: 'Zoom', automatique: 'Automatic',
    'niveau-mer': 'Sea level', mer: 'Sea', regularite: 'Regularity', 'lumiere-azimut': 'Light, azimuth [°]',
    'lumiere-elevation': 'Light, elevation [°]', auto: 'Automatic', triangles: 'Triangles', points: 'Points',
    lignes: 'Lines', taille: 'Picture size', redessiner: 'Redraw', interrompre: 'Stop (Esc)', fichiers: 'Files',
    enregistrer: 'Save the picture…', ouvrir: 'Open…', format: 'Heights', exporter: 'Export',
    'aide-feuilleter': '← → ↑ ↓, Page ↑ Page ↓, Enter, Esc',
    dessin: 'Drawing…', interrompu: 'Stopped.', refus: 'Not drawn: ', erreur: 'Error: ', duree: 'Drawn in ',
    enregistre: 'Saved: ', 'sans-image': 'No picture to save yet.',
    'erosion-titre': 'Erosion', erosion: 'Erosion steps', pluie: 'Rain (thousandths a step)', talus: 'Scree slope',
    'erosion-conseil': 'Steps of rain and screes after the construction; 0: none',
    'talus-conseil': 'Largest height difference between neighbours where screes hold',
    couleurs: 'Map colours', normales: 'Normal map', masques: 'Masks', echelle: 'Mesh height (steps per unit)',
    'echelle-refus': 'Mesh height “%1”: a decimal from %2 to %3, at most 6 places',
    'sans-simd': 'This browser cannot run the page: it needs WebAssembly with SIMD and exceptions (Chrome 95, Firefox 100, Safari 16.4 or later).',
  },
  fr: {
    dessin: 'Dessin…', interrompu: 'Interrompu.', refus: 'Rien n\'est dessiné : ', erreur: 'Erreur : ',
    duree: 'Dessiné en ', enregistre: 'Enregistré : ', 'sans-image': 'Pas encore d\'image à enregistrer.',
    'echelle-refus': 'Hauteur des maillages « %1 » : un décimal de %2 à %3, 6 décimales au plus',
    'sans-simd': 'Ce navigateur ne peut pas faire tourner la page : il lui faut WebAssembly avec SIMD et les exceptions (Chrome 95, Firefox 100, Safari 16.4 ou plus récents).',
  },
};
const LANGUE = (navigator.languages && navigator.languages[0] || navigator.language || 'fr').toLowerCase()
  .startsWith('fr') ? 'fr' : 'en';
function t(cle) { return (TEXTES[LANGUE] && TEXTES[LANGUE][cle]) || TEXTES.fr[cle] || cle; }

const racine = document.documentElement;
const $ = (id) => document.getElementById(id);
const image = $('image');
const contexte = image.getContext('2d');
const message = $('message');

// The fields' table of the module, in its order.
const ORDRE_CHAMPS = ['numero', 'iterations', 'altitude', 'erosion', 'pluie', 'talus', 'azimut', 'elevation',
  'niveau-mer', 'regularite', 'lumiere-azimut', 'lumiere-elevation'];
// The landscape's values: those of the landscape in use until a construction.
const PAYSAGE = ['numero', 'iterations', 'altitude', 'erosion', 'pluie', 'talus'];
let champs = {};
let tailleMax = 8192;

let ouvrier = null;
let pret = false;
let enCours = false;
let attente = null;      // the command asked for while a pass ran: only the latest is drawn
let graine = null;       // where the random source stands: the next pass begins there
let construit = null;    // the landscape in use: its PAYSAGE values
let affiche = null;      // the values of the picture on show, as the module wrote them
let prochaine = null;    // those of the pass under way, until its first block shows
let ecrite = null;       // the address the pass under way wrote back
const fileOuvrier = [];  // messages for a worker not ready yet
let nomFichier = null;   // the file whose values are being drawn

function Etat(etat) { racine.dataset.etat = etat; }

function Dire(texte, erreur) {
  message.textContent = texte;
  message.classList.toggle('erreur', !!erreur);
}

// To the worker once it is ready.
function Envoyer(message, transferes) {
  if (pret) ouvrier.postMessage(message, transferes || []);
  else fileOuvrier.push([message, transferes || []]);
}

function CreerOuvrier() {
  const url = URL.createObjectURL(new Blob([$('source-ouvrier').textContent], { type: 'text/javascript' }));
  ouvrier = new Worker(url);
  URL.revokeObjectURL(url);
  pret = false;
  ouvrier.onmessage = (e) => Recevoir(e.data);
}

// What the fields say, as the fragment's pairs; the landscape's values are
// those of the landscape in use unless a construction is asked for.
function Paires(construction) {
  const p = [];
  for (const cle of PAYSAGE) p.push([cle, construction || !construit ? $(cle).value.trim() : construit[cle]]);
  p.push(['mode', document.querySelector('input[name=mode]:checked').value]);
  p.push(['dessin', document.querySelector('input[name=dessin]:checked').value]);
  p.push(['azimut', $('azimut').value.trim()], ['elevation', $('elevation').value.trim()]);
  p.push(['grossissement', $('zoom-auto').checked ? 'auto' : $('grossissement').value.trim()]);
  p.push(['mer', $('mer').checked ? 'oui' : 'non'], ['niveau-mer', $('niveau-mer').value.trim()]);
  p.push(['regularite', $('regularite').value.trim()]);
  p.push(['lumiere-azimut', $('lumiere-azimut').value.trim()]);
  p.push(['lumiere-elevation', $('lumiere-elevation').value.trim()]);
  p.push(['taille', $('largeur').value.trim() + 'x' + $('hauteur').value.trim()]);
  return p;
}

function Coder(v) {
  return String(v).replace(/[^\x21-\x7e]|[%=&#]/g, (c) => {
    return Array.from(new TextEncoder().encode(c), (o) => '%' + o.toString(16).toUpperCase().padStart(2, '0')).join('');
  });
}
function Texte(paires) { return paires.map(([c, v]) => c + '=' + Coder(v)).join('&'); }

// A fragment the module wrote back (every key, checked), and into the fields.
function LirePaires(texte) {
  const v = {};
  for (const paire of texte.split('&')) {
    const i = paire.indexOf('=');
    v[paire.slice(0, i)] = decodeURIComponent(paire.slice(i + 1));
  }
  return v;
}

// A value of the module's text; a key it leaves out (the erosion's, for a
// landscape not eroded) has its field's initial value.
function Valeur(v, cle) { return v[cle] !== undefined ? v[cle] : String(champs[cle].initial); }

function Remplir(v) {
  for (const cle of ORDRE_CHAMPS) $(cle).value = Valeur(v, cle);
  document.querySelector(`input[name=mode][value=${v.mode}]`).checked = true;
  document.querySelector(`input[name=dessin][value=${v.dessin}]`).checked = true;
  $('zoom-auto').checked = v.grossissement === 'auto';
  if (v.grossissement !== 'auto') $('grossissement').value = v.grossissement;
  $('mer').checked = v.mer === 'oui';
  const [l, h] = v.taille.split('x');
  $('largeur').value = l;
  $('hauteur').value = h;
  Griser();
}

// The rows an automatic box governs are greyed, as in the dialog.
function Griser() {
  $('grossissement').disabled = $('zoom-auto').checked;
  $('niveau-mer').disabled = !$('mer').checked;
  $('lumiere-azimut').disabled = $('lumiere-elevation').disabled = $('lumiere-auto').checked;
}

// A pass: construction (the landscape fields), redraw (the view fields over
// the landscape in use) or an address (its fragment as written). While one
// runs, only the latest asked for waits.
function Demander(commande) {
  if (enCours || !pret) {
    attente = commande;
    return;
  }
  let texte;
  let construire = false;
  nomFichier = null;
  if (commande.png !== undefined) {
    construire = true;
    nomFichier = commande.nom;
  } else if (commande.fragment !== undefined) {
    texte = commande.fragment;
    construire = true;
  } else {
    if (commande.construction) $('regularite').value = $('iterations').value;
    texte = Texte(Paires(commande.construction));
    construire = commande.construction;
    // A redraw goes on from the random state the last pass left.
    if (!construire && graine !== null) texte += '&graine=' + graine;
  }
  enCours = true;
  attente = null;
  ecrite = null;
  if (commande.png !== undefined) {
    ouvrier.postMessage({ type: 'dessiner', png: commande.png, nom: commande.nom, construire: true }, [commande.png]);
  } else {
    ouvrier.postMessage({ type: 'dessiner', texte: texte, construire: construire });
  }
  // Once the worker has its work: it starts while the page says so.
  Etat('dessin');
  Dire(t('dessin'));
}

// The address as the module wrote the values, without a new history entry.
function Ecrire(texte) {
  history.replaceState(null, '', '#' + texte);
  ecrite = texte;
}

function Recevoir(m) {
  switch (m.type) {
    case 'pret': {
      if (m.champs.length !== 4 * ORDRE_CHAMPS.length) throw new Error('table des champs du module inattendue');
      ORDRE_CHAMPS.forEach((cle, i) => {
        const [min, max, pas, initial] = m.champs.slice(4 * i, 4 * i + 4);
        champs[cle] = { min, max, pas, initial };
        const e = $(cle);
        if (min !== 0 || max !== 0) { e.min = min; e.max = max; }
        e.step = pas;
        if (e.value === '') e.value = initial;
      });
      tailleMax = m.tailleMax;
      ChoixExport(m.choixExport);
      $('largeur').max = $('hauteur').max = tailleMax;
      pret = true;
      for (const [message, transferes] of fileOuvrier.splice(0)) ouvrier.postMessage(message, transferes);
      if (attente) Demander(attente);
      break;
    }
    case 'debut':
      prochaine = m.texte;
      // The address written back while the worker draws: it costs about a
      // millisecond, which at the pass's end the user would wait for.
      Ecrire(m.texte);
      break;
    case 'fichier':
      RecevoirFichier(m);
      break;
    case 'bloc': {
      if (image.width !== m.tl || image.height !== m.th) {
        image.width = m.tl;
        image.height = m.th;
      }
      const o = m.octets;
      contexte.putImageData(new ImageData(new Uint8ClampedArray(o.buffer, 0, o.length), m.l, m.h), m.x, m.y);
      // Copied: the buffer goes back to be filled again.
      ouvrier.postMessage({ type: 'rendre', tampon: o.buffer }, [o.buffer]);
      // From its first block on, the picture on show is the new pass's.
      if (prochaine) {
        affiche = prochaine;
        prochaine = null;
      }
      graine = m.graine;
      break;
    }
    case 'refus':
      enCours = false;
      Dire((nomFichier ? t('erreur') : t('refus')) + m.raison, true);
      Etat('refus');
      if (attente) Demander(attente);
      break;
    case 'fini': {
      enCours = false;
      prochaine = null;
      graine = m.graine;
      // The fields take the values drawn, as the module wrote them, unless
      // newer ones wait (a drag goes on while its last step is drawn).
      const v = LirePaires(m.texte);
      construit = Object.fromEntries(PAYSAGE.map((cle) => [cle, Valeur(v, cle)]));
      if (!attente) Remplir(v);
      $('regularite').max = m.iter;
      RemplirAffinage(m.iter);
      if (m.texte !== ecrite) Ecrire(m.texte);
      if (m.erreur) Dire(t('erreur') + m.erreur, true);
      else Dire(t('duree') + m.duree.toFixed(1) + ' ms');
      racine.dataset.duree = m.duree;
      if (attente) Demander(attente);
      else Etat('fini');
      break;
    }
  }
}

// Escape or Del stops the pass: its worker is dropped with what it drew on
// screen, and a fresh one builds the landscape again for the next pass.
function Interrompre() {
  if (!enCours) return;
  ouvrier.terminate();
  CreerOuvrier();
  enCours = false;
  attente = null;
  // A pass stopped before its first block leaves the picture before it whole.
  if (!prochaine && affiche && !affiche.endsWith('&incomplet=oui')) affiche += '&incomplet=oui';
  prochaine = null;
  Dire(t('interrompu'));
  Etat('fini');
}

// The mouse over the picture: a left drag turns the view (a degree a pixel),
// the wheel zooms (1.25 a notch), each change drawn once the pass running ends.
const DEGRES_PAR_PIXEL = 1;
const FACTEUR_PAR_CRAN = Math.fround(1.25);
let glisser = null;
let resteMolette = 0;

function Borne(cle, v) { return Math.min(champs[cle].max, Math.max(champs[cle].min, v)); }

function Azimut(a) {
  $('azimut').value = a;
  if ($('lumiere-auto').checked) $('lumiere-azimut').value = a;
}

image.addEventListener('pointerdown', (e) => {
  if (e.button !== 0 || !construit) return;
  image.setPointerCapture(e.pointerId);
  glisser = { x: e.clientX, y: e.clientY, azimut: +$('azimut').value, elevation: +$('elevation').value };
});
image.addEventListener('pointermove', (e) => {
  if (!glisser) return;
  const a = Borne('azimut', glisser.azimut + Math.round(e.clientX - glisser.x) * DEGRES_PAR_PIXEL);
  const el = Borne('elevation', glisser.elevation + Math.round(e.clientY - glisser.y) * DEGRES_PAR_PIXEL);
  if (a === +$('azimut').value && el === +$('elevation').value) return;
  Azimut(a);
  $('elevation').value = el;
  Demander({ construction: false });
});
image.addEventListener('pointerup', () => { glisser = null; });
image.addEventListener('pointercancel', () => { glisser = null; });

// The shortest decimal text that reads back as the single-precision z, without exponent.
function TexteReel(z) {
  for (let p = 1; p <= 9; ++p) {
    const s = z.toPrecision(p);
    if (Math.fround(Number(s)) === z) return Number(s).toLocaleString('en-US', { useGrouping: false, maximumFractionDigits: 60 });
  }
  return String(z);
}

image.addEventListener('wheel', (e) => {
  if (!construit) return;
  e.preventDefault();
  resteMolette -= e.deltaMode === 0 ? e.deltaY : e.deltaY * 100 / 3;
  const crans = Math.trunc(resteMolette / 100);
  resteMolette -= crans * 100;
  if (crans === 0) return;
  let z = $('zoom-auto').checked ? Math.fround(360 / 2 ** +construit.iterations) : Math.fround(Number($('grossissement').value));
  if (!Number.isFinite(z) || $('grossissement').value.trim() === '' && !$('zoom-auto').checked) return;
  const f = crans > 0 ? FACTEUR_PAR_CRAN : Math.fround(1 / FACTEUR_PAR_CRAN);
  for (let i = 0; i < Math.abs(crans); ++i) z = Math.fround(z * f);
  if (!Number.isFinite(z) || z === 0) return;
  $('zoom-auto').checked = false;
  $('grossissement').value = TexteReel(z);
  Griser();
  Demander({ construction: false });
}, { passive: false });

document.addEventListener('keydown', (e) => {
  if (e.key === 'Escape' || e.key === 'Delete') Interrompre();
});

$('construction').addEventListener('click', () => Demander({ construction: true }));
$('redessiner').addEventListener('click', () => Demander({ construction: !construit }));
$('interrompre').addEventListener('click', Interrompre);
for (const id of ['zoom-auto', 'mer', 'lumiere-auto']) $(id).addEventListener('change', Griser);
$('azimut').addEventListener('input', () => Azimut($('azimut').value));
$('champs').addEventListener('keydown', (e) => {
  if (e.key !== 'Enter') return;
  e.preventDefault();
  Demander({ construction: PAYSAGE.includes(e.target.id) || !construit });
});

// An address's fragment draws its picture; a changed one draws again.
function Adresse() { Demander({ fragment: decodeURI(location.hash.slice(1)) }); }
window.addEventListener('hashchange', Adresse);

for (const e of document.querySelectorAll('[data-t]')) if (LANGUE !== 'fr') e.textContent = t(e.dataset.t);
for (const e of document.querySelectorAll('[data-tt]')) if (LANGUE !== 'fr') e.title = t(e.dataset.tt);
racine.lang = LANGUE;
Griser();
// The module's instructions: 128-bit lanes and exceptions, each in the
// smallest module that holds it (v128.const; try and catch_all). Without
// them the page says so rather than never drawing.
const ESSAIS = [
  [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 22, 1, 20, 0, 253, 12, ...Array(16).fill(0), 11],
  [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8, 1, 6, 0, 6, 64, 25, 11, 11],
];
if (typeof WebAssembly === 'object' && ESSAIS.every((m) => WebAssembly.validate(new Uint8Array(m)))) {
  CreerOuvrier();
  Adresse();
} else {
  Dire(t('sans-simd'), true);
  Etat('refus');
}

