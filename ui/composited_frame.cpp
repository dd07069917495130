// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/composited_frame.h"

#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace ui {

namespace {

struct Placement {
  xcb_window_t root = XCB_WINDOW_NONE;
  int screen = 0;
  QRect area;  // on the root, in device pixels
};

std::optional<Placement> PlacementOf(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  if (!geometry) return std::nullopt;
  Placement placement;
  placement.root = geometry->root;
  const QSize size(geometry->width, geometry->height);
  std::free(geometry);
  xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, placement.root, 0, 0), nullptr);
  if (!origin) return std::nullopt;
  placement.area = QRect(QPoint(origin->dst_x, origin->dst_y), size);
  std::free(origin);
  int index = 0;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it), ++index) {
    if (it.data->root == placement.root) placement.screen = index;
  }
  return placement;
}

// A compositing manager holds the selection for as long as it runs.
bool CompositorRuns(xcb_connection_t* connection, int screen) {
  const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
  const xcb_atom_t selection = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(atom);
  if (selection == XCB_ATOM_NONE) return false;  // no compositor ever ran on this server
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
  const bool runs = owner && owner->owner != XCB_WINDOW_NONE;
  std::free(owner);
  return runs;
}

bool HasDamage(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (!damage || !damage->present) return false;
  // The server takes no other damage request from a client before this.
  xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
      connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr);
  const bool usable = version != nullptr;
  std::free(version);
  return usable;
}

// A compositor draws its frames onto the root window (xcompmgr) or the
// overlay window above it (KWin): the root's damage shows each of them. The
// server reports damage to a client in the order it happened, so a frame
// reported after the window's own paint was drawn once the compositor could
// have had that paint; one that covers the window's area has drawn it.
// _NET_WM_FRAME_DRAWN would say so directly, but KWin 5.27 on X11 sends it
// for no window, and xcompmgr knows nothing of it.
class FrameWatch : public QAbstractNativeEventFilter {
 public:
  FrameWatch(xcb_connection_t* connection, xcb_window_t window, const Placement& placement, QEventLoop& loop)
      : connection_(connection),
        notify_(xcb_get_extension_data(connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY),
        window_(window),
        mark_(Intern(connection, "_QUIRVANTOR_FRAME_MARK")),
        area_(placement.area),
        loop_(loop),
        ownDamage_(xcb_generate_id(connection)),
        screenDamage_(xcb_generate_id(connection)) {
    qApp->installNativeEventFilter(this);
    xcb_damage_create(connection, ownDamage_, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_damage_create(connection, screenDamage_, placement.root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // A new damage object reports all it covers at once; the property's
    // change comes after those reports and before anything drawn since.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, mark_, XCB_ATOM_INTEGER, 32, 0, nullptr);
  }

  ~FrameWatch() override {
    qApp->removeNativeEventFilter(this);
    xcb_damage_destroy(connection_, screenDamage_);
    xcb_damage_destroy(connection_, ownDamage_);
    xcb_delete_property(connection_, window_, mark_);
    xcb_flush(connection_);
  }
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;

  bool drawn() const { return drawn_; }

  bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_PROPERTY_NOTIFY) {
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (change->window == window_ && change->atom == mark_ && change->state == XCB_PROPERTY_NEW_VALUE) marked_ = true;
      return false;
    }
    if (type != notify_) return false;
    const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
    if (damage->damage == ownDamage_) {
      painted_ = painted_ || marked_;
    } else if (damage->damage == screenDamage_) {
      const QRect drawnArea(damage->area.x, damage->area.y, damage->area.width, damage->area.height);
      if (painted_ && !drawn_ && drawnArea.intersects(area_)) {
        drawn_ = true;
        loop_.quit();
      }
    } else {
      return false;
    }
    return true;
  }

 private:
  static xcb_atom_t Intern(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  }

  xcb_connection_t* connection_;
  uint8_t notify_;
  xcb_window_t window_;
  xcb_atom_t mark_;
  QRect area_;
  QEventLoop& loop_;
  xcb_damage_damage_t ownDamage_;
  xcb_damage_damage_t screenDamage_;
  bool marked_ = false;
  bool painted_ = false;
  bool drawn_ = false;
};

}  // namespace

bool AwaitComposedFrame(QWidget* window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->testAttribute(Qt::WA_Mapped)) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const std::optional<Placement> placement = PlacementOf(connection, id);
  if (!placement || !CompositorRuns(connection, placement->screen) || !HasDamage(connection)) return false;

  QEventLoop loop;
  FrameWatch watch(connection, id, *placement, loop);
  // Painted again now that the watch is there: the compositor then has
  // something of the window to draw after the watch began.
  window->repaint();
  xcb_flush(connection);
  QTimer::singleShot(kComposedFrameWaitMs, &loop, &QEventLoop::quit);
  // The user's input waits: a click now would reach a dialog that is not yet
  // on the screen.
  if (!watch.drawn()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  return watch.drawn();
}

}  // namespace ui
