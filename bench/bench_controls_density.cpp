// Painting at a screen's density: one paint of each kind of skinned control
// as the framework paints it for a window on a screen of that density (the
// control's picture, erase and paint through its window procedure, at ratio
// 1 and at ratio 2 in the same run). At 2 the picture has four times the
// pixels; the goal is at most 4.5 times the 1x time. The copy of the
// picture to the window is the platform's (one to one at any ratio).
#include <benchmark/benchmark.h>


#include "resources/builtin_skins.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_gauge.h"
#include "skin/controls/skin_list_box.h"
#include "skin/controls/skin_panel.h"
#include "skin/controls/skin_std_label.h"
#include "ui/form.h"

namespace {

app::LoadedBuiltinSkin& Skin() {
  static app::LoadedBuiltinSkin s(0);
  return s;
}

// Paints control at the ratio given by the benchmark's argument.
void RenderAtRatio(benchmark::State& state, ui::Control& control) {
  const int ratio = static_cast<int>(state.range(0));
  const gfx::DensityScope density(ratio);
  for (auto _ : state) {
    const gfx::Bitmap picture = ui::PaintedPicture(control);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.counters["ratio"] = ratio;
}

void BM_DensityButton_75x25(benchmark::State& state) {
  ui::Form form;
  auto* b = new skin::TbsSkinButton(&form);
  b->setParent(&form);
  b->setCanFocused(false);
  b->SetSkinData(&Skin().data);
  b->setBounds(0, 0, 75, 25);
  b->setCaption("确定");
  RenderAtRatio(state, *b);
}
BENCHMARK(BM_DensityButton_75x25)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_DensityStdLabel(benchmark::State& state) {
  ui::Form form;
  auto* l = new skin::TbsSkinStdLabel(&form);
  l->setParent(&form);
  l->SetSkinData(&Skin().data);
  l->setCaption("连接端口：");
  RenderAtRatio(state, *l);
}
BENCHMARK(BM_DensityStdLabel)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_DensityGauge_314x24(benchmark::State& state) {
  ui::Form form;
  auto* g = new skin::TbsSkinGauge(&form);
  g->setParent(&form);
  g->SetSkinDataName("statusgauge");
  g->setBounds(0, 0, 314, 24);
  g->SetSkinData(&Skin().data);
  g->setProgressText("处理中，请稍候…");
  g->setShowProgressText(true);
  g->setShowPercent(true);
  g->setValue(42);
  RenderAtRatio(state, *g);
}
BENCHMARK(BM_DensityGauge_314x24)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_DensityEdit_200x21(benchmark::State& state) {
  ui::Form form;
  auto* e = new skin::TbsSkinEdit(&form);
  e->setParent(&form);
  e->SetSkinData(&Skin().data);
  e->setBounds(0, 0, 200, 21);
  e->setText("127.0.0.1 课堂 101");
  RenderAtRatio(state, *e);
}
BENCHMARK(BM_DensityEdit_200x21)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_DensityPanel_800x600(benchmark::State& state) {
  ui::Form form;
  auto* p = new skin::TbsSkinPanel(&form);
  p->setParent(&form);
  p->setBounds(0, 0, 800, 600);
  p->setCaption("面板 Panel");
  p->SetSkinData(&Skin().data);
  RenderAtRatio(state, *p);
}
BENCHMARK(BM_DensityPanel_800x600)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
