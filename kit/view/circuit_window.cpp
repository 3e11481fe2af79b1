#include "kit/view/circuit_window.h"

#include <QActionGroup>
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

SwitchButton::SwitchButton(int id, const Component& c, const Catalogue& texts, QWidget* parent)
    : QAbstractButton(parent),
      component_(id),
      texts_(&texts) {
  setText(T(c.caption));
  setObjectName(QString::fromStdString(c.name));
  setGeometry(ToQRect(c.box));
  setFont(UiFont(c.font));
  setFocusPolicy(Qt::StrongFocus);
  // A bit switch's state is its bit, a toggle's its shown flag; the other push buttons
  // only act.
  if (c.toggle) {
    setCheckable(true);
    setChecked(c.shown);
  } else if (c.caption == "0" || c.caption == "1") {
    setCheckable(true);
    setChecked(c.caption == "1");
  }
  Retranslate(c);
}

QString CircuitWindow::T(std::string_view czech) const { return kit::T(logic_->texts(), czech); }
QString CircuitWindow::T(std::string_view pattern, std::initializer_list<std::string_view> args) const {
  return kit::T(logic_->texts(), pattern, args);
}

QString SwitchButton::T(std::string_view czech) const { return kit::T(*texts_, czech); }

void SwitchButton::Retranslate(const Component& c) {
  if (!c.shortcut.empty()) {
    const QString key = QKeySequence(QString::fromStdString(c.shortcut)).toString(QKeySequence::NativeText);
    setToolTip(QStringLiteral("%1 (%2)").arg(T(c.caption), key));
  }
  setAccessibleName(T(c.accessibleName.empty() ? c.caption : c.accessibleName));
  setAccessibleDescription(T(c.accessibleDescription));
}

// The window paints the button under it (see PaintClient): a button is transparent, so
// its repaints reach the window.
void SwitchButton::paintEvent(QPaintEvent*) {}

