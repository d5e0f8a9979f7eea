// SPDX-License-Identifier: MIT
// The main window, its menu and its commands.
#include "fichiers/messages.h"
#include "ui/langue.h"
#include "ui/princ.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "fichiers/empreinte.h"
#include "render/passe.h"
#include "terrain/alea.h"
#include "terrain/construire.h"
#include "terrain/parametres.h"
#include "ui/ligne_etat.h"
#include "ui/memoire.h"
#include "ui/opterosion.h"
#include "ui/optquelvan.h"
#include "ui/optvue.h"
#include "ui/orbite.h"
#include "ui/resultat.h"

TFprinc* Fprinc = nullptr;

namespace {

// The designed client area; the panel's border takes two pixels on each side,
// which leaves IMG its designed 591 x 441.
constexpr int LargeurClient = 595;
constexpr int HauteurClient = 445;
constexpr int GaucheFenetre = 243;
constexpr int HautFenetre = 117;

QAction* Element(QMenu* menu, const char* texte, const char* aide) {
  QAction* a = menu->addAction(Traduit(texte));
  a->setStatusTip(Traduit(aide));
  return a;
}

}  // namespace

TFprinc::TFprinc(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Quelvan 3D"));

  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->setLineWidth(2);
  QPalette noir = Panel1->palette();
  noir.setColor(QPalette::Window, Qt::black);
  noir.setColor(QPalette::WindowText, Qt::black);
  Panel1->setPalette(noir);
  Panel1->setAutoFillBackground(true);
  auto* disposition = new QVBoxLayout(Panel1);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  IMG = new TImage(Panel1);
  ImageAuPlus(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));  // the smallest a user may shrink it to
  disposition->addWidget(IMG);
  setCentralWidget(Panel1);
  connect(IMG, &TImage::MouseDown, this, &TFprinc::IMGMouseDown);

  CreerMenu();
  setAcceptDrops(true);  // one of our PNG files dropped on the window opens it
  orbite_ = new TOrbite(this);

  // The client area below the menu bar keeps its designed size; showEvent
  // corrects this once the platform's menu bar has its final height.
  MainMenu1->ensurePolished();
  resize(LargeurClient, HauteurClient + MainMenu1->sizeHint().height());
  move(GaucheFenetre, HautFenetre);
  // The size and place of the last run, kept within the screen at showing.
  tailleReglee_ = restoreGeometry(memoire::Geometrie());

  FinConstruction = [this] {
    const uint64_t numero = ++constructions_;
    const uint32_t graine = Graine;
    const TErosion erosion = EroderConstruction(erosionEnConstruction_);
    // A construction chosen while this one eroded has built, eroded and
    // drawn its own landscape: this one's is gone.
    if (numero != constructions_) return;
    construction_ = {true, enConstruction_, EmpreinteAltitudes(), graine, erosion};
    Graine = graine;
    ActiverVue();
    if (graineAReprendre_) Graine = *graineAReprendre_;
    Dessiner();
  };
}

TFprinc::~TFprinc() {
  if (isVisible()) memoire::SetGeometrie(saveGeometry());
  // The picture's watcher goes first: the children torn down below still
  // send it events, and this window is no longer whole then.
  delete orbite_;
  orbite_ = nullptr;
  // A construction after this window is gone must not reach it.
  FinConstruction = nullptr;
  if (Fprinc == this) Fprinc = nullptr;
}

