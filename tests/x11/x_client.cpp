// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_client.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>
#include <xcb/xtest.h>

namespace x11test {

namespace {

// Drives and inspects an X server over one xcb connection. Queries block for their reply, which
// Take() owns until the values are copied out; when no reply comes, they give an empty or zero
// value instead of an error. Input goes through fake(), which only queues, and requests to the
// window manager go as client messages to the root. The methods that change something finish with
// sync(), which proves that the server has handled the request, not that the window manager or
// another program has reacted, so callers have to poll for such effects.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter. A
// null reply gives an empty pointer, which callers test before use.
template <typename T>
Reply<T> Take(T* reply) {
  return Reply<T>(reply, &std::free);
}

}  // namespace

XClient::XClient(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
  if (xcb_connection_has_error(connection_)) {
    // xcb_connect returns an object even on failure, and the destructor does not run when the
    // constructor throws, so it is released here.
    xcb_disconnect(connection_);
    throw std::runtime_error("cannot connect to X server " + display);
  }
  // This is the first screen's root, whichever screen number the display string names.
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XClient::~XClient() { xcb_disconnect(connection_); }

void XClient::askWindowManager() {
  // A move of a window of our own that is never mapped: the window manager
  // redirects every configuration of the root's children and carries out
  // those of windows it does not manage as asked, so the move shows once it
  // has come to this request; it changes nothing else. (Not every manager
  // answers a frame-extents request: KWin does not.)
  if (probe_ == XCB_WINDOW_NONE) {
    probe_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, 0, probe_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
  }
  // The target alternates between 0 and 1, so the old position never passes for the new answer:
  // the first ask wants 1 while the probe is still at 0. Ask again only after the last move has
  // shown, or the probe may already stand where the next ask wants it.
  probeX_ = probeX_ == 0 ? 1 : 0;
  const std::uint32_t x = probeX_;
  xcb_configure_window(connection_, probe_, XCB_CONFIG_WINDOW_X, &x);
  sync();
}

// Compares the probe's real position with the one last asked for. Before the first ask there is no
// probe, the query fails and the result is false.
bool XClient::windowManagerAnswered() const {
  auto geometry = Take(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, probe_), nullptr));
  return geometry && geometry->x == probeX_;
}

xcb_atom_t XClient::markAtom() const { return atom("QUIRVANTOR_TEST_MARK"); }

void XClient::mark(xcb_window_t window) {
  const std::uint32_t value = 1;
  // The server reports a property change even when the value stays the same, so repeated marks are
  // each seen.
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, markAtom(), XCB_ATOM_CARDINAL, 32, 1, &value);
  sync();
}

