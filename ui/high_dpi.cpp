// The rounding of a screen's density.
#include "ui/high_dpi.h"

#include <QGuiApplication>

namespace ui {

void PrepareHighDpi() {
  // A density the desktop derives from its dots per inch is rounded to the
  // nearest whole ratio: 120 dpi (1.25) paints at 1, 144 dpi (1.5) at 2.
  // Skins are pixel art: at a whole ratio every picture pixel becomes a
  // square block of device pixels and stays sharp, while a fractional ratio
  // would have to blend neighbouring picture pixels and blur every border
  // and button. Texts are drawn at device resolution either way, so they
  // are crisp at 2 as well. 1.5 rounds up rather than down because such
  // screens are small and dense (a 1x window there is too small to read);
  // 1.25 rounds down because 2 would make every window 60% larger than
  // asked. A factor set explicitly (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS)
  // is the user's own and is kept as it is: fractional ratios are painted
  // with smoothly scaled pictures and sharp texts.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

}  // namespace ui
