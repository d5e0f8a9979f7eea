// SPDX-License-Identifier: MIT
// The page in headless Chromium against quelvan-render: pictures pixel for pixel, the address, the mouse, bad fragments.
// node verifier_page.js PAGE.html QUELVAN_RENDER [CAPTURE.png]
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { Lancer, Ouvrir, Attendre, Pixels, LirePng, Differences, Options } = require('./navigateur');

const [pageHtml, outil, capture] = process.argv.slice(2);
const dossier = fs.mkdtempSync(path.join(os.tmpdir(), 'quelvan-page-'));
let echecs = 0;

function Verifier(condition, quoi) {
  console.log(`${condition ? 'ok  ' : 'ÉCHEC'} ${quoi}`);
  if (!condition) ++echecs;
}

// The tool's picture for the same fragment.
function PngOutil(fragment, nom) {
  const fichier = path.join(dossier, nom + '.png');
  execFileSync(outil, [...Options(fragment), '--image', fichier]);
  return LirePng(fichier);
}

async function Comparer(page, fragment, nom) {
  const etat = await Ouvrir(page, fragment);
  const ecran = await Pixels(page);
  const attendu = PngOutil(fragment, nom);
  const d = Differences(ecran, attendu);
  Verifier(etat === 'fini' && d === 0,
    `${nom} (#${fragment}) : ${ecran.largeur}x${ecran.hauteur}, ${d} pixels différents`);
}

// The views: every renderer, the sea on and off, elevation 0 where the
// extended rounding meets exact halves, a typed zoom, a large frame.
const VUES = [
  ['defaut', ''],
  ['sans-mer', 'mer=non&numero=42'],
  ['niveau-mer', 'numero=3&niveau-mer=40&azimut=-45'],
  ['carte', 'mode=carte&taille=380x380'],
  ['carte-mer', 'mode=carte&niveau-mer=30&iterations=9&taille=600x520'],
  ['points', 'dessin=points&iterations=9&regularite=7'],
  ['lignes', 'dessin=lignes&azimut=200&elevation=60'],
  ['triangles', 'dessin=triangles&regularite=5&lumiere-azimut=90&lumiere-elevation=20'],
  ['elevation-0', 'iterations=9&elevation=0&azimut=90&grossissement=5.625&taille=1900x1000'],
  ['elevation-0-45', 'iterations=9&elevation=0&azimut=-90&grossissement=45&taille=1900x1000'],
  ['zoom-tape', 'numero=7&grossissement=2.5e0&azimut=135'],
  ['altitude', 'numero=1000&altitude=300&iterations=8&azimut=-360&elevation=90'],
  ['erosion', 'numero=4&iterations=8&erosion=30&pluie=80&talus=12'],
];

