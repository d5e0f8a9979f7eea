#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""An independent implementation of the landscape generator and of its
refinement, written from the rules alone, compared byte for byte with
`quelvan-render --hauteurs -` (and `--affinage K`)."""
import random
import subprocess
import sys
from fractions import Fraction


def tirage(etat):
    """One step of the random source; the new state and the draw in [0, 1)."""
    etat = (etat * 134775813 + 1) & 0xFFFFFFFF
    return etat, Fraction(etat, 2 ** 32)


def niveaux(g, t, premier, dernier, amplitude_de, etat):
    """Levels premier..dernier of midpoint displacement on the grid g of side t;
    amplitude_de(h) is the amplitude of the level of half-step h."""
    def hasard(a, b):
        nonlocal etat
        etat, u = tirage(etat)
        return round(a + u * (b - a))  # exact, halves to even

    for d in range(premier, dernier + 1):
        f = t >> (d - 1)
        h = f // 2
        amplitude = amplitude_de(h)
        for l in range(h, t - h + 1, f):
            for o in range(0, t + 1, f):
                a = Fraction(g[l - h][o] + g[l + h][o], 2)
                g[l][o] = hasard(a - amplitude, a + amplitude)
                a = Fraction(g[o][l - h] + g[o][l + h], 2)
                g[o][l] = hasard(a - amplitude, a + amplitude)
            for o in range(h, t - h + 1, f):
                a = Fraction(g[l - h][o - h] + g[l + h][o + h], 2)
                g[l][o] = hasard(a - amplitude, a + amplitude)
    return etat


def texte(g):
    return "".join(" ".join(str(v) for v in ligne) + "\n" for ligne in g)


def construire(numero, iterations, altitude, affinage=0):
    # Relief: altitude / 10, halves to even (Python's round does that).
    relief = round(Fraction(altitude, 10))
    iterations = min(max(iterations, 1), 9)
    t = 2 ** iterations
    numero &= 0xFFFF
    graine = numero  # sign extension of a 16-bit number, as an unsigned 32-bit state
    if numero >= 0x8000:
        graine = (numero - 0x10000) & 0xFFFFFFFF
    g = [[0] * (t + 1) for _ in range(t + 1)]
    # The amplitude halves from t * relief at each level: relief * h.
    etat = niveaux(g, t, 1, iterations, lambda h: relief * h, graine)
    if affinage == 0:
        return texte(g)
    # The same landscape on a grid 2^K times denser, heights scaled alike:
    # the construction's levels as they would have been on that grid, then
    # its levels N + 1 .. N + K, drawing on from where the construction stopped.
    e = 2 ** affinage
    fin = [[0] * (t * e + 1) for _ in range(t * e + 1)]
    for i in range(t + 1):
        for j in range(t + 1):
            fin[e * i][e * j] = e * g[i][j]
    niveaux(fin, t * e, iterations + 1, iterations + affinage, lambda h: relief * h, etat)
    return texte(fin)


def main():
    outil = sys.argv[1]
    rng = random.Random(20261218)
    cas = [(1, 7, 70), (1, 1, 70), (-1, 3, 1000), (70000, 4, 25), (40000, 5, 35), (0, 2, 10)]
    cas += [(rng.randint(-2 ** 31, 2 ** 31 - 1), rng.randint(1, 6), rng.randint(10, 1000)) for _ in range(6)]
    cas += [(rng.randint(-40000, 40000), 8, rng.randint(10, 1000)), (rng.randint(0, 9), 9, 1000)]
    cas = [c + (0,) for c in cas]
    # Refined: the largest relief, odd and even landscape numbers, every K.
    cas += [(1, 1, 70, 1), (1, 2, 70, 3), (-1, 3, 1000, 2), (70000, 4, 25, 1), (40000, 5, 1000, 3)]
    cas += [(rng.randint(-2 ** 31, 2 ** 31 - 1), rng.randint(1, 5), rng.randint(10, 1000), k) for k in (1, 2, 3)]
    cas += [(rng.randint(0, 9), 7, rng.randint(10, 1000), 2)]
    echecs = 0
    for numero, iterations, altitude, affinage in cas:
        obtenu = subprocess.run(
            [outil, "--numero", str(numero), "--iterations", str(iterations), "--altitude", str(altitude),
             "--affinage", str(affinage), "--hauteurs", "-"], check=True, capture_output=True).stdout.decode()
        attendu = construire(numero, iterations, altitude, affinage)
        ok = obtenu == attendu
        echecs += not ok
        print(("ok  " if ok else "FAIL"), numero, iterations, altitude, affinage)
    print(f"{len(cas) - echecs} passed, {echecs} failed")
    sys.exit(1 if echecs else 0)


if __name__ == "__main__":
    main()
