/*
 * Runs a circuit in a Qt widget: clicks, keys, timers, menu entries and linked input go to the
 * CircuitLogic, and Flush() then carries the outcome to followers, buttons, quiz, accessibility,
 * canvas and timers. Code that changes the circuit has to call Flush() afterwards, or the screen
 * falls behind. Buttons are child widgets that take input but paint nothing; paintEvent() draws
 * them together with the circuit. Three measures meet here: layout pixels, logical pixels (layout
 * times zoom_) and device pixels (times the screen's ratio as well). Turns of the quiz end in
 * QuizShown(), which brings keys, focus and accessibility into line.
 */
#include "kit/view/circuit_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QSocketNotifier>
#include <QToolTip>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <utility>

#include "kit/core/text.h"
#include "kit/view/accessibility.h"
#include "kit/view/cli.h"
#include "kit/view/fonts.h"
#include "kit/view/language.h"
#include "kit/view/settings.h"
#include "kit/view/symbol_art.h"
#include "kit/view/zoom.h"

namespace kit {

namespace {
// A key the core names in portable text.
QKeySequence Key(std::string_view portable) {
  return QKeySequence(QString::fromUtf8(portable.data(), static_cast<qsizetype>(portable.size())));
}
}  // namespace

SwitchButton::SwitchButton(int id, const Component& c, QWidget* parent) : QAbstractButton(parent), component_(id) {
  setObjectName(QString::fromStdString(c.name));
  // Place and font at zoom 1; Rescale() sets both again at the end of the window's constructor and
  // after each change of zoom.
  setGeometry(ToQRect(c.box));
  setFont(UiFont(c.font));
  setFocusPolicy(Qt::StrongFocus);
  // A bit switch's state is its bit, a toggle's its shown flag; the other push buttons
  // only act.
  setCheckable(IsCheckable(c));
}

// The kit:: is needed: inside the class a plain T would find these members and hide the function
// of the namespace.
QString CircuitWindow::T(std::string_view czech) const { return kit::T(logic_->texts(), czech); }
QString CircuitWindow::T(std::string_view pattern, std::initializer_list<std::string_view> args) const {
  return kit::T(logic_->texts(), pattern, args);
}

void SwitchButton::Show(const Access::Face& face) {
  setText(QString::fromStdString(face.value));
  // setChecked() emits toggled() but not clicked(), so showing a state does not serve the
  // component again.
  if (isCheckable()) setChecked(face.checked);
  // isHidden() tells whether the button itself was hidden. isVisible() would also be false for
  // each button of a window not yet shown.
  if (face.shown != !isHidden()) setVisible(face.shown);
}

void SwitchButton::Retranslate(const Heard& heard, const std::string& tooltip) {
  setText(QString::fromStdString(heard.value));
  if (isCheckable()) setChecked(heard.checked);
  if (!tooltip.empty()) setToolTip(QString::fromStdString(tooltip));
  setAccessibleName(QString::fromStdString(heard.name));
  setAccessibleDescription(QString::fromStdString(heard.description));
}

// The window paints the button under it (see PaintClient): a button is transparent, so
// its repaints reach the window.
void SwitchButton::paintEvent(QPaintEvent*) {}

CircuitWindow::CircuitWindow(CircuitLogic& logic, QWidget* parent)
    : QWidget(parent), logic_(&logic), canvas_(logic.circuit(), logic.texts()), access_(logic, NativeKey) {
  // Before any child exists: Qt keeps the first interface it makes for an object.
  InstallAccessibility();
  const WindowLayout& layout = logic.layout();
  setWindowTitle(QString::fromStdString(logic.Title()));
  // Qt no longer clears the background, so paintEvent() has to fill the whole region it is given.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(layout.clientWidth(), layout.clientHeight());
  move(layout.frame.left, layout.frame.top);

  // Buttons are created in tab order: the focus chain follows creation, and the
  // stacking among them never shows since buttons do not overlap.
  buttons_.assign(layout.components.size(), nullptr);
  // buttons_ is indexed by component, not by place in the tab order, and stays null where a
  // component is not a button.
  for (int id : access_.buttons()) {
    auto* button = new SwitchButton(id, layout[id], this);
    // A window whose logic drew its state before the window existed shows that state.
    button->Retranslate(access_.Describe({Part::Kind::Button, id}), Tooltip(layout[id], logic.texts(), NativeKey));
    button->Show(access_.FaceOf(id));
    connect(button, &QAbstractButton::clicked, this, [this, id] { Serve(id); });
    if (!layout[id].shortcut.empty()) {
      // The shortcut belongs to the window, so it works wherever in the window the focus is, and
      // it calls Serve() directly without pressing the button.
      auto* key = new QShortcut(QKeySequence(QString::fromStdString(layout[id].shortcut)), this);
      connect(key, &QShortcut::activated, this, [this, id] { Serve(id); });
    }
    buttons_[static_cast<std::size_t>(id)] = button;
  }

  // Launching pictures take the keyboard focus after the buttons, in reading order; the
  // window holds that focus itself and draws the frame of the picture that has it.
  if (!access_.launchPictures().empty()) setMouseTracking(true);  // the pointing hand over launching pictures
  // A circuit that offers no quiz leaves check_ null, which Rescale(), ComposeControls() and
  // Retranslate() test for.
  if (logic.quiz().offered()) {
    canvas_.SetQuiz(&logic.quiz());
    // Below the circuit while the quiz is on; created last, so Tab reaches it after the switches.
    const QRect at = canvas_.CheckButtonRect();
    checkComponent_ = kit::CheckButton({at.x(), at.y(), at.width(), at.height()});
    check_ = new SwitchButton(-1, checkComponent_, this);
    check_->Retranslate(access_.Describe({Part::Kind::Check, -1}, &checkComponent_),
                        Tooltip(checkComponent_, logic.texts(), NativeKey));
    check_->setVisible(false);
    connect(check_, &QAbstractButton::clicked, this, [this] { CheckQuiz(); });
  }
  for (const WindowKey& key : WindowKeys(logic)) {
    auto* shortcut = new QShortcut(Key(key.key), this);
    shortcut->setEnabled(key.enabled);
    switch (key.act) {
      case KeyAct::Check: connect(shortcut, &QShortcut::activated, this, [this] { CheckQuiz(); }); break;
    }
    // Kept in the order of WindowKeys(), since QuizShown() matches the two by index.
    windowKeys_.push_back(shortcut);
  }
  // The menu is not built until it is first needed, but its keys have to work before that. Entries
  // with a shortcut therefore get their actions now, and AddEntries() puts these same actions into
  // the menu later.
  AddKeyedEntries(DescribeMenu());
  RebuildFocusItems();

  // The timers are set up but not started: Flush() starts those that the circuit has enabled.
  // timers_ and timerStarts_ share the index of the layout's timers.
  for (std::size_t t = 0; t < layout.timers.size(); ++t) {
    auto* timer = new QTimer(this);
    timer->setInterval(layout.timers[t].intervalMs);
    connect(timer, &QTimer::timeout, this, [this, t] { ServeTimer(static_cast<int>(t)); });
    timers_.push_back(timer);
    timerStarts_.push_back(0);
  }

  for (const ZoomKey& zoom : ZoomKeys())
    connect(new QShortcut(Key(zoom.key), this), &QShortcut::activated, this, [this, move = zoom.move] { SetZoomStep(ZoomStepAfter(zoomStep_, move)); });
  // A start fails on its own thread; the window says so on its own.
  logic.WakeOnLaunchFailure(this, [this] {
    // Widgets may be touched in their own thread alone, so the message is queued to the window's.
    // Qt drops the queued call if the window is gone by then.
    QMetaObject::invokeMethod(this, [this] { ShowLaunchFailures(); }, Qt::QueuedConnection);
  });
  Rescale();
}

// The logic is not owned by the window and may outlive it; a callback left in place would then
// reach a destroyed object.
CircuitWindow::~CircuitWindow() { logic_->WakeOnLaunchFailure(this, {}); }

double CircuitWindow::Ratio() const { return devicePixelRatioF(); }

// Takes one of the fixed steps, while zoom_ is what the screen really allows. Say the present step
// asks for 2 and Rescale() could grant 1.5: zoom_ below 2 shows that the screen is the limit, so a
// larger step is refused and a smaller one is taken.
void CircuitWindow::SetZoomStep(int step) {
  step = std::clamp(step, 0, kZoomStepCount - 1);
  // A step the screen cannot hold is not taken: the zoom stays where it is.
  if (step > zoomStep_ && zoom_ < kZoomSteps[zoomStep_]) return;
  zoomStep_ = step;
  Rescale();
}

// Fits zoom, window size, position, buttons and fonts to one another. It has to run again whenever
// the zoom step or the height of the quiz's strip changes, and at the first showing.
void CircuitWindow::Rescale() {
  const WindowLayout& layout = logic_->layout();
  const QScreen* shown = screen();
  // The quiz's strip is part of what has to fit.
  const QSize client(layout.clientWidth(), layout.clientHeight() + canvas_.StripHeight());
  const double ratio = Ratio();
  zoom_ = shown ? WindowZoom(zoomStep_, client, shown->availableGeometry().size(), ratio, shown_) : kZoomSteps[zoomStep_];
  // Set before anything below is measured: DeviceSize() and Scaled() answer by the canvas's
  // present scale.
  canvas_.SetScale(ratio * zoom_);
  resize(ToLogical(canvas_.DeviceSize(), ratio));
  // Whole on the screen, frame included, as near to where it was as can be.
  if (shown && shown_) {
    // frameGeometry() may not include the window's borders yet, so the size is also estimated from
    // the frame constants, and the larger of the two has to fit.
    const QSize outer = size() + QSize(kFrameWidth, kFrameHeight);
    const QPoint at = PlaceInside(pos(), outer.expandedTo(frameGeometry().size()), shown->availableGeometry());
    if (at != pos()) move(at);
  }
  if (check_ != nullptr) {
    check_->setGeometry(ToLogical(canvas_.Scaled(canvas_.CheckButtonRect()), ratio));
    Font font = checkComponent_.font;
    // Rounded to whole pixels: 13 at zoom 1.5 is 19.5 and becomes 20. The screen's ratio is left
    // out because widget fonts are measured in logical pixels.
    font.px = static_cast<int>(std::lround(font.px * zoom_));
    check_->setFont(UiFont(font));
  }
  for (int id = 0; id < layout.size(); ++id) {
    QAbstractButton* b = button(id);
    if (b == nullptr) continue;
    b->setGeometry(ToLogical(DeviceBox(id), ratio));
    Font font = layout[id].font;
    font.px = static_cast<int>(std::lround(font.px * zoom_));
    b->setFont(UiFont(font));
  }
  update();
}

QRect CircuitWindow::DeviceBox(int id) const {
  return canvas_.Scaled(ToQRect(logic_->layout()[id].box));
}

// The id has to be a component of the layout. The -1 that the check button carries would turn into
// a huge index here.
QAbstractButton* CircuitWindow::button(int id) const { return buttons_[static_cast<std::size_t>(id)]; }

QRect CircuitWindow::PartBox(const Part& part) const { return ToQRect(canvas_.scene().DevicePartBox(part)); }

// Does what assistive technology or a key asks of a part. Painted parts have no widget to give the
// focus to, so the window takes it for them; the rest ends where a click would.
void CircuitWindow::Perform(const Part& part, Act act) {
  if (act == Act::Focus) {
    if (part.kind == Part::Kind::Readout || part.kind == Part::Kind::Picture) FocusPicture(part.index);
    else if (QAbstractButton* b = part.kind == Part::Kind::Check ? check_ : button(part.index)) b->setFocus(Qt::OtherFocusReason);
    return;
  }
  switch (part.kind) {
    case Part::Kind::Button:
    case Part::Kind::Picture: Serve(part.index); break;
    // A button of the window's own, not of its layout, acts as clicked.
    case Part::Kind::Check: check_->click(); break;
    case Part::Kind::Readout:
      // While the quiz hides the answer, a read-out it asks about takes a prediction. Otherwise a
      // read-out offered as a switch is served like one, and any other does nothing.
      if (const Quiz& quiz = logic_->quiz(); quiz.hidden() && quiz.IndexOf(part.index) >= 0) Predict(quiz.IndexOf(part.index));
      else if (access_.OfferedSwitch(part.index)) Serve(part.index);
      break;
    case Part::Kind::Spoken:
    case Part::Kind::Tally: break;
  }
}

void CircuitWindow::SetPalette(Palette palette) {
  if (palette == canvas_.palette()) return;
  canvas_.SetPalette(palette);
  update();
}

void CircuitWindow::Serve(int component) {
  logic_->UserClick(component);
  Flush();
}

// `at` is in layout pixels, as LayoutPoint() gives it.
void CircuitWindow::ServeAt(int component, QPoint at) {
  logic_->UserClickAt(component, at.x(), at.y());
  Flush();
}

bool CircuitWindow::Apply(const std::vector<Setting>& settings) {
  const bool known = logic_->Apply(settings);
  // Runs whatever the result, since some settings may have been taken although another was
  // unknown.
  Flush();
  return known;
}

void CircuitWindow::FollowInput(int fd) {
  // A second call replaces the notifier of the first. The descriptor itself is not closed here.
  delete input_;
  input_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(input_, &QSocketNotifier::activated, this, [this, fd] {
    // One read after the notice that there is something: it never waits.
    char buffer[4096];
    // Input beyond 4096 bytes is not lost: the descriptor stays readable and the notifier fires
    // again. A piece may therefore end anywhere, even within a line.
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      logic_->FeedLink(std::string_view(buffer, static_cast<std::size_t>(got)));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      // Reached at the end of the input (0) or on a lasting error; EINTR and EAGAIN just wait for
      // the next notice. The notifier has to be turned off, because a descriptor at its end stays
      // readable and would fire without pause.
      input_->setEnabled(false);
      logic_->EndLink();
    }
    Flush();
  });
}

