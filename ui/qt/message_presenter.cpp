#include "message_presenter.hpp"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>

#include "form_keys.hpp"
#include "ui/layout/message_box.hpp"
#include "utf8_text.hpp"

namespace varnok::window {
namespace {

// The message box's keys as the description gives them (messageKeyAction), wherever its focus is.
class MessageKeys : public QObject {
 public:
  explicit MessageKeys(QMessageBox& box) : box_(box) {
    box.installEventFilter(this);
    box.button(QMessageBox::Ok)->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) {
      return false;
    }
    const std::optional<layout::Key> key = keyOf(*static_cast<QKeyEvent*>(event));
    if (!key || layout::messageKeyAction(*key) != layout::KeyAction::Dismiss) {
      return false;
    }
    box_.accept();
    return true;
  }

 private:
  QMessageBox& box_;
};

}  // namespace

void MessageBoxPresenter::present(QWidget& parent, const QString& message) {
  namespace described = layout::message_box;
  static_assert(described::buttons == 1 && !described::icon,
                "the box is made with one OK button and no icon");
  // Modal, in the font the window has from the application: the system's.
  QMessageBox box(QMessageBox::NoIcon, fromUtf8(described::caption), message, QMessageBox::Ok,
                  &parent);
  box.button(QMessageBox::Ok)->setText(fromUtf8(described::okCaption));
  const MessageKeys keys(box);
  box.exec();
  // The focus back where it was, on the control the window remembers, also where no window
  // manager gives the window back its activation (Qt's offscreen platform, for one).
  parent.activateWindow();
}

}  // namespace varnok::window
