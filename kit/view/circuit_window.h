// The one window of every program: paints its layout, hosts its buttons above all
// pictures, routes clicks and the timer to the logic, and repaints what a pass changed.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "kit/core/access.h"
#include "kit/core/logic.h"
#include "kit/core/window_menu.h"
#include "kit/view/canvas.h"
#include "kit/core/palette.h"

class QAction;
class QMenu;
class QMessageBox;
class QShortcut;
class QSocketNotifier;

namespace kit {

// A push button or bit button. The window paints it with the pictures, as the scene
// composes its face (Scene::ComposeSwitch), so no widget style is ever loaded and its
// edges fall on whole device pixels at any scale. A bit switch is checkable and
// checked while its caption is "1"; only the window's pass sets that state.
class SwitchButton : public QAbstractButton {
 public:
  SwitchButton(int id, const Component& component, QWidget* parent);

  int component() const { return component_; }
  // Its caption and check as the core says them.
  void Show(const Access::Face& face);
  // The same, with its tooltip and accessible texts.
  void Retranslate(const Heard& heard, const std::string& tooltip);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void nextCheckState() override {}

 private:
  int component_;
};

class CircuitWindow : public QWidget {
 public:
  explicit CircuitWindow(CircuitLogic& logic, QWidget* parent = nullptr);
  ~CircuitWindow() override;

  CircuitLogic& logic() { return *logic_; }
  const CircuitLogic& logic() const { return *logic_; }
  // A text in the window's language.
  QString T(std::string_view czech) const;
  QString T(std::string_view pattern, std::initializer_list<std::string_view> args) const;
  const Canvas& canvas() const { return canvas_; }
  // Benchmarks and tests set the canvas's scale themselves, with no screen behind it.
  Canvas& canvas() { return canvas_; }
  QAbstractButton* button(int id) const;
  // What assistive technology meets in the window, and its layout box in device pixels.
  const Access& access() const { return access_; }
  QRect PartBox(const Part& part) const;
  // Does what a part offers, as a person's click or key would.
  void Perform(const Part& part, Act act);

  // Paints the wires in the palette's colours from now on; buttons keep theirs.
  void SetPalette(Palette palette);

  // The zoom step (an index into kZoomSteps) and the zoom the window is drawn at: the
  // step's, or less where the screen's available area would not hold it.
  void SetZoomStep(int step);
  int zoomStep() const { return zoomStep_; }
  double zoom() const { return zoom_; }

  // Runs a click on a component as the user's click would, then repaints; a click at a
  // layout point picks the part of a picture with several.
  void Serve(int component);
  void ServeAt(int component, QPoint at);
  void ServeTimer(int timer);

  // Sets switches by name as --set does, then repaints; false if a name is unknown.
  bool Apply(const std::vector<Setting>& settings);
  // Reads the link to the window's parent from `fd` (its standard input) whenever it has
  // something, never waiting on it; its end frees the window.
  void FollowInput(int fd);

  // The client area as the user sees it, buttons included.
  QImage Snapshot();
  // The client area as `canvas` draws it within `clip`, with the switches above it, into
  // `painter` (device pixels, untransformed): the one paint path of the screen and of saved
  // pictures. Focus frames are drawn only where `focusFrames` is set.
  void PaintClient(QPainter& painter, const Canvas& canvas, const QRegion& clip, bool focusFrames) const;
  // What PaintClient draws above the picture: the switches that `clip` meets, in their
  // present state, and the focus frames where `focusFrames` is set.
  DrawList ComposeControls(const Canvas& canvas, const QRegion& clip, bool focusFrames) const;
  // What the last served event repainted, and the components it changed.
  const QRegion& LastRepaint() const { return lastRepaint_; }
  const std::vector<int>& LastChanges() const { return lastChanges_; }

  // Buttons in tab order, and the launching pictures in reading order (top to bottom,
  // left to right); Tab reaches the pictures after the buttons, and while the quiz hides
  // the answer, its asked outputs before the pictures.
  const std::vector<int>& ButtonOrder() const { return access_.buttons(); }
  const std::vector<int>& LaunchPictures() const { return access_.launchPictures(); }
  // The picture (or asked output) with the keyboard focus, or -1 while the window's focus
  // is elsewhere.
  int FocusedPicture() const;
  // Gives the keyboard focus to a launching picture or an asked output.
  void FocusPicture(int component);

  // The quiz ("Zkoušet"): on, the answer is hidden after every change until "Ověřit".
  void SetQuiz(bool on);
  // A click on asked output `index`: its next prediction.
  void Predict(int index);
  // "Ověřit": reveals the circuit and marks the predictions.
  void CheckQuiz();
  // The button "Ověřit" (null in a window that asks nothing) and the menu's "Zkoušet".
  QAbstractButton* CheckButton() const;
  // What "Ověřit" is, where the quiz is offered; null elsewhere.
  const Component* CheckComponent() const { return check_ != nullptr ? &checkComponent_ : nullptr; }
  QAction* QuizAction() const { return quizAction_; }

