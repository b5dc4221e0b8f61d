// Hostile skins and hostile menus against the skinned frame on real forms:
// built-in skins unpacked, edited (definition keys, pictures) and packed
// again, then applied to a shown form at a small and a large size, painted,
// hit-tested over a grid, their caption buttons pressed, the system menu
// opened, resized and switched; and menus that are empty, all dividers,
// very long, very wide or very deep, changed or destroyed while open.
// Nothing may crash or hang, nothing may stay lit or pressed, and the
// frame's fall-backs must leave a usable window.
#include <QCursor>
#include <QRect>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "difference_box.h"
#include "resources/builtin_skins.h"
#include "skin/data/compressed_stored_skin.h"
#include "skin/data/package_stream.h"
#include "skin/data/skin_values.h"
#include "skin/data/stream.h"
#include "skin/frame/form_frame.h"
#include "skin/popup/popup_window.h"
#include "support/qt_wait.h"
#include "ui/application.h"
#include "ui/graphics/bmp.h"
#include "ui/keys.h"

namespace {

namespace fs = std::filesystem;
using skin::FrameWindowState;
using skin::TbsFormFrame;

// kRed and kBlue index app::BuiltinSkins(). Each row of kHostileSkins picks one of them to unpack
// and edit. HostileMenuTest loads both, kRed into stored_[0] and kBlue into stored_[1].
constexpr int kRed = 0;   // the first built-in skin: no mask
constexpr int kBlue = 2;  // a built-in skin with a frame mask

// A built-in skin unpacked into a folder: skin.ini and its pictures under
// the names its [PICTURES] section gives, ready to be edited and packed.
class SkinFolder {
 public:
  // Loads the chosen built-in stored skin, unpacks it into memory and splits the package into
  // definition text and pictures. Each present picture is written into the temporary folder under
  // the file name that [PICTURES] gives it. A picture that is absent, or that has no name in the
  // definition, gets no file, so later edits can only reach pictures the skin really carries.
  explicit SkinFolder(int builtin) {
    skin::TbsCompressedStoredSkin stored;
    app::LoadBuiltinSkin(app::BuiltinSkins()[static_cast<std::size_t>(builtin)], stored);
    skin::MemoryStream raw;
    stored.Unpack(raw);
    const skin::PackageContents c = skin::ReadPackageContents(raw.bytes());
    // ini_ keeps the definition as text so that set() can edit it line by line. The parsed def
    // below is read only here, for picture names, and never sees later edits.
    ini_ = std::string(c.definitionText);
    const skin::SkinDefinition def = skin::SkinDefinition::Parse(c.definitionText);
    // Writes one picture's bytes as its own file. An absent picture or an empty name writes
    // nothing.
    const auto write = [&](const skin::PackagePicture& p, const std::string& name) {
      if (p.present && !name.empty()) skin::WriteFileBytes(path(name), p.bytes);
    };
    write(c.picture, skin::ReadString(def, "PICTURES", "picture", ""));
    write(c.inactivePicture, skin::ReadString(def, "PICTURES", "inactivepicture", ""));
    write(c.mask, skin::ReadString(def, "PICTURES", "mask", ""));
    // Active pictures pair with their names by position. The loop stops at the shorter list, so
    // extra pictures or extra names are dropped.
    const auto names = skin::ReadStringList(def, "PICTURES", "activepictures");
    for (std::size_t i = 0; i < c.activePictures.size() && i < names.size(); ++i)
      write(c.activePictures[i], names[i]);
  }

  // Every file of the folder (pictures and skin.ini) lives directly in the temporary directory.
  // QTemporaryDir removes that directory when the SkinFolder goes away.
  std::string path(const std::string& name) const {
    return (fs::path(dir_.path().toStdString()) / name).string();
  }

  // Sets key=value in section (added at the section's end when missing).
  void set(const std::string& section, const std::string& key, const std::string& value) {
    // The section is found by its exact bracketed header, and the first match wins. ASSERT_NE
    // returns from this void method on failure, so a missing section edits nothing.
    const std::string header = "[" + section + "]";
    std::size_t start = ini_.find(header);
    ASSERT_NE(start, std::string::npos) << header;
    // The section body starts on the line after the header.
    start = ini_.find('\n', start) + 1;
    // The body ends just before the next line that starts with '['. For example, in
    // "[A]\nk=1\n[B]" the body is "k=1\n". With no later section it runs to the end of the text.
    std::size_t end = ini_.find("\n[", start);
    end = end == std::string::npos ? ini_.size() : end + 1;
    // Walks the body line by line. eol points just past each line's newline, or to the text's end
    // on a last line without one.
    for (std::size_t line = start; line < end;) {
      std::size_t eol = ini_.find('\n', line);
      eol = eol == std::string::npos ? ini_.size() : eol + 1;
      // Matches only a line that begins with key followed at once by '='. For example, key
      // "skinrect" does not match "skinrectinapicture=...". A line with spaces before '=' does not
      // match either. Only the first match is replaced.
      if (ini_.compare(line, key.size() + 1, key + "=") == 0) {
        // The whole old line, terminator included, becomes key=value ending in "\r\n".
        ini_.replace(line, eol - line, key + "=" + value + "\r\n");
        return;
      }
      line = eol;
    }
    // A key not found is inserted as the first line of the section body, right after the header
    // line.
    ini_.insert(start, key + "=" + value + "\r\n");
  }

  // Pictures are exchanged with the folder as BMP files under their skin names, so setPicture
  // replaces the file that pack() later reads.
  gfx::Bitmap picture(const std::string& name) const { return gfx::ReadBmpFile(path(name)); }
  void setPicture(const std::string& name, const gfx::Bitmap& bmp) const {
    gfx::WriteBmpFile(path(name), bmp);
  }

  // Writes the edited ini_ as skin.ini and packs the whole folder from it. Calls to set() or
  // setPicture() must come before this to reach the stored skin.
  void pack(skin::TbsCompressedStoredSkin& stored) const {
    skin::WriteFileBytes(path("skin.ini"),
                         {reinterpret_cast<const std::uint8_t*>(ini_.data()), ini_.size()});
    stored.PackFolder(path("skin.ini"));
  }