void TFprinc::CreerMenu() {
  MainMenu1 = menuBar();

  Quelvan1 = MainMenu1->addMenu(tr("&Quelvan"));
  Quelvan1->menuAction()->setStatusTip(tr("Construire le quelvan et le dessiner"));
  Construction1 = Element(Quelvan1, QT_TRANSLATE_NOOP("Quelvan", "&Construction"), "");
  Paramtres1 = Element(Quelvan1, QT_TRANSLATE_NOOP("Quelvan", "&Paramètres"), QT_TRANSLATE_NOOP("Quelvan", "Changer les paramètres de construction"));
  Erosion1 = Element(Quelvan1, QT_TRANSLATE_NOOP("Quelvan", "É&rosion…"), QT_TRANSLATE_NOOP("Quelvan", "Éroder chaque quelvan construit par la pluie et les éboulis"));
  Ouvrir1 = Element(Quelvan1, QT_TRANSLATE_NOOP("Quelvan", "&Ouvrir…"), QT_TRANSLATE_NOOP("Quelvan", "Reprendre le quelvan et la vue d'une image ou d'altitudes enregistrées"));
  Ouvrir1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Recents1 = Quelvan1->addMenu(tr("Fichiers récen&ts"));
  Recents1->menuAction()->setStatusTip(tr("Rouvrir une image ou des altitudes enregistrées dernièrement"));
  connect(Recents1, &QMenu::aboutToShow, this, &TFprinc::MajRecents);
  Feuilleter1 = Element(Quelvan1, QT_TRANSLATE_NOOP("Quelvan", "&Feuilleter…"), QT_TRANSLATE_NOOP("Quelvan", "Parcourir les quelvans voisins en vignettes"));
  Exporterlesaltitudes1 = Element(Quelvan1, QT_TRANSLATE_NOOP("Quelvan", "E&xporter les altitudes…"), QT_TRANSLATE_NOOP("Quelvan", "Écrire les altitudes dans un fichier"));
  Exporterlesaltitudes1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  Exporterlesaltitudes1->setEnabled(false);
  Interrompre1 = Element(Quelvan1, QT_TRANSLATE_NOOP("Quelvan", "&Interrompre"), QT_TRANSLATE_NOOP("Quelvan", "Interrompre le dessin en cours d'affichage"));
  Interrompre1->setShortcut(QKeySequence(Qt::Key_Delete));
  N1 = Quelvan1->addSeparator();
  Quitter1 = Element(Quelvan1, QT_TRANSLATE_NOOP("Quelvan", "&Quitter"), QT_TRANSLATE_NOOP("Quelvan", "Quitter le programme"));
  Quitter1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  Vue1 = MainMenu1->addMenu(tr("&Vue"));
  ModeQuelvan1 = Element(Vue1, QT_TRANSLATE_NOOP("Quelvan", "Mode &Quelvan"), QT_TRANSLATE_NOOP("Quelvan", "Affichage en perspective cavalière avec effets d'ombre"));
  ModeCarte1 = Element(Vue1, QT_TRANSLATE_NOOP("Quelvan", "Mode &Carte"), QT_TRANSLATE_NOOP("Quelvan", "Affichage en format carte topographique avec courbes de niveau"));
  modes_ = new QActionGroup(this);
  modes_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (QAction* mode : {ModeQuelvan1, ModeCarte1}) {
    mode->setCheckable(true);
    modes_->addAction(mode);
  }
  ModeQuelvan1->setChecked(true);
  N3 = Vue1->addSeparator();
  Rafrachir1 = Element(Vue1, QT_TRANSLATE_NOOP("Quelvan", "&Rafraîchir"), QT_TRANSLATE_NOOP("Quelvan", "Redessiner l'image"));
  Annuler1 = Element(Vue1, QT_TRANSLATE_NOOP("Quelvan", "&Annuler"), QT_TRANSLATE_NOOP("Quelvan", "Revenir à la vue d'avant le dernier changement"));
  Annuler1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Retablir1 = Element(Vue1, QT_TRANSLATE_NOOP("Quelvan", "Ré&tablir"), QT_TRANSLATE_NOOP("Quelvan", "Refaire le changement de vue annulé"));
  Retablir1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  N2 = Vue1->addSeparator();
  Pointdevue1 = Element(Vue1, QT_TRANSLATE_NOOP("Quelvan", "Para&mètres"), QT_TRANSLATE_NOOP("Quelvan", "Modifier les paramètres de dessin"));
  Pointdevue1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  Enregistrerlimage1 = Element(Vue1, QT_TRANSLATE_NOOP("Quelvan", "&Enregistrer l'image…"), QT_TRANSLATE_NOOP("Quelvan", "Enregistrer l'image affichée en PNG"));
  Enregistrerlimage1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));

  CreerMenuAide();
  MajRecents();

  // No landscape yet: the menu and every item in it, shortcuts included, are
  // inert until the first construction.
  Vue1->menuAction()->setEnabled(false);
  for (QAction* a : Vue1->actions()) a->setEnabled(false);

  connect(Construction1, &QAction::triggered, this, &TFprinc::Construction1Click);
  connect(Paramtres1, &QAction::triggered, this, &TFprinc::Paramtres1Click);
  connect(Erosion1, &QAction::triggered, this, &TFprinc::Erosion1Click);
  connect(Interrompre1, &QAction::triggered, this, &TFprinc::Interrompre1Click);
  connect(Quitter1, &QAction::triggered, this, &TFprinc::Quitter1Click);
  connect(ModeQuelvan1, &QAction::triggered, this, &TFprinc::MNUChangementMode);
  connect(ModeCarte1, &QAction::triggered, this, &TFprinc::MNUChangementMode);
  connect(Rafrachir1, &QAction::triggered, this, &TFprinc::Rafrachir1Click);
  connect(Pointdevue1, &QAction::triggered, this, &TFprinc::Pointdevue1Click);
  connect(Ouvrir1, &QAction::triggered, this, &TFprinc::Ouvrir1Click);
  connect(Feuilleter1, &QAction::triggered, this, &TFprinc::Feuilleter1Click);
  connect(Exporterlesaltitudes1, &QAction::triggered, this, &TFprinc::Exporterlesaltitudes1Click);
  connect(Enregistrerlimage1, &QAction::triggered, this, &TFprinc::Enregistrerlimage1Click);
  connect(Annuler1, &QAction::triggered, this, &TFprinc::Annuler1Click);
  connect(Retablir1, &QAction::triggered, this, &TFprinc::Retablir1Click);
}

