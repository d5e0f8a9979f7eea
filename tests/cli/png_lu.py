# SPDX-License-Identifier: MIT
"""Decoding the headless tool's PNG files (8-bit RGB and RGBA, 16-bit grey, no
interlace, filters 0 to 4) and its animated PNG files, frame by frame."""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
OCTETS = {(8, 2): 3, (8, 6): 4, (16, 0): 2}  # (depth, colour type): bytes a pixel


def chunks(donnees):
    """The (type, data) of every chunk, each CRC checked."""
    if donnees[:8] != SIGNATURE:
        raise ValueError("not a PNG file")
    i, liste = 8, []
    while i < len(donnees):
        longueur, genre = struct.unpack(">I4s", donnees[i:i + 8])
        contenu = donnees[i + 8:i + 8 + longueur]
        (crc,) = struct.unpack(">I", donnees[i + 8 + longueur:i + 12 + longueur])
        if zlib.crc32(genre + contenu) != crc:
            raise ValueError(f"bad CRC in {genre}")
        liste.append((genre, contenu))
        i += 12 + longueur
    return liste


def defiltrer(brut, largeur, hauteur, pixel):
    """The rows of a zlib-inflated image, filters undone."""
    pas = pixel * largeur
    if len(brut) != hauteur * (pas + 1):
        raise ValueError("pixel data of the wrong size")
    precedente = bytearray(pas)
    lignes = []
    for y in range(hauteur):
        debut = y * (pas + 1)
        filtre, ligne = brut[debut], bytearray(brut[debut + 1:debut + 1 + pas])
        for x in range(pas if filtre else 0):
            gauche = ligne[x - pixel] if x >= pixel else 0
            haut = precedente[x]
            diag = precedente[x - pixel] if x >= pixel else 0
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
        lignes.append(ligne)
        precedente = ligne
    return lignes


def valeurs(lignes, profondeur, type_couleur):
    """Row by row: colour values (red + 256 green + 65536 blue + 2^24 alpha) or 16-bit samples."""
    pixel = OCTETS[(profondeur, type_couleur)]
    sortie = []
    for ligne in lignes:
        for x in range(0, len(ligne), pixel):
            if profondeur == 16:
                sortie.append(ligne[x] * 256 + ligne[x + 1])
            else:
                sortie.append(sum(ligne[x + k] << (8 * k) for k in range(pixel)))
    return sortie


def lire_image(chemin):
    """Width, height, depth, colour type, the values and the text chunks."""
    with open(chemin, "rb") as f:
        liste = chunks(f.read())
    largeur, hauteur, profondeur, type_couleur, _, _, entrelace = struct.unpack(">IIBBBBB", liste[0][1])
    if (profondeur, type_couleur) not in OCTETS or entrelace:
        raise ValueError(f"unexpected format {profondeur}, {type_couleur}, {entrelace}")
    idat = b"".join(c for g, c in liste if g == b"IDAT")
    lignes = defiltrer(zlib.decompress(idat), largeur, hauteur, OCTETS[(profondeur, type_couleur)])
    textes = dict(c.split(b"\0", 1) for g, c in liste if g == b"tEXt")
    textes = {k.decode(): v.decode() for k, v in textes.items()}
    return largeur, hauteur, profondeur, type_couleur, valeurs(lignes, profondeur, type_couleur), textes


def lire_png(chemin):
    """Width, height and the colour values of an 8-bit RGB picture."""
    largeur, hauteur, profondeur, type_couleur, pixels, _ = lire_image(chemin)
    if (profondeur, type_couleur) != (8, 2):
        raise ValueError(f"expected 8-bit RGB, got {profondeur}, {type_couleur}")
    return largeur, hauteur, pixels


def lire_apng(chemin):
    """The frames of an animated PNG, each (fcTL fields, colour values), after
    checking the order of its chunks and their sequence numbers."""
    with open(chemin, "rb") as f:
        liste = chunks(f.read())
    genres = [g for g, _ in liste]
    if genres[0] != b"IHDR" or genres[-1] != b"IEND" or b"acTL" not in genres:
        raise ValueError("not an animated PNG")
    if genres.index(b"acTL") > genres.index(b"IDAT"):
        raise ValueError("acTL after the pixels")
    largeur, hauteur, profondeur, type_couleur, _, _, _ = struct.unpack(">IIBBBBB", liste[0][1])
    nombre, _ = struct.unpack(">II", dict(liste)[b"acTL"])
    images, sequence, en_cours = [], 0, None

    def finir():
        if en_cours is not None:
            champs, donnees = en_cours
            lignes = defiltrer(zlib.decompress(donnees), champs[1], champs[2], OCTETS[(profondeur, type_couleur)])
            images.append((champs, valeurs(lignes, profondeur, type_couleur)))

    for genre, contenu in liste:
        if genre == b"fcTL":
            finir()
            champs = struct.unpack(">IIIIIHHBB", contenu)
            if champs[0] != sequence:
                raise ValueError(f"fcTL out of sequence: {champs[0]}, expected {sequence}")
            sequence += 1
            en_cours = (champs, b"")
        elif genre == b"IDAT" and en_cours is not None and not images:
            en_cours = (en_cours[0], en_cours[1] + contenu)
        elif genre == b"fdAT":
            (numero,) = struct.unpack(">I", contenu[:4])
            # The first frame is the IDAT picture: fdAT only after a later fcTL.
            if numero != sequence or en_cours is None or en_cours[0][0] == 0:
                raise ValueError(f"fdAT out of place: {numero}, expected {sequence}")
            sequence += 1
            en_cours = (en_cours[0], en_cours[1] + contenu[4:])
    finir()
    if len(images) != nombre:
        raise ValueError(f"acTL announces {nombre} frames, {len(images)} found")
    for champs, _ in images:
        if champs[1:5] != (largeur, hauteur, 0, 0):
            raise ValueError(f"a frame that is not the whole picture: {champs}")
    return images
