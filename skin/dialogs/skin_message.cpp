// Building and showing the skinned message window.
#include "skin/dialogs/skin_message.h"

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "skin/controls/skin_button.h"
#include "skin/controls/skin_std_label.h"
#include "skin/dialogs/message_icons.h"
#include "skin/frame/form_frame.h"
#include "ui/application.h"
#include "ui/graphic_control.h"
#include "ui/monitor.h"

namespace skin {

namespace {

// ShowMessage routes through this component. It is set by setApplicationMessage and cleared by the
// destructor of the component it points to, so it does not keep pointing at a destroyed component.
TbsSkinMessage* gApplicationMessage = nullptr;

// The kind's picture, drawn over the window's background.
class MessageIcon : public ui::GraphicControl {
 public:
  // Reads the 32-pixel picture of the kind: iconName "error" reads "message-error-32.png". A name
  // with no bytes leaves image_ null, and paint then draws nothing.
  MessageIcon(ui::Component* owner, const char* iconName) : ui::GraphicControl(owner) {
    // The window's background shows through wherever the picture has no pixels.
    setTransparent(true);
    const auto bytes = MessageIconPicture(std::string("message-") + iconName + "-32.png");
    image_.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
  }

 protected:
  void paint(gfx::Canvas& canvas) override {
    if (image_.isNull()) return;
    QPainter p(&canvas.bitmap().image());
    // The picture is scaled to the control's bounds, which come from the layout's icon rectangle.
    p.drawImage(QRect(0, 0, width(), height()), image_);
  }

