// SPDX-License-Identifier: MIT
// The landscape browser: thumbnails of consecutive landscape numbers.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "fichiers/description.h"

// A page of kColonnes x kLignes thumbnails, each labelled with its number,
// drawn one at a time between events so that the window answers throughout.
// The arrow keys move the selection (the page follows by a row), Page Up and
// Page Down turn a page; Enter or a double-click accepts the selection,
// Escape or the close box gives up. Browsing changes nothing of the
// landscape in use: it is put back whole when the browser closes.
class TEtatGarde;

class TFFeuilleter : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kColonnes = 4;
  static constexpr int kLignes = 4;
  static constexpr int kParPage = kColonnes * kLignes;

  // Opens on numero, selected, with the iteration count, altitude, view
  // values and erosion given for every thumbnail.
  TFFeuilleter(int32_t numero, int32_t iter, int32_t altitude, const OptionsVue& vue, QWidget* parent = nullptr,
               const TErosion& erosion = {});
  ~TFFeuilleter() override;

  int32_t Selection() const { return selection_; }
  int32_t Debut() const { return debut_; }  // the page's first number
  // The thumbnail of numero, null while it is not drawn yet.
  QImage Image(int32_t numero) const;
  // Draws the next missing thumbnail of the page, the selected one first;
  // false when the page is complete.
  bool CalculerSuivante();
  // Where a number's thumbnail sits, in the dialog's coordinates.
  QRect Case(int32_t numero) const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void done(int resultat) override;

 private:
  void Deplacer(int64_t pas, int64_t pasPage);
  bool NumeroEn(const QPoint& p, int32_t& numero) const;

  int32_t selection_;
  int32_t debut_;
  int32_t iter_;
  int32_t altitude_;
  OptionsVue vue_;
  TErosion erosion_;
  std::map<int32_t, QImage> images_;
  QTimer prochaine_;
  // The landscape in use, kept aside from the first thumbnail until the
  // browser closes: while it is open (it is modal) nothing else reads the
  // shared state, and keeping it once costs less than once a thumbnail.
  std::unique_ptr<TEtatGarde> garde_;
  bool dessin_ = false;               // a thumbnail is being built and drawn
  std::optional<int> fermeture_;      // the result, when closed meanwhile
};