void CircuitWindow::ServeTimer(int timer) {
  logic_->Tick(timer);
  // A timer ends what a click began (the reset pulse): no input changes, so the quiz
  // keeps its predictions.
  ticking_ = true;
  // Flush() hands ticking_ to QuizAfterPass(), so the flag has to be up during this call and down
  // before the next click.
  Flush();
  ticking_ = false;
}

// Keeps one notifier on the descriptor that HangUps() gives at the moment. Flush() calls it each
// time because that descriptor may change, and a negative one means there is nothing to watch.
void CircuitWindow::WatchChildren() {
  const int watch = logic_->followers().HangUps();
  if (hangUps_ != nullptr && hangUps_->socket() == watch) return;
  if (hangUps_ != nullptr) {
    // Possibly from within its own signal: gone once that has returned.
    hangUps_->setEnabled(false);
    hangUps_->deleteLater();
    hangUps_ = nullptr;
  }
  if (watch < 0) return;
  hangUps_ = new QSocketNotifier(watch, QSocketNotifier::Read, this);
  connect(hangUps_, &QSocketNotifier::activated, this, [this] {
    logic_->DropGoneChildren();
    Flush();
  });
}

// Brings everything outside the logic up to date. The circuit's changes are taken in one place and
// shared through lastChanges_, so that buttons, quiz, accessibility and canvas work from the same
// list. The quiz is turned before read-outs are told or repainted.
void CircuitWindow::Flush() {
  logic_->Publish();
  WatchChildren();
  // A child whose socket is full gets the latest values once it has room: tried again
  // soon, then less and less often while it takes nothing.
  if (logic_->followers().Backlogged()) {
    if (retry_ == nullptr) {
      retry_ = new QTimer(this);
      retry_->setSingleShot(true);
      connect(retry_, &QTimer::timeout, this, [this] {
        // Doubled before Flush() looks at the backlog again, so the waits run 20, 40, 80, 160,
        // 320, 640 and then 1000 ms.
        retry_->setInterval(std::min(2 * retry_->interval(), 1000));
        Flush();
      });
    }
    // A running timer is left alone, or frequent clicks would keep putting the retry off.
    // retryPending_ is still set when the retry itself comes here, so its doubled wait stands;
    // once the backlog has cleared, the next one starts at 20 ms again.
    if (!retry_->isActive()) {
      if (!retryPending_) retry_->setInterval(20);
      retry_->start();
    }
    retryPending_ = true;
  } else {
    retryPending_ = false;
  }
  if (const QString title = QString::fromStdString(logic_->Title()); title != windowTitle()) setWindowTitle(title);
  lastChanges_ = logic_->circuit().TakeChanges();
  // A pass may offer pictures as switches or take them back (a microprogram edited).
  if (access_.MayOfferSwitches() && !lastChanges_.empty() && access_.FocusOrder() != focusItems_) RebuildFocusItems();
  const Circuit& circuit = logic_->circuit();
  for (int id : lastChanges_)
    if (auto* b = static_cast<SwitchButton*>(button(id))) b->Show(access_.FaceOf(id));
  // Taken before the quiz turns, which may change the focused part's box: the frame has to be
  // erased where it was as well as drawn where it will be.
  const QRect focusWas = logic_->quiz().on() ? FocusedFrame() : QRect();
  // Decided before NotifyChanges(), since what a read-out says depends on whether the answer is
  // hidden.
  const QuizTurn turn = QuizAfterPass(logic_->quiz(), lastChanges_, ticking_);
  NotifyChanges(*this, lastChanges_);
  lastRepaint_ = canvas_.Apply(lastChanges_);
  if (turn == QuizTurn::Hidden) {
    lastRepaint_ += canvas_.QuizTurned();
    QuizShown(true, focusWas);
  } else if (turn == QuizTurn::Again) {
    // The predictions start again, and the diagram's new column may grow.
    for (int i = 0; i < logic_->quiz().count(); ++i) lastRepaint_ += canvas_.Scaled(canvas_.QuizItemRect(i));
    for (int id : logic_->layout().quiz.fresh) lastRepaint_ += canvas_.DeviceBoxOf(id);
    // With false the focus order is left as it is; keys, frame and spoken texts are still brought
    // up to date.
    QuizShown(false, focusWas);
  }
  if (!lastRepaint_.isEmpty()) update(ToLogical(lastRepaint_, Ratio()));

  for (std::size_t t = 0; t < timers_.size(); ++t) {
    const int id = static_cast<int>(t);
    // Setting the interval of a running QTimer restarts its wait, so it is set just when it
    // differs. Otherwise each pass would push the next tick back.
    if (timers_[t]->interval() != circuit.TimerInterval(id)) timers_[t]->setInterval(circuit.TimerInterval(id));
    if (!circuit.TimerEnabled(id)) {
      timers_[t]->stop();
    } else if (circuit.TimerStarts(id) != timerStarts_[t] || !timers_[t]->isActive()) {
      // The circuit counts the starts of each timer. A count that differs from the remembered one
      // means it was started again since the last pass, so a full interval begins anew; a timer
      // running without a new start keeps its time.
      timers_[t]->start();
    }
    timerStarts_[t] = circuit.TimerStarts(id);
  }
}

