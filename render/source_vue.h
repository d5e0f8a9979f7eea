// SPDX-License-Identifier: MIT
// What a render pass reads: the view and landscape settings, through one
// interface that the desktop program implements on its dialogs' controls and
// the headless tool on its command-line options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class TModeDessin { Auto, Triangles, Points, Lignes };

// The map's colour range: the highest and lowest values of the whole grid
// (leftovers of a larger landscape included) before the sea is set.
struct TEtendueCarte {
  float haut = 0;
  float bas = 0;
  bool operator==(const TEtendueCarte&) const = default;
};

// Each call reads the control afresh, as the pass does at each of its steps.
// Spin-edit values come back as the field reads them (within its bounds).
class TSourceVue {
 public:
  virtual ~TSourceVue() = default;
  virtual int32_t Iter() = 0;              // landscape dialog's Iter
  virtual int32_t Reg() = 0;
  virtual bool ZoomAutomatique() = 0;      // CKauto
  virtual std::string Grossissement() = 0; // the zoom text
  virtual char SeparateurDecimal() = 0;    // the locale's decimal separator
  virtual int32_t NiveauMer() = 0;
  virtual bool Mer() = 0;                  // CKmer
  virtual int32_t Azimut() = 0;
  virtual int32_t Elevation() = 0;
  virtual int32_t Lazimut() = 0;
  virtual int32_t Lelevation() = 0;
  virtual bool ModeQuelvan() = 0;          // ModeQuelvan1 checked
  virtual TModeDessin ModeDessin() = 0;    // RBauto, RBtriangles, RBpoints, rbLignes
  // A map redrawn from a file takes the range recorded there; none: the
  // grid's own.
  virtual std::optional<TEtendueCarte> EtendueCarte() { return std::nullopt; }
};