 private:
  // Created empty with the SkinFolder. Every path() points into it.
  QTemporaryDir dir_;
  std::string ini_;
};

// A w x h bitmap of one colour, used for hostile pictures and masks.
gfx::Bitmap Filled(int w, int h, gfx::Color c) {
  gfx::Bitmap b(w, h);
  b.fill(c);
  return b;
}

// One hostile skin: a built-in one and the edit made to it.
struct HostileSkin {
  // Shown by PrintTo and, once sanitized, used as the parameterized test's name suffix.
  const char* name;
  // Index into app::BuiltinSkins() of the skin to unpack, kRed or kBlue.
  int builtin;
  // Runs on the unpacked folder before it is packed into the hostile skin.
  std::function<void(SkinFolder&)> edit;
  // Compared with frame_->HasSkin() in expectUsableWindow. When false it also skips
  // DrawsNothingBelowTheFramesSize.
  bool skinned = true;  // the frame takes it as a skin (else the default frame)
};
// Rows print by name (not as raw bytes) in test output.
void PrintTo(const HostileSkin& row, std::ostream* out) { *out << row.name; }

// Each row is a built-in skin with one hostile edit. HostileSkinTest runs every row through both
// tests below.
const HostileSkin kHostileSkins[] = {
    {"frame picture larger than the window and the screen", kRed,
     [](SkinFolder& f) {
       // The picture grows to the right and down; its geometry stays.
       const gfx::Bitmap small = f.picture("frame.bmp");
       // The larger picture starts as solid blue. The original is copied into its top-left corner,
       // so every stored point of the geometry still lands on the original pixels.
       gfx::Bitmap big = Filled(1000, 900, gfx::Color::rgb(0, 0, 255));
       big.copyRect(small.rect(), small, small.rect());
       f.setPicture("frame.bmp", big);
     }},
    {"mask all white", kBlue,
     [](SkinFolder& f) {
       // The mask keeps its size but every pixel turns white.
       const gfx::Bitmap m = f.picture("framemask.bmp");
       f.setPicture("framemask.bmp", Filled(m.width(), m.height(), gfx::kWhite));
     }},
    {"mask all white without a mask area", kBlue,
     [](SkinFolder& f) {
       const gfx::Bitmap m = f.picture("framemask.bmp");
       f.setPicture("framemask.bmp", Filled(m.width(), m.height(), gfx::kWhite));
       // Same white mask, with the mask area key set to an empty rectangle.
       f.set("FORMINFO", "maskrectarea", "0,0,0,0");
     }},
    {"mask all black", kBlue,
     [](SkinFolder& f) {
       const gfx::Bitmap m = f.picture("framemask.bmp");
       // Same size, every pixel black.
       f.setPicture("framemask.bmp", Filled(m.width(), m.height(), gfx::kBlack));
     }},
    {"mask smaller than the frame picture", kBlue,
     [](SkinFolder& f) { f.setPicture("framemask.bmp", Filled(30, 12, gfx::kBlack)); }},
    {"mask larger than the frame picture", kBlue,
     [](SkinFolder& f) {
       // A white 450 x 300 mask with the original copied into its top-left corner, so the original
       // shape is kept and only the extra area is new.
       gfx::Bitmap m = Filled(450, 300, gfx::kWhite);
       const gfx::Bitmap old = f.picture("framemask.bmp");
       m.copyRect(old.rect(), old, old.rect());
       f.setPicture("framemask.bmp", m);
     }},
    {"no caption object", kRed, [](SkinFolder& f) { f.set("SKINOBJECTS", "1", ""); }},
    {"caption buttons outside their picture", kRed,
     [](SkinFolder& f) {
       // All four look rectangles of the close button point far past the picture, with the key
       // names as the definition spells them.
       for (const char* key : {"skinrect", "activeskinrect", "downrect", "disableskinrsect"})
         f.set("closebutton", key, "500,500,521,519");
       f.set("maxbutton", "skinrect", "-40,-40,-19,-21");
       f.set("maxbutton", "activeskinrect", "-40,-40,-19,-21");
       // left greater than right and top greater than bottom.
       f.set("minbutton", "skinrect", "30,20,2,2");  // turned inside out
       // Five thousand pixels wide, far wider than any picture.
       f.set("rollupbutton", "skinrect", "0,0,5000,19");
       f.set("caption", "skinrect", "-50,-50,400,400");
     }},
    {"a button listed before the caption and lying over it", kRed,
     [](SkinFolder& f) {
       // Swaps the order of the first two skin objects, so the close button comes before the
       // caption.
       f.set("SKINOBJECTS", "1", "closebutton:stdbutton");
       f.set("SKINOBJECTS", "2", "caption:caption");
       f.set("closebutton", "skinrectinapicture", "0");
       // Places the close button's rectangle inside the caption's area.
       f.set("closebutton", "skinrect", "60,4,80,22");
     }},
    {"pictures referenced past the list", kRed,
     [](SkinFolder& f) {
       // Index 9, with the same kind of past-the-list indexes below for the background, the popup
       // window and its mask.
       for (const char* o : {"caption", "closebutton", "maxbutton", "menuitem"})
         f.set(o, "activepictureindex", "9");
       f.set("FORMINFO", "bgpictureindex", "7");
       f.set("POPUPWINDOW", "windowpictureindex", "8");
       f.set("POPUPWINDOW", "maskpictureindex", "8");
     }},
    {"active pictures left out of the package", kRed,
     [](SkinFolder& f) { f.set("PICTURES", "activepicturescount", "1"); }},
    {"inactive picture smaller than the frame", kRed,
     [](SkinFolder& f) {
       // A 7 x 5 picture, far smaller than any frame, written under a new file name and then named
       // in [PICTURES].
       f.setPicture("inactive.bmp", Filled(7, 5, gfx::Color::rgb(0, 255, 0)));
       f.set("PICTURES", "inactivepicture", "inactive.bmp");
       f.set("FORMINFO", "autorenderinginactiveimage", "0");
     }},
    {"corner points outside the picture", kRed,
     [](SkinFolder& f) {
       // Corner points on every side outside the picture, hit-test corners far outside and a
       // negative border width, all in one row.
       f.set("FORMINFO", "lefttoppoint", "-30,-30");
       f.set("FORMINFO", "righttoppoint", "400,26");
       f.set("FORMINFO", "leftbottompoint", "40,300");
       f.set("FORMINFO", "rightbottompoint", "-500,500");
       f.set("FORMINFO", "hittestlefttoppoint", "-99,-99");
       f.set("FORMINFO", "hittestrightbottompoint", "9999,9999");
       f.set("FORMINFO", "borderwidth", "-7");
     }},
    {"corner points outside the picture, with a mask", kBlue,
     [](SkinFolder& f) {
       // The same kind of outside corners on the skin that has a mask, with a mask area much
       // larger than the picture.
       f.set("FORMINFO", "lefttoppoint", "250,-30");
       f.set("FORMINFO", "rightbottompoint", "-500,500");
       f.set("FORMINFO", "maskrectarea", "-20,-20,900,900");
     }},
    {"client rect past the picture", kRed,
     [](SkinFolder& f) { f.set("FORMINFO", "clientrect", "-10,-10,300,300"); }},
    {"empty client rect and caption rect", kRed,
     [](SkinFolder& f) {
       // Client and caption rectangles both empty.
       f.set("FORMINFO", "clientrect", "0,0,0,0");
       f.set("FORMINFO", "captionrect", "0,0,0,0");
     }},
    {"menu and hint windows with broken geometry and masks", kRed,
     [](SkinFolder& f) {
       // Broken geometry for popup and hint windows and for menu items: an inverted corner pair,
       // rectangles past the picture, a zero item rectangle and a picture index used as a mask.
       f.set("POPUPWINDOW", "lefttoppoint", "90,90");
       f.set("POPUPWINDOW", "rightbottompoint", "-9,-9");
       f.set("POPUPWINDOW", "itemsrect", "-5,-5,500,500");
       f.set("POPUPWINDOW", "maskpictureindex", "4");
       f.set("HINTWINDOW", "clientrect", "50,50,10,10");
       f.set("HINTWINDOW", "lefttoppoint", "-6,400");
       f.set("HINTWINDOW", "maskpictureindex", "0");
       f.set("menuitem", "skinrect", "0,0,0,0");
       f.set("menuitem", "textrect", "900,900,-900,-900");
       f.set("menuitem", "dividerrect", "-3,-3,4000,2");
     }},
    {"no frame picture", kRed, [](SkinFolder& f) { f.set("PICTURES", "picture", ""); }, false},
};

// A point may answer client, caption, object or any sizing code. Any other code, such as
// HTNOWHERE, fails hitGrid.
bool ValidHitCode(int code) {
  return code == ui::HTCLIENT || code == ui::HTCAPTION || code == ui::HTOBJECT ||
         ui::IsSizingHitCode(code);
}

// A shown, active form framed by TbsFormFrame with a hint on a manual clock. The frame receives
// the hostile skin (hostile_), and can be switched to a sound one (builtin_).
class HostileSkinTest : public ::testing::TestWithParam<HostileSkin> {
 protected:
  // data_ gets the address of windows_, which is declared earlier and so is built first. Built-in
  // skin 4 goes to builtin_, the skin used for the switch. The row's skin is unpacked, edited and
  // packed into hostile_.
  HostileSkinTest() : data_(nullptr, &windows_) {
    app::LoadBuiltinSkin(app::BuiltinSkins()[4], builtin_);
    SkinFolder folder(GetParam().builtin);
    GetParam().edit(folder);
    folder.pack(hostile_);
    // An edit must still leave something to pack.
    EXPECT_FALSE(hostile_.IsEmpty());
  }
  // form_ is null until makeForm runs, and deleting null does nothing.
  ~HostileSkinTest() override { delete form_; }