void CircuitWindow::paintEvent(QPaintEvent* event) {
  const double ratio = Ratio();
  QRegion clip = ToDevice(event->region(), ratio);
  if (canvas_.scale() != ratio * zoom_) {  // moved to a screen of another density
    canvas_.SetScale(ratio * zoom_);
    // The region was worked out for the old scale, at which everything on the screen was drawn, so
    // the whole client area is painted.
    clip = QRegion(QRect(QPoint(0, 0), canvas_.DeviceSize()));
  }
  // Qt's painter works in logical pixels. At a ratio of 2 it is scaled by 1/2 below, so that one
  // unit of the canvas is one pixel of the screen.
  QPainter p(this);
  // The canvas paints device pixels itself.
  if (ratio != 1) p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  PaintClient(p, canvas_, clip, true);
}

// The controls are composed after the circuit and so lie on top of it. Without focusFrames the
// frames of buttons, check button and pictures are all left out.
void CircuitWindow::PaintClient(QPainter& p, const Canvas& canvas, const QRegion& clip, bool focusFrames) const {
  canvas.Paint(p, clip);
  canvas.Execute(p, ComposeControls(canvas, clip, focusFrames));
}

DrawList CircuitWindow::ComposeControls(const Canvas& canvas, const QRegion& clip, bool focusFrames) const {
  DrawList ops;
  const Scene& scene = canvas.scene();
  for (int id : access_.buttons()) {
    if (!clip.intersects(canvas.Scaled(ToQRect(logic_->layout()[id].box)))) continue;
    const QAbstractButton* b = button(id);
    // The widget paints nothing, but it still knows whether it is held down and has the focus; the
    // scene draws the button from these two facts.
    scene.ComposeSwitch(ops, id, {b->isDown(), focusFrames && b->hasFocus()});
  }
  // The strip has a height while the quiz is on; without it there is no place to draw the check
  // button.
  if (check_ != nullptr && canvas.StripHeight() > 0) {
    const QRect box = canvas.Scaled(canvas.CheckButtonRect());
    if (clip.intersects(box))
      scene.ComposeButton(ops, ToBox(box), checkComponent_, {check_->isDown(), focusFrames && check_->hasFocus()});
  }
  if (focusFrames)
    if (const int focused = FocusedPicture(); focused >= 0) scene.ComposePictureFocus(ops, focused, Ratio());
  return ops;
}

