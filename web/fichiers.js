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

// Opening one of our PNG files (a picture or a heightmap): the chunks before
// its pixels read as the tool's --depuis reads them (signature, IHDR first,
// every length and CRC, text chunks of 1 MiB at most), its parameter text
// read by the module as strictly, then drawn. Anything else: a message naming
// the file, and nothing changes.
const TEXTE_MAX_PNG = 1 << 20;
const TABLE_CRC = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function Crc(octets) {
  let c = 0xFFFFFFFF;
  for (const o of octets) c = TABLE_CRC[(c ^ o) & 0xFF] ^ (c >>> 8);
  return (c ^ 0xFFFFFFFF) >>> 0;
}

async function Inflater(octets, type) {
  const flux = new Blob([octets]).stream().pipeThrough(new DecompressionStream('deflate'));
  const morceaux = [];
  let n = 0;
  try {
    for (const lecteur = flux.getReader(); ;) {
      const { done, value } = await lecteur.read();
      if (done) break;
      n += value.length;
      if (n > TEXTE_MAX_PNG) throw new Error(`le texte compressé du bloc ${type} dépasse ${TEXTE_MAX_PNG} octets`);
      morceaux.push(value);
    }
  } catch (e) {
    throw e.message.startsWith('le texte') ? e : new Error(`le texte compressé du bloc ${type} est abîmé`);
  }
  return new Uint8Array(await new Blob(morceaux).arrayBuffer());
}

async function TextePng(type, d) {
  const nul = d.indexOf(0);
  if (nul < 0) throw new Error(`bloc ${type} sans fin de clé`);
  const cle = new TextDecoder('latin1').decode(d.subarray(0, nul));
  let i = nul + 1;
  let compresse = type === 'zTXt';
  let utf8 = false;
  if (type === 'iTXt') {
    if (d.length - i < 2) throw new Error('bloc iTXt tronqué');
    compresse = d[i] === 1;
    if (d[i] > 1 || (compresse && d[i + 1] !== 0)) throw new Error('bloc iTXt de compression inconnue');
    i += 2;
    for (let k = 0; k < 2; ++k) {
      const fin = d.indexOf(0, i);
      if (fin < 0) throw new Error('bloc iTXt tronqué');
      i = fin + 1;
    }
    utf8 = true;
  } else if (compresse) {
    if (i >= d.length || d[i] !== 0) throw new Error('bloc zTXt de compression inconnue');
    ++i;
  }
  let texte = d.subarray(i);
  if (compresse) texte = await Inflater(texte, type);
  return [cle, new TextDecoder(utf8 ? 'utf-8' : 'latin1').decode(texte)];
}

async function ParametresPng(fichier) {
  const lire = async (debut, n, quoi) => {
    const o = new Uint8Array(await fichier.slice(debut, debut + n).arrayBuffer());
    if (o.length < n) throw new Error(`fichier tronqué (${quoi})`);
    return o;
  };
  if (fichier.size === 0) throw new Error('fichier vide');
  const signature = new Uint8Array(await fichier.slice(0, 8).arrayBuffer());
  if (signature.join() !== '137,80,78,71,13,10,26,10') throw new Error('ce n\'est pas un fichier PNG');
  const textes = [];
  for (let p = 8, premier = true; ; premier = false) {
    const tete = await lire(p, 8, 'en-tête de bloc');
    const longueur = new DataView(tete.buffer).getUint32(0);
    const type = String.fromCharCode(...tete.subarray(4));
    if (!/^[A-Za-z]{4}$/.test(type)) throw new Error('type de bloc invalide');
    if (longueur > 0x7FFFFFFF) throw new Error(`bloc ${type} de longueur ${longueur} invalide`);
    if (premier !== (type === 'IHDR') || (premier && longueur !== 13)) throw new Error('le premier bloc n\'est pas un IHDR');
    if (type === 'IDAT') break;
    if (type === 'IEND') throw new Error('fichier PNG sans pixels');
    const estTexte = ['tEXt', 'zTXt', 'iTXt'].includes(type);
    if (estTexte && longueur > TEXTE_MAX_PNG) {
      throw new Error(`bloc ${type} de ${longueur} octets, plus que les ${TEXTE_MAX_PNG} permis`);
    }
    const corps = await lire(p + 4, longueur + 8, 'bloc ' + type);
    const crc = new DataView(corps.buffer).getUint32(longueur + 4);
    if (Crc(corps.subarray(0, longueur + 4)) !== crc) throw new Error('somme de contrôle (CRC) fausse dans le bloc ' + type);
    if (estTexte) textes.push(await TextePng(type, corps.subarray(4, longueur + 4)));
    p += longueur + 12;
  }
  const parametres = textes.filter(([cle]) => cle === 'quelvan-parametres');
  if (parametres.length > 1) throw new Error('il a plusieurs textes quelvan-parametres');
  if (parametres.length === 0) {
    throw new Error('il n\'a pas de texte quelvan-parametres avant ses pixels (ce n\'est pas un fichier écrit par quelvan)');
  }
  return parametres[0][1];
}

async function OuvrirFichier(fichier) {
  if (!fichier) return;
  let texte;
  try {
    texte = await ParametresPng(fichier);
  } catch (e) {
    Dire(`${t('erreur')}impossible de lire ${fichier.name} : ${e.message}`, true);
    Etat('refus');
    return;
  }
  Demander({ parametres: texte, nom: fichier.name });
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
