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
  if (m.erreur) {
    Dire(t('erreur') + m.erreur, true);
    return;
  }
  Telecharger(m.octets, m.nom, 'image/png');
  Dire(t('enregistre') + m.nom);
}

$('enregistrer').addEventListener('click', Enregistrer);
document.addEventListener('keydown', (e) => {
  if ((e.ctrlKey || e.metaKey) && e.key === 's') {
    e.preventDefault();
    Enregistrer();
  }
});
