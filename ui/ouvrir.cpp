// SPDX-License-Identifier: MIT
// Opening one of our PNG files in the window: from the command line, the
// menu or a drop. Its values go into the dialogs, the landscape is built and
// drawn from the random state the file records.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <exception>
#include <string>

#include "fichiers/messages.h"
#include "render/exact/erreur.h"
#include "render/exact/str_to_float.h"
#include "render/passe.h"
#include "ui/choix_fichier.h"
#include "ui/lecture_fichier.h"
#include "ui/opterosion.h"
#include "ui/optquelvan.h"
#include "ui/optvue.h"
#include "ui/parametres_passe.h"
#include "ui/princ.h"

namespace {

void Cocher(QCheckBox* c, bool coche, void (TFOPTvue::*clic)()) {
  if (c->isChecked() == coche) return;
  c->setChecked(coche);
  (FOPTvue->*clic)();  // as a click would: the rows it governs follow
}

// The zoom as the file writes it (with a point) in the form the user's
// locale reads back to the same value.
QString ZoomLocal(const std::string& texte, char separateur) {
  try {
    return QString::fromStdString(TexteReel(StrToFloat(texte, '.'), separateur));
  } catch (const EErreur&) {
    return QString::fromStdString(texte);  // no number: kept as written, the pass will say so
  }
}

}  // namespace

void TFprinc::Ouvrir(const QString& chemin) { Ouvrir(QFile::encodeName(chemin).toStdString()); }

void TFprinc::Ouvrir(const std::string& chemin) {
  // The running pass stops first, as for a drag: the file is opened once
  // every pass has returned, so none draws over grids that have changed.
  if (!passes_.empty()) {
    ApresLesPasses([this, chemin] { Ouvrir(chemin); });
    return;
  }
  TDescription l;
  try {
    l = ParametresDuFichier(chemin);
  } catch (const std::exception& e) {
    // Nothing read is used: no field, no picture, no random state changes.
    // The reader's message names the file and says why.
    QMessageBox::critical(this, QStringLiteral("Quelvan 3D"), QString::fromStdString(Message(e.what())));
    return;
  }
  Memoriser();
  AjouterRecent(QByteArray::fromStdString(chemin));
  const ValeursQuelvan& q = l.quelvan;
  const OptionsVue& v = l.vue;
  FOPTquelvan->Numero->SetValue(q.numero);
  FOPTquelvan->Iter->SetValue(q.iter);
  FOPTquelvan->Altitude->SetValue(q.altitude);
  FOPTerosion->SetValeurs(l.erosion);
  // The view azimuth first: an automatic light follows it, then takes the
  // light azimuth the file records.
  FOPTvue->Azimut->SetValue(v.azimut);
  FOPTvue->Elevation->SetValue(v.elevation);
  FOPTvue->Lazimut->SetValue(v.lazimut);
  FOPTvue->Lelevation->SetValue(v.lelevation);
  FOPTvue->NiveauMer->SetValue(v.niveauMer);
  Cocher(FOPTvue->CKmer, v.mer, &TFOPTvue::CKmerClick);
  Cocher(FOPTvue->CKauto, v.zoomAutomatique, &TFOPTvue::CKautoClick);
  if (!v.zoomAutomatique) FOPTvue->Grossissement->setText(ZoomLocal(v.grossissement, SeparateurDecimal()));
  QRadioButton* dessins[] = {FOPTvue->RBauto, FOPTvue->RBtriangles, FOPTvue->RBpoints, FOPTvue->rbLignes};
  dessins[static_cast<int>(v.dessin)]->setChecked(true);
  (v.modeQuelvan ? ModeQuelvan1 : ModeCarte1)->setChecked(true);
  // The picture's size, so that the frame is the saved one.
  const QSize voulue(v.largeur, v.hauteur);
  ImageAuPlus(voulue);
  if (IMG->size() != voulue) {
    resize(size() + voulue - IMG->size());
    if (layout()) layout()->activate();
  }
  regulariteAReprendre_ = v.regularite;
  graineAReprendre_ = v.graine;
  etendueAReprendre_ = v.etendueCarte;
  Construction1Click();
  regulariteAReprendre_.reset();
  graineAReprendre_.reset();
  etendueAReprendre_.reset();
}

void TFprinc::Ouvrir1Click() {
  const QString nom = FichierALire(this, "ouvrir", tr("Ouvrir"), {tr("Images et altitudes de Quelvan 3D (*.png)")});
  if (!nom.isEmpty()) Ouvrir(nom);
}

namespace {

// One local file, whatever its name: the reading says whether it is ours.
// The name as the file system spells it, from the address's own bytes: a
// name that is not UTF-8 survives there, not in toLocalFile's text.
std::string FichierLache(const QMimeData* m) {
  if (!m || !m->hasUrls() || m->urls().size() != 1 || !m->urls().first().isLocalFile()) return {};
  return QByteArray::fromPercentEncoding(m->urls().first().path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

// Only ever a copy: a source told "moved" may delete the file, and one
// offering no copy keeps its file.
bool CopieProposee(QDropEvent* e) {
  if (FichierLache(e->mimeData()).empty() || !(e->possibleActions() & Qt::CopyAction)) return false;
  e->setDropAction(Qt::CopyAction);
  e->accept();
  return true;
}

}  // namespace

void TFprinc::dragEnterEvent(QDragEnterEvent* e) { CopieProposee(e); }

void TFprinc::dragMoveEvent(QDragMoveEvent* e) { CopieProposee(e); }

void TFprinc::dropEvent(QDropEvent* e) {
  if (CopieProposee(e)) Ouvrir(FichierLache(e->mimeData()));
}
