/*
 * Shows a circuit layout in a widget, with self-drawn buttons as child widgets over the canvas.
 * Button clicks, picture clicks and timer timeouts all reach Serve or ServeTimer, which let the
 * logic change the circuit and then call Flush. Flush takes the recorded changes once and spends
 * them on button captions, the canvas repaint and the timers, so a change made without it stays
 * off the screen until the next pass. Component ids index the button list, timer numbers the timer
 * lists.
 */
#include "kit/circuit_window.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "kit/fonts.h"
#include "kit/symbol_art.h"

namespace kit {

namespace {
// The classic scheme's 3D colours.
const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);
const QColor kFace(0xD4, 0xD0, 0xC8);
}  // namespace

SwitchButton::SwitchButton(const Component& c, QWidget* parent)
    : QAbstractButton(parent),
      // A push button writes in the button-text colour whatever its font says.
      captionColour_(c.kind == Kind::BitButton ? QColor::fromRgb(art::ToQRgb(c.font.colour)) : QColor(Qt::black)) {
  setText(QString::fromStdString(c.caption));
  setObjectName(QString::fromStdString(c.name));
  setGeometry(ToQRect(c.box));
  setFont(UiFont(c.font));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);  // it fills its whole box
}

void SwitchButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const bool down = isDown();
  const bool focus = hasFocus();
  p.fillRect(r, kFace);
  QRect bevel = r;
  if (focus) {
    p.setPen(Qt::black);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, hence the -1:
    // a 17 x 17 box is outlined on columns 0 and 16.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    bevel = r.adjusted(1, 1, -1, -1);
  }
  const auto line = [&p](QColor colour, int x1, int y1, int x2, int y2) {
    p.setPen(colour);
    p.drawLine(x1, y1, x2, y2);
  };
  const int l = bevel.left(), t = bevel.top(), rr = bevel.right(), b = bevel.bottom();
  if (down) {
    p.setPen(kShadow);
    p.drawRect(bevel.adjusted(0, 0, -1, -1));
  } else {
    // The highlights stop one pixel short, leaving the top-right and bottom-left corners to the
    // dark shadow.
    line(kHighlight, l, t, rr - 1, t);
    line(kHighlight, l, t, l, b - 1);
    line(kDarkShadow, l, b, rr, b);
    line(kDarkShadow, rr, t, rr, b);
    line(kShadow, l + 1, b - 1, rr - 1, b - 1);
    line(kShadow, rr - 1, t + 1, rr - 1, b - 1);
  }
  p.setFont(font());
  p.setPen(captionColour_);
  const QRect textRect = down ? r.translated(1, 1) : r;
  p.drawText(textRect, Qt::AlignCenter | Qt::TextDontClip, text());
  if (focus) {
    QPen dotted(Qt::black, 1, Qt::DotLine);
    p.setPen(dotted);
    p.drawRect(r.adjusted(4, 4, -5, -5));
  }
}

CircuitWindow::CircuitWindow(CircuitLogic& logic, QWidget* parent)
    : QWidget(parent), logic_(&logic), canvas_(logic.circuit()) {
  const WindowLayout& layout = logic.layout();
  setWindowTitle(QString::fromStdString(layout.title));
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(layout.clientWidth(), layout.clientHeight());
  move(layout.frame.left, layout.frame.top);

  // Buttons are created in tab order: the focus chain follows creation, and the
  // stacking among them never shows since buttons do not overlap.
  buttons_.assign(layout.components.size(), nullptr);
  std::vector<int> order;
  for (int id = 0; id < layout.size(); ++id)
    if (layout[id].isButton()) order.push_back(id);
  // Stable, so buttons that share a tab order keep the order of their ids.
  std::stable_sort(order.begin(), order.end(),
                   [&layout](int a, int b) { return layout[a].tabOrder < layout[b].tabOrder; });
  for (int id : order) {
    auto* button = new SwitchButton(layout[id], this);
    // clicked comes for the keyboard as well as the mouse, so both take the same path as a click
    // on a picture.
    connect(button, &QAbstractButton::clicked, this, [this, id] { Serve(id); });
    buttons_[static_cast<std::size_t>(id)] = button;
  }

  for (std::size_t t = 0; t < layout.timers.size(); ++t) {
    auto* timer = new QTimer(this);
    timer->setInterval(layout.timers[t].intervalMs);
    connect(timer, &QTimer::timeout, this, [this, t] { ServeTimer(static_cast<int>(t)); });
    timers_.push_back(timer);
    timerStarts_.push_back(0);
  }
}

QAbstractButton* CircuitWindow::button(int id) const { return buttons_[static_cast<std::size_t>(id)]; }

void CircuitWindow::SetPalette(Palette palette) {
  if (palette == canvas_.palette()) return;
  canvas_.SetPalette(palette);
  update();
}

void CircuitWindow::Serve(int component) {
  logic_->Click(component);
  Flush();
}

void CircuitWindow::ServeTimer(int timer) {
  logic_->Tick(timer);
  Flush();
}

void CircuitWindow::Flush() {
  // Taking the changes clears the circuit's record, so the list is kept for both uses below and
  // for LastChanges.
  lastChanges_ = logic_->circuit().TakeChanges();
  const Circuit& circuit = logic_->circuit();
  for (int id : lastChanges_) {
    if (QAbstractButton* b = button(id)) b->setText(QString::fromStdString(circuit.Caption(id)));
  }
  lastRepaint_ = canvas_.Apply(lastChanges_);
  if (!lastRepaint_.isEmpty()) update(lastRepaint_);

  for (std::size_t t = 0; t < timers_.size(); ++t) {
    const int id = static_cast<int>(t);
    // start on a running QTimer begins its interval afresh, so it is called just for a moved start
    // count or an idle timer. A pass that disables and re-enables a timer moves the count from,
    // say, 1 to 2, and the wait restarts although the timer is enabled before and after.
    if (!circuit.TimerEnabled(id)) {
      timers_[t]->stop();
    } else if (circuit.TimerStarts(id) != timerStarts_[t] || !timers_[t]->isActive()) {
      timers_[t]->start();
    }
    timerStarts_[t] = circuit.TimerStarts(id);
  }
}

void CircuitWindow::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  canvas_.Paint(p, event->region());
}

void CircuitWindow::mousePressEvent(QMouseEvent* event) {
  // Another button pressed while the left one is held overwrites the target with -1 and so cancels
  // the click.
  pressed_ = event->button() == Qt::LeftButton ? canvas_.ComponentAt(event->position().toPoint()) : -1;
}

void CircuitWindow::mouseReleaseEvent(QMouseEvent* event) {
  const int target = pressed_;
  // Cleared before the returns and before Serve, so one press leads to at most one click.
  pressed_ = -1;
  if (event->button() != Qt::LeftButton || target < 0) return;
  if (canvas_.ComponentAt(event->position().toPoint()) != target) return;
  if (logic_->Clickable(target)) Serve(target);
}

QImage CircuitWindow::Snapshot() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace kit