CircuitWindow::CircuitWindow(CircuitLogic& logic, QWidget* parent)
    : QWidget(parent), logic_(&logic), canvas_(logic.circuit(), logic.texts()) {
  // Before any child exists: Qt keeps the first interface it makes for an object.
  InstallAccessibility();
  const WindowLayout& layout = logic.layout();
  setWindowTitle(QString::fromStdString(logic.Title()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(layout.clientWidth(), layout.clientHeight());
  move(layout.frame.left, layout.frame.top);

  // Buttons are created in tab order: the focus chain follows creation, and the
  // stacking among them never shows since buttons do not overlap.
  buttons_.assign(layout.components.size(), nullptr);
  std::vector<int> order;
  for (int id = 0; id < layout.size(); ++id)
    if (layout[id].isButton()) order.push_back(id);
  std::stable_sort(order.begin(), order.end(),
                   [&layout](int a, int b) { return layout[a].tabOrder < layout[b].tabOrder; });
  for (int id : order) {
    auto* button = new SwitchButton(id, layout[id], logic.texts(), this);
    // A window whose logic drew its state before the window existed shows that state.
    if (const std::string& caption = logic.circuit().Caption(id); caption != layout[id].caption) {
      button->setText(T(caption));
      if (button->isCheckable() && !layout[id].toggle) button->setChecked(caption == "1");
    }
    if (layout[id].toggle) button->setChecked(logic.circuit().IsLit(id));
    connect(button, &QAbstractButton::clicked, this, [this, id] { Serve(id); });
    if (!layout[id].shortcut.empty()) {
      auto* key = new QShortcut(QKeySequence(QString::fromStdString(layout[id].shortcut)), this);
      connect(key, &QShortcut::activated, this, [this, id] { Serve(id); });
    }
    buttons_[static_cast<std::size_t>(id)] = button;
  }
  buttonOrder_ = std::move(order);

  // Launching pictures take the keyboard focus after the buttons, in reading order; the
  // window holds that focus itself and draws the frame of the picture that has it.
  for (int id = 0; id < layout.size(); ++id)
    if (layout[id].kind == Kind::Picture && !layout[id].launches.empty()) launchPictures_.push_back(id);
  std::stable_sort(launchPictures_.begin(), launchPictures_.end(), [&layout](int a, int b) {
    const Box& x = layout[a].box;
    const Box& y = layout[b].box;
    return x.top != y.top ? x.top < y.top : x.left < y.left;
  });
  if (!launchPictures_.empty()) setMouseTracking(true);  // the pointing hand over launching pictures
  if (logic.quiz().offered()) {
    canvas_.SetQuiz(&logic.quiz());
    // Below the circuit while the quiz is on; created last, so Tab reaches it after the switches.
    const QRect at = canvas_.CheckButtonRect();
    checkComponent_ = PushButton("Ověřit", {at.x(), at.y(), at.width(), at.height()}, "Ověřit", kBold11, 0);
    checkComponent_.shortcut = "Return";
    check_ = new SwitchButton(-1, checkComponent_, logic_->texts(), this);
    check_->setVisible(false);
    connect(check_, &QAbstractButton::clicked, this, [this] { CheckQuiz(); });
    // Enter checks while the answer is hidden; otherwise it opens the focused picture.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
      auto* shortcut = new QShortcut(QKeySequence(key), this);
      shortcut->setEnabled(false);
      connect(shortcut, &QShortcut::activated, this, [this] { CheckQuiz(); });
      checkKeys_.push_back(shortcut);
    }
    quizAction_ = new QAction(T("Zkoušet"), this);
    quizAction_->setCheckable(true);
    quizAction_->setShortcut(QKeySequence(Qt::Key_F));
    connect(quizAction_, &QAction::toggled, this, [this](bool on) { SetQuiz(on); });
    addAction(quizAction_);
  }
  RebuildFocusItems();

  for (std::size_t t = 0; t < layout.timers.size(); ++t) {
    auto* timer = new QTimer(this);
    timer->setInterval(layout.timers[t].intervalMs);
    connect(timer, &QTimer::timeout, this, [this, t] { ServeTimer(static_cast<int>(t)); });
    timers_.push_back(timer);
    timerStarts_.push_back(0);
  }

  const auto zoomKeys = [this](std::initializer_list<QKeySequence> keys, auto step) {
    for (const QKeySequence& key : keys)
      connect(new QShortcut(key, this), &QShortcut::activated, this, [this, step] { SetZoomStep(step(zoomStep_)); });
  };
  zoomKeys({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [](int s) { return s + 1; });
  zoomKeys({QKeySequence::ZoomOut}, [](int s) { return s - 1; });
  zoomKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, [](int) { return 0; });
  AddPictureActions();
  // The menu holds the keys of the window's own commands, so they work from the start.
  if (!layout.commands.empty()) WindowMenu();
  // A start fails on its own thread; the window says so on its own.
  logic.WakeOnLaunchFailure(this, [this] {
    QMetaObject::invokeMethod(this, [this] { ShowLaunchFailures(); }, Qt::QueuedConnection);
  });
  Rescale();
}

CircuitWindow::~CircuitWindow() { logic_->WakeOnLaunchFailure(this, {}); }

double CircuitWindow::Ratio() const { return devicePixelRatioF(); }

void CircuitWindow::SetZoomStep(int step) {
  step = std::clamp(step, 0, kZoomStepCount - 1);
  // A step the screen cannot hold is not taken: the zoom stays where it is.
  if (step > zoomStep_ && zoom_ < kZoomSteps[zoomStep_]) return;
  zoomStep_ = step;
  Rescale();
}

void CircuitWindow::Rescale() {
  const WindowLayout& layout = logic_->layout();
  const QScreen* shown = screen();
  // The quiz's strip is part of what has to fit.
  const QSize client(layout.clientWidth(), layout.clientHeight() + canvas_.StripHeight());
  const double ratio = Ratio();
  zoom_ = shown ? WindowZoom(zoomStep_, client, shown->availableGeometry().size(), ratio, shown_) : kZoomSteps[zoomStep_];
  canvas_.SetScale(ratio * zoom_);
  resize(ToLogical(canvas_.DeviceSize(), ratio));
  // Whole on the screen, frame included, as near to where it was as can be.
  if (shown && shown_) {
    const QSize outer = size() + QSize(kFrameWidth, kFrameHeight);
    const QPoint at = PlaceInside(pos(), outer.expandedTo(frameGeometry().size()), shown->availableGeometry());
    if (at != pos()) move(at);
  }
  if (check_ != nullptr) {
    check_->setGeometry(ToLogical(canvas_.Scaled(canvas_.CheckButtonRect()), ratio));
    Font font = checkComponent_.font;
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

QAbstractButton* CircuitWindow::button(int id) const { return buttons_[static_cast<std::size_t>(id)]; }

void CircuitWindow::SetPalette(Palette palette) {
  if (palette == canvas_.palette()) return;
  canvas_.SetPalette(palette);
  update();
}

void CircuitWindow::Serve(int component) {
  logic_->UserClick(component);
  Flush();
}

void CircuitWindow::ServeAt(int component, QPoint at) {
  logic_->UserClickAt(component, at.x(), at.y());
  Flush();
}

bool CircuitWindow::Apply(const std::vector<Setting>& settings) {
  const bool known = logic_->Apply(settings);
  Flush();
  return known;
}

void CircuitWindow::FollowInput(int fd) {
  delete input_;
  input_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(input_, &QSocketNotifier::activated, this, [this, fd] {
    // One read after the notice that there is something: it never waits.
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      logic_->FeedLink(std::string_view(buffer, static_cast<std::size_t>(got)));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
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
  Flush();
  ticking_ = false;
}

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
        retry_->setInterval(std::min(2 * retry_->interval(), 1000));
        Flush();
      });
    }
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
  const Circuit& circuit = logic_->circuit();
  for (int id : lastChanges_) {
    if (QAbstractButton* b = button(id)) {
      const std::string& caption = circuit.Caption(id);
      b->setText(T(caption));
      if (logic_->layout()[id].toggle) b->setChecked(circuit.IsLit(id));
      else if (b->isCheckable()) b->setChecked(caption == "1");
    }
  }
  const bool wasHidden = logic_->quiz().hidden();
  const bool hides = !ticking_ && logic_->quiz().Changed(lastChanges_);
  NotifyChanges(*this, lastChanges_);
  lastRepaint_ = canvas_.Apply(lastChanges_);
  if (hides) {
    // Every wire changes its look: one rectangle costs less to clip against than their boxes.
    lastRepaint_ = QRegion(QRect(QPoint(0, 0), canvas_.DeviceSize()));
    QuizShown(true);
  } else if (wasHidden && !lastChanges_.empty() && !ticking_) {
    // The predictions start again, and the diagram's new column may grow.
    for (int i = 0; i < logic_->quiz().count(); ++i) lastRepaint_ += canvas_.Scaled(canvas_.QuizItemRect(i));
    for (int id : logic_->layout().quiz.fresh) lastRepaint_ += canvas_.DeviceBoxOf(id);
    QuizShown(false);
  }
  if (!lastRepaint_.isEmpty()) update(ToLogical(lastRepaint_, Ratio()));

  for (std::size_t t = 0; t < timers_.size(); ++t) {
    const int id = static_cast<int>(t);
    if (timers_[t]->interval() != circuit.TimerInterval(id)) timers_[t]->setInterval(circuit.TimerInterval(id));
    if (!circuit.TimerEnabled(id)) {
      timers_[t]->stop();
    } else if (circuit.TimerStarts(id) != timerStarts_[t] || !timers_[t]->isActive()) {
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
    clip = QRegion(QRect(QPoint(0, 0), canvas_.DeviceSize()));
  }
  QPainter p(this);
  // The canvas paints device pixels itself.
  if (ratio != 1) p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  PaintClient(p, canvas_, clip, true);
}

void CircuitWindow::PaintClient(QPainter& p, const Canvas& canvas, const QRegion& clip, bool focusFrames) const {
  canvas.Paint(p, clip);
  canvas.Execute(p, ComposeControls(canvas, clip, focusFrames));
}

DrawList CircuitWindow::ComposeControls(const Canvas& canvas, const QRegion& clip, bool focusFrames) const {
  DrawList ops;
  const Scene& scene = canvas.scene();
  for (int id : buttonOrder_) {
    if (!clip.intersects(canvas.Scaled(ToQRect(logic_->layout()[id].box)))) continue;
    const QAbstractButton* b = button(id);
    scene.ComposeSwitch(ops, id, {b->isDown(), focusFrames && b->hasFocus()});
  }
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
  const int asked = logic_->quiz().hidden() ? logic_->quiz().IndexOf(component) : -1;
  const QRect item = asked >= 0 ? canvas_.QuizItemRect(asked) : QRect();
  const Box b = asked >= 0 ? Box{item.x(), item.y(), item.width(), item.height()} : logic_->layout()[component].box;
  const auto at = [this](int v) { return static_cast<int>(std::lround(v * zoom_)); };
  const int left = at(b.left), top = at(b.top);
  return QRect(left - 2, top - 2, at(b.left + b.width) - left + 3, at(b.top + b.height) - top + 3);
}

int CircuitWindow::FocusedPicture() const {
  if (focusItems_.empty() || !hasFocus()) return -1;
  return focusItems_[static_cast<std::size_t>(pictureIndex_)];
}

void CircuitWindow::RebuildFocusItems() {
  const int was = FocusedPicture();
  focusItems_.clear();
  const Quiz& quiz = logic_->quiz();
  if (quiz.hidden())
    for (int i = 0; i < quiz.count(); ++i) focusItems_.push_back(quiz.asked(i).component);
  focusItems_.insert(focusItems_.end(), launchPictures_.begin(), launchPictures_.end());
  const auto kept = std::find(focusItems_.begin(), focusItems_.end(), was);
  pictureIndex_ = kept != focusItems_.end() ? static_cast<int>(kept - focusItems_.begin()) : 0;
  setFocusPolicy(focusItems_.empty() ? Qt::NoFocus : Qt::TabFocus);
  if (focusItems_.empty() && hasFocus()) focusNextChild();
}

void CircuitWindow::MovePictureFocus(int index) {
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
  pictureIndex_ = static_cast<int>(at - focusItems_.begin());
  if (!hasFocus()) setFocus(Qt::OtherFocusReason);
  MovePictureFocus(pictureIndex_);
}

void CircuitWindow::focusInEvent(QFocusEvent* event) {
  if (event->reason() == Qt::TabFocusReason) pictureIndex_ = 0;
  if (event->reason() == Qt::BacktabFocusReason) pictureIndex_ = static_cast<int>(focusItems_.size()) - 1;
  MovePictureFocus(pictureIndex_);
}

void CircuitWindow::focusOutEvent(QFocusEvent*) {
  if (!focusItems_.empty())
    update(FocusFrame(focusItems_[static_cast<std::size_t>(pictureIndex_)]).adjusted(-1, -1, 2, 2));
}

bool CircuitWindow::focusNextPrevChild(bool next) {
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
      if (const int asked = focused >= 0 && logic_->quiz().hidden() ? logic_->quiz().IndexOf(focused) : -1; asked >= 0) {
        Predict(asked);
        return;
      }
      if (focused >= 0) {
        Serve(focused);
        return;
      }
      break;
    case Qt::Key_Menu: {
      const QWidget* at = focusWidget();
      const QPoint local = focused >= 0 ? FocusFrame(focused).center()
                           : at && at != this ? at->geometry().center()
                                              : rect().center();
      PopupMenu(focused, {}, mapToGlobal(local), false);
      return;
    }
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

int CircuitWindow::ComponentUnder(QPoint point) const {
  for (int id : buttonOrder_)
    if (logic_->layout()[id].box.contains(point.x(), point.y())) return id;
  return canvas_.ComponentAt(point);
}

void CircuitWindow::contextMenuEvent(QContextMenuEvent* event) {
  const QPointF at = QPointF(event->pos()) / zoom_;
  const QPoint point(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  PopupMenu(ComponentUnder(point), point, event->globalPos(), event->reason() == QContextMenuEvent::Mouse);
}

void CircuitWindow::PopupMenu(int component, QPoint point, QPoint global, bool pointer) {
  std::vector<CircuitLogic::ContextItem> items;
  if (pointer) items = logic_->ContextItems(component, point.x(), point.y());
  // A block of several parts opens each from here too: the keyboard and a screen reader
  // have no point to click nearest to.
  if (component >= 0) {
    const Component& c = logic_->layout()[component];
    if (c.links.size() > 1)
      for (std::size_t i = 0; i < c.links.size(); ++i)
        items.push_back({logic_->texts().Tr("Otevřít: %1, %2", {AccessibleLaunchName(c, logic_->texts()).toStdString(),
                                                               logic_->texts().Tr(c.links[i].part)}),
                         false,
                         [this, component, i] { logic_->OpenPart(component, i); }});
  }
  if (items.empty()) {
    WindowMenu().popup(global);
    return;
  }
  // The component's own entries first, then the window menu's.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (CircuitLogic::ContextItem& item : items) {
    QAction* action = menu->addAction(T(item.text));
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    connect(action, &QAction::triggered, this, [this, run = std::move(item.run)] {
      run();
      Flush();
    });
  }
  menu->addSeparator();
  menu->addActions(WindowMenu().actions());
  menu->popup(global);
}

void CircuitWindow::RunCommand(int index) {
  const Command& command = logic_->layout().commands[static_cast<std::size_t>(index)];
  const QString title = T(command.text).remove(QChar('&')).remove(QStringLiteral("…"));
  QString path;
  if (command.kind != CommandKind::Action) {
    const QString filter = T(command.fileFilter);
    path = command.kind == CommandKind::OpenFile ? QFileDialog::getOpenFileName(this, title, lastFolder_, filter)
                                                 : QFileDialog::getSaveFileName(this, title, lastFolder_, filter);
    if (path.isEmpty()) return;
    lastFolder_ = QFileInfo(path).absolutePath();
  }
  const std::string error = logic_->RunCommand(index, path.toStdString());
  Flush();
  if (!error.empty()) ShowError(title, T(error));
}

QMessageBox* CircuitWindow::ShowError(const QString& title, const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QStringLiteral("error"));
  box->open();
  return box;
}

void CircuitWindow::ShowLaunchFailures() {
  const std::vector<CircuitLogic::LaunchFailure> failures = logic_->TakeLaunchFailures();
  if (failures.empty()) return;
  // Clicks that keep failing add to the one message rather than stack dialogs.
  QStringList lines = launchError_ != nullptr ? launchError_->text().split('\n') : QStringList{};
  for (const CircuitLogic::LaunchFailure& f : failures) {
    const Component& picture = logic_->layout()[f.component];
    QString why;
    switch (f.why) {
      case LaunchResult::Missing: why = T("Program %1 nebyl nalezen.", {picture.launches}); break;
      case LaunchResult::NoDescriptors: why = T("Program má otevřeno příliš mnoho souborů."); break;
      case LaunchResult::Refused: why = T("Systém nedovolil spustit další program."); break;
      case LaunchResult::Started: continue;
    }
    const QString line =
        T("Nepodařilo se otevřít: %1.", {AccessibleLaunchName(picture, logic_->texts()).toStdString()}) + ' ' + why;
    if (!lines.contains(line)) lines.push_back(line);
  }
  if (launchError_ != nullptr) launchError_->setText(lines.join('\n'));
  else launchError_ = ShowError(T("Otevření okna"), lines.join('\n'));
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
      QToolTip::showText(help->globalPos(), T("Otevře: %1", {AccessibleLaunchName(logic_->layout()[id], logic_->texts()).toStdString()}),
                         this, FocusFrame(id));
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
  const Circuit& circuit = logic_->circuit();
  for (int id : buttonOrder_) {
    auto* b = static_cast<SwitchButton*>(button(id));
    b->setText(T(circuit.Caption(id)));
    b->Retranslate(layout[id]);
  }
  if (check_ != nullptr) {
    check_->setText(T(checkComponent_.caption));
    check_->Retranslate(checkComponent_);
    quizAction_->setText(T("Zkoušet"));
  }
  savePicture_->setText(T("Uložit obrázek…"));
  copyPicture_->setText(T("Kopírovat obrázek"));
  // The menu may be the one whose entry chose the language: it goes once its event is over,
  // and its keys leave the window now.
  if (menu_ != nullptr) {
    for (QAction* action : actions())
      if (action->parent() != this) removeAction(action);
    menu_->deleteLater();
    menu_ = nullptr;
    if (!layout.commands.empty()) WindowMenu();
  }
  logic_->Retranslated();
  (void)logic_->circuit().TakeChanges();
  canvas_.Relayout();
  std::vector<int> all(static_cast<std::size_t>(layout.size()));
  for (int id = 0; id < layout.size(); ++id) all[static_cast<std::size_t>(id)] = id;
  NotifyChanges(*this, all);
  update();
}

QMenu& CircuitWindow::WindowMenu() {
  if (menu_ != nullptr) return *menu_;
  menu_ = new QMenu(this);
  // The window's own entries first, each in its submenu where it names one.
  const std::vector<Command>& commands = logic_->layout().commands;
  std::vector<std::pair<QAction*, int>> own;
  std::map<std::string, QMenu*> submenus;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Command& command = commands[i];
    QMenu* in = menu_;
    if (!command.submenu.empty()) {
      QMenu*& sub = submenus[command.submenu];
      if (sub == nullptr) sub = menu_->addMenu(T(command.submenu));
      in = sub;
    }
    QAction* action = in->addAction(T(command.text));
    if (!command.shortcut.empty()) {
      action->setShortcut(QKeySequence(QString::fromStdString(command.shortcut)));
      // Keys work while the menu is closed too.
      addAction(action);
    }
    const int index = static_cast<int>(i);
    connect(action, &QAction::triggered, this, [this, index] { RunCommand(index); });
    own.emplace_back(action, index);
  }
  if (!own.empty()) menu_->addSeparator();
  // In a window opened from a part of another, while that one is open; it acts once the
  // window is detached.
  if (logic_->linkState() != CircuitLogic::LinkState::Free) {
    QAction* followAgain = menu_->addAction(T("Sledovat znovu"));
    QAction* followSeparator = menu_->addSeparator();
    connect(followAgain, &QAction::triggered, this, [this] {
      logic_->FollowAgain();
      Flush();
    });
    const auto showFollow = [this, followAgain, followSeparator] {
      const CircuitLogic::LinkState state = logic_->linkState();
      followAgain->setVisible(state != CircuitLogic::LinkState::Free);
      followSeparator->setVisible(state != CircuitLogic::LinkState::Free);
      followAgain->setEnabled(state == CircuitLogic::LinkState::Detached);
    };
    showFollow();
    connect(menu_, &QMenu::aboutToShow, this, showFollow);
  }
  if (quizAction_ != nullptr) {
    menu_->addAction(quizAction_);
    menu_->addSeparator();
  }
  menu_->addAction(savePicture_);
  menu_->addAction(copyPicture_);
  menu_->addSeparator();
  connect(menu_, &QMenu::aboutToShow, this, [this, own] {
    for (const auto& [action, index] : own) {
      const bool checked = logic_->CommandChecked(index);
      action->setCheckable(checked);
      action->setChecked(checked);
    }
  });
  auto* palettes = new QActionGroup(menu_);
  palettes->setExclusive(true);
  const std::pair<const char*, Palette> choices[] = {{"Barvy: červená / zelená", Palette::RedGreen},
                                                       {"Barvy: modrá / oranžová", Palette::ColourSafe}};
  for (const auto& [text, palette] : choices) {
    QAction* action = menu_->addAction(T(text));
    action->setCheckable(true);
    action->setActionGroup(palettes);
    const Palette chosen = palette;
    connect(action, &QAction::triggered, this, [this, chosen] {
      SetPalette(chosen);
      SavePalette(chosen);
    });
  }
  // The marks follow the window's palette whenever the menu opens.
  connect(menu_, &QMenu::aboutToShow, this, [this, palettes] {
    palettes->actions()[WirePalette() == Palette::RedGreen ? 0 : 1]->setChecked(true);
  });
  palettes->actions()[WirePalette() == Palette::RedGreen ? 0 : 1]->setChecked(true);
  menu_->addSeparator();
  // Each language named in itself; the choice is every window's, and is kept.
  QMenu* languages = menu_->addMenu(T("Jazyk"));
  languages->setObjectName(QStringLiteral("languages"));
  for (const QString& code : Languages()) {
    QAction* action = languages->addAction(LanguageName(code));
    action->setCheckable(true);
    action->setChecked(code == QString::fromStdString(logic_->texts().code()));
    connect(action, &QAction::triggered, this, [code] {
      SaveLanguage(code);
      SpeakEverywhere(code);
    });
  }
  menu_->addSeparator();
  connect(menu_->addAction(T("O programu")), &QAction::triggered, this, [this] { ShowAbout(); });
  return *menu_;
}

void CircuitWindow::ShowAbout() {
  const std::string_view version = Version();
  auto* box = new QMessageBox(QMessageBox::NoIcon, T("O programu"),
                              T("%1 – %2\nverze %3\n\nSoučást výukové sady hradla.\nLicence: GPL-3.0-or-later")
                                  .arg(QFileInfo(QCoreApplication::arguments().value(0)).fileName(),
                                       AccessibleWindowName(logic_->layout(), logic_->texts()),
                                       QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size()))),
                              QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QStringLiteral("about"));
  box->open();
}

