// The baseline of the client's start-up measurement: a bare Qt Widgets
// program that shows one frameless window with the login window's caption
// and size, prints the wall-clock time (ns, CLOCK_REALTIME) when it has
// painted for the first time, and ends.
//
// A frameless window has no caption drawn by the system: to show the same
// caption it must draw it itself, as the client's frames do. So it paints a
// caption bar with "进入教室" in the font the frames use for captions (Arial
// bold, 14 pixels), after installing the project's font configuration the
// same way the client does, before the QApplication. Drawing text loads
// Qt's font database (fontconfig's configuration and font matching), a cost
// every program that shows a caption pays; leaving it out would compare the
// client with a program that shows none.
#include <time.h>

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "ui/graphics/font.h"

namespace {

constexpr int kCaptionHeight = 19;

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QRect caption(0, 0, width(), kCaptionHeight);
    p.fillRect(caption, QColor(0, 0, 128));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(caption.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
    if (told_) return;
    told_ = true;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::printf("%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    std::fflush(stdout);
    QTimer::singleShot(0, [] { std::_Exit(0); });
  }

 private:
  bool told_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  gfx::InstallProjectFontConfig();
  QApplication app(argc, argv);
  BareWindow w;
  w.setWindowFlags(Qt::FramelessWindowHint);
  w.setWindowTitle(QStringLiteral("进入教室"));
  w.resize(398, 282);
  w.show();
  return app.exec();
}
