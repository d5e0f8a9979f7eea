// SPDX-License-Identifier: MIT
// The page's files: the picture saved as one of our PNG files, a download.

// The picture as shown, with the values of the pass that drew it (marked
// incomplet=oui when it was stopped: a drawing under way is stopped first).
function Enregistrer() {
  Interrompre();
  if (!affiche) {
    Dire(t('sans-image'), true);
    return;
  }
  const rgba = contexte.getImageData(0, 0, image.width, image.height).data.buffer;
  const numero = LirePaires(affiche).numero;
  Envoyer({ type: 'enregistrer', texte: affiche, rgba: rgba, l: image.width, h: image.height,
            nom: `quelvan-${numero}.png` }, [rgba]);
}

function Telecharger(octets, nom, type) {
  const url = URL.createObjectURL(new Blob([octets], { type: type }));
  const lien = document.createElement('a');
  lien.href = url;
  lien.download = nom;
  document.body.append(lien);
  lien.click();
  lien.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function RecevoirFichier(m) {
  if (m.echelleRefusee !== undefined) {
    const [min, max] = choixExport.echelles.slice(2);
    Dire(t('echelle-refus').replace('%1', m.echelleRefusee).replace('%2', min).replace('%3', max), true);
    return;
  }
  if (!m.octets) {
    Dire(t('erreur') + m.erreur, true);
    return;
  }
  Telecharger(m.octets, m.nom, m.nom.endsWith('.png') ? 'image/png' : 'application/octet-stream');
  Dire(t('enregistre') + m.nom);
}

$('enregistrer').addEventListener('click', Enregistrer);
document.addEventListener('keydown', (e) => {
  if ((e.ctrlKey || e.metaKey) && e.key === 's') {
    e.preventDefault();
    Enregistrer();
  }
});

// Opening one of our PNG files (a picture or a heightmap): read in the
// worker by the files library's reader, as strictly as the tool's --depuis
// reads it, then drawn. Anything else: a message naming the file, and
// nothing changes.
async function OuvrirFichier(fichier) {
  if (!fichier) return;
  let octets;
  try {
    octets = await fichier.arrayBuffer();
  } catch (e) {
    Dire(`${t('erreur')}impossible de lire ${fichier.name} : ${e.message}`, true);
    Etat('refus');
    return;
  }
  Demander({ png: octets, nom: fichier.name });
}

$('ouvrir').addEventListener('click', () => $('fichier').click());
$('fichier').addEventListener('change', () => {
  OuvrirFichier($('fichier').files[0]);
  $('fichier').value = '';
});
document.addEventListener('dragover', (e) => e.preventDefault());
document.addEventListener('drop', (e) => {
  e.preventDefault();
  OuvrirFichier(e.dataTransfer.files[0]);
});

// The heights of the landscape on show in the format chosen, or one of its
// texture maps, refined to the side chosen (the landscape's own to
// 2^affinage times it) and at the meshes' height scale typed, as
// quelvan-render --hauteurs (--couleurs, --normales, --masques) writes them.
const CARTES = ['couleurs', 'normales', 'masques'];
let choixExport = { affinageMax: 3, echelles: [] };

// The module's choices: the most refinement levels, the scales offered and
// the scale's bounds.
function ChoixExport(texte) {
  const [affinageMax, ...echelles] = texte.split(' ');
  choixExport = { affinageMax: +affinageMax, echelles: echelles };
  $('echelles').replaceChildren(...echelles.slice(0, 2).map((e) => new Option(e)));
  if ($('echelle').value === '') $('echelle').value = echelles[0];
}

function RemplirAffinage(iter) {
  const choix = $('affinage');
  const avant = choix.value;
  choix.replaceChildren();
  for (let k = 0; k <= choixExport.affinageMax; ++k) {
    const cote = 2 ** (iter + k) + 1;
    choix.append(new Option(`${cote} × ${cote}`, k));
  }
  choix.value = avant || '0';
}

function Exporter() {
  if (!affiche) {
    Dire(t('sans-image'), true);
    return;
  }
  const v = LirePaires(affiche);
  const paires = Object.entries(v).filter(([cle]) => !['graine', 'incomplet', 'echelle-hauteur'].includes(cle))
    .map(([cle, valeur]) => [cle, cle === 'affinage' ? $('affinage').value : valeur]);
  const format = $('format').value;
  const carte = CARTES.indexOf(format) + 1;
  Envoyer({ type: 'hauteurs', texte: Texte(paires), format: format, carte: carte, echelle: $('echelle').value,
            nom: carte ? `quelvan-${v.numero}-${format}.png` : `quelvan-${v.numero}.${format}` });
}

$('exporter').addEventListener('click', Exporter);