  Palette WirePalette() const { return canvas_.palette(); }
  // The window menu: the window's own commands, palettes and "O programu"; built when
  // first asked for.
  QMenu& WindowMenu();
  // Runs a command of the window menu as its entry does: a file command asks for its file
  // first; what went wrong is shown in a dialog. One that would throw away work not saved
  // asks first whether to save it.
  void RunCommand(int index);
  // Runs an entry of the window menu.
  void RunEntry(MenuAct act, int index);
  // "Uložit obrázek…": asks for a file and its type, then saves the picture; what went
  // wrong is shown in a dialog. "Kopírovat obrázek": the PNG on the clipboard.
  void SavePictureAs();
  void CopyPicture();
  // Shows every text in the window's language: title, labels and symbols (labels laid out
  // again to their new widths), buttons, menus and what assistive technology reads.
  void Retranslate();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // With work not saved, asks first.
  void closeEvent(QCloseEvent* event) override;

 private:
  // The command itself; false where it was cancelled or went wrong.
  bool RunCommandNow(int index);
  // "Uložit změny v programu?": "Uložit" saves (through the save command) and then runs
  // `then`, "Zahodit" runs it at once, "Zrušit" runs nothing. The dialog waits for no one.
  void AskToSave(std::function<void()> then);
  void Flush();
  int LaunchPictureAt(QPoint point) const;
  // The button, picture or label under a layout point, or -1.
  int ComponentUnder(QPoint point) const;
  // The menu for a component (-1 for none) at `global`: its own entries (the logic's, for
  // a click of the pointer at layout point `point`), one per part for a picture of several
  // parts, then the window menu's.
  void PopupMenu(int component, QPoint point, QPoint global, bool pointer);
  QRect FocusFrame(int component) const;
  // The focus order of the window's own items: asked outputs while hidden, then pictures.
  void RebuildFocusItems();
  // Tells assistive technology the quiz's new texts, and repaints the focus frame where it
  // was (`focusWas`) and where it is now.
  void QuizShown(bool whole, const QRect& focusWas);
  // The widget area the focus frame takes now, null without one.
  QRect FocusedFrame() const;
  int AskedAt(QPoint point) const;
  void MovePictureFocus(int index);
  void ShowAbout();
  QMessageBox* ShowError(const QString& title, const QString& message);
  // Says which windows could not be opened since the last time, and why.
  void ShowLaunchFailures();
  // Watches the children the window feeds for their hang-up, as they come and go.
  void WatchChildren();
  // The window menu as the core describes it now, and what only the view knows of it.
  std::vector<MenuItem> DescribeMenu() const;
  MenuFacts Facts() const;
  // The entries that take a key: made with the window, so their keys work before the menu
  // exists, and kept while it is made again.
  void AddKeyedEntries(const std::vector<MenuItem>& items);
  QAction* EntryAction(const MenuItem& item, QObject* owner);
  void AddEntries(QMenu& menu, const std::vector<MenuItem>& items);
  // Gives every entry the checks, marks and visibility the core says it has now.
  void UpdateEntries(const std::vector<MenuItem>& items);
  void RetextEntries(const std::vector<MenuItem>& items);
  // Fits the zoom to the screen and lays the window out at device ratio x zoom.
  void Rescale();
  double Ratio() const;
  // A component's layout box in device pixels, as the canvas places it.
  QRect DeviceBox(int id) const;
  QPoint LayoutPoint(const QMouseEvent* event) const;

  CircuitLogic* logic_;
  Canvas canvas_;
  std::vector<QAbstractButton*> buttons_;  // by component id; null for the rest
  std::vector<QTimer*> timers_;
  std::vector<std::uint32_t> timerStarts_;
  QRegion lastRepaint_;
  std::vector<int> lastChanges_;
  int pressed_ = -1;
  Access access_;
  std::vector<int> focusItems_;  // asked outputs while hidden, then launchPictures_
  int pictureIndex_ = 0;  // into focusItems_, while the window has the focus
  int pressedAsked_ = -1;
  bool ticking_ = false;  // while a timer's changes are flushed
  Component checkComponent_;
  SwitchButton* check_ = nullptr;
  std::vector<QShortcut*> windowKeys_;  // as WindowKeys lists them
  QAction* quizAction_ = nullptr;
  QMenu* menu_ = nullptr;
  QSocketNotifier* input_ = nullptr;
  QSocketNotifier* hangUps_ = nullptr;  // on the followers' hang-up descriptor
  QPointer<QMessageBox> launchError_;
  QPointer<QMessageBox> askSave_;
  bool closing_ = false;  // asked, and the answer was to close
  QTimer* retry_ = nullptr;  // runs while a following child's socket is full
  bool retryPending_ = false;
  using EntryKey = std::pair<MenuAct, int>;
  std::map<EntryKey, QAction*> keyed_;    // the entries with keys, on the window
  std::map<EntryKey, QAction*> entries_;  // every entry of the menu as it was made
  std::map<EntryKey, QAction*> separators_;  // the separator after an entry
  std::vector<Language> menuLanguages_;   // the languages the menu was made with
  int pictureType_ = 0;  // the save dialog's file type last chosen
  QString lastFolder_;
  int zoomStep_ = 0;
  double zoom_ = 1;
  bool shown_ = false;  // once shown, it fits the screen it is on
};

}  // namespace kit