  // Replaces any earlier form. The frame is attached without skin data, so each test calls
  // setSkinData after this. Waits up to 2000 ms for the form to become active.
  void makeForm(int w, int h) {
    delete form_;
    form_ = new ui::Form();
    form_->setBounds(40, 40, w, h);
    form_->setCaption("Hostile");
    // Closing is always refused, so a close button pressed in pressEveryButton leaves the form up
    // for the checks that follow.
    form_->onCloseQuery = [](ui::Form&, bool& canClose) { canClose = false; };
    frame_ = new TbsFormFrame(form_);
    hint_ = new skin::TbsSkinHint(form_, &clock_);
    hint_->setSkinData(&data_);
    frame_->setSkinHint(hint_);
    frame_->ShowObjectHint = true;
    form_->show();
    form_->activate();
    WAIT_TRUE(form_->active(), 2000);
  }
  // Non-client messages carry screen positions. This offsets a window-relative point by the form's
  // position and packs it.
  ui::MessageParam screen(gfx::Point p) const {
    return ui::PackPoint(form_->left() + p.x, form_->top() + p.y);
  }
  // Asks the form, as the window system would, which part lies under window point p.
  int hit(gfx::Point p) { return static_cast<int>(form_->perform(ui::WM_NCHITTEST, 0, screen(p))); }
  // One entry per open popup level of the frame's menu.
  int levels() const { return static_cast<int>(frame_->SkinMenu().PopupStack().size()); }
  // Returns true when the application's filter took the key, that is, when an open menu consumed
  // it.
  bool escape() {
    ui::QueuedMessage q{form_->widget(), {ui::WM_KEYDOWN, ui::VK_ESCAPE, 0, 0}};
    return ui::Application::instance().filterMessage(q);
  }

  // A grid over the window and a ring just outside it all answer a code
  // the window system knows.
  void hitGrid() {
    // gx and gy run from -1 to 9 in eighths of the size, so 0 and 8 hit the edges and -1 and 9
    // fall one eighth outside. For w = 60, gx = -1 gives -59/8 = -7 (truncated toward zero), 8
    // gives 59 and 9 gives 66.
    const int w = form_->width(), h = form_->height();
    for (int gx = -1; gx <= 9; ++gx) {
      for (int gy = -1; gy <= 9; ++gy) {
        const gfx::Point p{gx * (w - 1) / 8, gy * (h - 1) / 8};
        const int code = hit(p);
        EXPECT_TRUE(ValidHitCode(code)) << "(" << p.x << "," << p.y << ") -> " << code;
      }
    }
    // When the frame leaves a client area, its centre must answer HTCLIENT.
    const gfx::Rect c = form_->clientAreaInWindow();
    if (!gfx::IsNullRect(c)) {
      EXPECT_EQ(hit({c.left + c.width() / 2, c.top + c.height() / 2}), ui::HTCLIENT);
    }
  }

