// SPDX-License-Identifier: MIT
// The page's landscape browser: thumbnails drawn aside, arrows, pages, Enter and Escape.
// Thumbnails of consecutive numbers with the current
// iterations, altitude and erosion, drawn by a worker of its own so that the
// landscape in use, its random source and every field stay as they are.
// Sizes and view as the window's browser.
const NAVIGATEUR = { colonnes: 4, lignes: 4, largeur: 148, hauteur: 110, regularite: 6 };
const PAR_PAGE = NAVIGATEUR.colonnes * NAVIGATEUR.lignes;
const NUMERO_MAX = 2147483647;
let feuille = null;

function OuvrirNavigateur() {
  if (feuille) return;
  const depart = Math.min(Math.max(+$('numero').value || 0, -NUMERO_MAX - 1), NUMERO_MAX);
  const url = URL.createObjectURL(new Blob([$('source-ouvrier').textContent], { type: 'text/javascript' }));
  feuille = { ouvrier: new Worker(url), debut: Math.min(depart, NUMERO_MAX - PAR_PAGE + 1), selection: depart,
              images: new Map(), pret: false, enCours: null };
  URL.revokeObjectURL(url);
  feuille.ouvrier.onmessage = (e) => RecevoirVignette(e.data);
  $('navigateur').showModal();
  AfficherPage();
}

function FermerNavigateur(accepter) {
  if (!feuille) return;
  feuille.ouvrier.terminate();
  const numero = feuille.selection;
  feuille = null;
  $('navigateur').close();
  if (accepter) {
    $('numero').value = numero;
    Demander({ construction: true });
  }
}

function TexteVignette(numero) {
  const it = +$('iterations').value;
  const z = Math.fround(Math.fround(Math.fround(360 / 2 ** it) * NAVIGATEUR.largeur) / 591);
  return Texte([['numero', numero], ['iterations', it], ['altitude', $('altitude').value], ['erosion', $('erosion').value],
    ['pluie', $('pluie').value], ['talus', $('talus').value], ['dessin', 'triangles'],
    ['azimut', $('azimut').value], ['elevation', $('elevation').value], ['grossissement', TexteReel(z)],
    ['mer', $('mer').checked ? 'oui' : 'non'], ['niveau-mer', $('niveau-mer').value],
    ['regularite', Math.min(it, NAVIGATEUR.regularite)], ['lumiere-azimut', $('lumiere-azimut').value],
    ['lumiere-elevation', $('lumiere-elevation').value], ['taille', NAVIGATEUR.largeur + 'x' + NAVIGATEUR.hauteur]]);
}

function AfficherPage() {
  const grille = $('vignettes');
  grille.replaceChildren();
  for (let k = 0; k < PAR_PAGE && feuille.debut + k <= NUMERO_MAX; ++k) {
    const numero = feuille.debut + k;
    const figure = document.createElement('figure');
    const c = document.createElement('canvas');
    c.width = NAVIGATEUR.largeur;
    c.height = NAVIGATEUR.hauteur;
    if (feuille.images.has(numero)) c.getContext('2d').putImageData(feuille.images.get(numero), 0, 0);
    const legende = document.createElement('figcaption');
    legende.textContent = numero;
    figure.append(c, legende);
    figure.dataset.numero = numero;
    figure.classList.toggle('choisie', numero === feuille.selection);
    figure.addEventListener('click', () => { feuille.selection = numero; AfficherPage(); });
    figure.addEventListener('dblclick', () => { feuille.selection = numero; FermerNavigateur(true); });
    grille.append(figure);
  }
  Suivante();
}

// The next thumbnail of the page still to draw, one at a time.
function Suivante() {
  if (!feuille || !feuille.pret || feuille.enCours !== null) return;
  for (let k = 0; k < PAR_PAGE && feuille.debut + k <= NUMERO_MAX; ++k) {
    const numero = feuille.debut + k;
    if (feuille.images.has(numero)) continue;
    feuille.enCours = numero;
    feuille.image = new ImageData(NAVIGATEUR.largeur, NAVIGATEUR.hauteur);
    feuille.ouvrier.postMessage({ type: 'dessiner', demande: numero, texte: TexteVignette(numero), construire: true });
    return;
  }
  $('navigateur').dataset.etat = 'fini';
}

function RecevoirVignette(m) {
  if (!feuille) return;
  if (m.type === 'pret') {
    feuille.pret = true;
    Suivante();
  } else if (m.type === 'bloc' && m.demande === feuille.enCours) {
    for (let y = 0; y < m.h; ++y) {
      feuille.image.data.set(m.octets.subarray(y * m.l * 4, (y + 1) * m.l * 4), ((m.y + y) * NAVIGATEUR.largeur + m.x) * 4);
    }
  } else if (m.type === 'fini' || m.type === 'refus') {
    feuille.images.set(feuille.enCours, feuille.image);
    const figure = document.querySelector(`#vignettes figure[data-numero="${feuille.enCours}"] canvas`);
    if (figure) figure.getContext('2d').putImageData(feuille.image, 0, 0);
    feuille.enCours = null;
    Suivante();
  }
}

function Deplacer(pas, pasPage) {
  feuille.selection = Math.min(Math.max(feuille.selection + pas, -NUMERO_MAX - 1), NUMERO_MAX);
  let debut = feuille.debut + pasPage;
  while (feuille.selection < debut) debut -= NAVIGATEUR.colonnes;
  while (feuille.selection >= debut + PAR_PAGE) debut += NAVIGATEUR.colonnes;
  feuille.debut = Math.min(Math.max(debut, -NUMERO_MAX - 1), NUMERO_MAX - PAR_PAGE + 1);
  $('navigateur').dataset.etat = '';
  AfficherPage();
}

$('navigateur').addEventListener('keydown', (e) => {
  const pas = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [-NAVIGATEUR.colonnes, 0],
    ArrowDown: [NAVIGATEUR.colonnes, 0], PageUp: [-PAR_PAGE, -PAR_PAGE], PageDown: [PAR_PAGE, PAR_PAGE] }[e.key];
  if (pas) Deplacer(...pas);
  else if (e.key === 'Enter') FermerNavigateur(true);
  else if (e.key === 'Escape') FermerNavigateur(false);
  else return;
  e.preventDefault();
  e.stopPropagation();
});
$('navigateur').addEventListener('cancel', (e) => { e.preventDefault(); FermerNavigateur(false); });
$('feuilleter').addEventListener('click', OuvrirNavigateur);
