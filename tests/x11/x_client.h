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

  // The pixels of an area of the screen, four bytes each.
  std::vector<std::uint8_t> image(QRect area) const;
  // R + G + B summed over an area of the screen.
  std::uint64_t brightness(QRect area) const;

  void key(std::uint32_t keysym, std::uint32_t modifierKeysym = 0);
  void click(QPoint onScreen);
  // Waits until the server has carried out everything sent so far.
  void sync() const;

  // What a window manager sends for its close button or Alt+F4.
  void sendCloseRequest(xcb_window_t window);
  // What a taskbar or a pager sends to bring a window to the front.
  void requestActivation(xcb_window_t window);
  // A mapped window of this client: another application's.
  xcb_window_t openWindow(QRect geometry);

  // The window that has the keyboard: the one the window manager reports as
  // active, or without one the X input focus.
  xcb_window_t focusWindow() const;
  // A property of 32-bit values, empty when the window has none.
  std::vector<std::uint32_t> property32(xcb_window_t window, const char* name) const;
  // Whether the window asks the compositor for less than full opacity.
  bool translucent(xcb_window_t window) const;

  // The top-level client windows on the screen whose WM_CLASS instance is
  // this, and the first of them (or none).
  std::vector<xcb_window_t> findClients(const std::string& instance) const;
  xcb_window_t findClient(const std::string& instance) const;
  std::string wmClassInstance(xcb_window_t window) const;

 private:
  std::vector<xcb_window_t> children(xcb_window_t window) const;
  xcb_window_t topLevel(xcb_window_t window) const;
  bool viewable(xcb_window_t window) const;
  xcb_keycode_t keycode(std::uint32_t keysym) const;
  // A client message with a timestamp of now as its second value.
  void sendMessage(xcb_window_t to, std::uint32_t mask, xcb_window_t about, const char* type,
                   std::uint32_t first);
  void fake(std::uint8_t type, std::uint8_t detail, QPoint at = {});

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
};

}  // namespace x11test
