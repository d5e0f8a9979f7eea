// SPDX-License-Identifier: MIT
// The bands of held-back triangles, taken in turn by the worker threads.
#include "render/canvas/file_triangles.h"

#include <algorithm>

#include "render/canvas/raster_cible.h"
#include "render/canvas/raster_triangle.h"

namespace {

// Four bands a thread: the triangles of a landscape seldom spread evenly
// over the picture's rows, and the threads take whichever band has work. The
// last strips, nearest the eye, bring the largest triangles, all to the
// bottom rows, and the pass ends when their bands are drawn: with two bands
// a thread, a 1900 x 1000 pass at 8 threads waited 5 to 8 ms at its end for
// them, with four 1 to 4. Every triangle across a band's edge is drawn once
// for each band it meets, so bands are not made thinner than a few small
// triangles.
int32_t HauteurBande(int32_t hauteur, int fils) {
  constexpr int32_t kRangeesMin = 32;
  const int32_t bandes = 4 * std::max(fils, 1);
  return std::max(kRangeesMin, (hauteur + bandes - 1) / bandes);
}

}  // namespace

TFileTriangles::TReglages TFileTriangles::Defaut() {
  // The mean box from which holding back pays: a strip's triangles are held
  // back in one run (TCanvas::Triangles) for a few instructions each, while
  // drawing one that the tiny triangles' tables do not cover costs hundreds;
  // from about 6 pixels on (a large window's mesh at zoom 2) most are such.
  // A mesh seen smaller is drawn at once from the tables.
  return {int64_t{1} << 20, std::min(FilsMachine(), 8), 1 << 19, 0, 4096, 6};
}

TFileTriangles::TReglages& TFileTriangles::Reglages() {
  static TReglages reglages = Defaut();
  return reglages;
}

TFileTriangles::~TFileTriangles() {
  try {
    Dessiner();
  } catch (...) {
  }
  if (triangles_) Echanger(std::move(triangles_), 0);
}

TTableauLarge<TFileTriangles::TTriangle> TFileTriangles::Echanger(TTableauLarge<TTriangle> rendue, size_t capacite) {
  // One room kept, the last given back: a pass's frame is a new bitmap, and
  // a large frame's room (16 MiB) taken afresh at every pass costs its first
  // writes, a page fault each on every thread, and its release.
  // Never destroyed: a bitmap may end after the statics, at the process's exit.
  static std::mutex& mutex = *new std::mutex;
  static TTableauLarge<TTriangle>& reserve = *new TTableauLarge<TTriangle>;
  std::lock_guard<std::mutex> verrou(mutex);
  if (rendue) {
    reserve = std::move(rendue);
    return {};
  }
  if (reserve && reserve.get_deleter().n == capacite) return std::move(reserve);
  return {};
}

bool TFileTriangles::Commencer(TColor* pixels, int32_t largeur, int32_t hauteur, const TReglages& r) {
  hauteurBande_ = r.rangees > 0 ? r.rangees : HauteurBande(hauteur, r.fils);
  nombreBandes_ = (hauteur + hauteurBande_ - 1) / hauteurBande_;
  bandes_ = std::make_unique<TBande[]>(static_cast<size_t>(nombreBandes_));
  const size_t capacite = static_cast<size_t>(std::max(r.capacite, 1));
  if (capacite_ != capacite) {
    triangles_.reset();
    triangles_ = Echanger({}, capacite);
    blocs_.reset(new TBloc[capacite / kBloc + 1]);
    capacite_ = capacite;
    if (!triangles_) {
      // Left unwritten here, so that the pages are first written (the dearest
      // write of all) by every thread at once rather than by the caller alone.
      triangles_ = TableauLarge<TTriangle>(capacite);
      RemplirEnTranches(triangles_.get(), capacite, TTriangle{}, r.fils);
    }
  }
  nombre_ = 0;
  pixels_ = pixels;
  largeur_ = largeur;
  hauteur_ = hauteur;
  publies_ = 0;
  complet_ = false;
  reveil_ = false;  // no worker runs yet
  // fils threads in all: the caller's joins the workers once it has given
  // the last triangle.
  return travail_.Demarrer(r.fils, r.fils - 1, [this](int) { Ouvrier(); });
}

