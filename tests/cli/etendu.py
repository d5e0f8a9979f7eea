# SPDX-License-Identifier: MIT
"""Extended-precision arithmetic of the 80-bit unit, emulated exactly: reals
are Fractions, rounded to 64 significant bits after every extended operation,
to 53 for a double store and to 24 for a single store, halves to even. Sines
and cosines in extended precision are the true values rounded to 64 bits, from
a fixed-point Taylor series on 256 fractional bits."""
import math
from fractions import Fraction


def arrondi(x, bits):
    """x rounded to `bits` significant bits, halves to even."""
    x = Fraction(x)
    if x == 0:
        return Fraction(0)
    signe = -1 if x < 0 else 1
    n, d = abs(x.numerator), x.denominator
    k = bits - (n.bit_length() - d.bit_length())  # scale so that the quotient has bits or bits+1 bits
    num, den = (n << k, d) if k >= 0 else (n, d << -k)
    q, r = divmod(num, den)
    if q.bit_length() > bits:
        k -= 1
        num, den = (n << k, d) if k >= 0 else (n, d << -k)
        q, r = divmod(num, den)
    if 2 * r > den or (2 * r == den and q & 1):
        q += 1
    return signe * (Fraction(q) / (Fraction(2) ** k))


def E(x):
    return arrondi(x, 64)


def D(x):
    return arrondi(x, 53)


def F(x):
    return arrondi(x, 24)


def R(x):
    """Round to a whole number, halves to even (Python's round on a Fraction)."""
    return round(Fraction(x))


def bas16(n):
    n &= 0xFFFF
    return n - 0x10000 if n >= 0x8000 else n


def bas32(n):
    n &= 0xFFFFFFFF
    return n - 0x100000000 if n >= 0x80000000 else n


def racine(x, bits):
    """sqrt(x) for x >= 0, rounded to `bits` significant bits."""
    x = Fraction(x)
    if x == 0:
        return Fraction(0)
    # floor(sqrt(x) * 2^k) with enough bits to round correctly (exact ties cannot
    # occur unless the root is exact, which the remainder test shows).
    k = bits + 8 - (x.numerator.bit_length() - x.denominator.bit_length()) // 2
    m = math.isqrt(x.numerator * 4 ** k // x.denominator)
    exact = Fraction(m * m, 4 ** k) == x
    return arrondi(Fraction(m, 2 ** k) + (0 if exact else Fraction(1, 2 ** (k + 1))), bits)


BITS_FIXES = 256


def _serie(x, debut):
    """sum over n of (-1)^n x^(2n+debut)/(2n+debut)!, in fixed point."""
    un = 1 << BITS_FIXES
    xf = (x.numerator << BITS_FIXES) // x.denominator
    x2 = xf * xf >> BITS_FIXES
    terme = un if debut == 0 else xf
    somme, n = 0, debut
    while terme:
        somme += terme
        terme = -(terme * x2 >> BITS_FIXES) // ((n + 1) * (n + 2))
        n += 2
    return Fraction(somme, un)


def cos_etendu(x):
    return E(_serie(Fraction(x), 0))


def sin_etendu(x):
    return E(_serie(Fraction(x), 1))