 private:
  QImage image_;
};

}  // namespace

TbsMessageForm::TbsMessageForm(ui::Component* owner) : ui::Form(owner) {}

// Only the requested buttons are created, so a button that was not put on this window gives null
// here.
TbsSkinButton* TbsMessageForm::button(TMsgDlgBtn b) const {
  return dynamic_cast<TbsSkinButton*>(findComponent(MessageButtonTable()[b].name));
}

TbsSkinMessage::TbsSkinMessage(ui::Component* owner) : ui::Component(owner) {
  DefaultFont.name = "Arial";
  DefaultFont.height = 14;
  // DefaultButtonFont is a copy, so a later change to DefaultFont does not reach the buttons.
  DefaultButtonFont = DefaultFont;
}

TbsSkinMessage::~TbsSkinMessage() {
  // Clears the global only when it still names this component; otherwise it leaves another
  // component's registration alone.
  if (gApplicationMessage == this) gApplicationMessage = nullptr;
}

TbsMessageForm* TbsSkinMessage::BuildMessageForm(const std::string& message, TMsgDlgType kind,
                                                 TMsgDlgButtons buttons) {
  using M = MessageMetrics;
  // The form has no owner, so whoever calls this destroys it; ExecuteMessage does so through a
  // unique_ptr.
  auto* form = new TbsMessageForm(nullptr);
  form->Kind = kind;
  form->setBorderStyle(ui::BorderStyle::bsDialog);
  form->setPosition(ui::Position::poScreenCenter);
  form->setKeyPreview(true);
  auto* frame = new TbsFormFrame(form);
  form->frame_ = frame;
  frame->setBorderIcons(TbsBorderIcons::none());
  frame->setSkinData(SkinData());
  frame->setMenusSkinData(CtrlSkinData());
  frame->setAlphaBlend(AlphaBlend);
  frame->AlphaBlendAnimation = AlphaBlendAnimation;
  frame->setAlphaBlendValue(AlphaBlendValue);

  // Buttons are as high as the skin's button picture, else 25.
  int buttonHeight = M::kButtonHeight;
  // The default height stays when there is no control data, no button entry (a negative index), an
  // entry of another type, or a picture with zero height.
  if (CtrlSkinData() != nullptr && !CtrlSkinData()->Empty()) {
    const int i = CtrlSkinData()->FindControlData(ButtonSkinDataName);
    if (i >= 0) {
      const auto* b = dynamic_cast<const TbsDataSkinButtonControl*>(
          CtrlSkinData()->ControlDataList()[static_cast<std::size_t>(i)].get());
      if (b != nullptr && b->skinRect.height() > 0) buttonHeight = b->skinRect.height();
    }
  }

  const MessageKindInfo& info = MessageKind(kind);
  // A kind without a resource key takes the application's title as its caption.
  form->setCaption(info.resourceKey == nullptr ? ui::Application::instance().title()
                                               : text(info.resourceKey, info.caption));

  auto* label = new TbsSkinStdLabel(form);
  label->setName("Message");
  form->label_ = label;
  label->setParent(form);
  label->setFont(DefaultFont);
  label->setDefaultFont(DefaultFont);
  label->setUseSkinFont(UseSkinFont);
  label->SetSkinDataName(MessageLabelSkinDataName);
  label->setAutoSize(true);
  // The label sizes itself to the text at the text origin; the measured size then drives the whole
  // layout.
  label->setBounds(M::kTextLeft, M::kTextTop, 0, 0);
  label->SetSkinData(CtrlSkinData());
  label->setCaption(message);
  label->AdjustBounds();
  // A text wider than the screen allows wraps, and one taller is cut, so
  // that the window stays on the screen and its buttons stay reachable.
  const gfx::Rect work = ui::PrimaryWorkArea();
  // The limit is the work area's width less the text's left edge, the margin and 40 more, but
  // never less than 200. A very narrow work area therefore still gets 200.
  const int maxTextWidth = std::max(200, work.width() - M::kTextLeft - M::kContentMargin - 40);
  if (label->width() > maxTextWidth) {
    label->setWordWrap(true);
    // The width is fixed and the label is adjusted again, so that it grows in height for the
    // wrapped lines.
    label->setBounds(M::kTextLeft, M::kTextTop, maxTextWidth, label->height());
    label->AdjustBounds();
  }
  const int maxTextHeight = std::max(40, work.height() - buttonHeight - M::kExtraHeight - 80);
  if (label->height() > maxTextHeight) {
    // Auto-size is turned off so that the cut height stays and is not measured again from the
    // text.
    label->setAutoSize(false);
    label->setBounds(M::kTextLeft, M::kTextTop, label->width(), maxTextHeight);
  }

  const MessageLayout layout =
      LayoutMessage({label->width(), label->height()}, buttons, buttonHeight);
  // A kind without an icon name gets no picture. The layout is built from the text size alone, so
  // its icon rectangle is used only here.
  if (info.iconName != nullptr) {
    auto* icon = new MessageIcon(form, info.iconName);
    icon->setName("Image");
    icon->setParent(form);
    icon->setBoundsRect(layout.iconRect);
  }

  form->setClientSize(layout.clientWidth, layout.clientHeight);
  // Keeps the window's width inside the frame's minimum and maximum.
  if (frame->MaxFrameWidth() < form->width()) {
    form->setWidth(frame->MaxFrameWidth());
  } else if (frame->MinFrameWidth() > form->width()) {
    form->setWidth(frame->MinFrameWidth());
  }
  const gfx::Size screen = ui::PrimaryScreenSize();
  // Centres on the primary screen by halves: a 1920-pixel-wide screen and a 400-pixel-wide form
  // give a left edge of 960 - 200 = 760.
  form->setLeft(gfx::Div(screen.width, 2) - gfx::Div(form->width(), 2));
  form->setTop(gfx::Div(screen.height, 2) - gfx::Div(form->height(), 2));

  // The rectangles are made only after the width is clamped, so the buttons fit the final client
  // width. rects[i] belongs to layout.buttons[i].
  const std::vector<gfx::Rect> rects = layout.buttonRects(form->clientWidth());
  TbsSkinButton* defaultButton = nullptr;
  for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
    const int index = layout.buttons[i];
    const MessageButtonInfo& b = MessageButtonTable()[static_cast<std::size_t>(index)];
    auto* button = new TbsSkinButton(form);
    button->setName(b.name);
    button->setParent(form);
    button->setCanFocused(true);
    button->setCaption(text(b.resourceKey, b.caption));
    button->setModalResult(b.result);
    if (index == layout.defaultButton) {
      button->setDefault(true);
      defaultButton = button;
    }
    if (index == layout.cancelButton) button->setCancel(true);
    button->setDefaultHeight(buttonHeight);
    button->setDefaultFont(DefaultButtonFont);
    button->setUseSkinFont(UseSkinFont);
    button->SetSkinDataName(ButtonSkinDataName);
    button->setBoundsRect(rects[i]);
    button->SetSkinData(CtrlSkinData());
    if (index == mbHelp) {
      // HelpContext is read when the button is clicked, so the value ExecuteMessage sets after
      // building still reaches OnHelp.
      button->OnClick = [this, form](ui::Control&) {
        if (OnHelp) OnHelp(form->HelpContext);
      };
    }
  }
  // The window opens with the keyboard on its default button, so that the
  // arrows move from it along the row and its focus mark shows what Enter
  // does.
  if (defaultButton != nullptr) {
    // Moves the focus only when no control has it yet, so activating the window again does not
    // take the focus from another button.
    form->onActivate = [defaultButton](ui::Form& f) {
      if (f.activeControl() == nullptr) defaultButton->setFocus();
    };
  }
  return form;
}

int TbsSkinMessage::ExecuteMessage(const std::string& message, TMsgDlgType kind,
                                   TMsgDlgButtons buttons, int helpContext) {
  // The unique_ptr destroys the window when the call returns.
  std::unique_ptr<TbsMessageForm> form(BuildMessageForm(message, kind, buttons));
  form->HelpContext = helpContext;
  if (OnShown) {
    TbsMessageForm* f = form.get();
    // The zero-delay timer fires from inside showModal's event loop, once the window is shown.
    // Because the timer is tied to the form's widget, Qt drops the call if that widget is
    // destroyed first.
    QTimer::singleShot(0, f->widget(), [this, f] {
      if (OnShown) OnShown(*f);
    });
  }
  return form->showModal();
}

void TbsSkinMessage::setApplicationMessage(TbsSkinMessage* message) {
  gApplicationMessage = message;
}

TbsSkinMessage* TbsSkinMessage::applicationMessage() { return gApplicationMessage; }

int ShowMessage(const std::string& text, TMsgDlgType kind) {
  if (TbsSkinMessage* m = TbsSkinMessage::applicationMessage())
    return m->ExecuteMessage(text, kind, MessageButtons({mbYes}));
  // Without an application component, a local one with its default settings shows the message.
  TbsSkinMessage plain;
  return plain.ExecuteMessage(text, kind, MessageButtons({mbYes}));
}

}  // namespace skin