// In widget coordinates, so the frame follows the picture at any zoom.
QRect CircuitWindow::FocusFrame(int component) const {
  const Box b = canvas_.scene().FocusBox(access_.FocusPart(component));
  // Both edges are rounded rather than the width. At zoom 1.5 a box from 10 to 31 runs from 15 to
  // 47 (46.5 rounded up), so its frame begins at 13 and is 35 wide.
  const auto at = [this](int v) { return static_cast<int>(std::lround(v * zoom_)); };
  const int left = at(b.left), top = at(b.top);
  return QRect(left - 2, top - 2, at(b.left + b.width) - left + 3, at(b.top + b.height) - top + 3);
}

QRect CircuitWindow::FocusedFrame() const {
  const int focused = FocusedPicture();
  // The margin makes sure that the frame's own line is repainted too. The focus methods below
  // widen the frame by the same amounts.
  return focused >= 0 ? FocusFrame(focused).adjusted(-1, -1, 2, 2) : QRect();
}

// Gives a component, not an index. While the window lacks the focus the answer is -1, but
// pictureIndex_ is kept for its return.
int CircuitWindow::FocusedPicture() const {
  if (focusItems_.empty() || !hasFocus()) return -1;
  return focusItems_[static_cast<std::size_t>(pictureIndex_)];
}

// Keeps the focus on the same component although its index may move. With items 4, 7, 9 and the
// focus on 9 (index 2), a new order 7, 9 gives index 1. If the component has gone, or nothing had
// the focus, the index is 0.
void CircuitWindow::RebuildFocusItems() {
  const int was = FocusedPicture();
  focusItems_ = access_.FocusOrder();
  const auto kept = std::find(focusItems_.begin(), focusItems_.end(), was);
  pictureIndex_ = kept != focusItems_.end() ? static_cast<int>(kept - focusItems_.begin()) : 0;
  setFocusPolicy(focusItems_.empty() ? Qt::NoFocus : Qt::TabFocus);
  // Nothing is left for the window to hold the focus for. With the list empty,
  // focusNextPrevChild() passes the request on to QWidget, which looks for a child that takes it.
  if (focusItems_.empty() && hasFocus()) focusNextChild();
}

