// SPDX-License-Identifier: MIT
// Height exports: the choice of format and the text one.
#include "fichiers/hauteurs.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "equipe/equipe.h"
#include "fichiers/ecriture.h"
#include "fichiers/empreinte.h"
#include "fichiers/formats_16bits.h"
#include "fichiers/formats_maillage.h"
#include "fichiers/lecture_valeurs.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/png.h"
#include "fichiers/raison_systeme.h"
#include "fichiers/solide_stl.h"
#include "terrain/grille.h"

namespace {

// What the 16-bit samples stand for, as a text chunk or comment.
TexteFichier TexteEchelle(Echelle e) {
  // Heights of -100 to 900 give "0=-100 65535=900", from which a reader can turn samples back into
  // heights, up to rounding.
  return {"quelvan-echelle", "0=" + std::to_string(e.min) + " 65535=" + std::to_string(e.max)};
}

// The 16-bit samples of the heights, and their scale added to the texts.
std::vector<uint16_t> Echantillons(const CarreHauteurs& g, std::vector<TexteFichier>& textes) {
  const Echelle e = EchelleHauteurs(g);
  // Changes the caller's list, so the texts must be turned into comments or handed to a writer
  // after this call, or the scale is left out.
  textes.push_back(TexteEchelle(e));
  return Hauteurs16(g, e);
}

std::vector<std::string> Commentaires(const std::vector<TexteFichier>& textes) {
  std::vector<std::string> lignes;
  for (const TexteFichier& t : textes) lignes.push_back(t.cle + ": " + t.valeur);
  return lignes;
}

// 80 bytes at most, whatever the number: the landscape values, the check
// value and, where it is not 1 and there is room for all of it, the height
// scale ("z=0.1"; never cut into another number); the view values do not
// shape a mesh.
std::string EnteteStl(const TDescription& d, const CarreHauteurs& g) {
  std::string entete = "quelvan numero=" + std::to_string(d.quelvan.numero) +
                       " iterations=" + std::to_string(d.quelvan.iter) + " altitude=" + std::to_string(d.quelvan.altitude) +
                       " empreinte=" + TexteEmpreinte(EmpreinteHauteurs(g));
  const std::string z = " z=" + TexteEchelleHauteur(d.echelleHauteur);
  // The length is tested with the scale included, so it goes in whole or not at all.
  if (d.echelleHauteur != kEchelleUnite && entete.size() + z.size() <= 80) entete += z;
  return entete;
}

}  // namespace