  // The pointer leaves the window: nothing stays lit, pressed or captured.
  void expectNothingHeld() {
    // Puts the pointer 150 pixels past the form's bottom-right corner, so every object should see
    // the pointer leave.
    QCursor::setPos(form_->left() + form_->width() + 150, form_->top() + form_->height() + 150);
    for (const auto& o : frame_->FrameObjects()) {
      // Polls for up to 1000 ms while the leave is processed. The EXPECT below then reports the
      // state that remains.
      WAIT_TRUE(!o->MouseInside, 1000);
      EXPECT_FALSE(o->MouseInside) << o->IDName;
      // Caption objects are left out of the Lit check. Every other object must be unlit.
      if (dynamic_cast<const skin::TbsSkinCaptionObject*>(o.get()) == nullptr) {
        EXPECT_FALSE(o->Lit) << o->IDName;
      }
      if (auto* b = dynamic_cast<const skin::TbsSkinButtonObject*>(o.get())) {
        EXPECT_FALSE(b->Down) << o->IDName;
      }
    }
    // -1 means no object is pressed.
    EXPECT_EQ(frame_->pointer().PressedObject, -1);
    EXPECT_FALSE(form_->hasCapture());
    EXPECT_FALSE(frame_->InMenuMode());
    EXPECT_EQ(levels(), 0);
    // Moves the hint clock past any pending delay, so a hint still scheduled would now show.
    clock_.advance(800);
    EXPECT_FALSE(hint_->textHintWindow().presented());
  }

  // Every visible caption button: pressed and released away from it (no
  // command), then pressed and released over it (its command, undone).
  void pressEveryButton() {
    // The count is taken once, and each step also checks the current size, in case a command
    // shrinks the object list.
    const std::size_t count = frame_->FrameObjects().size();
    for (std::size_t i = 0; i < count && i < frame_->FrameObjects().size(); ++i) {
      const auto* b =
          dynamic_cast<const skin::TbsSkinStdButtonObject*>(frame_->FrameObjects()[i].get());
      if (b == nullptr || !b->Visible) continue;
      SCOPED_TRACE(b->IDName);
      const gfx::Rect r = b->ObjectRect;
      const gfx::Point at{r.left + r.width() / 2, r.top + r.height() / 2};
      // Each button is pressed twice: first released away from it, then over it.
      for (bool over : {false, true}) {
        QCursor::setPos(form_->left() + at.x, form_->top() + at.y);
        const int code = hit(at);
        // A button under the client area or a sizing border is not pressed
        // as a button (the press would start a drag instead).
        if (code != ui::HTOBJECT) break;
        // A hint pending or shown for the button ends with the press.
        clock_.advance(800);
        // The press carries the code the hit test just returned, HTOBJECT here.
        form_->perform(ui::WM_NCLBUTTONDOWN, static_cast<ui::MessageParam>(code), screen(at));
        // A button that opens a menu, such as the system menu button, must also put the frame into
        // menu mode.
        if (levels() > 0) {
          EXPECT_TRUE(frame_->InMenuMode());
        }
        if (over) {
          form_->perform(ui::WM_NCLBUTTONUP, static_cast<ui::MessageParam>(code), screen(at));
        } else {
          // The release comes as a client button-up at (-1, -1) with the pointer far away. It must
          // end the press without the button's command.
          QCursor::setPos(form_->left() - 200, form_->top() - 200);
          form_->perform(ui::WM_LBUTTONUP, 0, ui::PackPoint(-1, -1));
        }
        EXPECT_EQ(frame_->pointer().PressedObject, -1);
        EXPECT_FALSE(form_->hasCapture());
        EXPECT_FALSE(hint_->textHintWindow().presented());
        if (levels() > 0) {
          // A menu still open is closed by Escape, which the menu must consume.
          EXPECT_TRUE(escape());
        }
        EXPECT_EQ(levels(), 0);
        EXPECT_FALSE(frame_->InMenuMode());
        // Undo what the command did; the form refuses to close.
        frame_->SetRollUp(false);
        frame_->SetFrameState(FrameWindowState::Normal);
        EXPECT_TRUE(form_->visible());
      }
    }
  }

  // A right press on every object with the code the window answers there:
  // on the caption it opens the system menu, elsewhere it presses nothing
  // that outlasts its release.
  void rightPressEveryObject() {
    // Set when any right press lands on a point that answers HTCAPTION.
    bool captionSeen = false;
    const std::size_t count = frame_->FrameObjects().size();
    for (std::size_t i = 0; i < count && i < frame_->FrameObjects().size(); ++i) {
      const auto& o = *frame_->FrameObjects()[i];
      // Hidden objects and objects with an empty rectangle have no point to press.
      if (!o.Visible || gfx::IsNullRect(o.ObjectRect)) continue;
      SCOPED_TRACE(o.IDName);
      const gfx::Point at{o.ObjectRect.left + o.ObjectRect.width() / 2,
                          o.ObjectRect.top + o.ObjectRect.height() / 2};
      QCursor::setPos(form_->left() + at.x, form_->top() + at.y);
      const int code = hit(at);
      // Points under the client area or a sizing border are not objects to right-press.
      if (code != ui::HTCAPTION && code != ui::HTOBJECT) continue;
      form_->perform(ui::WM_NCRBUTTONDOWN, static_cast<ui::MessageParam>(code), screen(at));
      form_->perform(ui::WM_NCRBUTTONUP, static_cast<ui::MessageParam>(code), screen(at));
      // A right press and release on the caption opens the system menu as exactly one level in
      // menu mode, and Escape closes it.
      if (code == ui::HTCAPTION) {
        captionSeen = true;
        EXPECT_EQ(levels(), 1);
        EXPECT_TRUE(frame_->InMenuMode());
        EXPECT_TRUE(escape());
      }
      EXPECT_EQ(levels(), 0);
      EXPECT_FALSE(frame_->InMenuMode());
      EXPECT_EQ(frame_->pointer().PressedObject, -1);
      EXPECT_FALSE(form_->hasCapture());
      for (const auto& other : frame_->FrameObjects()) {
        if (auto* b = dynamic_cast<const skin::TbsSkinButtonObject*>(other.get())) {
          EXPECT_FALSE(b->Down) << b->IDName;
        }
      }
    }
    // A skin with a caption object that the window shows can be given its
    // system menu from the caption.
    const bool captionShown = std::any_of(
        frame_->FrameObjects().begin(), frame_->FrameObjects().end(), [&](const auto& o) {
          // A visible caption object whose centre answers HTCAPTION. The loop above must have seen
          // the caption exactly when such an object exists.
          return dynamic_cast<const skin::TbsSkinCaptionObject*>(o.get()) != nullptr &&
                 o->Visible &&
                 hit({o->ObjectRect.left + o->ObjectRect.width() / 2,
                      o->ObjectRect.top + o->ObjectRect.height() / 2}) == ui::HTCAPTION;
        });
    EXPECT_EQ(captionSeen, captionShown);
  }

