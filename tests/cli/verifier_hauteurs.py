#!/usr/bin/env python3
"""An independent implementation of the landscape generator, written from the
rules alone, compared byte for byte with `quelvan-render --hauteurs -`."""
import random
import subprocess
import sys
from fractions import Fraction


def construire(numero, iterations, altitude):
    # Relief: altitude / 10, halves to even (Python's round does that).
    relief = round(Fraction(altitude, 10))
    iterations = min(max(iterations, 1), 9)
    t = 2 ** iterations
    numero &= 0xFFFF
    graine = numero  # sign extension of a 16-bit number, as an unsigned 32-bit state
    if numero >= 0x8000:
        graine = (numero - 0x10000) & 0xFFFFFFFF
    g = [[0] * (t + 1) for _ in range(t + 1)]
    etat = graine

    def hasard(a, b):
        nonlocal etat
        etat = (etat * 134775813 + 1) & 0xFFFFFFFF
        u = Fraction(etat, 2 ** 32)
        return round(a + u * (b - a))  # exact, halves to even

    amplitude = t * relief
    for d in range(1, iterations + 1):
        f = t >> (d - 1)
        h = f // 2
        amplitude //= 2
        for l in range(h, t - h + 1, f):
            for o in range(0, t + 1, f):
                a = Fraction(g[l - h][o] + g[l + h][o], 2)
                g[l][o] = hasard(a - amplitude, a + amplitude)
                a = Fraction(g[o][l - h] + g[o][l + h], 2)
                g[o][l] = hasard(a - amplitude, a + amplitude)
            for o in range(h, t - h + 1, f):
                a = Fraction(g[l - h][o - h] + g[l + h][o + h], 2)
                g[l][o] = hasard(a - amplitude, a + amplitude)
    return "".join(" ".join(str(v) for v in ligne) + "\n" for ligne in g)


def main():
    outil = sys.argv[1]
    rng = random.Random(20261218)
    cas = [(1, 7, 70), (1, 1, 70), (-1, 3, 1000), (70000, 4, 25), (40000, 5, 35), (0, 2, 10)]
    cas += [(rng.randint(-2 ** 31, 2 ** 31 - 1), rng.randint(1, 6), rng.randint(10, 1000)) for _ in range(6)]
    cas += [(rng.randint(-40000, 40000), 8, rng.randint(10, 1000)), (rng.randint(0, 9), 9, 1000)]
    echecs = 0
    for numero, iterations, altitude in cas:
        obtenu = subprocess.run(
            [outil, "--numero", str(numero), "--iterations", str(iterations), "--altitude", str(altitude),
             "--hauteurs", "-"], check=True, capture_output=True).stdout.decode()
        attendu = construire(numero, iterations, altitude)
        ok = obtenu == attendu
        echecs += not ok
        print(("ok  " if ok else "FAIL"), numero, iterations, altitude)
    print(f"{len(cas) - echecs} passed, {echecs} failed")
    sys.exit(1 if echecs else 0)


if __name__ == "__main__":
    main()
