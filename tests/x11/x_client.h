// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace x11test {

// Another client of the test's X server: it sees the screen as the user does,
// and types and clicks through the server (XTEST) as the user would.
class XClient {
 public:
  explicit XClient(const std::string& display);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  xcb_connection_t* connection() const { return connection_; }
  xcb_window_t root() const { return root_; }
  xcb_atom_t atom(const char* name) const;

  // The window as drawn: the window manager's frame around it, if any.
  QRect outerFrame(xcb_window_t window) const;
  QPoint clientOrigin(xcb_window_t window) const;
  // The size of the window itself, without the frame.
  QSize clientSize(xcb_window_t window) const;

  // The pixels of an area of the screen, four bytes each.
  std::vector<std::uint8_t> image(QRect area) const;
  // R + G + B summed over an area of the screen.
  std::uint64_t brightness(QRect area) const;

  void key(std::uint32_t keysym, std::uint32_t modifierKeysym = 0);
  void click(QPoint onScreen);
  // The left button, held down where it was pressed until the release.
  void press(QPoint onScreen);
  void release();
  // Waits until the server has carried out everything sent so far.
  void sync() const;

  // What a window manager sends for its close button or Alt+F4.
  void sendCloseRequest(xcb_window_t window);
  // What a taskbar sends to minimise a window (ICCCM's WM_CHANGE_STATE).
  void requestMinimise(xcb_window_t window);
  // What a taskbar or a pager sends to bring a window to the front.
  void requestActivation(xcb_window_t window);
  // What a taskbar sends to add states to a window's _NET_WM_STATE, such as
  // _NET_WM_STATE_FULLSCREEN; the window manager carries it out.
  void requestState(xcb_window_t window, const char* first, const char* second = nullptr);
  bool hasState(xcb_window_t window, const char* state) const;
  // A mapped window of this client: another application's.
  xcb_window_t openWindow(QRect geometry);

  // ICCCM's state of a client window: 1 normal, 3 iconic, 0 withdrawn.
  std::uint32_t wmState(xcb_window_t window) const;
  // Whether the first window (with its frame) is stacked above the second.
  bool above(xcb_window_t upper, xcb_window_t lower) const;

  // A question the window manager answers in turn with everything sent to it
  // before: whether it has answered the last one asked.
  void askWindowManager();
  bool windowManagerAnswered() const;
  // A property change on the window, which its owner sees in turn with the
  // events before it.
  void mark(xcb_window_t window);
  xcb_atom_t markAtom() const;

  // The window that has the keyboard: the X input focus. While a window
  // manager moves the focus it may be on none of the clients for a moment,
  // though the manager still reports the last one as active.
  xcb_window_t focusWindow() const;
  // A property of 32-bit values, empty when the window has none.
  std::vector<std::uint32_t> property32(xcb_window_t window, const char* name) const;
  bool viewable(xcb_window_t window) const;
  // From the bottom of the stack to its top.
  std::vector<xcb_window_t> children(xcb_window_t window) const;
  // Whether the window asks the compositor for less than full opacity.
  bool translucent(xcb_window_t window) const;

  // The top-level client windows on the screen whose WM_CLASS instance is
  // this, and the first of them (or none).
  std::vector<xcb_window_t> findClients(const std::string& instance) const;
  xcb_window_t findClient(const std::string& instance) const;
  std::string wmClassInstance(xcb_window_t window) const;

 private:
  xcb_window_t topLevel(xcb_window_t window) const;
  xcb_keycode_t keycode(std::uint32_t keysym) const;
  // A client message with a timestamp of now as its second value.
  void sendMessage(xcb_window_t to, std::uint32_t mask, xcb_window_t about, const char* type,
                   std::uint32_t first);
  void fake(std::uint8_t type, std::uint8_t detail, QPoint at = {});

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  xcb_window_t probe_ = XCB_WINDOW_NONE;
  int probeX_ = 0;
};

}  // namespace x11test
