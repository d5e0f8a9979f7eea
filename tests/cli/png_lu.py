# SPDX-License-Identifier: MIT
"""Decoding the headless tool's PNG files: 8-bit RGB, no interlace, filters 0 to 4."""
import struct
import zlib


def lire_png(chemin):
    """Width, height and the colour values (red + 256 green + 65536 blue)."""
    with open(chemin, "rb") as f:
        donnees = f.read()
    if donnees[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    i, idat, entete = 8, b"", None
    while i < len(donnees):
        longueur, genre = struct.unpack(">I4s", donnees[i:i + 8])
        contenu = donnees[i + 8:i + 8 + longueur]
        if genre == b"IHDR":
            entete = struct.unpack(">IIBBBBB", contenu)
        elif genre == b"IDAT":
            idat += contenu
        i += 12 + longueur
    largeur, hauteur, profondeur, type_couleur, _, _, entrelace = entete
    if (profondeur, type_couleur, entrelace) != (8, 2, 0):
        raise ValueError(f"expected 8-bit RGB without interlace, got {entete}")
    brut = zlib.decompress(idat)
    pas = 3 * largeur
    precedente = bytearray(pas)
    pixels = []
    for y in range(hauteur):
        debut = y * (pas + 1)
        filtre, ligne = brut[debut], bytearray(brut[debut + 1:debut + 1 + pas])
        for x in range(pas if filtre else 0):
            gauche = ligne[x - 3] if x >= 3 else 0
            haut = precedente[x]
            diag = precedente[x - 3] if x >= 3 else 0
            if filtre == 1:
                ligne[x] = (ligne[x] + gauche) & 0xFF
            elif filtre == 2:
                ligne[x] = (ligne[x] + haut) & 0xFF
            elif filtre == 3:
                ligne[x] = (ligne[x] + (gauche + haut) // 2) & 0xFF
            elif filtre == 4:
                p = gauche + haut - diag
                pa, pb, pc = abs(p - gauche), abs(p - haut), abs(p - diag)
                pred = gauche if pa <= pb and pa <= pc else haut if pb <= pc else diag
                ligne[x] = (ligne[x] + pred) & 0xFF
            elif filtre != 0:
                raise ValueError(f"unknown filter {filtre}")
        pixels += [ligne[x] + 256 * ligne[x + 1] + 65536 * ligne[x + 2] for x in range(0, pas, 3)]
        precedente = ligne
    return largeur, hauteur, pixels
