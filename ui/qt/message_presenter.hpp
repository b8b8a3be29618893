#pragma once

#include <QString>

class QWidget;

namespace varnok::window {

// Shows a run's message over the window and returns once the user has dismissed it.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void present(QWidget& parent, const QString& message) = 0;
};

// The message box the description states (layout/message_box.hpp): modal over the window, its
// caption, the message, one OK button and no icon, in the system's font; its keys as described.
class MessageBoxPresenter : public MessagePresenter {
 public:
  void present(QWidget& parent, const QString& message) override;
};

}  // namespace varnok::window
