// The default looks (no skin) shown on a screen of two device pixels per
// pixel. Their frames and fills are whole picture pixels, so each 2 x 2
// block of device pixels there is one colour; the arrows and texts drawn at
// device resolution are the only places where a block holds two colours.
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "skin/controls/skin_gauge.h"
#include "skin/controls/skin_password_edit.h"
#include "skin/controls/skin_scroll_bar.h"
#include "skin/controls/skin_up_down.h"
#include "support/mixed_blocks.h"
#include "ui/form.h"

namespace {

// Blocks of 2 x 2 device pixels in the picture-pixel rect r of a grab that
// hold more than one colour.
int MixedBlocks(const QImage& shot, const QRect& r) {
  return testsupport::MixedBlocks(shot, QRect(2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height()),
                                  2);
}

QImage Shot(ui::Control& c) { return c.widget()->grab().toImage(); }

class DefaultLooksAtRatioTwo : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<ui::Form>();
    form_->setBounds(10, 10, 300, 200);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_->widget()));
    ASSERT_EQ(form_->widget()->devicePixelRatioF(), 2.0) << "run on the screens of ratio 2";
  }

  template <class T>
  T* place(int w, int h) {
    auto* c = new T(form_.get());
    c->setParent(form_.get());
    c->setBounds(5, 5, w, h);
    return c;
  }

  std::unique_ptr<ui::Form> form_;
};

TEST_F(DefaultLooksAtRatioTwo, ScrollArrowsAreDrawnAtDeviceResolutionInsideTheirButtons) {
  auto* bar = place<skin::TbsSkinScrollBar>(200, 19);
  const QImage shot = Shot(*bar);
  ASSERT_EQ(shot.width(), 400);
  // The buttons are 19 x 19 at the ends, the track between them plain.
  EXPECT_GT(MixedBlocks(shot, QRect(0, 0, 19, 19)), 4);
  EXPECT_GT(MixedBlocks(shot, QRect(181, 0, 19, 19)), 4);
  EXPECT_EQ(MixedBlocks(shot, QRect(19, 0, 162, 19)), 0);
}

TEST_F(DefaultLooksAtRatioTwo, UpDownArrowsAreDrawnAtDeviceResolution) {
  auto* updown = place<skin::TbsSkinUpDown>(16, 20);
  const QImage shot = Shot(*updown);
  EXPECT_GT(MixedBlocks(shot, QRect(0, 0, 16, 10)), 2);
  EXPECT_GT(MixedBlocks(shot, QRect(0, 10, 16, 10)), 2);
}

TEST_F(DefaultLooksAtRatioTwo, TheGaugeTextIsDrawnAtDeviceResolution) {
  auto* gauge = place<skin::TbsSkinGauge>(100, 20);
  gauge->setMinValue(0);
  gauge->setMaxValue(100);
  gauge->setValue(50);
  gauge->setShowPercent(true);
  const QImage shot = Shot(*gauge);
  EXPECT_GT(MixedBlocks(shot, QRect(0, 0, 100, 20)), 20);
  // Without a text the gauge is frames and fills only.
  gauge->setShowPercent(false);
  EXPECT_EQ(MixedBlocks(Shot(*gauge), QRect(0, 0, 100, 20)), 0);
}

TEST_F(DefaultLooksAtRatioTwo, RoundPasswordMarksAreSmoothAndSquareOnesWholePixels) {
  auto* edit = place<skin::TbsSkinPasswordEdit>(120, 21);
  edit->setPasswordText("secret");
  edit->setPasswordKind(skin::TbsPasswordKind::pkRoundRect);
  EXPECT_GT(MixedBlocks(Shot(*edit), QRect(0, 0, 120, 21)), 6);
  edit->setPasswordKind(skin::TbsPasswordKind::pkRect);
  EXPECT_EQ(MixedBlocks(Shot(*edit), QRect(0, 0, 120, 21)), 0);
}

}  // namespace