void TFprinc::ActiverVue() {
  Exporterlesaltitudes1->setEnabled(true);
  Vue1->menuAction()->setEnabled(true);
  for (QAction* a : Vue1->actions()) a->setEnabled(true);
  MajHistorique();
}

bool TFprinc::VueActive() const { return Vue1->menuAction()->isEnabled(); }

// Errors never leave a command: they would cross the event loop. The command
// is abandoned, its message shown, and the program carries on.
template <typename F>
void TFprinc::Commande(F&& corps) {
  try {
    corps();
  } catch (const std::exception& e) {  // EErreur and the library's own alike
    QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), QString::fromStdString(Message(e.what())));
  }
}

void TFprinc::Dessiner() {
  try {
    do {
      passeEnAttente_ = false;
      DessinerUneFois();
    } while (passeEnAttente_ && passes_.empty() && !commandeEnAttente_);
  } catch (...) {
    if (passes_.empty()) passeEnAttente_ = false;  // the error box is shown; the next change retries
    CommandeEnAttente();
    throw;
  }
  CommandeEnAttente();
}

void TFprinc::DessinerUneFois() {
  // Nothing lets messages run before the renderer starts: what the pass
  // reads is what the dialogs hold now.
  TPasseEnCours passe{prochainePasse_++, ParametresPasse(*this, construction_, IMG->width(), IMG->height(), Graine),
                      construction_.empreinte};
  for (TPasseEnCours* p : passes_) p->troublee = true;
  passes_.push_back(&passe);
  struct Retrait {
    std::vector<TPasseEnCours*>& pile;
    ~Retrait() { pile.pop_back(); }
  } retrait{passes_};
  TRendu rendu(*this, *this);
  passe.rendu = &rendu;
  rendu.Dessiner();
  // Whole when it was not stopped early (the line renderer never stops) and
  // no other pass changed the shared state under it.
  const OptionsVue& v = passe.parametres.vue;
  const bool lignes = v.modeQuelvan && v.dessin == TModeDessin::Lignes;
  if (passeAffichee_ == passe.numero && !passe.troublee && (!Interrompu || lignes))
    parametresImage_.vue.incomplet = false;
  if (passeAffichee_ == passe.numero) Afficher(parametresImage_.vue.incomplet);
}

void TFprinc::Afficher(bool interrompue) {
  if (imageDecrite_) setWindowTitle(LigneEtat(parametresImage_, interrompue, SeparateurDecimal()));
}

void TFprinc::DemanderPasse() {
  if (!passes_.empty()) {
    Interrompu = true;
    passeEnAttente_ = true;
    return;
  }
  Commande([this] { Dessiner(); });
}

void TFprinc::Construction1Click() {
  Commande([this] {
    ValeursQuelvan valeurs;
    valeurs.altitude = FOPTquelvan->Altitude->Value();
    valeurs.numero = FOPTquelvan->Numero->Value();
    valeurs.iter = FOPTquelvan->Iter->Value();
    enConstruction_ = valeurs;
    erosionEnConstruction_ = FOPTerosion->Valeurs();
    CommandeConstruction(valeurs, [this](int16_t nbIterations) {
      // Bound first, so the new value is never cut to the previous bound.
      FOPTvue->Reg->SetMaxValue(nbIterations);
      FOPTvue->Reg->SetValue(regulariteAReprendre_.value_or(nbIterations));
    });
  });
}

