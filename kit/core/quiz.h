// A window's quiz: while it is on, every change of the inputs hides the circuit's answer
// until the student has predicted the outputs its layout asks and checked them. Only what
// is shown depends on it; the circuit's state never does.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "kit/core/layout.h"

namespace kit {

class Circuit;

class Quiz {
 public:
  enum class Mark : std::uint8_t { None, Right, Wrong };

  explicit Quiz(const WindowLayout& layout);

  // Whether the window asks anything at all.
  bool offered() const { return !sheet_->asked.empty(); }
  bool on() const { return on_; }
  // The answer is hidden: from the mode going on, or a change, until Check.
  bool hidden() const { return hidden_; }
  // On: the answer hidden at once, the tally from zero. Off: the circuit as it is.
  void SetOn(bool on);
  // After a pass, with the components it changed: any change hides the answer and clears
  // the predictions. Returns whether the answer went from shown to hidden.
  bool Changed(std::span<const int> changed);

  int count() const { return static_cast<int>(sheet_->asked.size()); }
  const AskedOutput& asked(int index) const { return sheet_->asked[static_cast<std::size_t>(index)]; }
  // The asked output a component is; -1 for none.
  int IndexOf(int component) const { return askedAt_[static_cast<std::size_t>(component)]; }
  // The next prediction, while the answer is hidden: "?" -> first value -> second ...,
  // round again from the first; a decoder line is picked as the lit one.
  void Cycle(int index);
  // "?" while none is made.
  std::string Prediction(int index) const;
  // What the output is now: a label's caption, a lamp's "1" or "0".
  std::string Truth(const Circuit& circuit, int index) const;

  // Reveals the circuit and marks each prediction; the tally counts each output once and
  // a decoder's lines as one output. Only while hidden.
  void Check(const Circuit& circuit);
  Mark MarkOf(int index) const { return marks_[static_cast<std::size_t>(index)]; }
  int right() const { return right_; }
  int askedSoFar() const { return askedSoFar_; }
  // "správně N z M", Czech; shown through the catalogue.
  std::string Tally() const;

  // Whether the view leaves a component out now: a derived read-out, or a fresh piece the
  // hiding changes touched.
  bool Veils(int component) const {
    return hidden_ && veiled_[static_cast<std::size_t>(component)] != 0;
  }
  // Whether the hidden answer leaves a component out, or did until the last Check: what
  // hiding or showing the answer adds or takes away.
  bool Veiling(int component) const { return veiled_[static_cast<std::size_t>(component)] != 0; }
  // Whether a worded read-out of this name tells the answer.
  bool VeilsSpoken(const std::string& name) const;

 private:
  enum Role : std::uint8_t { kNone, kDerived, kFresh };
  void Hide();

  const QuizSheet* sheet_;
  std::vector<int> askedAt_;           // per component
  std::vector<std::uint8_t> role_;     // per component
  std::vector<std::uint8_t> veiled_;   // per component, while hidden
  std::vector<int> choice_;            // per asked: -1 none, else an index into its values
  std::vector<Mark> marks_;
  bool on_ = false;
  bool hidden_ = false;
  int right_ = 0;
  int askedSoFar_ = 0;
};

}  // namespace kit