// Creates the atom if the name is new to the server. Each call is a round trip, as nothing is
// cached.
xcb_atom_t XClient::atom(const char* name) const {
  auto reply = Take(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t XClient::topLevel(xcb_window_t window) const {
  // Up to the child of the root: the frame a reparenting window manager added.
  for (;;) {
    auto tree = Take(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    // A failed query also ends the climb, as does the root itself, which has no parent; the window
    // reached so far is returned.
    if (!tree || tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) return window;
    window = tree->parent;
  }
}

QRect XClient::outerFrame(xcb_window_t window) const {
  window = topLevel(window);
  auto geometry = Take(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  if (!geometry) return {};
  // X gives the position of the border's outer corner but a size without the border, so both sides
  // are added: width 100 with border 2 gives 104.
  const int border = 2 * geometry->border_width;
  return {geometry->x, geometry->y, geometry->width + border, geometry->height + border};
}

QPoint XClient::clientOrigin(xcb_window_t window) const {
  // Translating the window's own origin works at any depth inside a frame, where its geometry
  // would only be relative to its parent.
  auto reply = Take(xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
  return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
}

QSize XClient::clientSize(xcb_window_t window) const {
  auto geometry = Take(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

std::vector<std::uint8_t> XClient::image(QRect area) const {
  // The server refuses an area that reaches beyond the screen, and the result is then empty.
  auto image = Take(xcb_get_image_reply(
      connection_,
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(area.x()),
                    static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                    static_cast<uint16_t>(area.height()), ~0u),
      nullptr));
  if (!image) return {};
  const std::uint8_t* pixels = xcb_get_image_data(image.get());
  return {pixels, pixels + xcb_get_image_data_length(image.get())};
}

std::uint64_t XClient::brightness(QRect area) const {
  // Depth 24 comes as four bytes a pixel: blue, green, red, unused.
  const std::vector<std::uint8_t> pixels = image(area);
  std::uint64_t sum = 0;
  // One white pixel adds 765, so 10 by 10 white pixels give 76500. An empty image gives 0, the
  // same as black.
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) sum += pixels[i] + pixels[i + 1] + pixels[i + 2];
  return sum;
}

// Searches the server's keyboard table, one row per keycode, and throws if no key carries the
// keysym. All columns count, so a shifted symbol finds its key, but the caller must hold Shift
// itself.
xcb_keycode_t XClient::keycode(std::uint32_t keysym) const {
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  auto map = Take(xcb_get_keyboard_mapping_reply(
      connection_,
      xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<uint8_t>(count)),
      nullptr));
  if (!map) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  for (int code = 0; code < count; ++code)
    for (int column = 0; column < map->keysyms_per_keycode; ++column)
      if (syms[code * map->keysyms_per_keycode + column] == keysym)
        return static_cast<xcb_keycode_t>(setup->min_keycode + code);
  throw std::runtime_error("no key for keysym " + std::to_string(keysym));
}

// Queues one XTEST event without waiting. The detail is a keycode or a button, and 0 for a motion
// makes the position absolute. The position matters only for motions.
void XClient::fake(std::uint8_t type, std::uint8_t detail, QPoint at) {
  xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_,
                      static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 0);
}

void XClient::key(std::uint32_t keysym, std::uint32_t modifierKeysym) {
  const xcb_keycode_t modifier = modifierKeysym ? keycode(modifierKeysym) : 0;
  // Both keys are looked up before anything is pressed, so an unknown keysym throws without
  // leaving the modifier held down.
  const xcb_keycode_t code = keycode(keysym);
  if (modifier) fake(XCB_KEY_PRESS, modifier);
  fake(XCB_KEY_PRESS, code);
  fake(XCB_KEY_RELEASE, code);
  if (modifier) fake(XCB_KEY_RELEASE, modifier);
  sync();
}

void XClient::click(QPoint onScreen) {
  press(onScreen);
  release();
}

void XClient::press(QPoint onScreen) {
  // Button events happen wherever the pointer is, so it has to move first.
  fake(XCB_MOTION_NOTIFY, 0, onScreen);
  fake(XCB_BUTTON_PRESS, 1);
  sync();
}

void XClient::release() {
  fake(XCB_BUTTON_RELEASE, 1);
  sync();
}

void XClient::sync() const {
  // The server handles a connection's requests in order, so the reply to this small query shows
  // that the earlier ones are done. Events sent before the reply have been read into xcb's queue
  // by then, which OpacityRecorder relies on for its last count.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void XClient::sendMessage(xcb_window_t to, std::uint32_t mask, xcb_window_t about, const char* type,
                          std::uint32_t first) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = about;
  message.type = atom(type);
  message.data.data32[0] = first;
  message.data.data32[1] = XCB_CURRENT_TIME;
  // The mask decides who receives the message: with no event mask it goes to the client that
  // created the window, with the substructure masks on the root it reaches the window manager.
  xcb_send_event(connection_, 0, to, mask, reinterpret_cast<const char*>(&message));
  sync();
}

void XClient::sendCloseRequest(xcb_window_t window) {
  // This only asks; the window stays until its program acts on the message.
  sendMessage(window, XCB_EVENT_MASK_NO_EVENT, window, "WM_PROTOCOLS", atom("WM_DELETE_WINDOW"));
}

void XClient::requestMinimise(xcb_window_t window) {
  constexpr std::uint32_t kIconic = 3;
  sendMessage(root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window,
              "WM_CHANGE_STATE", kIconic);
}

void XClient::requestActivation(xcb_window_t window) {
  // Source 2: from a pager or taskbar, which the user drives.
  sendMessage(root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window,
              "_NET_ACTIVE_WINDOW", 2);
}

// Builds its own message because sendMessage() puts a timestamp in the second value, where this
// one needs the first state's atom.
void XClient::requestState(xcb_window_t window, const char* first, const char* second) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = atom("_NET_WM_STATE");
  message.data.data32[0] = 1;  // add
  message.data.data32[1] = atom(first);
  message.data.data32[2] = second ? atom(second) : 0;
  message.data.data32[3] = 2;  // from a pager or taskbar, which the user drives
  xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  sync();
}

bool XClient::hasState(xcb_window_t window, const char* state) const {
  const std::vector<std::uint32_t> states = property32(window, "_NET_WM_STATE");
  return std::find(states.begin(), states.end(), atom(state)) != states.end();
}

xcb_window_t XClient::openWindow(QRect geometry) {
  const xcb_window_t window = xcb_generate_id(connection_);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  const uint32_t white = screen->white_pixel;
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, static_cast<int16_t>(geometry.x()),
                    static_cast<int16_t>(geometry.y()), static_cast<uint16_t>(geometry.width()),
                    static_cast<uint16_t>(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, XCB_CW_BACK_PIXEL, &white);
  xcb_map_window(connection_, window);
  // The window manager may still hold back the mapping at this point, so the window need not be
  // viewable on return. It lasts until it is destroyed or this connection closes.
  sync();
  return window;
}

std::string XClient::wmClassInstance(xcb_window_t window) const {
  auto reply = Take(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
      nullptr));
  if (!reply) return {};
  const char* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
  const int length = xcb_get_property_value_length(reply.get());
  // WM_CLASS holds the instance and the class, each ended by a zero byte. Stopping at the first
  // one leaves the instance, and the length bounds the search if there is none.
  return std::string(value, strnlen(value, static_cast<std::size_t>(length)));
}