async function Principal() {
  const navigateur = await Lancer();
  try {
    const page = await navigateur.newPage();
    const erreursPage = [];
    page.on('pageerror', (e) => erreursPage.push(e.message));
    await page.goto('file://' + path.resolve(pageHtml));
    await Attendre(page);

    for (const [nom, fragment] of VUES) await Comparer(page, fragment, nom);

    // The README's picture of the page.
    if (capture) {
      const vitrine = await navigateur.newPage();
      await vitrine.setViewport({ width: 1060, height: 860 });
      await vitrine.goto('file://' + path.resolve(pageHtml) + '#numero=42&iterations=8&azimut=60&elevation=25&erosion=100');
      await Attendre(vitrine);
      await vitrine.screenshot({ path: capture });
      await vitrine.close();
    }

    // The address after a drawing holds every value: opened again, it gives
    // the same fields and the same picture.
    await Ouvrir(page, 'numero=42&iterations=9&azimut=120&taille=800x600');
    const adresse = await page.evaluate(() => location.hash.slice(1));
    Verifier(/^numero=42&iterations=9&altitude=70&mode=quelvan&dessin=auto&azimut=120&.*&taille=800x600&affinage=0&socle=auto&echelle-hauteur=0.1&graine=\d+$/.test(adresse),
      `adresse après le dessin : ${adresse}`);
    const premier = await Pixels(page);
    await Ouvrir(page, 'numero=1');
    await Ouvrir(page, adresse);
    Verifier(Differences(premier, await Pixels(page)) === 0 &&
      (await page.evaluate(() => location.hash.slice(1))) === adresse, 'l\'adresse rouverte redonne l\'image');
    Verifier(Differences(premier, PngOutil(adresse, 'adresse')) === 0, 'l\'adresse est l\'image de quelvan-render');

    // A left drag turns the view: a degree a pixel across and down.
    await Ouvrir(page, 'numero=5');
    const boite = await (await page.$('#image')).boundingBox();
    await page.evaluate(() => { document.documentElement.dataset.etat = ''; });
    await page.mouse.move(boite.x + 100, boite.y + 100);
    await page.mouse.down();
    await page.mouse.move(boite.x + 125, boite.y + 110, { steps: 5 });
    await page.mouse.up();
    await Attendre(page);
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'fini');
    const apres = await page.evaluate(() => location.hash.slice(1));
    Verifier(/&azimut=55&elevation=40&/.test(apres) && /&lumiere-azimut=55&/.test(apres), `glisser : ${apres}`);
    Verifier(Differences(await Pixels(page), PngOutil(apres, 'glisser')) === 0, 'glisser : l\'image de quelvan-render');

    // The wheel zooms by 1.25 a notch from the automatic zoom.
    await page.evaluate(() => { document.documentElement.dataset.etat = ''; });
    await page.mouse.move(boite.x + 50, boite.y + 50);
    await page.mouse.wheel({ deltaY: -100 });
    await Attendre(page);
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'fini');
    const zoom = await page.evaluate(() => location.hash.slice(1));
    Verifier(/&grossissement=3.515625&/.test(zoom), `molette : ${zoom}`);

    // The browser: thumbnails drawn aside as the tool draws them; Escape
    // changes nothing, an arrow and Enter build the number chosen.
    await Ouvrir(page, 'numero=20&iterations=6&azimut=-30');
    const avant = await page.evaluate(() => location.hash);
    const ecranAvant = await Pixels(page);
    await page.click('#feuilleter');
    await page.waitForFunction(() => document.getElementById('navigateur').dataset.etat === 'fini');
    const vignette = await page.evaluate(() => {
      const c = document.querySelector('#vignettes figure[data-numero="23"] canvas');
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      return { texte: TexteVignette(23), n: document.querySelectorAll('#vignettes figure').length,
               largeur: c.width, hauteur: c.height, octets: btoa(String.fromCharCode.apply(null, d)) };
    });
    Verifier(vignette.n === 16 && Differences({ largeur: vignette.largeur, hauteur: vignette.hauteur,
      rgba: Buffer.from(vignette.octets, 'base64') }, PngOutil(vignette.texte, 'vignette')) === 0,
      `feuilleter : 16 vignettes, celle de 23 est l'image de quelvan-render (#${vignette.texte})`);
    await page.keyboard.press('Escape');
    Verifier(await page.evaluate((a) => location.hash === a && !document.getElementById('navigateur').open, avant) &&
      Differences(ecranAvant, await Pixels(page)) === 0, 'feuilleter, Échap : rien ne change');
    await page.click('#feuilleter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowRight');
    await page.evaluate(() => { document.documentElement.dataset.etat = ''; });
    await page.keyboard.press('Enter');
    await Attendre(page);
    const choisi = await page.evaluate(() => location.hash.slice(1));
    Verifier(/^numero=25&iterations=6&/.test(choisi) && Differences(await Pixels(page), PngOutil(choisi, 'choisi')) === 0,
      `feuilleter, ↓ → Entrée : ${choisi}`);

    // Saving: the picture on screen as our PNG file, with the parameters the
    // tool writes for the same values; --depuis redraws it pixel for pixel.
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dossier });
    await Ouvrir(page, 'numero=42&iterations=8&azimut=-60&niveau-mer=15');
    await page.evaluate(() => { document.documentElement.dataset.etat = ''; });
    await page.click('#redessiner');
    await Attendre(page);
    const vue = await page.evaluate(() => location.hash.slice(1));
    const ecranSauve = await Pixels(page);
    await page.click('#enregistrer');
    const sauve = path.join(dossier, 'quelvan-42.png');
    for (let i = 0; i < 200 && !fs.existsSync(sauve); ++i) await new Promise((r) => setTimeout(r, 50));
    await new Promise((r) => setTimeout(r, 200));
    const lu = LirePng(sauve);
    const outilSauve = PngOutil(vue, 'sauve-outil');
    Verifier(Differences(lu, ecranSauve) === 0, `enregistrer : le fichier est l'écran (#${vue})`);
    Verifier(lu.textes['quelvan-parametres'] === outilSauve.textes['quelvan-parametres'] &&
      lu.textes['quelvan-empreinte'] === outilSauve.textes['quelvan-empreinte'],
      `enregistrer : paramètres et empreinte de quelvan-render (${lu.textes['quelvan-parametres']})`);
    const redessine = path.join(dossier, 'redessine.png');
    execFileSync(outil, ['--depuis', sauve, '--image', redessine]);
    Verifier(Differences(LirePng(redessine), lu) === 0, 'enregistrer : quelvan-render --depuis le redessine');

    // Opening it again (the file chooser) gives its values and its picture back;
    // a file that is not ours or is damaged gets a message naming it, and
    // nothing changes.
    await Ouvrir(page, 'numero=3');
    const choix = await page.$('#fichier');
    await page.evaluate(() => { document.documentElement.dataset.etat = ''; });
    await choix.uploadFile(sauve);
    await Attendre(page);
    Verifier(Differences(await Pixels(page), lu) === 0 &&
      (await page.evaluate(() => location.hash.slice(1))) === lu.textes['quelvan-parametres'].split(' ').join('&'),
      'ouvrir : le fichier enregistré redonne ses valeurs et son image');
    const octets = fs.readFileSync(sauve);
    const abime = Buffer.from(octets);
    abime[45] ^= 1;  // in the parameter text
    const etranger = Buffer.from(octets.subarray(0, 33));
    const pixelsEtranger = octets.indexOf('IDAT') - 4;
    const etrangerComplet = Buffer.concat([etranger, octets.subarray(pixelsEtranger)]);
    // Our file whose parameter text (its CRC right) holds a value out of bounds.
    const texteAbime = Buffer.from('quelvan-parametres\0' + lu.textes['quelvan-parametres'].replace('iterations=8', 'iterations=12'), 'latin1');
    const bloc = Buffer.concat([Buffer.from('tEXt'), texteAbime]);
    const longueur = Buffer.alloc(4);
    longueur.writeUInt32BE(texteAbime.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(zlib.crc32(bloc));
    const horsBornes = Buffer.concat([octets.subarray(0, 33), longueur, bloc, crc, octets.subarray(pixelsEtranger)]);
    // Our file with chunks of its own before its pixels (their CRCs right).
    const Bloc = (type, donnees) => {
      const corps = Buffer.concat([Buffer.from(type, 'latin1'), donnees]);
      const tete = Buffer.alloc(4);
      tete.writeUInt32BE(donnees.length);
      const somme = Buffer.alloc(4);
      somme.writeUInt32BE(zlib.crc32(corps));
      return Buffer.concat([tete, corps, somme]);
    };
    const AvecBlocs = (...blocs) => Buffer.concat([octets.subarray(0, 33), ...blocs, octets.subarray(pixelsEtranger)]);
    const Ztxt = (flux) => Bloc('zTXt', Buffer.concat([Buffer.from('quelvan-parametres\0\0', 'latin1'), flux]));
    const parametres = Buffer.from(lu.textes['quelvan-parametres'], 'latin1');
    const texteBon = Bloc('tEXt', Buffer.concat([Buffer.from('quelvan-parametres\0', 'latin1'), parametres]));
    const ihdr = Buffer.from(octets.subarray(8, 33));
    ihdr[16] = 7;  // a depth no PNG has
    const profondeur7 = Buffer.concat([octets.subarray(0, 8), Bloc('IHDR', ihdr.subarray(8, 21)),
      octets.subarray(33)]);
    const zAbime = zlib.deflateSync(parametres);
    zAbime[zAbime.length - 1] ^= 1;  // its Adler-32
    const bombe = zlib.deflateSync(Buffer.alloc((1 << 20) + 1, 0x61));
    // A compressed parameter text: read through the browser's inflate.
    await page.evaluate(() => { document.documentElement.dataset.etat = ''; });
    fs.writeFileSync(path.join(dossier, 'compresse.png'), AvecBlocs(Ztxt(zlib.deflateSync(parametres))));
    await choix.uploadFile(path.join(dossier, 'compresse.png'));
    await Attendre(page);
    Verifier(Differences(await Pixels(page), lu) === 0 &&
      (await page.evaluate(() => location.hash.slice(1))) === lu.textes['quelvan-parametres'].split(' ').join('&'),
      'ouvrir : un texte compressé (zTXt) redonne ses valeurs et son image');
    for (const [nom, contenu, raison] of [
      // Refused by the files library's reader, which the page's own took.
      ['profondeur.png', profondeur7, 'impossible de lire profondeur.png : en-tête IHDR invalide : profondeur 7'],
      ['critique.png', AvecBlocs(Bloc('QUAL', Buffer.from('x')), texteBon),
        'impossible de lire critique.png : bloc critique inconnu QUAL'],
      ['cle.png', AvecBlocs(Bloc('tEXt', Buffer.from('x'.repeat(80) + '\0y')), texteBon),
        "impossible de lire cle.png : bloc tEXt dont la clé n'est pas de 1 à 79 caractères imprimables"],
      ['ztxt-abime.png', AvecBlocs(Ztxt(zAbime)), 'impossible de lire ztxt-abime.png : le texte compressé du bloc zTXt est abîmé'],
      ['bombe.png', AvecBlocs(Ztxt(bombe)), 'impossible de lire bombe.png : le texte compressé du bloc zTXt dépasse 1048576 octets'],
      ['bornes.png', horsBornes, 'impossible de lire bornes.png : son texte quelvan-parametres est refusé : '],
      ['abime.png', abime, 'impossible de lire abime.png : somme de contrôle (CRC) fausse dans le bloc '],
      ['etranger.png', etrangerComplet, "impossible de lire etranger.png : il n'a pas de texte quelvan-parametres"],
      ['texte.png', Buffer.from('pas un PNG'), "impossible de lire texte.png : ce n'est pas un fichier PNG"],
    ]) {
      const chemin = path.join(dossier, nom);
      fs.writeFileSync(chemin, contenu);
      const avantFichier = await Pixels(page);
      const adresseAvant = await page.evaluate(() => location.hash);
      await page.evaluate(() => { document.documentElement.dataset.etat = ''; });
      await choix.uploadFile(chemin);
      await Attendre(page);
      const texte = await page.$eval('#message', (e) => e.textContent);
      Verifier(texte.includes(raison) && Differences(avantFichier, await Pixels(page)) === 0 &&
        adresseAvant === await page.evaluate(() => location.hash), `ouvrir ${nom} : ${texte}`);
    }
    // The same file dropped on the picture: a drag over it is taken (its
    // default refused), the drop gives the values and the picture back.
    await Ouvrir(page, 'numero=3');
    await page.evaluate(() => { document.documentElement.dataset.etat = ''; });
    const accepte = await page.evaluate((octetsB64, nom) => {
      const binaire = atob(octetsB64);
      const o = new Uint8Array(binaire.length);
      for (let i = 0; i < o.length; ++i) o[i] = binaire.charCodeAt(i);
      const transfert = new DataTransfer();
      transfert.items.add(new File([o], nom, { type: 'image/png' }));
      const cible = document.getElementById('image');
      const survol = new DragEvent('dragover', { dataTransfer: transfert, bubbles: true, cancelable: true });
      cible.dispatchEvent(survol);
      cible.dispatchEvent(new DragEvent('drop', { dataTransfer: transfert, bubbles: true, cancelable: true }));
      return survol.defaultPrevented;
    }, fs.readFileSync(sauve).toString('base64'), 'quelvan-42.png');
    await Attendre(page);
    Verifier(accepte && Differences(await Pixels(page), lu) === 0 &&
      (await page.evaluate(() => location.hash.slice(1))) === lu.textes['quelvan-parametres'].split(' ').join('&'),
      'déposer : le fichier enregistré redonne ses valeurs et son image');
    fs.rmSync(sauve);

    // The heights in every format and a refined size, as quelvan-render
    // --hauteurs writes them: byte for byte, the 16-bit PNG (written by
    // bands here, by libpng below 1025 x 1025 there) sample for sample.
    await Ouvrir(page, 'numero=42&iterations=6&socle=12');
    for (const [format, affinage, erosion] of [['txt', 0], ['pgm', 0], ['r16', 0], ['obj', 0], ['stl', 0], ['png', 0],
      ['r16', 2], ['stl', 1], ['r16', 0, 'numero=42&iterations=6&erosion=10'], ['r16', 1, 'numero=42&iterations=6&erosion=10']]) {
      if (erosion) await Ouvrir(page, erosion);
      await page.select('#format', format);
      await page.select('#affinage', String(affinage));
      const nomExport = `quelvan-42.${format}`;
      const exporte = path.join(dossier, nomExport);
      await page.click('#exporter');
      for (let i = 0; i < 200 && !fs.existsSync(exporte); ++i) await new Promise((r) => setTimeout(r, 50));
      await new Promise((r) => setTimeout(r, 200));
      const deOutil = path.join(dossier, 'outil.' + format);
      const valeurs = (await page.evaluate(() => location.hash.slice(1))).replace(/&graine=\d+/, '');
      execFileSync(outil, [...Options(valeurs), '--affinage', String(affinage), '--hauteurs', deOutil]);
      let pareil;
      if (format === 'png') {
        const a = LirePng(exporte), b = LirePng(deOutil);
        pareil = a.rgba.equals(b.rgba) && JSON.stringify(a.textes) === JSON.stringify(b.textes);
      } else {
        pareil = fs.readFileSync(exporte).equals(fs.readFileSync(deOutil));
      }
      Verifier(pareil, `exporter ${format}, affinage ${affinage}${erosion ? ', érodé' : ''} : ce qu'écrit quelvan-render --hauteurs`);
      fs.rmSync(exporte);
    }

    // The erosion's fields: typed and built, the picture quelvan-render draws
    // for the same values, recorded in the address.
    const Taper = async (id, valeur) => {
      await page.$eval('#' + id, (e, v) => { e.value = v; }, String(valeur));
    };
    await Ouvrir(page, 'numero=6&iterations=7');
    for (const [id, valeur] of [['numero', 8], ['erosion', 40], ['pluie', 120], ['talus', 9]]) await Taper(id, valeur);
    await page.evaluate(() => { document.documentElement.dataset.etat = ''; });
    await page.click('#construction');
    await Attendre(page);
    const erode = await page.evaluate(() => location.hash.slice(1));
    Verifier(/^numero=8&.*&erosion=40&pluie=120&talus=9(&|$)/.test(erode) &&
      Differences(await Pixels(page), PngOutil(erode, 'champs-erosion')) === 0,
      `champs d'érosion, Construction : l'image de quelvan-render (#${erode})`);
    // A redraw keeps the landscape in use (its erosion) until the next construction.
    await Taper('erosion', 0);
    await Taper('azimut', 70);
    await page.evaluate(() => { document.documentElement.dataset.etat = ''; });
    await page.click('#redessiner');
    await Attendre(page);
    const enUsage = await page.evaluate(() => location.hash.slice(1));
    Verifier(/&azimut=70&.*&erosion=40&/.test(enUsage) && (await page.$eval('#erosion', (e) => e.value)) === '40',
      `Redessiner garde le quelvan érodé en usage (#${enUsage})`);

    // The texture maps and the meshes at a typed height scale, byte for
    // byte what the tool writes; a scale it refuses gets the window's
    // message and writes nothing.
    await Ouvrir(page, 'numero=31&iterations=5&niveau-mer=12&erosion=20');
    for (const [format, echelle, affinage, option, fin] of [['couleurs', '0.1', 0, '--couleurs', '-couleurs.png'],
      ['normales', '2,5', 1, '--normales', '-normales.png'], ['masques', ' 1 ', 0, '--masques', '-masques.png'],
      ['obj', '2,5', 0, '--hauteurs', '.obj'], ['stl', '0.25', 1, '--hauteurs', '.stl'], ['obj', '1', 0, '--hauteurs', '.obj']]) {
      await page.select('#format', format);
      await page.select('#affinage', String(affinage));
      await Taper('echelle', echelle);
      const exporte = path.join(dossier, 'quelvan-31' + fin);
      await page.click('#exporter');
      for (let i = 0; i < 200 && !fs.existsSync(exporte); ++i) await new Promise((r) => setTimeout(r, 50));
      await new Promise((r) => setTimeout(r, 200));
      const deOutil = path.join(dossier, 'outil-carte' + fin);
      const valeurs = (await page.evaluate(() => location.hash.slice(1))).replace(/&graine=\d+/, '')
        .replace(/&echelle-hauteur=[^&]*/, '');
      execFileSync(outil, [...Options(valeurs), '--affinage', String(affinage), '--echelle-hauteur',
        echelle.trim().replace(',', '.'), option, deOutil]);
      Verifier(fs.existsSync(exporte) && fs.readFileSync(exporte).equals(fs.readFileSync(deOutil)),
        `exporter ${format}, hauteur ${echelle}, affinage ${affinage} : ce qu'écrit quelvan-render ${option}`);
      if (fs.existsSync(exporte)) fs.rmSync(exporte);
    }
    // A map after a larger landscape: the colour range spans the whole grid,
    // and the larger one's cells left in it would count; the page builds
    // from a clean state, as the tool.
    await Ouvrir(page, 'numero=2&iterations=9&mer=non');
    await Comparer(page, 'numero=31&iterations=5&mode=carte&mer=non&taille=300x300', 'carte-apres-grand');
    for (const echelle of ['0', '2.5e0', '0.0000001', '']) {
      await page.select('#format', 'obj');
      await Taper('echelle', echelle);
      await page.$eval('#message', (e) => { e.textContent = ''; });
      await page.click('#exporter');
      await page.waitForFunction(() => document.getElementById('message').textContent !== '');
      const texte = await page.$eval('#message', (e) => e.textContent);
      await new Promise((r) => setTimeout(r, 200));
      Verifier([`Hauteur des maillages « ${echelle} » : un décimal de 0.01 à 100, 6 décimales au plus`,
        `Mesh height “${echelle}”: a decimal from 0.01 to 100, at most 6 places`].includes(texte) &&
        !fs.existsSync(path.join(dossier, 'quelvan-31.obj')), `exporter à la hauteur « ${echelle} » refusé : ${texte}`);
    }
    await Taper('echelle', '0.1');

    // An erosion field out of its bounds, typed: the construction is refused
    // with a message naming it, and the picture stays.
    for (const [id, valeur, raison] of [['erosion', 2010, 'erosion : « 2010 » hors de ses bornes'],
      ['talus', 0, 'talus : « 0 » hors de ses bornes'], ['pluie', -5, 'pluie : « -5 » hors de ses bornes']]) {
      await Ouvrir(page, 'numero=31&iterations=5&erosion=20');
      const avantRefus = await Pixels(page);
      await Taper(id, valeur);
      await page.evaluate(() => { document.documentElement.dataset.etat = ''; });
      await page.click('#construction');
      const etat = await Attendre(page);
      const texte = await page.$eval('#message', (e) => e.textContent);
      Verifier(etat === 'refus' && texte.includes(raison) && Differences(avantRefus, await Pixels(page)) === 0,
        `champ ${id} à « ${valeur} » refusé : ${texte}`);
    }

    // A bad value: a clear message, nothing drawn.
    for (const [fragment, raison] of [
      ['iterations=12', 'iterations : « 12 » hors de ses bornes'],
      ['azimut=abc', 'azimut : « abc » n\'est pas un nombre entier'],
      ['taille=0x10', 'taille : « 0x10 » hors de 1x1 à 8192x8192'],
      ['grossissement=1,5', 'grossissement : « 1,5 » n\'est ni auto ni un nombre réel'],
      ['couleur=rouge', '« couleur » n\'est pas une valeur de quelvan'],
      ['numero=1&numero=2', 'numero : donnée deux fois'],
      ['regularite=8', 'regularite : « 8 » hors de ses bornes'],
      ['erosion=10&pluie=1001', 'pluie : « 1001 » hors de ses bornes'],
      // Out of bounds though unused without erosion.
      ['talus=500', 'talus : « 500 » hors de ses bornes'],
      ['erosion=0&pluie=1001', 'pluie : « 1001 » hors de ses bornes'],
      ['echelle-hauteur=0.001', 'echelle-hauteur : « 0.001 » n\'est pas un décimal de 0.01 à 100'],
    ]) {
      const fraiche = await navigateur.newPage();
      await fraiche.goto('file://' + path.resolve(pageHtml) + '#' + fragment);
      const etat = await Attendre(fraiche);
      const texte = await fraiche.$eval('#message', (e) => e.textContent);
      const image = await Pixels(fraiche);
      Verifier(etat === 'refus' && texte.includes(raison) && image.rgba.every((o) => o === 0),
        `#${fragment} refusé : ${texte}`);
      await fraiche.close();
    }

    // A browser without the module's instructions (SIMD, exceptions) gets a
    // message and no worker, whichever of the two it lacks.
    for (const manque of ['253, 12', '6, 64, 25']) {
      const ancienne = await navigateur.newPage();
      await ancienne.evaluateOnNewDocument((manque) => {
        const valider = WebAssembly.validate;
        WebAssembly.validate = (b) => !Array.from(b).join(', ').includes(manque) && valider(b);
      }, manque);
      await ancienne.goto('file://' + path.resolve(pageHtml) + '#numero=5');
      const etat = await Attendre(ancienne);
      const texte = await ancienne.$eval('#message', (e) => e.textContent);
      Verifier(etat === 'refus' && /SIMD/.test(texte) && ancienne.workers().length === 0,
        `sans ${manque === '253, 12' ? 'SIMD' : 'exceptions'} : ${texte}`);
      await ancienne.close();
    }

    // Escape stops a long pass, pressed as soon as its first block shows; the
    // next one is drawn whole by a new worker.
    await page.evaluate(() => {
      document.documentElement.dataset.etat = '';
      const image = document.getElementById('image');
      const observateur = new MutationObserver(() => {
        if (image.width !== 4000) return;
        observateur.disconnect();
        document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
      });
      observateur.observe(image, { attributes: true });
      location.hash = 'iterations=9&dessin=triangles&regularite=1&grossissement=24&taille=4000x4000';
    });
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'fini');
    const arret = await page.$eval('#message', (e) => e.textContent);
    Verifier(['Stopped.', 'Interrompu.'].includes(arret), `Échap interrompt le dessin (${arret})`);
    await Comparer(page, 'numero=9&azimut=10', 'apres-interruption');

    // Saving during a drawing stops it and saves the picture as shown, marked
    // cut short: Ctrl+S as soon as the pass's first block is shown.
    await page.evaluate(() => {
      document.documentElement.dataset.etat = '';
      const image = document.getElementById('image');
      const observateur = new MutationObserver(() => {
        if (image.width !== 3900) return;
        observateur.disconnect();
        window.etatAuMoment = document.documentElement.dataset.etat;
        document.dispatchEvent(new KeyboardEvent('keydown', { key: 's', ctrlKey: true, bubbles: true }));
      });
      observateur.observe(image, { attributes: true });
      location.hash = 'numero=11&iterations=9&dessin=triangles&regularite=1&grossissement=24&taille=3900x3900';
    });
    await page.waitForFunction(() => window.etatAuMoment !== undefined);
    const enCours = await page.evaluate(() => window.etatAuMoment);
    const coupe = path.join(dossier, 'quelvan-11.png');
    for (let i = 0; i < 400 && !fs.existsSync(coupe); ++i) await new Promise((r) => setTimeout(r, 50));
    await new Promise((r) => setTimeout(r, 300));
    const luCoupe = LirePng(coupe);
    Verifier(enCours === 'dessin' && / graine=\d+ incomplet=oui$/.test(luCoupe.textes['quelvan-parametres']) &&
      Differences(luCoupe, await Pixels(page)) === 0,
      `Ctrl+S pendant le dessin (${enCours}, ${Differences(luCoupe, await Pixels(page))}) : ${luCoupe.textes['quelvan-parametres']}`);

    Verifier(erreursPage.length === 0, `aucune erreur de script (${erreursPage.join(' ; ')})`);
  } finally {
    await navigateur.close();
    fs.rmSync(dossier, { recursive: true, force: true });
  }
  process.exit(echecs ? 1 : 0);
}

Principal().catch((e) => {
  console.error(e);
  process.exit(1);
});