std::string FinDeNom(const std::string& chemin) {
  const auto point = chemin.rfind('.');
  // A '/' after the last dot means the dot belongs to a directory: "cartes.v2/relief" has no
  // ending.
  std::string fin = point == std::string::npos || chemin.find('/', point) != std::string::npos ? "" : chemin.substr(point);
  // The cast to unsigned char matters for accented names: std::tolower is undefined for negative
  // values other than EOF, which UTF-8 bytes are where char is signed.
  for (char& c : fin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A path that is only an ending, such as ".png", counts as having none, so FormatDepuisNom
  // refuses it.
  return fin.size() < chemin.size() ? fin : "";
}

FormatHauteurs FormatDepuisNom(const std::string& chemin) {
  if (chemin == "-") return FormatHauteurs::Texte;
  const std::string fin = FinDeNom(chemin);
  struct {
    const char* fin;
    FormatHauteurs format;
  } const formats[] = {{".txt", FormatHauteurs::Texte}, {".pgm", FormatHauteurs::Pgm}, {".png", FormatHauteurs::Png},
                       {".r16", FormatHauteurs::R16},   {".obj", FormatHauteurs::Obj}, {".stl", FormatHauteurs::Stl}};
  // The whole ending is compared, dot included: "relief.PNG" arrives here as ".png" and matches,
  // while "relief.png.bak" gives ".bak" and is refused.
  for (const auto& f : formats)
    if (fin == f.fin) return f.format;
  throw EErreurOption("--hauteurs : " + CiteChemin(chemin) +
                     " : format inconnu ; le nom doit finir par .txt, .pgm, .png, .r16, .obj ou .stl (ou être -)");
}

TExecuteur ExecuteurEquipe() {
  return [](int n, const std::function<void(int)>& tache) { Executer(n, FilsMachine(), tache); };
}

// affinee_ must stay declared before carre_: members are built in declaration order, and carre_ is
// taken from the finished refinement. With affinage 0 the refinement stays empty and the square is
// that of the altitudes in use.
HauteursExport::HauteursExport(int affinage, const TErosion& erosion, const std::function<bool(int)>& suivre)
    : affinee_(affinage ? Affiner(affinage) : GrilleAffinee{}), carre_(affinage ? affinee_.Carre() : CarreAltitudes()) {
  // Erodes the cells in place, after carre_ was taken: the square points into them, so it shows
  // the eroded heights. Rows are taille + 1 cells apart, and the scale doubles with each level: 3
  // levels give 8.
  if (affinage)
    Eroder({affinee_.cellules.data(), affinee_.taille, affinee_.taille + 1}, erosion, 1 << affinage, ExecuteurEquipe(),
           suivre);
}

void EcrireHauteursTexte(TPuits& sortie, const CarreHauteurs& g) {
  std::string ligne;
  // Room for any 32-bit height: "-2147483648" takes 11 characters and the terminating zero.
  char nombre[16];
  for (int r = 0; r <= g.taille; ++r) {
    ligne.clear();
    for (int c = 0; c <= g.taille; ++c) {
      if (c) ligne += ' ';
      std::snprintf(nombre, sizeof nombre, "%lld", static_cast<long long>(llrintf(g(r, c))));
      ligne += nombre;
    }
    ligne += '\n';
    // One write per row, the string's storage being reused from row to row.
    sortie.Ecrire(ligne);
  }
}

void EcrireHauteurs(const std::string& chemin, const TDescription& d) {
  // h owns the refined cells that its square points into, so it has to outlive the writing on the
  // next line.
  const HauteursExport h(d.affinage, d.erosion);
  EcrireHauteurs(chemin, d, h.Carre());
}

void EcrireHauteurs(TPuits& puits, FormatHauteurs format, const TDescription& d, const CarreHauteurs& g) {
  std::vector<TexteFichier> textes = TextesImage(d, g);
  // Reads the texts when called, not when defined. Only the plain text format uses it; OBJ and PGM
  // receive their comments as a list and place them themselves.
  const auto commentaires = [&puits, &textes] {
    for (const std::string& c : Commentaires(textes)) puits.Ecrire("# " + c + "\n");
  };
  const int cote = g.taille + 1;
  switch (format) {
    case FormatHauteurs::Texte:
      commentaires();
      EcrireHauteursTexte(puits, g);
      break;
    case FormatHauteurs::Obj:
      EcrireObj(puits, g, Commentaires(textes), d.echelleHauteur);
      break;
    case FormatHauteurs::Stl:
      // No text list goes into an STL: its header is the only place for the parameters and the
      // check value.
      EcrireStl(puits, g, EnteteStl(d, g), EpaisseurSocle(d.socle, g.taille), d.echelleHauteur);
      break;
    case FormatHauteurs::Pgm:
    case FormatHauteurs::Png:
    case FormatHauteurs::R16: {
      // Comes before any use of the texts in this case, since it adds the scale to them. For R16
      // that addition goes nowhere: the file holds samples alone, and its reader must learn the
      // scale and the side elsewhere.
      const std::vector<uint16_t> valeurs = Echantillons(g, textes);
      if (format == FormatHauteurs::Png)
        EcrirePngGris16(puits, cote, cote, valeurs.data(), textes);
      else if (format == FormatHauteurs::Pgm)
        EcrirePgm(puits, cote, valeurs, Commentaires(textes));
      else
        EcrireR16(puits, valeurs);
      break;
    }
  }
}

void EcrireHauteurs(const std::string& chemin, const TDescription& d, const CarreHauteurs& g) {
  // Settled before any writing starts, so an unknown ending raises its error without touching the
  // file.
  const FormatHauteurs format = FormatDepuisNom(chemin);
  if (format != FormatHauteurs::Png) {
    // Every format but PNG goes through the sink overload above, wrapped around the stream that
    // EcrireAtomique provides.
    EcrireAtomique(chemin, [&](std::FILE* f) {
      PuitsFlux puits(f);
      EcrireHauteurs(puits, format, d, g);
    });
    return;
  }
  // The PNG writer tells its errors under the name given (see png.h).
  std::vector<TexteFichier> textes = TextesImage(d, g);
  // The same steps as the PNG case of the sink overload, in the same order: a change to what a PNG
  // carries has to be made in both.
  const std::vector<uint16_t> valeurs = Echantillons(g, textes);
  EcrirePngGris16(chemin, g.taille + 1, g.taille + 1, valeurs.data(), textes);
}