void CircuitWindow::MovePictureFocus(int index) {
  // The old frame has to be found before the index changes, as FocusedPicture() reads it.
  if (const int old = FocusedPicture(); old >= 0) update(FocusFrame(old).adjusted(-1, -1, 2, 2));
  pictureIndex_ = index;
  if (const int now = FocusedPicture(); now >= 0) {
    update(FocusFrame(now).adjusted(-1, -1, 2, 2));
    NotifyPictureFocus(*this, now);
  }
}

void CircuitWindow::FocusPicture(int component) {
  const auto at = std::find(focusItems_.begin(), focusItems_.end(), component);
  if (at == focusItems_.end()) return;
  // Set before setFocus(), which leads to focusInEvent(): for this focus reason that method uses
  // the index as it finds it.
  pictureIndex_ = static_cast<int>(at - focusItems_.begin());
  if (!hasFocus()) setFocus(Qt::OtherFocusReason);
  MovePictureFocus(pictureIndex_);
}

void CircuitWindow::focusInEvent(QFocusEvent* event) {
  // Tab enters at the first item and Shift+Tab at the last. Other reasons, such as the window
  // becoming active again, return to the item that had the focus before.
  if (event->reason() == Qt::TabFocusReason) pictureIndex_ = 0;
  if (event->reason() == Qt::BacktabFocusReason) pictureIndex_ = static_cast<int>(focusItems_.size()) - 1;
  MovePictureFocus(pictureIndex_);
}

void CircuitWindow::focusOutEvent(QFocusEvent*) {
  // hasFocus() is already false here and FocusedPicture() would give -1, so the frame to erase is
  // found from the index.
  if (!focusItems_.empty())
    update(FocusFrame(focusItems_[static_cast<std::size_t>(pictureIndex_)]).adjusted(-1, -1, 2, 2));
}

bool CircuitWindow::focusNextPrevChild(bool next) {
  // Tab in a child button passes through here as well, hence the hasFocus() test. Within the
  // window's own items Tab goes from one to the next: of three, index 2 leads to 3, which is past
  // the end, so QWidget moves on to a child.
  if (hasFocus() && !focusItems_.empty()) {
    const int to = pictureIndex_ + (next ? 1 : -1);
    if (to >= 0 && to < static_cast<int>(focusItems_.size())) {
      MovePictureFocus(to);
      return true;
    }
  }
  return QWidget::focusNextPrevChild(next);
}