bool TFileTriangles::Retenir(TColor* pixels, int32_t largeur, int32_t hauteur, const TPoint* p, TColor brosse,
                             TColor plume, TRect* zone) {
  if (etat_ == TEtat::Refus) return false;
  const TReglages& r = Reglages();
  if (etat_ == TEtat::Neuf) {
    etat_ = int64_t{largeur} * hauteur < r.pixelsMin || r.fils <= 1 ? TEtat::Refus : TEtat::Essai;
    essais_ = 0;
    aireEssais_ = 0;
    if (etat_ == TEtat::Refus) return false;
  }
  if (!DansPlage(p)) return false;
  *zone = Boite(p, largeur, hauteur);
  if (zone->Vide()) return true;
  if (etat_ == TEtat::Essai) {
    if (essais_ < r.essais) {
      aireEssais_ += int64_t{zone->Right - zone->Left} * (zone->Bottom - zone->Top);
      ++essais_;
      return false;
    }
    etat_ = aireEssais_ >= r.aireMin * essais_ ? TEtat::Retenu : TEtat::Refus;
    if (etat_ == TEtat::Refus) return false;
  }
  if (!travail_.EnCours() && !Commencer(pixels, largeur, hauteur, r)) {
    // The workers draw another bitmap's (a pass within a pass): this one
    // draws at once until it takes a new size.
    etat_ = TEtat::Refus;
    return false;
  }
  Ajouter(p, brosse, plume, *zone);
  return true;
}

size_t TFileTriangles::RetenirUnis(TColor* pixels, int32_t largeur, int32_t hauteur, const TTriangleUni* t,
                                   size_t n, TRect* zone) {
  size_t i = 0;
  while (i < n) {
    if (etat_ == TEtat::Retenu && travail_.EnCours()) {
      const size_t pris = RetenirSerie(largeur, hauteur, t + i, n - i, zone);
      i += pris;
      if (i < n && pris == 0) return i;  // refused: out of range
      continue;
    }
    // The first ones, their measure, a refusal and a fresh start: one by one.
    TRect boite;
    if (!Retenir(pixels, largeur, hauteur, t[i].p, t[i].couleur, t[i].couleur, &boite)) return i;
    if (!boite.Vide()) *zone = Union(*zone, boite);
    ++i;
  }
  return n;
}

size_t TFileTriangles::RetenirSerie(int32_t largeur, int32_t hauteur, const TTriangleUni* t, size_t n,
                                    TRect* zone) {
  // Ajouter for each, up to the next publication or the room's end, block
  // by block, with the count and the box of the block's triangles kept in
  // registers: the block's rows are its box's, and the changed area takes
  // the box at the block's end; what Ajouter does at the last triangle is
  // done after the loop.
  size_t m = nombre_;
  const size_t borne = std::min(capacite_, (m / kPublication + 1) * kPublication);
  TRect z = *zone;
  constexpr int32_t kPlage = int32_t{1} << 30;  // DansPlage's
  size_t i = 0;
  bool refus = false;
  while (i < n && m < borne && !refus) {
    // The box of this run's triangles in the block; a block begun before
    // the run keeps the rows it had.
    const bool suite = m % kBloc != 0;
    const size_t finBloc = std::min(borne, (m / kBloc + 1) * kBloc);
    TRect b = kRectRien;
    // Pointers rather than counts: the loop's values then fit the registers.
    const TTriangleUni* source = t + i;
    const TTriangleUni* const sourceFin = t + n;
    TTriangle* place = triangles_.get() + m;
    TTriangle* const placeFin = triangles_.get() + finBloc;
    const int32_t derniereColonne = largeur - 1, derniereRangee = hauteur - 1;
    for (; source != sourceFin && place != placeFin; ++source) {
      const TPoint* p = source->p;
      const int32_t x0 = std::min({p[0].x, p[1].x, p[2].x}), x1 = std::max({p[0].x, p[1].x, p[2].x});
      const int32_t y0 = std::min({p[0].y, p[1].y, p[2].y}), y1 = std::max({p[0].y, p[1].y, p[2].y});
      if ((x0 < -kPlage) | (y0 < -kPlage) | (x1 > kPlage) | (y1 > kPlage)) {  // !DansPlage(p)
        refus = true;
        break;
      }
      const TRect boite{std::max(x0, 0), std::max(y0, 0), std::min(x1, derniereColonne) + 1,
                        std::min(y1, derniereRangee) + 1};
      if (boite.Vide()) continue;
      b = Union(b, boite);
      *place++ = {{p[0], p[1], p[2]}, source->couleur, source->couleur};
    }
    i = static_cast<size_t>(source - t);
    m = static_cast<size_t>(place - triangles_.get());
    if (b.Vide()) continue;  // none taken: the block is as it was
    TBloc& bloc = blocs_[(m - 1) / kBloc];
    bloc = suite ? TBloc{std::min(bloc.haut, b.Top), std::max(bloc.bas, b.Bottom - 1)} : TBloc{b.Top, b.Bottom - 1};
    z = Union(z, b);
  }
  nombre_ = m;
  *zone = z;
  if (m == borne) {
    if (m % kPublication == 0) Publier(false);
    if (m == capacite_) Dessiner();
  }
  return i;
}

