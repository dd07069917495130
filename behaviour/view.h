// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows' behaviour needs of a window, whatever draws it. Each
// front-end implements these with its widgets; controls are named as in the
// window's table in forms/. None of the calls may wait for the user: a box
// may still be up when showBox returns (a browser cannot block), and the
// behaviour's next step depends only on the box having been shown.
#include <span>
#include <string>
#include <string_view>

namespace behaviour {

enum class Box { Plain, Error };

// A field's role in a conversion pair: the input looks as the window's
// fields do; the output is black with grey text and takes any length.
enum class Role { Input, Output };

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// Screen pixels, outer edges: frames included.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

// What every window of the program has.
class WindowView {
 public:
  virtual std::string text(std::string_view control) const = 0;
  // The whole text, never cut to the control's typing limit.
  virtual void setText(std::string_view control, std::string_view text) = 0;
  virtual bool checked(std::string_view control) const = 0;
  virtual void setAccessibleName(std::string_view control, std::string_view name) = 0;
  virtual void setCaption(std::string_view caption) = 0;
  // 0 to 255, painted at once; the first call turns the opacity control on.
  virtual void setOpacity(int alpha) = 0;
  virtual void showBox(Box kind, std::string_view caption, std::string_view text) = 0;

 protected:
  ~WindowView() = default;
};

class MainView : public WindowView {
 public:
  // Empties the list and its text, then adds the items, none selected.
  virtual void setItems(std::string_view list, std::span<const std::string> items) = 0;
  // The item the list opens on (none: kNoItem); its text stays as it is.
  virtual void setSelection(std::string_view list, int item) = 0;
  virtual void setRole(std::string_view field, Role role) = 0;
  virtual void setEnabled(bool enabled) = 0;
  virtual void stopTimer() = 0;
  virtual Rect outerRect() const = 0;
  // Ends the program at once: nothing of the window runs afterwards.
  virtual void end() = 0;

 protected:
  ~MainView() = default;
};

class DialogView : public WindowView {
 public:
  virtual Size outerSize() const = 0;
  virtual void moveTo(Point outerTopLeft) = 0;
  // Shows the dialog modally over the main window; returns once it is
  // closed, or at once where the platform cannot wait.
  virtual void showModal() = 0;
  // Hides the dialog and ends its modal showing.
  virtual void close() = 0;
  // Mapped and exposed: what is drawn now reaches the screen.
  virtual bool onScreen() const = 0;
  // Waits, as the platform needs, until the dialog's first frame is on the
  // screen, so that a fade starting now is seen from its first step.
  virtual void awaitFirstFrame() = 0;
  virtual void setClientHeight(int height) = 0;
  virtual void moveControl(std::string_view control, int top) = 0;
  // A group box with its controls: shown and enabled, or hidden and disabled.
  virtual void showGroup(std::string_view group, bool shown) = 0;

 protected:
  ~DialogView() = default;
};

}  // namespace behaviour