void CircuitWindow::keyPressEvent(QKeyEvent* event) {
  const int focused = FocusedPicture();
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // The focused part does what it offers for the key.
      if (focused >= 0) {
        // The Enter of the keypad is asked about as Return. If the part offers nothing for the
        // key, the event goes on to QWidget below.
        const Part part = access_.FocusPart(focused);
        if (const std::optional<Act> act =
                Access::KeyAct(access_.Describe(part, nullptr, false), event->key() == Qt::Key_Space ? "Space" : "Return")) {
          Perform(part, *act);
          return;
        }
      }
      break;
    case Qt::Key_Menu: {
      // At the focused part, as the core boxes it; amid the window without one.
      QRect at = rect();
      if (focused >= 0) {
        at = FocusFrame(focused);
      } else if (const auto* b = dynamic_cast<const SwitchButton*>(focusWidget())) {
        // The check button has no component to go by, so it is recognised by its pointer.
        const Part part = b == check_ ? Part{Part::Kind::Check, -1} : Part{Part::Kind::Button, b->component()};
        at = ToLogical(canvas_.Scaled(ToQRect(canvas_.scene().FocusBox(part))), Ratio());
      }
      PopupMenu(focused, {}, mapToGlobal(at.center()), false);
      return;
    }
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

// A right click on a button reaches the window, since the button does not handle it. Buttons are
// therefore sought by their layout boxes before the painted components under them.
int CircuitWindow::ComponentUnder(QPoint point) const {
  for (int id : access_.buttons())
    if (logic_->layout()[id].box.contains(point.x(), point.y())) return id;
  return canvas_.ComponentAt(point);
}

void CircuitWindow::contextMenuEvent(QContextMenuEvent* event) {
  const QPointF at = QPointF(event->pos()) / zoom_;
  const QPoint point(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  PopupMenu(ComponentUnder(point), point, event->globalPos(), event->reason() == QContextMenuEvent::Mouse);
}

void CircuitWindow::PopupMenu(int component, QPoint point, QPoint global, bool pointer) {
  std::vector<CircuitLogic::ContextItem> items = ContextMenu(*logic_, component, pointer, point.x(), point.y());
  if (items.empty()) {
    // With no entries of the component's own, the lasting window menu is shown itself; otherwise a
    // menu is made that is deleted on closing.
    WindowMenu().popup(global);
    return;
  }
  // The component's own entries first, then the window menu's.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (CircuitLogic::ContextItem& item : items) {
    QAction* action = menu->addAction(QString::fromStdString(item.text));
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    // `run` is moved out of the list because popup() returns at once: the list is gone by the time
    // an entry is chosen.
    connect(action, &QAction::triggered, this, [this, run = std::move(item.run)] {
      run();
      Flush();
    });
  }
  menu->addSeparator();
  // The actions are shared, not copied, and addActions() does not take ownership, so deleting this
  // menu leaves the window menu's entries alive.
  menu->addActions(WindowMenu().actions());
  menu->popup(global);
}

void CircuitWindow::RunCommand(int index) {
  if (logic_->LosesWork(index)) {
    // Returns at once; the command runs later from the answer, or not at all if the user cancels.
    AskToSave([this, index] { RunCommandNow(index); });
    return;
  }
  RunCommandNow(index);
}

namespace {
// The extension a save dialog adds to a name typed without one: the filter's first.
QString DefaultSuffix(const QString& filter) {
  const qsizetype star = filter.indexOf(QStringLiteral("*."));
  if (star < 0) return {};
  // In "Text (*.txt *.log)" star is 6 and the loop runs from 8 to 11, so mid(8, 3) gives "txt".
  // For "*.*" the loop does not move and the suffix is empty.
  qsizetype end = star + 2;
  while (end < filter.size() && filter[end].isLetterOrNumber()) ++end;
  return filter.mid(star + 2, end - star - 2);
}
}  // namespace

// Gives true if the command ran without an error, and false also when the file dialog was
// cancelled. AskToSave() relies on that before it lets unsaved work go.
bool CircuitWindow::RunCommandNow(int index) {
  const Command& command = logic_->layout().commands[static_cast<std::size_t>(index)];
  const QString title = QString::fromStdString(CommandTitle(command, logic_->texts()));
  QString path;
  if (command.kind != CommandKind::Action) {
    SpeakQtDialogs(logic_->texts().code());
    QFileDialog dialog(this, title, lastFolder_, T(command.fileFilter));
    dialog.setObjectName(QStringLiteral("file"));
    if (command.kind == CommandKind::OpenFile) {
      dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setDefaultSuffix(DefaultSuffix(T(command.fileFilter)));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = dialog.selectedFiles().front();
    lastFolder_ = QFileInfo(path).absolutePath();
  }
  const std::string error = logic_->RunCommand(index, path.toStdString());
  // Before the error is shown, since a command that failed may still have changed something.
  Flush();
  if (!error.empty()) ShowError(title, T(error));
  return error.empty();
}

void CircuitWindow::AskToSave(std::function<void()> then) {
  // One question at a time: a request made while the box is open is dropped together with its
  // `then`.
  if (askSave_ != nullptr) return;
  SpeakQtDialogs(logic_->texts().code());
  auto* box = new QMessageBox(QMessageBox::Question, QString::fromStdString(logic_->Title()), T("Uložit změny v programu?"),
                              QMessageBox::NoButton, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QStringLiteral("ask-save"));
  QPushButton* save = box->addButton(T("Uložit"), QMessageBox::AcceptRole);
  QPushButton* discard = box->addButton(T("Zahodit"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box->addButton(T("Zrušit"), QMessageBox::RejectRole);
  save->setObjectName(QStringLiteral("save"));
  discard->setObjectName(QStringLiteral("discard"));
  cancel->setObjectName(QStringLiteral("cancel"));
  box->setDefaultButton(save);
  box->setEscapeButton(cancel);
  // `then` moves into the connection because box->open() does not wait and this method returns
  // before the answer. Cancelling, also by Escape, runs nothing.
  connect(box, &QMessageBox::buttonClicked, this, [this, save, discard, then = std::move(then)](QAbstractButton* clicked) {
    if (clicked == discard) {
      then();
      return;
    }
    if (clicked != save) return;
    const std::vector<Command>& commands = logic_->layout().commands;
    // The first command that saves a file is used. If its dialog is cancelled or it fails, `then`
    // is not called and the work stays as it is.
    for (std::size_t i = 0; i < commands.size(); ++i) {
      if (commands[i].kind != CommandKind::SaveFile) continue;
      // Saved, the work is safe: what was asked goes on.
      if (RunCommandNow(static_cast<int>(i))) then();
      return;
    }
  });
  askSave_ = box;
  box->open();
}

void CircuitWindow::closeEvent(QCloseEvent* event) {
  // LosesWork(-1) asks on behalf of the closing itself, not of a command.
  if (closing_ || !logic_->LosesWork(-1)) {
    QWidget::closeEvent(event);
    return;
  }
  // The answer comes later, so this attempt is refused. After it closing_ lets the second close()
  // through: discarded work still counts as unsaved and would bring the question up again.
  event->ignore();
  AskToSave([this] {
    closing_ = true;
    close();
  });
}

QMessageBox* CircuitWindow::ShowError(const QString& title, const QString& message) {
  SpeakQtDialogs(logic_->texts().code());
  auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QStringLiteral("error"));
  box->open();
  return box;
}

void CircuitWindow::ShowLaunchFailures() {
  const std::vector<CircuitLogic::LaunchFailure> failures = logic_->TakeLaunchFailures();
  // Each failure queues a call of its own, and an earlier call may have taken them all.
  if (failures.empty()) return;
  // Clicks that keep failing add to the one message rather than stack dialogs.
  std::vector<std::string> lines;
  // The lines already on show are read back from the open box, so that LaunchFailures() can word
  // old and new failures as one message.
  if (launchError_ != nullptr)
    for (const QString& line : launchError_->text().split('\n')) lines.push_back(line.toStdString());
  const Message message = LaunchFailures(*logic_, std::move(lines), failures);
  if (launchError_ != nullptr) launchError_->setText(QString::fromStdString(message.text));
  else launchError_ = ShowError(QString::fromStdString(message.title), QString::fromStdString(message.text));
}

int CircuitWindow::LaunchPictureAt(QPoint point) const {
  const int id = canvas_.ComponentAt(point);
  return id >= 0 && !logic_->layout()[id].launches.empty() ? id : -1;
}

void CircuitWindow::mouseMoveEvent(QMouseEvent* event) {
  if (LaunchPictureAt(LayoutPoint(event)) >= 0) setCursor(Qt::PointingHandCursor);
  else unsetCursor();
  QWidget::mouseMoveEvent(event);
}

void CircuitWindow::showEvent(QShowEvent* event) {
  if (!shown_) {
    // Set before Rescale(), which reads it: the window is moved to fit the screen just once it has
    // been shown.
    shown_ = true;
    Rescale();
  }
  QWidget::showEvent(event);
}

bool CircuitWindow::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QPointF at = QPointF(help->pos()) / zoom_;
    if (const int id = LaunchPictureAt(QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
        id >= 0) {
      // The rectangle ties the tip to the picture: Qt hides it when the mouse leaves it.
      QToolTip::showText(help->globalPos(), QString::fromStdString(LaunchTip(logic_->layout()[id], logic_->texts())), this,
                         FocusFrame(id));
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

void CircuitWindow::Retranslate() {
  setWindowTitle(QString::fromStdString(logic_->Title()));
  const WindowLayout& layout = logic_->layout();
  for (int id : access_.buttons())
    static_cast<SwitchButton*>(button(id))
        ->Retranslate(access_.Describe({Part::Kind::Button, id}), Tooltip(layout[id], logic_->texts(), NativeKey));
  if (check_ != nullptr)
    check_->Retranslate(access_.Describe({Part::Kind::Check, -1}, &checkComponent_),
                        Tooltip(checkComponent_, logic_->texts(), NativeKey));
  RetextEntries(DescribeMenu());
  // The menu may be the one whose entry chose the language: it goes once its event is over.
  if (menu_ != nullptr) {
    // entries_ and separators_ point to actions, most of them owned by the menu, so they are
    // emptied along with it. The actions in keyed_ belong to the window and stay, which is why
    // they were given new texts above.
    menu_->deleteLater();
    menu_ = nullptr;
    entries_.clear();
    separators_.clear();
  }
  // The changes this leaves in the circuit are taken and dropped, because everything is retold and
  // repainted below anyway.
  logic_->Retranslated();
  (void)logic_->circuit().TakeChanges();
  canvas_.Relayout();
  // Each component counts as changed, but Announce() still passes over those whose text is the
  // same in the new language.
  std::vector<int> all(static_cast<std::size_t>(layout.size()));
  for (int id = 0; id < layout.size(); ++id) all[static_cast<std::size_t>(id)] = id;
  NotifyChanges(*this, all);
  update();
}

MenuFacts CircuitWindow::Facts() const {
  MenuFacts facts{WirePalette(), {}};
  for (const QString& code : Languages()) facts.languages.push_back({code.toStdString(), LanguageName(code).toStdString()});
  return facts;
}

std::vector<MenuItem> CircuitWindow::DescribeMenu() const { return kit::WindowMenu(*logic_, Facts()); }

QAction* CircuitWindow::EntryAction(const MenuItem& item, QObject* owner) {
  auto* action = new QAction(QString::fromStdString(item.text), owner);
  const MenuAct act = item.act;
  const int index = item.index;
  // toggled() also comes when code checks the entry, not just when the user does. SetQuiz()
  // returns early if the quiz is already in that state, so the two do not call each other for
  // ever.
  if (act == MenuAct::Quiz) {
    connect(action, &QAction::toggled, this, [this](bool on) { SetQuiz(on); });
  } else if (act == MenuAct::Language) {
    // menuLanguages_ has to be filled before a language entry is made; WindowMenu() sees to it.
    // The code is copied into the lambda, which then does not depend on that list.
    const QString code = QString::fromStdString(menuLanguages_[static_cast<std::size_t>(index)].code);
    connect(action, &QAction::triggered, this, [code] {
      SaveLanguage(code);
      SpeakEverywhere(code);
    });
  } else {
    connect(action, &QAction::triggered, this, [this, act, index] { RunEntry(act, index); });
  }
  if (!item.shortcut.empty()) {
    action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
    // Keys work while the menu is closed too.
    addAction(action);
  }
  return action;
}

void CircuitWindow::AddKeyedEntries(const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    AddKeyedEntries(item.items);
    if (item.shortcut.empty() || item.act == MenuAct::Submenu) continue;
    // Owned by the window rather than by a menu, so the action outlives the menu that
    // Retranslate() throws away.
    QAction* action = EntryAction(item, this);
    action->setCheckable(item.checkable);
    action->setChecked(item.checked);
    keyed_[{item.act, item.index}] = action;
    // SetQuiz() uses quizAction_ without a test, so the quiz entry has to keep its shortcut to be
    // picked up here.
    if (item.act == MenuAct::Quiz) quizAction_ = action;
  }
}

void CircuitWindow::AddEntries(QMenu& menu, const std::vector<MenuItem>& items) {
  QActionGroup* group = nullptr;
  for (const MenuItem& item : items) {
    QAction* action = nullptr;
    if (item.act == MenuAct::Submenu) {
      QMenu* sub = menu.addMenu(QString::fromStdString(item.text));
      if (!item.name.empty()) sub->setObjectName(QString::fromStdString(item.name));
      AddEntries(*sub, item.items);
      action = sub->menuAction();
    } else {
      const auto keyed = keyed_.find({item.act, item.index});
      action = keyed != keyed_.end() ? keyed->second : EntryAction(item, &menu);
      menu.addAction(action);
      entries_[{item.act, item.index}] = action;
    }
    // Radio entries that follow one another share an exclusive group. Any other entry ends it, so
    // a later run of them gets a group of its own.
    if (item.radio) {
      if (group == nullptr) {
        group = new QActionGroup(&menu);
        group->setExclusive(true);
      }
      action->setActionGroup(group);
    } else {
      group = nullptr;
    }
    // Kept under the entry it follows, so that UpdateEntries() can hide the two together.
    if (item.separatorAfter) separators_[{item.act, item.index}] = menu.addSeparator();
  }
  UpdateEntries(items);
}

// Matches a fresh description to the existing actions by act and index, not by position. Submenus
// are not in entries_, so they are walked through but not changed themselves.
void CircuitWindow::UpdateEntries(const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    UpdateEntries(item.items);
    const EntryKey key{item.act, item.index};
    if (const auto found = entries_.find(key); found != entries_.end()) {
      QAction* action = found->second;
      action->setCheckable(item.checkable);
      action->setChecked(item.checked);
      action->setEnabled(item.enabled);
      action->setVisible(item.visible);
    }
    if (const auto found = separators_.find(key); found != separators_.end()) found->second->setVisible(item.visible);
  }
}

void CircuitWindow::RetextEntries(const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    RetextEntries(item.items);
    if (const auto found = keyed_.find({item.act, item.index}); found != keyed_.end())
      found->second->setText(QString::fromStdString(item.text));
  }
}

QMenu& CircuitWindow::WindowMenu() {
  if (menu_ != nullptr) return *menu_;
  menu_ = new QMenu(this);
  const MenuFacts facts = Facts();
  // Stored before AddEntries(), since the language entries look their codes up in it by index.
  menuLanguages_ = facts.languages;
  AddEntries(*menu_, kit::WindowMenu(*logic_, facts));
  // The checks and marks follow the window whenever the menu opens.
  connect(menu_, &QMenu::aboutToShow, this, [this] { UpdateEntries(DescribeMenu()); });
  return *menu_;
}

void CircuitWindow::RunEntry(MenuAct act, int index) {
  switch (act) {
    case MenuAct::Command: RunCommand(index); break;
    case MenuAct::FollowAgain:
      logic_->FollowAgain();
      Flush();
      break;
    case MenuAct::Quiz: SetQuiz(!logic_->quiz().on()); break;
    case MenuAct::SavePicture: SavePictureAs(); break;
    case MenuAct::CopyPicture: CopyPicture(); break;
    case MenuAct::Palette: {
      const auto chosen = static_cast<Palette>(index);
      SetPalette(chosen);
      SavePalette(chosen);
      break;
    }
    case MenuAct::About: ShowAbout(); break;
    // Language entries are connected on their own in EntryAction(), and a submenu just opens.
    case MenuAct::Language:
    case MenuAct::Submenu: break;
  }
}

void CircuitWindow::ShowAbout() {
  SpeakQtDialogs(logic_->texts().code());
  const Message about = AboutBox(*logic_, QFileInfo(QCoreApplication::arguments().value(0)).fileName().toStdString(), Version());
  auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromStdString(about.title), QString::fromStdString(about.text),
                              QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QStringLiteral("about"));
  box->open();
}

QPoint CircuitWindow::LayoutPoint(const QMouseEvent* event) const {
  // Rounded down so that each layout pixel owns its full share of the screen: at zoom 1.5 widget x
  // 100 is 66.67 and belongs to pixel 66. A cast alone would round -0.5 up to 0.
  const QPointF at = event->position() / zoom_;
  return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

int CircuitWindow::AskedAt(QPoint point) const { return canvas_.scene().AskedAt({point.x(), point.y()}); }

void CircuitWindow::mousePressEvent(QMouseEvent* event) {
  const bool left = event->button() == Qt::LeftButton;
  // A press just notes its target; the release acts. What the quiz asks about comes first, so at
  // most one of the two fields holds a target.
  pressedAsked_ = left ? AskedAt(LayoutPoint(event)) : -1;
  pressed_ = left && pressedAsked_ < 0 ? canvas_.ComponentAt(LayoutPoint(event)) : -1;
}

void CircuitWindow::mouseReleaseEvent(QMouseEvent* event) {
  const int target = pressed_;
  pressed_ = -1;
  // Both notes are cleared before anything acts. Letting go somewhere else than on the pressed
  // target does nothing, so sliding off cancels the click.
  if (const int asked = std::exchange(pressedAsked_, -1); asked >= 0) {
    if (event->button() == Qt::LeftButton && AskedAt(LayoutPoint(event)) == asked) Predict(asked);
    return;
  }
  if (event->button() != Qt::LeftButton || target < 0) return;
  if (canvas_.ComponentAt(LayoutPoint(event)) != target) return;
  if (logic_->Clickable(target)) ServeAt(target, LayoutPoint(event));
}

QAbstractButton* CircuitWindow::CheckButton() const { return check_; }

void CircuitWindow::SetQuiz(bool on) {
  Quiz& quiz = logic_->quiz();
  if (!quiz.offered() || on == quiz.on()) return;
  // Set before the menu entry is checked: setChecked() emits toggled(), which calls this method
  // again, and that call has to find the state already reached.
  quiz.SetOn(on);
  if (quizAction_->isChecked() != on) quizAction_->setChecked(on);
  check_->setVisible(on);
  // The strip below the circuit comes or goes, which changes the height that has to fit on the
  // screen.
  Rescale();
  QuizShown(true, {});
  update();
}

void CircuitWindow::Predict(int index) {
  Quiz& quiz = logic_->quiz();
  if (!quiz.hidden()) return;
  quiz.Cycle(index);
  std::vector<int> changed;
  // One prediction may change other items too. They are repainted by their quiz index but told by
  // their component.
  for (int i : PredictionChanges(quiz, index)) {
    update(ToLogical(canvas_.Scaled(canvas_.QuizItemRect(i)), Ratio()));
    changed.push_back(quiz.asked(i).component);
  }
  NotifyChanges(*this, changed);
}

void CircuitWindow::CheckQuiz() {
  Quiz& quiz = logic_->quiz();
  if (!quiz.hidden()) return;
  // Taken before Check() shows the answer, which may change the box that the frame surrounds.
  const QRect focusWas = FocusedFrame();
  quiz.Check(logic_->circuit());
  QuizShown(true, focusWas);
  lastRepaint_ = canvas_.QuizTurned();
  update(ToLogical(lastRepaint_, Ratio()));
}

void CircuitWindow::QuizShown(bool whole, const QRect& focusWas) {
  const Quiz& quiz = logic_->quiz();
  const std::vector<WindowKey> keys = WindowKeys(*logic_);
  // WindowKeys() has to give the same keys in the same order as in the constructor, as they are
  // matched by index.
  for (std::size_t i = 0; i < keys.size(); ++i) windowKeys_[i]->setEnabled(keys[i].enabled);
  if (whole) RebuildFocusItems();
  // The frame follows the focus and the box of what it is on, which the turn may change.
  if (!focusWas.isNull()) update(focusWas);
  if (const QRect now = FocusedFrame(); !now.isNull()) update(now);
  NotifyQuiz(*this, QuizRetold(logic_->layout(), quiz));
}

// grab() draws the widget through paintEvent(), with buttons and focus frames. The format is the
// one Canvas::Render() uses.
QImage CircuitWindow::Snapshot() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace kit
