// SPDX-License-Identifier: MIT
// The main window: the picture, the menu and its commands, the render pass.
#pragma once

#include <QFile>
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "fichiers/description.h"
#include "render/hote_dessin.h"
#include "render/source_vue.h"
#include "ui/historique.h"
#include "ui/image_widget.h"
#include "ui/parametres_passe.h"

class QAction;
class QActionGroup;
class QFrame;
class QMenu;
class QMenuBar;
class TOrbite;
class TRendu;

// The window is where a pass reads its settings (the two dialogs' controls
// and the mode items) and where it shows its frames (IMG).
class TFprinc : public QMainWindow, public TSourceVue, public THoteDessin {
  Q_OBJECT
 public:
  explicit TFprinc(QWidget* parent = nullptr);
  ~TFprinc() override;

  QFrame* Panel1 = nullptr;
  TImage* IMG = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Quelvan1 = nullptr;
  QAction* Construction1 = nullptr;
  QMenu* Vue1 = nullptr;
  QAction* Pointdevue1 = nullptr;
  QAction* Paramtres1 = nullptr;
  QAction* Erosion1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Quitter1 = nullptr;
  QAction* N2 = nullptr;
  QAction* Rafrachir1 = nullptr;
  QAction* Interrompre1 = nullptr;
  QAction* N3 = nullptr;
  QAction* ModeQuelvan1 = nullptr;
  QAction* ModeCarte1 = nullptr;
  QAction* Ouvrir1 = nullptr;
  QAction* Feuilleter1 = nullptr;
  QAction* Exporterlesaltitudes1 = nullptr;
  QAction* Enregistrerlimage1 = nullptr;
  QAction* Annuler1 = nullptr;
  QAction* Retablir1 = nullptr;
  QMenu* Recents1 = nullptr;  // "Fichiers récents"
  QMenu* Aide1 = nullptr;
  QAction* Apropos1 = nullptr;
  QAction* Manuel1 = nullptr;

  // One whole render pass; raises EErreur to the command that runs it.
  void Dessiner();

  // Whether the view menu has been enabled by a construction.
  bool VueActive() const;

  // Opens one of our PNG files: its values go into both dialogs, the
  // landscape is built and drawn from the random state the file records. A
  // file that is not ours, damaged or missing gets one error box naming it
  // and changes nothing. The name as the file system spells it (bytes, not
  // always UTF-8), or as the toolkit's dialogs give it.
  void Ouvrir(const std::string& chemin);
  void Ouvrir(const QString& chemin);

  // Brings the window, shrunk if it must, within its screen's free area.
  void Contenir();
  // Lets the picture be as small as taille when the user's smallest is more.
  void ImageAuPlus(QSize taille);

  // A pass for a change made from the mouse: at once when none runs;
  // otherwise the running pass is interrupted and, once every pass has
  // returned, one pass draws the settings as they then stand.
  void DemanderPasse();

  // Before a change of the view (a drag, a wheel notch, a typed view, an
  // opened file): the state it leaves, for Annuler to come back to.
  void Memoriser();
  void Memoriser(const TChampsVue& avant);

  // The last construction, and what made the picture on show: false before
  // any pass of this window has shown a frame.
  const TConstructionFaite& Construction() const { return construction_; }
  bool ImageDecrite() const { return imageDecrite_; }
  const TDescription& ParametresImage() const { return parametresImage_; }
  uint64_t EmpreinteImage() const { return empreinteImage_; }

  // TSourceVue: every call reads the control as it stands now.
  int32_t Iter() override;
  int32_t Reg() override;
  bool ZoomAutomatique() override;
  std::string Grossissement() override;
  char SeparateurDecimal() override;
  int32_t NiveauMer() override;
  bool Mer() override;
  int32_t Azimut() override;
  int32_t Elevation() override;
  int32_t Lazimut() override;
  int32_t Lelevation() override;
  bool ModeQuelvan() override;
  TModeDessin ModeDessin() override;
  std::optional<TEtendueCarte> EtendueCarte() override { return etendueAReprendre_; }

  // THoteDessin: frames are sized to IMG and shown in it.
  int LargeurImage() override;
  int HauteurImage() override;
  void Presenter(const TBitmap& trame, std::span<const TRect> zones) override;
  void TraiterMessages() override;
  void Retirer(TBitmap& trame, bool commePresentee) noexcept override;

 public slots:
  void Construction1Click();
  void Paramtres1Click();
  void Erosion1Click();
  void Pointdevue1Click();
  void Quitter1Click();
  void Rafrachir1Click();
  void Interrompre1Click();
  void IMGMouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int x, int y);
  void MNUChangementMode();
  void Ouvrir1Click();
  void Feuilleter1Click();
  void Exporterlesaltitudes1Click();
  void Enregistrerlimage1Click();
  void Annuler1Click();
  void Retablir1Click();
  void Apropos1Click();
  void Manuel1Click();

 signals:
  // A frame has just been shown in IMG, before the pending messages run.
  void Presente();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void CreerMenu();
  void CreerMenuAide();
  // The recent files in their submenu, most recent first.
  void MajRecents();
  void AjouterRecent(const QByteArray& chemin);  // the name's bytes
  void AjouterRecent(const QString& chemin) { AjouterRecent(QFile::encodeName(chemin)); }
  void ActiverVue();
  void DessinerUneFois();
  void CommandeEnAttente();
  // Runs commande now, or once the running passes have stopped.
  void ApresLesPasses(std::function<void()> commande);
  void AllerA(const TChampsVue& etat);
  void MajHistorique();
  void Afficher(bool interrompue);  // the title says what the picture on show is
  void EnregistrerTour(const QString& nom, int images);
  template <typename F>
  void Commande(F&& corps);

  // A pass of this window while it runs: its number, what it reads, the
  // check value of its landscape, and whether another pass ran inside it.
  struct TPasseEnCours {
    uint64_t numero;
    TDescription parametres;
    uint64_t empreinte;
    const TRendu* rendu = nullptr;  // what its renderer used, for the picture's file
    bool troublee = false;
  };

  QActionGroup* modes_ = nullptr;
  TOrbite* orbite_ = nullptr;
  // Erodes the landscape just built as e asks, showing the steps in the
  // title; Del (or a construction chosen meanwhile) stops it and leaves the
  // landscape as built. Returns the erosion the landscape then has.
  TErosion EroderConstruction(const TErosion& e);

  ValeursQuelvan enConstruction_;
  TErosion erosionEnConstruction_;
  uint64_t constructions_ = 0;  // constructions finished, nested ones included
  TConstructionFaite construction_;
  std::vector<TPasseEnCours*> passes_;  // innermost last
  uint64_t prochainePasse_ = 1;
  uint64_t passeAffichee_ = 0;
  bool imageDecrite_ = false;
  TDescription parametresImage_;
  uint64_t empreinteImage_ = 0;
  bool passeEnAttente_ = false;
  // What a file being opened puts in place of the construction's own: the
  // regularity (instead of the iteration count) and the random state the
  // pass starts from (instead of the one the construction leaves).
  std::optional<int32_t> regulariteAReprendre_;
  std::optional<uint32_t> graineAReprendre_;
  std::optional<TEtendueCarte> etendueAReprendre_;  // and the map's colour range
  // A command asked for during a pass (a file to open, an undo), run once
  // every pass has returned.
  std::function<void()> commandeEnAttente_;
  THistorique historique_;
  bool tailleReglee_ = false;  // the size is set (designed or restored)
  bool montree_ = false;      // shown once: the screen checked  // the designed client size, set at the first showing
};

extern TFprinc* Fprinc;
