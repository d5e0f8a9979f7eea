// SPDX-License-Identifier: MIT
// Undo and redo of the view: every field of both dialogs and the modes, as
// they stood before a drag, a wheel notch, a typed view or an opened file.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// Both dialogs' fields and the mode items as they stand, and the random
// state the picture then on show began with (its sea comes back the same).
struct TChampsVue {
  QStringList textes;    // every spin edit's text and the zoom's
  std::vector<bool> cases;  // the check boxes, the drawing mode, map mode
  std::optional<uint32_t> graine;

  static TChampsVue Lus();
  // Puts the fields back as read, the greyed rows following their boxes.
  void Ecrire() const;
  // The landscape dialog's three values.
  int32_t Numero() const;
  int32_t Iter() const;
  int32_t Altitude() const;
  bool MemesChamps(const TChampsVue& o) const { return textes == o.textes && cases == o.cases; }
};

// Two stacks: what Annuler goes back to and what Rétablir goes forward to.
class THistorique {
 public:
  // Before a change: the state it leaves. A new change forgets the redos.
  void Avant(const TChampsVue& etat);
  bool PeutAnnuler() const { return !passe_.empty(); }
  bool PeutRetablir() const { return !futur_.empty(); }
  // The state to go to, given the one on show now (kept for the way back).
  TChampsVue Annuler(const TChampsVue& actuel);
  TChampsVue Retablir(const TChampsVue& actuel);

 private:
  static constexpr size_t kProfondeur = 100;
  std::vector<TChampsVue> passe_;
  std::vector<TChampsVue> futur_;
};