void TFileTriangles::Publier(bool dernier) {
  bool reveiller;
  {
    std::lock_guard<std::mutex> verrou(mutex_);
    publies_.store(nombre_, std::memory_order_release);
    if (dernier) complet_ = true;
    // A worker already woken and not yet running (a busy machine may keep it
    // waiting long) will see these too: no second wake-up, a system call each.
    reveiller = attente_ > 0 && (dernier || !reveil_);
    if (reveiller) reveil_ = true;
  }
  // One worker woken by the caller, the others by that one: the caller's
  // thread does not pay for waking them all.
  if (reveiller && dernier) nouveaux_.notify_all();
  if (reveiller && !dernier) nouveaux_.notify_one();
}

void TFileTriangles::Dessiner() {
  if (!travail_.EnCours()) return;
  Publier(true);
  // Forgotten however the drawing ends: a failed band leaves its error.
  struct TOubli {
    size_t& nombre;
    ~TOubli() { nombre = 0; }
  } oubli{nombre_};
  travail_.Attendre();
}

// One worker: any band with triangles it has not drawn, until all are drawn.
void TFileTriangles::Ouvrier() {
  size_t vus = 0;
  for (;;) {
    const bool complet = complet_.load(std::memory_order_acquire);
    const size_t publies = publies_.load(std::memory_order_acquire);
    for (int32_t b = 0; b < nombreBandes_; ++b) Avancer(b, publies, complet);
    // Every band drawn to its end here, or held by a worker that looks at it
    // again once it gives it back, and then sees them all given: nothing is
    // left to this one. (Waiting for the holder would spin for as long as a
    // busy machine keeps that holder off its processor.)
    if (complet) return;
    if (publies == vus) {
      std::unique_lock<std::mutex> verrou(mutex_);
      ++attente_;
      nouveaux_.wait(verrou, [&] { return complet_ || publies_.load(std::memory_order_relaxed) != vus; });
      reveil_ = false;
      const bool autres = --attente_ > 0;
      verrou.unlock();
      if (autres) nouveaux_.notify_all();
    }
    vus = publies;
  }
}

// Draws band b's triangles among the first `publies`, when no other worker
// holds it.
void TFileTriangles::Avancer(int32_t b, size_t publies, bool complet) {
  TBande& bande = bandes_[static_cast<size_t>(b)];
  // Only whole blocks, but for the last one once all are given.
  const size_t blocs = complet ? (publies + kBloc - 1) / kBloc : publies / kBloc;
  if (bande.prise.load(std::memory_order_relaxed)) return;
  if (bande.prise.exchange(true, std::memory_order_acquire)) return;
  // Given back however the drawing ends: a band that failed is not drawn
  // again, and the others go on to their end.
  struct TRendre {
    TBande& bande;
    size_t blocs;
    ~TRendre() {
      bande.bloc = blocs;
      bande.prise.store(false, std::memory_order_release);
    }
  } rendre{bande, blocs};
  if (bande.bloc < blocs) DessinerBlocs(b, bande.bloc, blocs, publies);
}

void TFileTriangles::DessinerBlocs(int32_t bande, size_t premier, size_t fin, size_t publies) const {
  const int32_t haut = bande * hauteurBande_;
  const int32_t rangees = std::min(hauteurBande_, hauteur_ - haut);
  TRect inutile = kRectRien;  // the changed area was taken as they came
  const TRasterCible cible{pixels_ + int64_t{haut} * largeur_, largeur_, rangees, &inutile};
  for (size_t b = premier; b < fin; ++b) {
    if (blocs_[b].bas < haut || blocs_[b].haut >= haut + rangees) continue;
    const size_t dernier = std::min(publies, (b + 1) * kBloc);
    for (size_t i = b * kBloc; i < dernier; ++i) {
      const TTriangle& t = triangles_[i];
      const int32_t yMin = std::min({t.p[0].y, t.p[1].y, t.p[2].y});
      const int32_t yMax = std::max({t.p[0].y, t.p[1].y, t.p[2].y});
      if (yMax < haut || yMin >= haut + rangees) continue;
      const TPoint p[3] = {{t.p[0].x, t.p[0].y - haut}, {t.p[1].x, t.p[1].y - haut}, {t.p[2].x, t.p[2].y - haut}};
      DessinerTriangle(cible, p, t.brosse, t.plume);
    }
  }
}
