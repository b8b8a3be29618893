#pragma once

#include "ui/core/form.hpp"

namespace varnok::web {

// The calculation's view of the page: each operation calls the page's script (page/form.js),
// which keeps the text boxes, the option buttons and the message dialog. The page shows the
// message once the run has returned to it and holds the writes that follow until the message is
// dismissed, so the run itself stays synchronous.
class PageForm : public Form {
 public:
  std::string text(Field field) const override;
  void setText(Field field, std::string_view text) override;
  bool isSelected(Option option) const override;
  void showMessage(std::string_view message) override;
};

}  // namespace varnok::web
