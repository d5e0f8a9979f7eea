#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""An independent implementation of the render pass, written from the drawing
rules alone, compared with `quelvan-render --image` and its `--journal`.

Map and point pictures are compared pixel for pixel with the PNG. Triangle
pictures are compared facet by facet with the journal (three screen points and
the colour of every triangle, in drawing order, so the sea's random blues are
checked draw by draw); the PNG is then checked against the journal wherever
the answer does not depend on how edges are rasterised.

Arithmetic: every real is an exact Fraction, rounded as the 80-bit unit
rounds it (etendu.py); sines and cosines are the true values rounded to 64 bits.
"""
import math
import os
import subprocess
import sys
import tempfile
from fractions import Fraction

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from etendu import D, E, F, R, bas16, bas32, cos_etendu, racine, sin_etendu  # noqa: E402
from png_lu import lire_png  # noqa: E402
from verifier_hauteurs import construire  # noqa: E402

PI_DECIMAL = E(Fraction("3.1415926"))  # the program's constant, held in extended precision

# The view set-up and the light both take extended-precision cosines and
# sines (of the double angle for the view, of the extended one for the light).
cos_vue, sin_vue = cos_etendu, sin_etendu
cos_lumiere, sin_lumiere = cos_etendu, sin_etendu


# ------------------------------------------------------------------ terrain


class Alea:
    def __init__(self, graine):
        self.graine = graine & 0xFFFFFFFF

    def pas(self):
        self.graine = (self.graine * 134775813 + 1) & 0xFFFFFFFF

    def entier(self, n):
        self.pas()
        return (self.graine * n) >> 32


def terrain(numero, iterations, altitude):
    """The heights and the random source as a construction leaves them."""
    texte = construire(numero, iterations, altitude)
    altitudes = [[int(v) for v in ligne.split()] for ligne in texte.splitlines()]
    taille = 2 ** min(max(iterations, 1), 9)
    alea = Alea(bas16(numero))
    for _ in range((taille + 1) ** 2 - 4):
        alea.pas()
    return altitudes, taille, alea


def preparer_surface(altitudes, mer, niveau):
    if mer:
        return [[-niveau if niveau >= h else -h for h in ligne] for ligne in altitudes]
    return [[-h for h in ligne] for ligne in altitudes]


# ------------------------------------------------------------------ vectors


def produit_vectoriel(a, b):
    return (F(E(E(a[1] * b[2]) - E(a[2] * b[1]))),
            F(E(E(a[2] * b[0]) - E(a[0] * b[2]))),
            F(E(E(a[0] * b[1]) - E(a[1] * b[0]))))


def produit_scalaire(a, b):
    s = Fraction(0)
    for i in range(3):
        s = F(E(E(a[i] * b[i]) + s))
    return s


def norme(v):
    return F(racine(E(produit_scalaire(v, v)), 64))


def ombre(lumiere, a, b, c):
    a, b, c = [(F(p[0] * 10), F(p[1] * 10), p[2]) for p in (a, b, c)]
    u = tuple(F(b[i] - a[i]) for i in range(3))
    v = tuple(F(c[i] - a[i]) for i in range(3))
    n = produit_vectoriel(u, v)
    q = -produit_scalaire(n, lumiere)
    c = F(E(q / norme(n)))
    return R(E(E(c + 1) * 255)) & 0xFF


# --------------------------------------------------------------- the pass


class Reglages:
    """The dialog values, as the command line gives them."""

    def __init__(self, **k):
        self.numero = k.get("numero", 1)
        self.iterations = k.get("iterations", 7)
        self.altitude = k.get("altitude", 70)
        self.carte = k.get("mode", "quelvan") == "carte"
        self.dessin = k.get("dessin", "auto")
        self.azimut = k.get("azimut", 30)
        self.elevation = k.get("elevation", 30)
        self.zoom = k.get("grossissement", "auto")
        self.mer = k.get("mer", "oui") == "oui"
        self.niveau = k.get("niveau_mer", 0)
        self.reg = k.get("regularite", self.iterations)
        self.lazimut = k.get("lumiere_azimut", 0)
        self.lelevation = k.get("lumiere_elevation", 35)
        self.largeur, self.hauteur = k.get("taille", (591, 441))
        self.options = k

    def arguments(self):
        a = []
        for cle, val in self.options.items():
            if cle == "taille":
                val = f"{val[0]}x{val[1]}"
            a += ["--" + cle.replace("_", "-"), str(val)]
        return a


class Dessin:
    """What a pass leaves: the picture and the journal of facets."""

    def __init__(self, largeur, hauteur):
        self.largeur, self.hauteur = largeur, hauteur
        self.pixels = [0] * (largeur * hauteur)
        self.journal = []
        self.renderer = None

    def remplir(self, x1, y1, x2, y2, couleur):  # half-open block, clipped
        x1, x2 = max(x1, 0), min(x2, self.largeur)
        for y in range(max(y1, 0), min(y2, self.hauteur)):
            self.pixels[y * self.largeur + x1:y * self.largeur + x2] = [couleur] * max(x2 - x1, 0)

    def point(self, x, y, couleur):
        if 0 <= x < self.largeur and 0 <= y < self.hauteur:
            self.pixels[y * self.largeur + x] = couleur


def dessiner(r):
    altitudes, taille, alea = terrain(r.numero, r.iterations, r.altitude)
    dessin = Dessin(r.largeur, r.hauteur)
    h = bas16(R(Fraction(taille, 2)))
    n = r.iterations & 0xFF
    g = bas16(r.reg)
    if r.zoom == "auto":
        z = F(E(E(Fraction(240) / 2 ** n) * Fraction(3, 2)))
    else:
        z = F(E(Fraction(r.zoom)))
    s = bas16(R(Fraction(taille) / Fraction(2) ** g))
    # The size test reads Surface as the previous pass left it: all zeros in a new process.
    x1 = bas16(R(E(h - E(h * z))))
    y1 = bas16(R(E(z * E(2 * h + 0))))
    x2 = bas16(R(E(E(h + s) - E(h * z))))
    y2 = bas16(R(E(z * E(E(h + s + h) + 0))))
    d = F(racine(bas32((x2 - x1) ** 2 + (y2 - y1) ** 2), 64))
    m = bas16(r.niveau)
    la = int(math.fmod(r.lazimut + 270, 360))
    le = r.lelevation
    lum = [F(cos_lumiere(E(E(-la * PI_DECIMAL) / 180))),
           F(sin_lumiere(E(E(-la * PI_DECIMAL) / 180))),
           F(sin_lumiere(E(E(le * PI_DECIMAL) / 180)))]
    longueur = norme(lum)
    lumiere = tuple(F(E(c / longueur)) for c in lum)
    surface = preparer_surface(altitudes, r.mer, m)
    if r.carte:
        dessin.renderer = "carte"
        carte(dessin, surface, taille, g, z, m if r.mer else -100000, r.mer)
        return dessin
    mode = r.dessin
    if mode == "auto":
        mode = "triangles" if d > 1 else "points"
    dessin.renderer = mode
    if mode == "lignes":
        raise ValueError("the line renderer is not modelled here")
    mer = r.mer or mode == "points"
    niveau = F(m if r.mer else -100000)
    perspective(dessin, surface, taille, lumiere, alea, mode == "points", mer, g, F(r.azimut), F(r.elevation), z,
                niveau)
    return dessin


def carte(dessin, surface, taille, g, z, niveau, mer):
    m = F(niveau)
    s = bas16(R(Fraction(taille) / Fraction(2) ** g))
    haut, bas = F(Fraction("-3.4e38")), F(Fraction("3.4e38"))
    # The whole 513 x 513 array counts; in a new process the cells beyond Taille hold 0.
    valeurs = [v for ligne in surface for v in ligne] + ([0] if taille < 512 else [])
    haut, bas = max(haut, max(valeurs)), min(bas, min(valeurs))
    if mer:
        haut = -m
    echelle = F(E(Fraction(-255) / E(haut - bas)))
    decalage = F(-haut)

    def teinte(v):
        t = bas16(R(E(E(v + decalage) * echelle)))
        return min(max(t, 0), 255)

    q, dernier = 0, taille - s
    while True:
        c = taille - q
        p = s
        while True:
            v = surface[p][c]
            couleur = teinte(v) * 256 if -m > v else 0xFF0000
            dessin.remplir(R(E(E(p * z) + 10)), R(E(E(q * z) + 10)),
                           R(E(E(E(p * z) + 10) + E(s * z))), R(E(E(E(q * z) + 10) + E(s * z))), couleur)
            p += s
            if (p - taille) * s > 0:
                break
        q += s
        if (q - dernier) * s > 0:
            break


def perspective(dessin, surface, taille, lumiere, alea, points, mer, reg, azimut, elevation, G, niveau):
    CY = bas16(R(Fraction(dessin.hauteur, 2)))
    CX = bas16(R(Fraction(dessin.largeur, 2)))
    M = bas16(R(Fraction(taille, 2)))
    a = D(E(E(PI_DECIMAL * azimut) / 180))
    e = D(E(E(PI_DECIMAL * elevation) / 180))
    cosa, sina, sine = D(cos_vue(a)), D(sin_vue(a)), D(sin_vue(e))
    S = bas16(R(Fraction(taille) / Fraction(2) ** reg))
    if cosa >= 0:
        I0, I1, pas = taille - S, 0, -S
    else:
        I0, I1, pas = S, taille, S
    limite = 1 << 28
    ecran = {}

    def projeter(r, c):
        if (r, c) not in ecran:
            u, v = r - M, M - c
            x = R(E(E(E(E(u * cosa) - E(v * sina)) * G) + CX))
            y = R(E(E(E(E(E(E(v * cosa) + E(u * sina)) * sine) + E(Fraction(surface[r][c]) / 10)) * G) + CY))
            ecran[(r, c)] = (max(-limite, min(limite, x)), max(-limite, min(limite, y)))
        return ecran[(r, c)]

    def point_ombre(r, c):
        return (r, c, R(surface[r][c]))

    def couleur(test, a, b, c):
        if mer and surface[test[0]][test[1]] >= -niveau:
            return (90 + alea.entier(30)) * 65536
        return ombre(lumiere, point_ombre(*a), point_ombre(*b), point_ombre(*c)) * 256

    if not points:
        for i in range(2, 21):
            dessin.remplir(10 * i, 0, 10 * i + 10, 10, i * 2560)
    I = I0
    while True:
        J = S
        while True:
            P1, P2, P3, P4 = (J - S, I - pas), (J, I - pas), (J - S, I), (J, I)
            if points:
                x, y = projeter(*P1)
                k = couleur(P2, P1, P2, P4)
                dessin.point(x, y, k)
                dessin.journal.append((k, x, y))
            else:
                e1, e2, e3, e4 = (projeter(*P) for P in (P1, P2, P3, P4))
                k = couleur(P2, P1, P2, P4)
                dessin.journal.append((k,) + e1 + e2 + e4)
                k = couleur(P3, P1, P4, P3)
                dessin.journal.append((k,) + e1 + e3 + e4)
            J += S
            if (J - taille) * S > 0:
                break
        I += pas
        if (I - I1) * pas > 0:
            break


# ------------------------------------------------------------- comparison


INCONNU = -1


def attendu_triangles(dessin):
    """The pixels that the journal decides whatever the edge rules: the green
    scale, then for every triangle in order the pixels well inside it; pixels
    near an edge become unknown, pixels far outside keep their value."""
    l, h = dessin.largeur, dessin.hauteur
    att = [0] * (l * h)
    for i in range(2, 21):
        for y in range(10):
            for x in range(10 * i, min(10 * i + 10, l)):
                if y < h:
                    att[y * l + x] = i * 2560
    marge = 1.5
    for k, x0, y0, x1, y1, x2, y2 in dessin.journal:
        sommets = [(x0, y0), (x1, y1), (x2, y2)]
        aire = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        aretes = []
        for j in range(3):
            (ax, ay), (bx, by) = sommets[j], sommets[(j + 1) % 3]
            lg = math.hypot(bx - ax, by - ay)
            aretes.append((ax, ay, bx - ax, by - ay, lg))
        xmin = max(min(x0, x1, x2) - 2, 0)
        xmax = min(max(x0, x1, x2) + 2, l - 1)
        ymin = max(min(y0, y1, y2) - 2, 0)
        ymax = min(max(y0, y1, y2) + 2, h - 1)
        for y in range(ymin, ymax + 1):
            for x in range(xmin, xmax + 1):
                px, py = x + 0.25, y + 0.25
                dedans, dehors = aire != 0, False
                for ax, ay, dx, dy, lg in aretes:
                    if lg == 0:
                        continue
                    dist = (dx * (py - ay) - dy * (px - ax)) / lg * (1 if aire > 0 else -1)
                    if dist < marge:
                        dedans = False
                    if dist < -marge:
                        dehors = True
                if dedans:
                    att[y * l + x] = k
                elif not dehors:
                    att[y * l + x] = INCONNU
    return att


def lire_journal(chemin):
    with open(chemin) as f:
        return [tuple(int(v) for v in ligne.split()) for ligne in f if ligne.strip()]


def verifier(outil, dossier, nom, r):
    png = os.path.join(dossier, nom + ".png")
    jnl = os.path.join(dossier, nom + ".txt")
    p = subprocess.run([outil] + r.arguments() + ["--image", png, "--journal", jnl], capture_output=True, text=True)
    if p.returncode != 0:
        return f"exit {p.returncode}: {p.stderr.strip()}"
    dessin = dessiner(r)
    if not nom.startswith(dessin.renderer):
        return f"the case meant for another renderer draws {dessin.renderer}"
    l, h, pixels = lire_png(png)
    if (l, h) != (r.largeur, r.hauteur):
        return f"size {l}x{h}, expected {r.largeur}x{r.hauteur}"
    obtenu = lire_journal(jnl)
    if dessin.renderer != "carte":
        if len(obtenu) != len(dessin.journal):
            return f"{len(obtenu)} journal entries, expected {len(dessin.journal)}"
        for i, (a, b) in enumerate(zip(obtenu, dessin.journal)):
            if a != b:
                return f"journal entry {i}: {a}, expected {b}"
    if dessin.renderer == "triangles":
        att = attendu_triangles(dessin)
        connus = sum(1 for a in att if a != INCONNU)
        faux = [i for i, a in enumerate(att) if a != INCONNU and a != pixels[i]]
        if faux:
            i = faux[0]
            return f"{len(faux)} pixels differ, first ({i % l}, {i // l}): {pixels[i]:06x}, expected {att[i]:06x}"
        if connus < l * h * 3 // 10:
            return f"only {connus} of {l * h} pixels decided by the journal"
        return None
    faux = [i for i in range(l * h) if pixels[i] != dessin.pixels[i]]
    if faux:
        i = faux[0]
        return (f"{len(faux)} pixels differ, first ({i % l}, {i // l}): {pixels[i]:06x}, "
                f"expected {dessin.pixels[i]:06x}")
    return None


CAS = [
    # Maps: squares' size from the zoom, the colour scale from the extremes or the coast.
    ("carte-auto", dict(numero=5, iterations=5, mode="carte")),
    ("carte-zoom", dict(numero=1234, iterations=6, mode="carte", regularite=4, niveau_mer=35, grossissement="3.7",
                        taille=(200, 150))),
    ("carte-sans-mer", dict(numero=-7, iterations=4, mode="carte", mer="non", altitude=300)),
    ("carte-basse", dict(numero=99, iterations=3, mode="carte", niveau_mer=-20, grossissement="21.5")),
    ("carte-fine", dict(numero=2024, iterations=6, mode="carte", grossissement="1.3", lumiere_azimut=77)),
    # Points: one pixel per cell, blue draws for flooded cells.
    ("points-45", dict(numero=42, iterations=6, dessin="points", azimut=45, elevation=60)),
    ("points-135", dict(numero=3, iterations=5, dessin="points", azimut=135, elevation=10, grossissement="3.7",
                        niveau_mer=-20, taille=(200, 150))),
    ("points-m100", dict(numero=77, iterations=4, dessin="points", azimut=-100, elevation=90, mer="non",
                         lumiere_azimut=120, lumiere_elevation=60)),
    ("points-auto", dict(numero=6, iterations=6, grossissement="0.5", niveau_mer=35)),
    ("points-hors-cadre", dict(numero=500, iterations=6, dessin="points", grossissement="40", azimut=250,
                               elevation=60, taille=(200, 150))),
    ("points-m90", dict(numero=-32768, iterations=6, dessin="points", azimut=-90, elevation=45)),
    # Triangles: shades from the light, sea blues in draw order.
    ("triangles-250", dict(numero=2, iterations=5, dessin="triangles", azimut=250, elevation=10,
                           lumiere_azimut=-45, lumiere_elevation=20)),
    ("triangles-auto", dict(numero=11, iterations=6, azimut=45, elevation=60, niveau_mer=35, altitude=400)),
    ("triangles-135", dict(numero=1000, iterations=4, dessin="triangles", azimut=135, elevation=90,
                           grossissement="9.25", niveau_mer=-20, taille=(200, 150))),
    ("triangles-reg", dict(numero=8, iterations=3, dessin="triangles", azimut=-100, elevation=30, regularite=2,
                           lumiere_azimut=300, lumiere_elevation=80, grossissement="37")),
    ("triangles-90", dict(numero=123, iterations=5, azimut=90, elevation=45, niveau_mer=35, lumiere_azimut=-300)),
    ("triangles-fins", dict(numero=9, iterations=6, dessin="triangles", grossissement="0.7", azimut=45, elevation=10,
                            niveau_mer=-20, lumiere_azimut=200, lumiere_elevation=5)),
    ("triangles-sans-mer", dict(numero=31, iterations=5, azimut=100, elevation=0, mer="non", lumiere_elevation=90,
                                lumiere_azimut=180)),
]


def main():
    outil = sys.argv[1]
    filtre = sys.argv[2:]
    echecs = reussites = 0
    with tempfile.TemporaryDirectory() as dossier:
        for nom, reglages in CAS:
            if filtre and nom not in filtre:
                continue
            try:
                erreur = verifier(outil, dossier, nom, Reglages(**reglages))
            except Exception as e:  # a crash of the checker is a failure too
                erreur = f"{type(e).__name__}: {e}"
            print(("ok  " if erreur is None else "FAIL"), nom, "" if erreur is None else erreur)
            echecs += erreur is not None
            reussites += erreur is None
    print(f"{reussites} passed, {echecs} failed")
    sys.exit(1 if echecs else 0)


if __name__ == "__main__":
    main()
