// The in-memory picture of the headless tool.
#include "cli/hote_image.h"

#include <algorithm>
#include <cstddef>

#include "render/canvas/bitmap.h"

// Keeps an in-memory copy of the frames a render pass presents. Each call copies just the zones
// given, so the rest of the picture stays from earlier frames; a frame of another size replaces
// the picture whole.
HoteImage::HoteImage(int largeur, int hauteur)
    : largeur_(largeur), hauteur_(hauteur),
      pixels_(static_cast<size_t>(largeur) * static_cast<size_t>(hauteur), clBlack) {}

void HoteImage::Presenter(const TBitmap& trame, std::span<const TRect> zones) {
  // Declared outside the if below, since zones may point to it until the loop ends.
  const TRect tout{0, 0, trame.Width(), trame.Height()};
  if (trame.Width() != largeur_ || trame.Height() != hauteur_) {
    // The image takes the frame's natural size: everything is new.
    largeur_ = trame.Width();
    hauteur_ = trame.Height();
    pixels_.assign(static_cast<size_t>(largeur_) * static_cast<size_t>(hauteur_), clBlack);
    zones = std::span<const TRect>(&tout, 1);
  }
  const TColor* source = trame.Pixels();
  for (const TRect& zone : zones) {
    const TRect r = Intersection(zone, tout);
    if (r.Vide()) continue;
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
      // One offset serves both buffers, as their widths are equal by now.
      const size_t debut = static_cast<size_t>(y) * static_cast<size_t>(largeur_) + static_cast<size_t>(r.Left);
      std::copy(source + debut, source + debut + static_cast<size_t>(r.Right - r.Left), pixels_.begin() + static_cast<std::ptrdiff_t>(debut));
    }
  }
}
