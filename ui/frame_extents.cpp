// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame_extents.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace ui {

namespace {

// Finds the margins of a dialog's X11 frame: from the property on the dialog's own window if it
// has one, else by asking the window manager about a likeness of it. Properties are read through
// Server::values, where an empty list stands for a failed or missing answer, and Logical turns a
// list of any length but four into nullopt. The likeness must carry its hints before AskFrame
// sends the request, because the manager judges the frame by them, and it is destroyed once the
// answer is in or the wait has run out.
constexpr auto kWait = std::chrono::milliseconds(200);
constexpr auto kPoll = std::chrono::milliseconds(2);

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
// xcb hands over its replies as malloc'd memory that the caller must free. Wrapped here, a reply
// is freed on each way out of the caller, and a null one stays a null pointer to test for.
template <typename T>
std::unique_ptr<T, FreeReply> Take(T* reply) {
  return std::unique_ptr<T, FreeReply>(reply);
}

// Borrows the connection, which belongs to Qt, and so must not disconnect it. The root is that of
// the first screen in the connection's setup.
class Server {
 public:
  explicit Server(xcb_connection_t* connection)
      : connection_(connection), root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {}

  xcb_connection_t* connection() const { return connection_; }
  xcb_window_t root() const { return root_; }

  xcb_atom_t atom(const char* name) const {
    auto reply = Take(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  // A property of 32-bit values, empty where the window has none.
  std::vector<std::uint32_t> values(xcb_window_t window, const char* name) const {
    auto reply = Take(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr));
    // A window without the property still gets a reply, with format 0, so this one test covers
    // that case as well as values of 8 or 16 bits.
    if (!reply || reply->format != 32) return {};
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 values. They are copied out because the reply is
    // freed on return.
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
  }

  void set(xcb_window_t window, const char* name, xcb_atom_t type, const std::vector<std::uint32_t>& values) {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom(name), type, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t root_;
};

std::optional<QMargins> Logical(const std::vector<std::uint32_t>& frame, qreal ratio) {
  if (frame.size() != 4) return std::nullopt;
  // left, right, top, bottom, in device pixels.
  const auto logical = [ratio](std::uint32_t pixels) { return qRound(pixels / ratio); };
  // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
  // bottom, hence the indexes 0, 2, 1, 3. At ratio 2, {8, 8, 48, 8} becomes the margins 4, 24, 4,
  // 4.
  return QMargins(logical(frame[0]), logical(frame[2]), logical(frame[1]), logical(frame[3]));
}

// An unmapped window that the window manager takes for such a dialog: the
// same kind, owner, modality, decorations and fixed size (a resizable
// window gets handles on its frame). Asking about the dialog's own
// window would create it before its first showing, and IceWM then moves it
// by its title bar's height at every resize.
xcb_window_t CreateLikeness(Server& server, xcb_window_t owner, QSize size) {
  xcb_connection_t* connection = server.connection();
  const xcb_window_t window = xcb_generate_id(connection);
  const auto width = static_cast<std::uint16_t>(size.width()), height = static_cast<std::uint16_t>(size.height());
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, server.root(), 0, 0, width, height, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  // ICCCM's WM_SIZE_HINTS: flags (minimum and maximum size), four unused
  // values, the minimum and the maximum, then increments, aspects, base and gravity.
  constexpr std::uint32_t kMinAndMaxSize = 16 | 32;
  server.set(window, "WM_NORMAL_HINTS", server.atom("WM_SIZE_HINTS"),
             {kMinAndMaxSize, 0, 0, 0, 0, width, height, width, height, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  server.set(window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {server.atom("_NET_WM_WINDOW_TYPE_DIALOG")});
  server.set(window, "_NET_WM_STATE", XCB_ATOM_ATOM, {server.atom("_NET_WM_STATE_MODAL")});
  server.set(window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW, {owner});
  const std::vector<std::uint32_t> decorations = server.values(owner, "_MOTIF_WM_HINTS");
  // An owner without these hints leaves the likeness without them too, rather than with an empty
  // property.
  if (!decorations.empty()) server.set(window, "_MOTIF_WM_HINTS", server.atom("_MOTIF_WM_HINTS"), decorations);
  return window;
}

bool Announced(const Server& server, xcb_atom_t request) {
  const std::vector<std::uint32_t> supported = server.values(server.root(), "_NET_SUPPORTED");
  return std::find(supported.begin(), supported.end(), request) != supported.end();
}

std::vector<std::uint32_t> AskFrame(Server& server, xcb_window_t window, xcb_atom_t request) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  // The event goes to the root window, where the window manager listens through its substructure
  // selection; message.window says which window is meant. xcb sends exactly 32 bytes, the size of
  // this struct.
  xcb_send_event(server.connection(), 0, server.root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(server.connection());
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  do {
    std::vector<std::uint32_t> frame = server.values(window, "_NET_FRAME_EXTENTS");
    // marco answers a frame of nothing for a window it would decorate.
    if (frame.size() == 4) return frame == std::vector<std::uint32_t>(4, 0) ? std::vector<std::uint32_t>{} : frame;
    std::this_thread::sleep_for(kPoll);
  } while (std::chrono::steady_clock::now() < deadline);
  return {};
}

}  // namespace

std::optional<QMargins> DialogFrame(const QWidget* dialog, const QWidget* owner) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return std::nullopt;
  Server server(x11->connection());
  const qreal ratio = dialog->devicePixelRatioF();
  // internalWinId gives 0 for a dialog that has no native window yet and, unlike winId, does not
  // create one.
  if (const WId shown = dialog->internalWinId()) {
    if (auto frame = Logical(server.values(static_cast<xcb_window_t>(shown), "_NET_FRAME_EXTENTS"), ratio))
      return frame;
  }
  const xcb_atom_t request = server.atom("_NET_REQUEST_FRAME_EXTENTS");
  if (!Announced(server, request)) return std::nullopt;
  // X11 counts in device pixels: a 300 by 200 dialog at ratio 1.5 gets a likeness of 450 by 300.
  const xcb_window_t likeness =
      CreateLikeness(server, static_cast<xcb_window_t>(owner->winId()), dialog->size() * ratio);
  const std::optional<QMargins> frame = Logical(AskFrame(server, likeness, request), ratio);
  xcb_destroy_window(server.connection(), likeness);
  // Without the flush the destroy request could sit in xcb's output buffer until something else is
  // sent.
  xcb_flush(server.connection());
  return frame;
}

}  // namespace ui