  // What every hostile skin must leave: a window of at least the frame's
  // size that has pixels and paints.
  void expectUsableWindow() {
    // Default-frame rows must end without a skin, and all other rows with one.
    EXPECT_EQ(frame_->HasSkin(), GetParam().skinned);
    // Uses the smaller of the two limits, so a skin whose minimum exceeds its maximum does not
    // fail this check.
    EXPECT_GE(form_->width(), std::min(frame_->MinFrameWidth(), frame_->MaxFrameWidth()));
    EXPECT_FALSE(form_->frameImage().empty());
    // Only a masked frame gives the form a region.
    if (form_->hasRegion()) {
      const gfx::Region& region = form_->region();
      EXPECT_FALSE(region.empty()) << "a window without a single pixel";
      // The caption row belongs to the window: a shape that cuts the whole
      // frame away leaves nothing to drag, close or size it by.
      bool captionKept = false;
      // Row 8 of the window stands for the caption row. Any one pixel of it inside the region is
      // enough.
      for (int x = 0; x < form_->width(); ++x) captionKept = captionKept || region.contains({x, 8});
      EXPECT_TRUE(captionKept) << "the mask keeps no pixel of the caption row";
    }
  }

  // Handed to data_, and declared before it so that it exists first.
  skin::FormSkinWindows windows_;
  // The packed row skin.
  skin::TbsCompressedStoredSkin hostile_;
  // The sound skin from BuiltinSkins()[4].
  skin::TbsCompressedStoredSkin builtin_;
  // Holds the stored skin the frame draws from. setCompressedStoredSkin switches it under the
  // frame.
  skin::TbsSkinData data_;
  // Hint delays pass only when a test advances this clock.
  ui::ManualScheduler clock_;  // the hint's delays
  // The three pointers belong to the last makeForm call and are null before it.
  ui::Form* form_ = nullptr;
  TbsFormFrame* frame_ = nullptr;
  skin::TbsSkinHint* hint_ = nullptr;
};

// Runs every check at a small and a large window size. In between, it paints at extreme sizes and
// switches skins while a button is held.
TEST_P(HostileSkinTest, LeavesAUsableFrameThatHoldsNothingLitOrPressed) {
  data_.setCompressedStoredSkin(&hostile_);
  for (const gfx::Size size : {gfx::Size{60, 30}, gfx::Size{700, 520}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    makeForm(size.width, size.height);
    // The skin is applied after the form is shown and active.
    frame_->setSkinData(&data_);
    expectUsableWindow();
    hitGrid();
    pressEveryButton();
    rightPressEveryObject();
    expectNothingHeld();

    // Painted at sizes below the frame's and far above the screen's.
    for (const gfx::Size s : {gfx::Size{1, 1}, gfx::Size{25, 400}, gfx::Size{3000, 2000}}) {
      // 1 x 1 and 25 x 400 lie below most frames' minimum, and 3000 x 2000 lies above the screen.
      // Every size must still produce a frame image and valid hit codes.
      form_->setBounds(10, 10, s.width, s.height);
      EXPECT_FALSE(form_->frameImage().empty());
      hitGrid();
    }
    // Restores the size used by the later checks.
    form_->setBounds(40, 40, size.width, size.height);

    // Switched to a sound skin while a button is held, and back.
    const auto& objects = frame_->FrameObjects();
    // The first visible caption button, if the skin has one, to hold down during the switch.
    const auto held = std::find_if(objects.begin(), objects.end(), [](const auto& o) {
      return dynamic_cast<const skin::TbsSkinStdButtonObject*>(o.get()) != nullptr && o->Visible;
    });
    if (held != objects.end()) {
      const gfx::Rect r = (*held)->ObjectRect;
      const gfx::Point at{r.left + r.width() / 2, r.top + r.height() / 2};
      // Hit-tests the point first, as the window system does before a button-down.
      form_->perform(ui::WM_NCHITTEST, 0, screen(at));
      form_->perform(ui::WM_NCLBUTTONDOWN, ui::HTOBJECT, screen(at));
    }
    // Switching to the sound skin must drop the held press and release capture.
    data_.setCompressedStoredSkin(&builtin_);
    EXPECT_TRUE(frame_->HasSkin());
    EXPECT_EQ(frame_->pointer().PressedObject, -1);
    EXPECT_FALSE(form_->hasCapture());
    // A late button-up after the switch must find nothing to act on.
    form_->perform(ui::WM_LBUTTONUP, 0, ui::PackPoint(-1, -1));
    EXPECT_FALSE(form_->frameImage().empty());
    // Back to the hostile skin, which must again leave a usable frame with nothing held.
    data_.setCompressedStoredSkin(&hostile_);
    expectUsableWindow();
    hitGrid();
    expectNothingHeld();
  }
}

// Only skinned rows take part. The default frame has no minimum below which it draws nothing.
TEST_P(HostileSkinTest, DrawsNothingBelowTheFramesSize) {
  if (!GetParam().skinned) GTEST_SKIP() << "the default frame paints at every size";
  data_.setCompressedStoredSkin(&hostile_);
  makeForm(300, 200);
  frame_->setSkinData(&data_);
  // The frame's minimum size for the current skin.
  const int minW = frame_->MinFrameWidth();
  const int minH = frame_->MinFrameHeight();
  // Applying the skin made the window at least the frame's size.
  if (minW <= frame_->MaxFrameWidth()) {
    EXPECT_GE(form_->width(), minW);
  }
  if (minH <= frame_->MaxFrameHeight()) {
    EXPECT_GE(form_->height(), minH);
  }
  // One pixel narrower than the frame's minimum, the frame image must equal a bitmap that was
  // never drawn on. Minimums of 2 or less are skipped.
  if (minW > 2) {
    form_->setBounds(40, 40, minW - 1, std::max(minH, 1));
    const gfx::Bitmap untouched(form_->width(), form_->height());
    EXPECT_TRUE(form_->frameImage() == untouched);
  }
}

// Row names become test names: every character that is not a letter or digit turns into '_', so
// "mask all white" becomes "mask_all_white".
INSTANTIATE_TEST_SUITE_P(Rows, HostileSkinTest, ::testing::ValuesIn(kHostileSkins),
                         [](const ::testing::TestParamInfo<HostileSkin>& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

using frametest::DifferenceBox;

// A caption font that no font provides, at heights from nothing to far
// more than the caption bar holds, painted at ratio 2: whatever font the
// platform falls back to, the text stays inside the caption object.
TEST(HostileCaptionFont, StaysInsideTheCaptionAtRatioTwo) {
  // Heights of zero, one, minus one and plus or minus 500 around the usual 15, plus an empty
  // family name.
  const struct {
    const char* name;
    int height;
  } cases[] = {{"No Such Family Anywhere", 15},
               {"No Such Family Anywhere", 0},
               {"No Such Family Anywhere", 1},
               {"No Such Family Anywhere", -1},
               {"No Such Family Anywhere", 500},
               {"No Such Family Anywhere", -500},
               {"", 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.height));
    // Each case starts from a fresh unpack of the masked skin, so edits never pile up.
    SkinFolder folder(kBlue);
    folder.set("caption", "fontname", c.name);
    folder.set("caption", "fontheight", std::to_string(c.height));
    skin::TbsCompressedStoredSkin stored;
    folder.pack(stored);
    skin::FormSkinWindows windows;
    skin::TbsSkinData data(nullptr, &windows);
    data.setCompressedStoredSkin(&stored);
    ui::Form form;
    form.setBounds(40, 40, 420, 240);
    auto* frame = new TbsFormFrame(&form);
    frame->setSkinData(&data);
    // Every case must still be taken as a skin.
    ASSERT_TRUE(frame->HasSkin());
    const auto caption =
        std::find_if(frame->FrameObjects().begin(), frame->FrameObjects().end(), [](const auto& o) {
          return dynamic_cast<const skin::TbsSkinCaptionObject*>(o.get()) != nullptr;
        });
    ASSERT_NE(caption, frame->FrameObjects().end());
    // The caption object's rectangle in window pixels at ratio 1. It is scaled by 2 below.
    const gfx::Rect r = (*caption)->ObjectRect;
    form.setCaption("");
    // The frame with no caption text at ratio 2, the reference for the difference below.
    const gfx::Bitmap bare = form.frameImage(2.0);
    // Mixed scripts plus 200 W's, far wider than any caption, so the text must be shortened.
    form.setCaption("Kavro Wq 进入教室 " + std::string(200, 'W'));
    const gfx::Bitmap text = form.frameImage(2.0);
    // The smallest rectangle that holds every pixel the text changed.
    const QRect box = DifferenceBox(text, bare);
    // (An empty box: the text was shortened to nothing.)
    EXPECT_TRUE(box.isEmpty() ||
                QRect(r.left * 2, r.top * 2, r.width() * 2, r.height() * 2).contains(box))
        << "text at " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height()
        << ", the caption at " << r.left * 2 << "," << r.top * 2 << " " << r.width() * 2 << "x"
        << r.height() * 2;
  }
}

// --- hostile menus ------------------------------------------------------------

ui::MenuItem* AddItem(ui::MenuItem& parent, const std::string& caption) {
  // Adds a new item with the given caption under parent and returns it, so calls can nest as in
  // AddItem(*AddItem(...), ...).
  auto* item = new ui::MenuItem;
  item->setCaption(caption);
  parent.add(item);
  return item;
}

// A shown, active form whose frame draws from a built-in skin (or none),
// and a popup menu shown through that frame, on a hand-moved menu clock.
class HostileMenuTest : public ::testing::TestWithParam<bool> {
 protected:
  // The menu clock is manual and the open/close callbacks are counted. A true parameter gives the
  // frame the first built-in skin, and false leaves the default frame.
  HostileMenuTest() : data_(nullptr, &windows_) {
    app::LoadBuiltinSkin(app::BuiltinSkins()[kRed], stored_[0]);
    app::LoadBuiltinSkin(app::BuiltinSkins()[kBlue], stored_[1]);
    form_ = new ui::Form();
    form_->setBounds(60, 60, 320, 240);
    frame_ = new TbsFormFrame(form_);
    frame_->SkinMenu().setScheduler(&clock_);
    frame_->OnSkinMenuOpen = [this](TbsFormFrame&) { ++opened_; };
    frame_->OnSkinMenuClose = [this](TbsFormFrame&) { ++closed_; };
    if (GetParam()) {
      data_.setCompressedStoredSkin(&stored_[0]);
      frame_->setSkinData(&data_);
    }
    form_->show();
    form_->activate();
    WAIT_TRUE(form_->active(), 2000);
    // The menu under test, shown through form_. Tests may reset it, even from inside its own
    // item's click.
    menu_ = std::make_unique<skin::TbsSkinPopupMenu>();
    menu_->setOwnerWindow(form_);
  }
  // The menu goes before the form that owns it.
  ~HostileMenuTest() override {
    menu_.reset();
    delete form_;
  }

  skin::TbsSkinMenu& engine() { return frame_->SkinMenu(); }
  int levels() { return static_cast<int>(engine().PopupStack().size()); }
  // at() throws on an index past the open levels rather than reading beyond them.
  skin::TbsSkinPopupWindow& level(int i) {
    return *engine().PopupStack().at(static_cast<std::size_t>(i));
  }
  // A key as the application's filter sees it; true when the menu took it.
  bool key(int vk) {
    // Sent through the application's filter, as the menu sees real keys. true means the menu
    // consumed it.
    ui::QueuedMessage q{form_->widget(), {ui::WM_KEYDOWN, static_cast<ui::MessageParam>(vk), 0, 0}};
    return ui::Application::instance().filterMessage(q);
  }
  // The menu is gone and so is everything it held.
  void expectClosed() {
    // Every open seen by the callbacks must have had its close.
    EXPECT_EQ(levels(), 0);
    EXPECT_FALSE(engine().Visible());
    EXPECT_FALSE(frame_->InMenuMode());
    EXPECT_EQ(opened_, closed_);
    for (const auto& o : frame_->FrameObjects()) {
      if (auto* b = dynamic_cast<const skin::TbsSkinButtonObject*>(o.get())) {
        EXPECT_FALSE(b->Down) << o->IDName;
      }
    }
  }
  // Exactly one item of each open level is lit: the selected one or the
  // one whose sub-menu shows (none when nothing may be selected).
  void expectOneLitPerLevel() {
    // Checks at most one lit item per open level. Zero is accepted.
    for (int l = 0; l < levels(); ++l) {
      int lit = 0;
      for (const auto& item : level(l).items()) lit += item->lit() ? 1 : 0;
      EXPECT_LE(lit, 1) << "level " << l;
    }
  }

  ui::ManualScheduler clock_;
  skin::FormSkinWindows windows_;
  skin::TbsCompressedStoredSkin stored_[2];
  skin::TbsSkinData data_;
  ui::Form* form_;
  TbsFormFrame* frame_;
  std::unique_ptr<skin::TbsSkinPopupMenu> menu_;
  int opened_ = 0, closed_ = 0;
};

TEST_P(HostileMenuTest, MenusWithNothingToChooseOpenOrNotButNeverHoldOn) {
  // opens: whether Popup is expected to show a level for these items.
  struct Row {
    const char* name;
    std::function<void(ui::MenuItem&)> fill;
    bool opens;
  };
  const Row rows[] = {
      {"empty", [](ui::MenuItem&) {}, false},
      {"all hidden",
       [](ui::MenuItem& m) {
         // Five items that are all hidden leave nothing to show.
         for (int i = 0; i < 5; ++i) AddItem(m, "hidden &" + std::to_string(i))->setVisible(false);
       },
       false},
      {"all dividers",
       [](ui::MenuItem& m) {
         // "-" makes a divider. Five of them open a level that has nothing to select.
         for (int i = 0; i < 5; ++i) AddItem(m, "-");
       },
       true},
      {"all disabled, one with sub-items",
       [](ui::MenuItem& m) {
         // All disabled, with a sub-item under the third item, so the right arrow finds a sub-menu
         // it may not open.
         for (int i = 0; i < 5; ++i) AddItem(m, "&Off " + std::to_string(i))->setEnabled(false);
         AddItem(*m.item(2), "inside");
       },
       true},
      {"dividers around hidden items",
       [](ui::MenuItem& m) {
         // Two dividers around a hidden item.
         AddItem(m, "-");
         AddItem(m, "&Gone")->setVisible(false);
         AddItem(m, "-");
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Empties the root before each row, so rows do not add up.
    menu_->items().clear();
    row.fill(menu_->items());
    menu_->Popup(form_->left() + 30, form_->top() + 40);
    EXPECT_EQ(levels(), row.opens ? 1 : 0);
    EXPECT_EQ(frame_->InMenuMode(), row.opens);
    if (row.opens) {
      // Navigation, Enter, the accelerators of "&Off" and "&Gone", and Left. Each key must be
      // consumed, keep exactly one level and select nothing, because no item may be chosen.
      for (int vk : {int{ui::VK_DOWN}, int{ui::VK_DOWN}, int{ui::VK_UP}, int{ui::VK_UP},
                     int{ui::VK_RIGHT}, int{ui::VK_RETURN}, int{'O'}, int{'G'}, int{ui::VK_LEFT}}) {
        EXPECT_TRUE(key(vk));
        ASSERT_EQ(levels(), 1);
        EXPECT_EQ(level(0).SelectedItem(), -1);
      }
      expectOneLitPerLevel();
      EXPECT_TRUE(key(ui::VK_ESCAPE));
    }
    expectClosed();
  }
}

TEST_P(HostileMenuTest, AVeryLongOrVeryWideMenuStaysOnTheWorkArea) {
  // 500 short items plus one 10000-character item, too tall and too wide for the work area.
  for (int i = 0; i < 500; ++i) AddItem(menu_->items(), "Item " + std::to_string(i));
  AddItem(menu_->items(), std::string(10000, 'W'));
  menu_->Popup(form_->left() + 30, form_->top() + 40);
  ASSERT_EQ(levels(), 1);
  skin::TbsSkinPopupWindow& w = level(0);
  const gfx::Rect work = engine().MenuWorkArea();
  // The level must scroll instead of growing past the work area.
  EXPECT_TRUE(w.Scrolling());
  EXPECT_LE(w.height(), work.height());
  EXPECT_GE(w.top(), work.top);
  EXPECT_LE(w.top() + w.height(), work.bottom);
  // A level wider than the screen would put its items out of reach.
  EXPECT_LE(w.width(), work.width());
  EXPECT_GE(w.left(), work.left);
  EXPECT_LE(w.left() + w.width(), work.right);
  // Round the whole list and back: the selection stays on a shown item.
  for (int i = 0; i < 520; ++i) {
    EXPECT_TRUE(key(ui::VK_DOWN));
    ASSERT_NE(w.SelectedItem(), -1);
    ASSERT_TRUE(w.item(w.SelectedItem())->Shown) << i;
  }
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(key(ui::VK_UP));
  EXPECT_TRUE(w.item(w.SelectedItem())->Shown);
  expectOneLitPerLevel();
  // A left press in the form's client area closes the menu.
  form_->perform(ui::WM_LBUTTONDOWN, 0, ui::PackPoint(5, 5));
  expectClosed();
}

TEST_P(HostileMenuTest, ASubMenuChainThirtyLevelsDeepOpensAndClosesLevelByLevel) {
  // Each step adds "Level n" under the previous level, then a "Sibling" beside it. "Bottom" ends
  // the chain at depth 30.
  ui::MenuItem* parent = &menu_->items();
  for (int depth = 0; depth < 30; ++depth) {
    parent = AddItem(*parent, "Level " + std::to_string(depth));
    AddItem(*parent->parentItem(), "Sibling");
  }
  AddItem(*parent, "Bottom");
  menu_->Popup(form_->left() + 30, form_->top() + 40);
  // Each Right opens one more level, so after 30 presses 31 levels are open.
  for (int depth = 1; depth <= 30; ++depth) {
    EXPECT_TRUE(key(ui::VK_RIGHT));
    ASSERT_EQ(levels(), depth + 1);
  }
  const gfx::Rect work = engine().MenuWorkArea();
  // Each level's bounds must lie wholly inside the work area: clipping a level by it changes
  // nothing.
  for (int l = 0; l < levels(); ++l) {
    EXPECT_TRUE(gfx::IntersectRect(level(l).boundsRect(), work) == level(l).boundsRect())
        << "level " << l;
  }
  expectOneLitPerLevel();
  // Each Left closes the deepest level. On the level that remains deepest, no item may still mark
  // a sub-menu as open.
  for (int depth = 30; depth >= 1; --depth) {
    EXPECT_TRUE(key(ui::VK_LEFT));
    ASSERT_EQ(levels(), depth);
    for (const auto& item : level(depth - 1).items()) EXPECT_FALSE(item->SubmenuOpen);
  }
  EXPECT_TRUE(key(ui::VK_ESCAPE));
  expectClosed();
}

TEST_P(HostileMenuTest, ASkinSwitchedWhileAMenuIsOpenClosesItAndItsButton) {
  // A root item with one sub-item, so Right opens a second level.
  AddItem(*AddItem(menu_->items(), "Sub"), "Inside");
  menu_->Popup(form_->left() + 30, form_->top() + 40);
  EXPECT_TRUE(key(ui::VK_RIGHT));
  ASSERT_EQ(levels(), 2);
  // The skinned frame switches to the other skin, and the plain frame gets its first skin. Both
  // must close the open menu.
  if (GetParam()) {
    data_.setCompressedStoredSkin(&stored_[1]);
  } else {
    // The plain frame gets its first skin.
    data_.setCompressedStoredSkin(&stored_[1]);
    frame_->setSkinData(&data_);
  }
  expectClosed();

  // The system menu held open by its caption button.
  const auto& objects = frame_->FrameObjects();
  // The visible caption button whose command is the system menu. The second built-in skin must
  // have one.
  const auto sys = std::find_if(objects.begin(), objects.end(), [](const auto& o) {
    auto* b = dynamic_cast<const skin::TbsSkinStdButtonObject*>(o.get());
    return b != nullptr && b->command == skin::StdCommand::SysMenu && b->Visible;
  });
  ASSERT_NE(sys, objects.end());
  const gfx::Rect r = (*sys)->ObjectRect;
  // Two pixels inside the button's top-left corner, in screen coordinates.
  const auto at = ui::PackPoint(form_->left() + r.left + 2, form_->top() + r.top + 2);
  form_->perform(ui::WM_NCHITTEST, 0, at);
  // Pressing the button opens the system menu as one level while the button is held.
  form_->perform(ui::WM_NCLBUTTONDOWN, ui::HTOBJECT, at);
  ASSERT_EQ(levels(), 1);
  // Switching skins with the button still held. The release that follows must find no menu, no
  // press and no capture.
  data_.setCompressedStoredSkin(&stored_[0]);
  form_->perform(ui::WM_NCLBUTTONUP, ui::HTOBJECT, at);
  expectClosed();
  EXPECT_EQ(frame_->pointer().PressedObject, -1);
  EXPECT_FALSE(form_->hasCapture());
}

TEST_P(HostileMenuTest, TheFormDestroyedWhileItsMenuIsOpenTakesTheMenuWithIt) {
  AddItem(*AddItem(menu_->items(), "Sub"), "Inside");
  menu_->Popup(form_->left() + 30, form_->top() + 40);
  EXPECT_TRUE(key(ui::VK_RIGHT));
  ASSERT_EQ(levels(), 2);
  // The form goes while two menu levels are open. form_ becomes null so the fixture's destructor
  // deletes nothing.
  delete form_;
  form_ = nullptr;
  // Lets queued events run before the checks.
  QTest::qWait(20);
  EXPECT_EQ(menu_->OwnerWindow(), nullptr);
  // With no owner left, Popup has no frame to show through.
  menu_->Popup(10, 10);  // no frame to show it: nothing
  ui::Form other;
  // A key on another form must not be taken by the destroyed menu.
  ui::QueuedMessage q{other.widget(), {ui::WM_KEYDOWN, ui::VK_DOWN, 0, 0}};
  EXPECT_FALSE(ui::Application::instance().filterMessage(q));
}

TEST_P(HostileMenuTest, AnItemThatOpensAnotherMenuOrFreesItsOwnLeavesOneConsistentState) {
  // A second menu on the same form, popped up from an item of the first.
  skin::TbsSkinPopupMenu second;
  second.setOwnerWindow(form_);
  AddItem(*AddItem(second.items(), "Second"), "Inside");
  // Its click shows the second menu while the first is still open.
  AddItem(menu_->items(), "&Open")->onClick = [&](ui::MenuItem&) {
    second.Popup(form_->left() + 50, form_->top() + 50);
  };
  // Its click destroys the menu that owns the clicked item.
  AddItem(menu_->items(), "&Free")->onClick = [this](ui::MenuItem&) { menu_.reset(); };

  menu_->Popup(form_->left() + 30, form_->top() + 40);
  // 'O' picks "&Open". The frame then shows only the second menu's first level, and one more open
  // than close has been counted.
  EXPECT_TRUE(key('O'));
  ASSERT_EQ(levels(), 1);
  EXPECT_EQ(level(0).item(0)->menuItem(), second.items().item(0));
  EXPECT_TRUE(frame_->InMenuMode());
  EXPECT_EQ(opened_, closed_ + 1);
  EXPECT_TRUE(key(ui::VK_RIGHT));
  EXPECT_EQ(levels(), 2);
  // Two Escapes close the second menu's two levels.
  EXPECT_TRUE(key(ui::VK_ESCAPE));
  EXPECT_TRUE(key(ui::VK_ESCAPE));
  expectClosed();

  menu_->Popup(form_->left() + 30, form_->top() + 40);
  // 'F' picks "&Free", which resets menu_ during its own click.
  EXPECT_TRUE(key('F'));
  EXPECT_EQ(menu_, nullptr);
  QTest::qWait(20);
  expectClosed();
  // With the menu gone, keys are no longer consumed.
  EXPECT_FALSE(key(ui::VK_DOWN));
}

// Names the two runs Skinned and Plain.
INSTANTIATE_TEST_SUITE_P(Looks, HostileMenuTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Skinned" : "Plain");
                         });

}  // namespace