xcb_window_t XClient::focusWindow() const {
  auto focus = Take(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  // The value can also be the special PointerRoot constant, which is no real window.
  return focus ? focus->focus : xcb_window_t{XCB_WINDOW_NONE};
}

std::vector<xcb_window_t> XClient::children(xcb_window_t window) const {
  auto tree = Take(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
  if (!tree) return {};
  const xcb_window_t* first = xcb_query_tree_children(tree.get());
  return {first, first + xcb_query_tree_children_length(tree.get())};
}

bool XClient::viewable(xcb_window_t window) const {
  auto attributes = Take(
      xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
  // Viewable means that the window and all its ancestors are mapped, so a window inside an
  // unmapped frame does not count.
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::vector<std::uint32_t> XClient::property32(xcb_window_t window, const char* name) const {
  auto reply = Take(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 24),
      nullptr));
  // A missing property has format 0 and so gives an empty list as well.
  if (!reply || reply->format != 32) return {};
  const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: 12 bytes are 3 values.
  return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

std::uint32_t XClient::wmState(xcb_window_t window) const {
  const std::vector<std::uint32_t> state = property32(window, "WM_STATE");
  return state.empty() ? 0 : state.front();
}

bool XClient::above(xcb_window_t upper, xcb_window_t lower) const {
  // The root's children run from the bottom of the stack to its top.
  const std::vector<xcb_window_t> stack = children(root_);
  // Only siblings have a stacking order, so each window is first replaced by its ancestor directly
  // below the root.
  const auto at = [&](xcb_window_t window) { return std::find(stack.begin(), stack.end(), topLevel(window)); };
  return at(upper) > at(lower);
}

bool XClient::translucent(xcb_window_t window) const {
  auto reply = Take(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window, atom("_NET_WM_WINDOW_OPACITY"), XCB_ATOM_CARDINAL, 0, 1),
      nullptr));
  // Without the property a window counts as opaque. The length check also keeps the read below
  // within the reply.
  if (!reply || xcb_get_property_value_length(reply.get()) < 4) return false;
  // All bits set means full opacity; 0x7fffffff, about half, gives true.
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) != 0xffffffffu;
}

std::vector<xcb_window_t> XClient::findClients(const std::string& instance) const {
  // Client windows are children of the root, or of a window manager's frame.
  std::vector<xcb_window_t> found;
  for (const xcb_window_t top : children(root_)) {
    std::vector<xcb_window_t> candidates{top};
    for (const xcb_window_t inner : children(top)) candidates.push_back(inner);
    // Unmapped matches are left out, so a window that the window manager has hidden is not found.
    for (const xcb_window_t window : candidates)
      if (wmClassInstance(window) == instance && viewable(window)) found.push_back(window);
  }
  return found;
}

xcb_window_t XClient::findClient(const std::string& instance) const {
  const std::vector<xcb_window_t> found = findClients(instance);
  // The search runs from the bottom of the stack, so the first match is the lowest one.
  return found.empty() ? xcb_window_t{XCB_WINDOW_NONE} : found.front();
}

}  // namespace x11test
