// SPDX-License-Identifier: MIT
// The main window: the picture, the menu and its commands, the render pass.
#pragma once

#include <QMainWindow>

#include "render/hote_dessin.h"
#include "render/source_vue.h"
#include "ui/image_widget.h"

class QAction;
class QActionGroup;
class QFrame;
class QMenu;
class QMenuBar;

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
  QAction* N1 = nullptr;
  QAction* Quitter1 = nullptr;
  QAction* N2 = nullptr;
  QAction* Rafrachir1 = nullptr;
  QAction* Interrompre1 = nullptr;
  QAction* N3 = nullptr;
  QAction* ModeQuelvan1 = nullptr;
  QAction* ModeCarte1 = nullptr;

  // One whole render pass; raises EErreur to the command that runs it.
  void Dessiner();

  // Whether the view menu has been enabled by a construction.
  bool VueActive() const;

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

  // THoteDessin: frames are sized to IMG and shown in it.
  int LargeurImage() override;
  int HauteurImage() override;
  void Presenter(const TBitmap& trame, std::span<const TRect> zones) override;
  void TraiterMessages() override;
  void Retirer(TBitmap& trame, bool commePresentee) noexcept override;

 public slots:
  void Construction1Click();
  void Paramtres1Click();
  void Pointdevue1Click();
  void Quitter1Click();
  void Rafrachir1Click();
  void Interrompre1Click();
  void IMGMouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int x, int y);
  void MNUChangementMode();

 signals:
  // A frame has just been shown in IMG, before the pending messages run.
  void Presente();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreerMenu();
  void ActiverVue();
  template <typename F>
  void Commande(F&& corps);

  QActionGroup* modes_ = nullptr;
  bool tailleReglee_ = false;  // the designed client size, set at the first showing
};

extern TFprinc* Fprinc;
