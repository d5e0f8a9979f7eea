// SPDX-License-Identifier: MIT
// What the tests of the window's file and mouse commands share: files in a
// scratch folder, the file dialog answered, pictures compared.
#pragma once

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fichiers/parametres_fichier.h"
#include "fichiers/png.h"
#include "fichiers/textes_png.h"
#include "render/exact/lumiere.h"
#include "terrain/alea.h"
#include "tests/ui/fenetres.h"

// The windows with the French locale (the zoom written with a comma), and
// back to C once closed.
inline bool OuvrirEnFrancais() {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  return OuvrirFenetres();
}
inline void FermerEnFrancais() {
  DetruireFenetres();
  QLocale::setDefault(QLocale::c());
}

// A scratch folder for one test class's files.
struct Dossier {
  QTemporaryDir dossier;
  QString Chemin(const QString& nom) const { return dossier.filePath(nom); }
};

// Runs commande, answering the file dialog it opens with chemin. Returns
// whether a file dialog showed up.
inline bool AvecFichier(const std::function<void()>& commande, const QString& chemin) {
  bool vu = false;
  PendantModal(commande, [&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    if (!d) {
      w->close();
      return;
    }
    vu = true;
    d->selectFile(chemin);
    static_cast<QDialog*>(d)->accept();  // the file dialog's own checks run
  });
  return vu;
}

struct Boites {
  int nombre = 0;
  QString texte;  // the last one's
};
// Every error box the command shows, each closed at once; attente: how long
// to go on watching once it has returned (ms), for boxes shown later.
inline Boites BoitesPendant(const std::function<void()>& commande, int attente = 0) {
  Boites b;
  QTimer guet;
  guet.setInterval(5);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++b.nombre;
      b.texte = m->text();
      m->accept();
    }
  });
  guet.start();
  commande();
  if (attente) QTest::qWait(attente);
  return b;
}
// The text of the error box shown while commande runs ("" if none).
inline QString BoiteErreur(const std::function<void()>& commande) { return BoitesPendant(commande).texte; }

// The parameters a PNG file of ours carries (false: none, or not ours).
inline QString TexteDe(const QString& chemin, const char* cle) {
  QString valeur;
  ParcourirTextesPng(chemin.toStdString(), [&](TexteFichier&& t) {
    if (t.cle == cle) valeur = QString::fromStdString(t.valeur);
  });
  return valeur;
}

inline bool ParametresDe(const QString& chemin, TLigneCommande& l) {
  return LireTexteParametres(TexteDe(chemin, kCleParametres).toStdString(), l);
}

// The headless tool, with its arguments; its exit status.
inline int Outil(const QStringList& arguments) {
  std::string commande = "'" QUELVAN_RENDER "'";
  for (const QString& a : arguments) commande += " '" + a.toStdString() + "'";
  commande += " 2>/dev/null";
  const int etat = std::system(commande.c_str());
  return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

inline QImage Lue(const QString& chemin) { return QImage(chemin).convertToFormat(QImage::Format_RGB32); }

inline QByteArray Octets(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything that browsing, or opening a file that is refused, must leave as
// it found: the terrain state, the random source, the light, every field of
// both dialogs, the picture.
struct Etat {
  std::vector<float> altitudes, surface;
  int16_t taille, nbIterations, relief;
  uint32_t graine;
  float lumiere[3];
  QStringList champs;
  QImage image;

  static Etat Lu() {
    Etat e;
    e.altitudes.assign(&Altitudes[0][0], &Altitudes[0][0] + kCoteGrille * kCoteGrille);
    e.surface.assign(&Surface[0][0], &Surface[0][0] + kCoteGrille * kCoteGrille);
    e.taille = Taille;
    e.nbIterations = NbIterations;
    e.relief = Relief;
    e.graine = Graine;
    e.lumiere[0] = Lumiere.X;
    e.lumiere[1] = Lumiere.Y;
    e.lumiere[2] = Lumiere.Z;
    for (QWidget* d : {static_cast<QWidget*>(FOPTquelvan), static_cast<QWidget*>(FOPTvue)}) {
      for (QLineEdit* l : d->findChildren<QLineEdit*>()) e.champs << l->text() + (l->isEnabled() ? "" : " (grisé)");
      for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) e.champs << b->text() + (b->isChecked() ? " x" : "");
    }
    e.image = Fprinc->IMG->Picture();
    return e;
  }
  bool operator==(const Etat& o) const {
    return altitudes == o.altitudes && surface == o.surface && taille == o.taille &&
           nbIterations == o.nbIterations && relief == o.relief && graine == o.graine &&
           std::memcmp(lumiere, o.lumiere, sizeof lumiere) == 0 && champs == o.champs && image == o.image;
  }
};