QPoint CircuitWindow::LayoutPoint(const QMouseEvent* event) const {
  const QPointF at = event->position() / zoom_;
  return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

int CircuitWindow::AskedAt(QPoint point) const {
  const Quiz& quiz = logic_->quiz();
  if (!quiz.hidden()) return -1;
  for (int i = 0; i < quiz.count(); ++i)
    if (canvas_.QuizItemRect(i).contains(point)) return i;
  return -1;
}

void CircuitWindow::mousePressEvent(QMouseEvent* event) {
  const bool left = event->button() == Qt::LeftButton;
  pressedAsked_ = left ? AskedAt(LayoutPoint(event)) : -1;
  pressed_ = left && pressedAsked_ < 0 ? canvas_.ComponentAt(LayoutPoint(event)) : -1;
}

void CircuitWindow::mouseReleaseEvent(QMouseEvent* event) {
  const int target = pressed_;
  pressed_ = -1;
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
  quiz.SetOn(on);
  if (quizAction_->isChecked() != on) quizAction_->setChecked(on);
  check_->setVisible(on);
  Rescale();
  QuizShown(true);
  update();
}

void CircuitWindow::Predict(int index) {
  Quiz& quiz = logic_->quiz();
  if (!quiz.hidden()) return;
  quiz.Cycle(index);
  const AskedOutput& asked = quiz.asked(index);
  // A decoder's pick changes every line of its group.
  std::vector<int> changed;
  for (int i = 0; i < quiz.count(); ++i)
    if (i == index || (asked.group >= 0 && quiz.asked(i).group == asked.group)) {
      update(ToLogical(canvas_.Scaled(canvas_.QuizItemRect(i)), Ratio()));
      changed.push_back(quiz.asked(i).component);
    }
  NotifyChanges(*this, changed);
}

void CircuitWindow::CheckQuiz() {
  Quiz& quiz = logic_->quiz();
  if (!quiz.hidden()) return;
  quiz.Check(logic_->circuit());
  QuizShown(true);
  lastRepaint_ = QRegion(QRect(QPoint(0, 0), canvas_.DeviceSize()));
  update();
}

void CircuitWindow::QuizShown(bool whole) {
  const Quiz& quiz = logic_->quiz();
  for (QShortcut* key : checkKeys_) key->setEnabled(quiz.hidden());
  if (whole) RebuildFocusItems();
  std::vector<int> changed;
  for (int i = 0; i < quiz.count(); ++i) changed.push_back(quiz.asked(i).component);
  const QuizSheet& sheet = logic_->layout().quiz;
  changed.insert(changed.end(), sheet.derived.begin(), sheet.derived.end());
  NotifyQuiz(*this, changed);
}

QImage CircuitWindow::Snapshot() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace kit
