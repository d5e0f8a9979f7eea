#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The tool's texture maps and turntable against their definitions, computed
here from the heights alone:

- the heights are read back from the 16-bit PNG export (and must be the
  independent construction's, verifier_hauteurs.construire);
- the normal map and the slope mask from exact slopes (Fractions, square
  roots to 40 digits), the height mask and the land mask exactly, the flow
  mask from a flow accumulation written here;
- the colour map against the map renderer's own picture (quelvan-render
  --mode carte), square by square, and refined maps against plain ones;
- every frame of a --tour APNG, decoded here, against the picture that
  --azimut draws alone.

A channel whose exact value lies within 1e-9 of a half may take either
neighbour (the tool rounds a double there); any other must be equal.
"""
import decimal
import os
import struct
import subprocess
import sys
import tempfile
import zlib
from fractions import Fraction

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_lu import chunks, lire_apng, lire_image, lire_png  # noqa: E402
from verifier_hauteurs import construire  # noqa: E402

decimal.getcontext().prec = 40
D = decimal.Decimal
BLEU = 0xFF0000
VOISINS = [(-1, 0), (-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1)]  # N, NE, E, SE, S, SW, W, NW


def accepte(obtenu, exact):
    """The channel for an exact value (a Decimal), halves to even, 0..255."""
    bas = int(exact.to_integral_value(rounding=decimal.ROUND_FLOOR))
    voisins = {round(Fraction(exact))}
    if abs(exact - bas - D("0.5")) < D("1e-9"):
        voisins = {bas, bas + 1}
    return obtenu in {min(max(v, 0), 255) for v in voisins}


def hauteurs_16bits(chemin):
    """The whole heights of a 16-bit PNG export, from its samples and its scale."""
    largeur, _, profondeur, _, valeurs, textes = lire_image(chemin)
    assert profondeur == 16
    bas, haut = (int(x.split("=")[1]) for x in textes["quelvan-echelle"].split())
    etendue = haut - bas
    assert 0 < etendue < 65535, "the heights must come back exactly from 16 bits"
    h = [bas + round(Fraction(v * etendue, 65535)) for v in valeurs]
    return [h[r * largeur:(r + 1) * largeur] for r in range(largeur)]


def pentes(h, r, c, millioniemes):
    """px, pz exactly: central differences, one-sided at the edges, scaled."""
    t = len(h) - 1
    c0, c1, r0, r1 = max(c - 1, 0), min(c + 1, t), max(r - 1, 0), min(r + 1, t)
    px = Fraction((h[r][c1] - h[r][c0]) * millioniemes, (c1 - c0) * 10 ** 6)
    pz = Fraction((h[r1][c] - h[r0][c]) * millioniemes, (r1 - r0) * 10 ** 6)
    return px, pz


def dec(f):
    return D(f.numerator) / D(f.denominator)


def verifier_normales(h, carte, millioniemes):
    fautes = 0
    cote = len(h)
    for r in range(cote):
        for c in range(cote):
            px, pz = pentes(h, r, c, millioniemes)
            n = dec(px * px + 1 + pz * pz).sqrt()
            # OpenGL: x along the columns, y up the picture (towards row 0), z out.
            attendu = [-dec(px) / n, dec(pz) / n, 1 / n]
            v = carte[r * cote + c]
            for k, x in enumerate(attendu):
                if not accepte((v >> (8 * k)) & 0xFF, (x + 1) * D("127.5")):
                    fautes += 1
    return fautes


def ecoulement(h):
    """Points draining through each point (itself included): each sends all it
    gathers to its steepest lower neighbour (drop / distance), ties to the first."""
    cote = len(h)
    a = [[1] * cote for _ in range(cote)]
    for _, r, c in sorted(((-h[r][c], r, c) for r in range(cote) for c in range(cote))):
        meilleur, pente = None, None
        for dr, dc in VOISINS:
            rr, cc = r + dr, c + dc
            if 0 <= rr < cote and 0 <= cc < cote and h[rr][cc] < h[r][c]:
                p = Fraction((h[r][c] - h[rr][cc]) ** 2, dr * dr + dc * dc)
                if pente is None or p > pente:
                    meilleur, pente = (rr, cc), p
        if meilleur:
            a[meilleur[0]][meilleur[1]] += a[r][c]
    return a


def verifier_masques(h, carte, millioniemes, niveau_mer):
    """niveau_mer: the sea in the grid's units, or None without the sea."""
    cote = len(h)
    plats = [v for ligne in h for v in ligne]
    bas, haut = min(plats), max(plats)
    a = ecoulement(h)
    amax = max(max(ligne) for ligne in a)
    fautes = {"pente": 0, "altitude": 0, "eau": 0, "terre": 0}
    for r in range(cote):
        for c in range(cote):
            v = carte[r * cote + c]
            px, pz = pentes(h, r, c, millioniemes)
            sinus = dec(px * px + pz * pz).sqrt() / dec(px * px + 1 + pz * pz).sqrt()
            fautes["pente"] += not accepte(v & 0xFF, 255 * sinus)
            hauteur = round(Fraction((h[r][c] - bas) * 255, haut - bas)) if haut > bas else 0
            fautes["altitude"] += (v >> 8) & 0xFF != hauteur
            eau = 255 * (D(a[r][c] - 1) / D(amax - 1)).sqrt() if amax > 1 else D(0)
            fautes["eau"] += not accepte((v >> 16) & 0xFF, eau)
            terre = 255 if niveau_mer is None or h[r][c] > niveau_mer else 0
            fautes["terre"] += v >> 24 != terre
    return sum(fautes.values()), fautes


