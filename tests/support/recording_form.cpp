/*
 * Keeps every text and the selection in memory and, while recording is on, logs each read, write,
 * selection query and message as an event, so a test can run the calculation against this form and
 * compare what it did. The plain set, select and get calls bypass the log and are meant for
 * preparing a form. results() reads through get, so taking a snapshot adds no Read events.
 */
#include "recording_form.hpp"

#include <algorithm>

#include "ui/layout/form_layout.hpp"

namespace varnok::testing {

RecordingForm::RecordingForm() {
  // Slots for controls outside everyField keep an empty string.
  for (const Field field : everyField) {
    texts_[field] = layout::defaultText(field);
  }
}

void RecordingForm::set(Field field, std::string_view text) {
  texts_[field] = text;
}

void RecordingForm::select(Option option) {
  selected_ = option;
}

const std::string& RecordingForm::get(Field field) const {
  return texts_[field];
}

std::string RecordingForm::text(Field field) const {
  if (recording_) {
    record(Kind::Read, fieldName(field), {});
  }
  return texts_[field];
}

void RecordingForm::setText(Field field, std::string_view text) {
  if (recording_) {
    record(Kind::Write, fieldName(field), text);
  }
  texts_[field] = text;
}

Results RecordingForm::results() const {
  Results shown;
  std::transform(resultFields.begin(), resultFields.end(), shown.begin(),
                 [this](Field field) { return get(field); });
  return shown;
}

bool RecordingForm::isSelected(Option option) const {
  if (recording_) {
    record(Kind::Selected, optionName(option), {});
  }
  return selected_ == option;
}

void RecordingForm::showMessage(std::string_view message) {
  if (!recording_) {
    return;
  }
  record(Kind::Message, {}, message);
  // One snapshot is stored per Message event, in the same order, so the nth entry of atMessage_
  // belongs to the nth message.
  atMessage_.push_back(results());
}

std::vector<RecordingForm::Event> RecordingForm::writesAndMessages() const {
  std::vector<Event> out;
  for (const Event& e : events_) {
    if (e.kind == Kind::Write || e.kind == Kind::Message) {
      out.push_back(e);
    }
  }
  return out;
}

void RecordingForm::clearEvents() {
  events_.clear();
  // The two are cleared together so that this pairing of snapshots with messages still holds
  // afterwards.
  atMessage_.clear();
}

// Const because text and isSelected are const overrides that still log; that is why events_ is
// mutable.
void RecordingForm::record(Kind kind, std::string name, std::string_view text) const {
  events_.push_back({kind, std::move(name), std::string(text)});
}

}  // namespace varnok::testing