void TFprinc::Paramtres1Click() {
  Commande([this] {
    const TChampsVue avant = TChampsVue::Lus();
    if (FOPTquelvan->ShowModal() != mrOk) return;
    if (!avant.MemesChamps(TChampsVue::Lus())) Memoriser(avant);
    Construction1Click();
  });
}

void TFprinc::Erosion1Click() {
  Commande([this] {
    if (FOPTerosion->ShowModal() == mrOk) Construction1Click();
  });
}

void TFprinc::Pointdevue1Click() {
  Commande([this] {
    const TChampsVue avant = TChampsVue::Lus();
    if (FOPTvue->ShowModal() != mrOk) return;
    if (!avant.MemesChamps(TChampsVue::Lus())) Memoriser(avant);
    Dessiner();
  });
}

void TFprinc::Quitter1Click() {
  memoire::SetGeometrie(saveGeometry());
  // The main loop ends when control returns to it, so a running pass first
  // goes on to its end or to an interruption, with the window still on show
  // and Del still at hand. (quit() would close the windows at once.)
  QCoreApplication::exit(0);
}

void TFprinc::Rafrachir1Click() {
  Commande([this] { Dessiner(); });
}

void TFprinc::Interrompre1Click() { Interrompu = true; }

void TFprinc::IMGMouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers, int, int) {
  if (bouton == Qt::RightButton && VueActive()) Pointdevue1Click();
}

void TFprinc::MNUChangementMode() {
  Commande([this] {
    // Checking the chosen item unchecks the other; an item already checked
    // redraws all the same. The group has checked it already: the state
    // left is the picture's mode.
    if (auto* mode = qobject_cast<QAction*>(sender())) {
      TChampsVue avant = TChampsVue::Lus();
      avant.cases[3] = ImageDecrite() ? !ParametresImage().vue.modeQuelvan : avant.cases[3];
      if (avant.cases[3] != (mode == ModeCarte1)) Memoriser(avant);
      mode->setChecked(true);
    }
    Dessiner();
  });
}

void TFprinc::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (montree_) return;
  montree_ = true;
  if (!tailleReglee_) {
    tailleReglee_ = true;
    layout()->activate();
    const QSize ecart = QSize(LargeurClient, HauteurClient) - Panel1->size();
    if (!ecart.isNull()) resize(size() + ecart);
  }
  Contenir();
  // The window manager's frame is known only once it has taken the window:
  // once more then.
  QTimer::singleShot(300, this, &TFprinc::Contenir);
}

void TFprinc::hideEvent(QHideEvent* e) {
  QMainWindow::hideEvent(e);
  if (!e->spontaneous()) memoire::SetGeometrie(saveGeometry());
}

void TFprinc::closeEvent(QCloseEvent* e) {
  // The close box is "&Quitter": the window goes when the program ends.
  e->ignore();
  Quitter1Click();
}

int TFprinc::LargeurImage() { return IMG->width(); }
int TFprinc::HauteurImage() { return IMG->height(); }

void TFprinc::Presenter(const TBitmap& trame, std::span<const TRect> zones) {
  IMG->Presenter(trame, zones);
  // The first frame of a pass, or the outer pass's again after an inner one:
  // the picture now belongs to it, incomplete until it ends whole.
  const uint64_t numero = passes_.empty() ? 0 : passes_.back()->numero;
  if (numero != passeAffichee_ || numero == 0) {
    passeAffichee_ = numero;
    imageDecrite_ = numero != 0;
    if (imageDecrite_) {
      parametresImage_ = passes_.back()->parametres;
      parametresImage_.vue.largeur = trame.Width();
      parametresImage_.vue.hauteur = trame.Height();
      parametresImage_.vue.incomplet = true;
      if (const TRendu* r = passes_.back()->rendu) parametresImage_.vue.etendueCarte = r->EtendueCarteUtilisee();
      empreinteImage_ = passes_.back()->empreinte;
      Afficher(false);
    }
  }
  emit Presente();
}

void TFprinc::TraiterMessages() { QCoreApplication::processEvents(); }

void TFprinc::Retirer(TBitmap& trame, bool commePresentee) noexcept { IMG->Retirer(trame, commePresentee); }
