// SPDX-License-Identifier: MIT
// What the window tests and benchmarks share: the program's three windows in
// their start-up state, the picture at a size, a way to answer a modal dialog
// while a command waits for it, the mouse over the picture and a file dropped
// on the window, and the same pass drawn headless.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <fstream>
#include <functional>
#include <string>

#include "cli/ligne.h"
#include "fichiers/hote_image.h"
#include "fichiers/source_description.h"
#include "render/passe.h"
#include "terrain/construire.h"
#include "terrain/grille.h"
#include "ui/fenetres.h"
#include "ui/optquelvan.h"
#include "ui/optvue.h"
#include "ui/princ.h"

// What the window remembers goes to a folder of the test run's own, never
// the user's settings.
inline void ReglagesDeTest() {
  static QTemporaryDir dossier;
  static const bool fait = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    return true;
  }();
  (void)fait;
}

// The window made the active one, the keys' shortcuts going to it. Without
// a window manager, a dialog just closed may still have its own activation
// on the way: it lands first, so that the window's is the last.
inline bool RendreActive(QWidget* fenetre) {
  QCoreApplication::processEvents();
  fenetre->activateWindow();
  return QTest::qWaitFor([fenetre] { return QApplication::activeWindow() == fenetre; });
}

// The three windows as the program block creates them, after the terrain
// state has been put back to its start-up values; what an earlier window
// remembered is forgotten unless souvenirs is set.
inline bool OuvrirFenetres(bool souvenirs = false) {
  ReglagesDeTest();
  if (!souvenirs) QSettings(QStringLiteral("Quelvan"), QStringLiteral("quelvan")).clear();
  ReinitialiserTerrain();
  Interrompu = false;
  CreerFenetres();
  Fprinc->show();
  if (!QTest::qWaitForWindowExposed(Fprinc)) return false;
  return RendreActive(Fprinc);
}

// The window resized so that its picture IMG, and the frames of its passes,
// have the size given.
inline void TaillerImage(QSize image) {
  Fprinc->resize(Fprinc->size() + image - Fprinc->IMG->size());
  QCoreApplication::processEvents();
}

// Runs commande; the first modal window that shows up meanwhile is handed to
// reponse, which must close it. Returns that window (null if none showed up).
inline QWidget* PendantModal(const std::function<void()>& commande,
                             const std::function<void(QWidget*)>& reponse) {
  QWidget* vu = nullptr;
  QTimer guet;
  guet.setInterval(5);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || vu != nullptr) return;
    vu = modal;
    guet.stop();
    reponse(modal);
  });
  guet.start();
  commande();
  // A command that opens nothing returns at once: give a dialog the time to
  // show up anyway, so that "nothing opened" is a real observation.
  if (vu == nullptr) QTest::qWait(30);
  guet.stop();
  return vu;
}

// Counts the frames shown in the window while the object lives; apres runs
// each time, with the count, straight after the frame is shown.
class CompteurTrames {
 public:
  explicit CompteurTrames(std::function<void(int)> apres = {}) : apres_(std::move(apres)) {
    lien_ = QObject::connect(Fprinc, &TFprinc::Presente, [this] {
      ++n_;
      if (apres_) apres_(n_);
    });
  }
  ~CompteurTrames() { QObject::disconnect(lien_); }
  int N() const { return n_; }

 private:
  std::function<void(int)> apres_;
  QMetaObject::Connection lien_;
  int n_ = 0;
};

// Posts f to run from the message processing of the running pass, the way a
// user's command arrives: not from inside the presentation itself.
inline void EnAttente(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

// The process's resident memory in KiB (VmRSS), -1 where it cannot be read.
inline long ResidentKio() {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind("VmRSS:", 0) == 0) return std::stol(ligne.substr(6));
  return -1;
}

// A mouse event sent to the picture, as the platform would deliver it.
inline void Souris(QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons tenus) {
  QMouseEvent e(type, p, Fprinc->IMG->mapToGlobal(p), bouton, tenus, Qt::NoModifier);
  QApplication::sendEvent(Fprinc->IMG, &e);
}

inline void Glisser(QPoint depart, QPoint arrivee) {
  Souris(QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
  Souris(QEvent::MouseMove, (depart + arrivee) / 2, Qt::NoButton, Qt::LeftButton);
  Souris(QEvent::MouseMove, arrivee, Qt::NoButton, Qt::LeftButton);
  Souris(QEvent::MouseButtonRelease, arrivee, Qt::LeftButton, Qt::NoButton);
}

inline void Molette(int huitiemes) {
  const QPoint p(200, 200);
  QWheelEvent e(p, Fprinc->IMG->mapToGlobal(p), QPoint(), QPoint(0, huitiemes), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(Fprinc->IMG, &e);
}

// A file dragged onto the window and dropped there; whether the window took
// the drag (it is dropped only then).
inline bool Lacher(const QUrl& adresse) {
  QMimeData donnees;
  donnees.setUrls({adresse});
  QDragEnterEvent entree(QPoint(100, 100), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Fprinc, &entree);
  if (!entree.isAccepted()) return false;
  QDropEvent lache(QPointF(100, 100), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Fprinc, &lache);
  return true;
}
inline bool Lacher(const QString& chemin) { return Lacher(QUrl::fromLocalFile(chemin)); }

// The landscape and pass of a description built and drawn as the headless
// tool does it, into hote: no window is read, nothing is shown.
inline void DessinerSeul(const TDescription& ligne, HoteImage& hote) {
  FinConstruction = nullptr;
  CommandeConstruction(ligne.quelvan);
  SourceDescription source(ligne);
  TRendu rendu(source, hote);
  rendu.Dessiner();
}