def verifier_couleurs_carte(carte, cote, picture, largeur, iterations):
    """Square by square: the map renderer paints row p, column c (both from 1)
    from (R(p z + 10), R((taille - c) z + 10)), z the automatic zoom."""
    z = Fraction(360, 2 ** iterations)
    taille = cote - 1
    fautes = 0
    for p in range(1, cote):
        for c in range(1, cote):
            x, y = round(p * z + 10), round((taille - c) * z + 10)
            fautes += picture[y * largeur + x] != carte[p * cote + c]
    return fautes


class Outil:
    def __init__(self, chemin, dossier):
        self.chemin, self.dossier = chemin, dossier

    def __call__(self, *options):
        subprocess.run([self.chemin, *options], check=True, capture_output=True)

    def f(self, nom):
        return os.path.join(self.dossier, nom)


def cas_cartes(outil, numero, iterations, altitude, affinage, echelle, mer):
    """mer: None (--mer non) or the sea level."""
    base = ["--numero", str(numero), "--iterations", str(iterations), "--altitude", str(altitude)]
    options = base + ["--affinage", str(affinage)]
    if echelle is not None:
        options += ["--echelle-hauteur", echelle]
    options += ["--mer", "non"] if mer is None else ["--niveau-mer", str(mer)]
    outil(*options, "--hauteurs", outil.f("h.png"), "--couleurs", outil.f("c.png"), "--normales", outil.f("n.png"),
          "--masques", outil.f("m.png"))
    h = hauteurs_16bits(outil.f("h.png"))
    attendu = construire(numero, iterations, altitude, affinage)
    assert "".join(" ".join(map(str, ligne)) + "\n" for ligne in h) == attendu, "heights are not the construction's"
    cote = len(h)
    millioniemes = int(Fraction(echelle or "0.1") * 10 ** 6)
    resultats = {}
    largeur, hauteur, profondeur, genre, normales, textes = lire_image(outil.f("n.png"))
    assert (largeur, hauteur, profondeur, genre) == (cote, cote, 8, 2)
    assert textes["quelvan-empreinte"] == lire_image(outil.f("h.png"))[5]["quelvan-empreinte"]
    resultats["normales"] = verifier_normales(h, normales, millioniemes)
    largeur, _, profondeur, genre, masques, _ = lire_image(outil.f("m.png"))
    assert (largeur, profondeur, genre) == (cote, 8, 6)
    niveau = None if mer is None else mer * 2 ** affinage
    resultats["masques"], detail = verifier_masques(h, masques, millioniemes, niveau)
    largeur, _, couleurs = lire_png(outil.f("c.png"))
    assert largeur == cote
    # Sea and land as the sea pass makes them, on every point.
    resultats["mer"] = sum((couleurs[i] == BLEU) != (mer is not None and h[i // cote][i % cote] <= niveau)
                           for i in range(cote * cote))
    vue = base + (["--mer", "non"] if mer is None else ["--niveau-mer", str(mer)])
    if affinage == 0:
        outil(*vue, "--mode", "carte", "--image", outil.f("carte.png"))
        largeur_image, _, image = lire_png(outil.f("carte.png"))
        resultats["carte"] = verifier_couleurs_carte(couleurs, cote, image, largeur_image, iterations)
    else:
        # The landscape's own points take the colours of the plain map.
        outil(*vue, "--couleurs", outil.f("c0.png"))
        cote0, _, couleurs0 = lire_png(outil.f("c0.png"))
        e = 2 ** affinage
        resultats["carte"] = sum(couleurs[(e * r) * cote + e * c] != couleurs0[r * cote0 + c]
                                 for r in range(cote0) for c in range(cote0))
    return resultats, detail


def cas_etendue(outil, numero, iterations, mer, etendue):
    """A map whose file records its colour range (as the window's maps may):
    the colour map read from it with --depuis against the map redrawn from it."""
    options = ["--numero", str(numero), "--iterations", str(iterations), "--mode", "carte"]
    options += ["--mer", "non"] if mer is None else ["--niveau-mer", str(mer)]
    outil(*options, "--image", outil.f("carte.png"))
    with open(outil.f("carte.png"), "rb") as f:
        donnees = f.read()
    sortie = donnees[:8]
    for genre, contenu in chunks(donnees):
        if genre == b"tEXt" and contenu.startswith(b"quelvan-parametres\0"):
            contenu += b" etendue-carte=" + etendue.encode()
        sortie += struct.pack(">I", len(contenu)) + genre + contenu + struct.pack(">I", zlib.crc32(genre + contenu))
    with open(outil.f("etendue.png"), "wb") as f:
        f.write(sortie)
    outil("--depuis", outil.f("etendue.png"), "--couleurs", outil.f("c.png"), "--image", outil.f("redessinee.png"))
    cote, _, couleurs = lire_png(outil.f("c.png"))
    largeur, _, image = lire_png(outil.f("redessinee.png"))
    _, _, propre = lire_png(outil.f("carte.png"))
    # The recorded range must change the picture, or the case shows nothing.
    return image != propre and verifier_couleurs_carte(couleurs, cote, image, largeur, iterations) == 0


def azimut_tour(azimut, k, n):
    a = azimut + round(Fraction(360 * k, n))
    return a - 360 if a > 360 else a


def cas_tour(outil, options, n, azimut):
    options = options + ["--azimut", str(azimut)]
    outil(*options, "--tour", str(n), "--image", outil.f("tour.png"))
    images = lire_apng(outil.f("tour.png"))
    fautes = 0
    for k, (champs, pixels) in enumerate(images):
        outil(*options, "--azimut", str(azimut_tour(azimut, k, n)), "--image", outil.f("seule.png"))
        fautes += lire_png(outil.f("seule.png"))[2] != pixels
        fautes += champs[5:] != (40, 1000, 0, 0)
    # The first frame is also the picture of a reader without animation, with its parameters.
    _, _, _, _, premiere, textes = lire_image(outil.f("tour.png"))
    fautes += premiere != images[0][1]
    outil("--depuis", outil.f("tour.png"), "--image", outil.f("depuis.png"))
    fautes += lire_png(outil.f("depuis.png"))[2] != premiere
    return len(images) == n and fautes == 0


def main():
    with tempfile.TemporaryDirectory() as dossier:
        outil = Outil(sys.argv[1], dossier)
        echecs = 0
        for cas in [(42, 7, 70, 0, None, 0), (-1, 5, 1000, 0, "1", None), (7, 4, 250, 2, "2.5", 30),
                    (40000, 3, 1000, 1, "0.01", -20), (3, 6, 70, 0, "100", 15)]:
            resultats, detail = cas_cartes(outil, *cas)
            ok = not any(resultats.values())
            echecs += not ok
            print("ok  " if ok else "FAIL", "cartes", cas, resultats, "" if ok else detail)
        for cas in [(5, 6, None, "50,-400"), (8, 5, 10, "-10,-900")]:
            ok = cas_etendue(outil, *cas)
            echecs += not ok
            print("ok  " if ok else "FAIL", "cartes, étendue enregistrée", cas)
        for options, n, azimut in [(["--numero", "3", "--iterations", "5", "--taille", "120x90"], 8, 350),
                                   (["--numero", "9", "--iterations", "4", "--taille", "97x61", "--dessin", "points",
                                     "--graine", "12345"], 7, -200)]:
            ok = cas_tour(outil, options, n, azimut)
            echecs += not ok
            print("ok  " if ok else "FAIL", "tour", options, n, azimut)
    print("FAIL" if echecs else "ok", f"{echecs} failed")
    sys.exit(1 if echecs else 0)


if __name__ == "__main__":
    main()
