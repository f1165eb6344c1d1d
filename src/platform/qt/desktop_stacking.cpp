/*
 * Asks the X server for the window manager's stacking list and returns it as window ids. The
 * property's name is first turned into an atom, then the property is read from the root window of
 * the first screen. Each step that yields nothing ends in an empty list, which callers must take
 * as an unknown order.
 */
#include "platform/qt/desktop_stacking.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace qt_host {
namespace {

// xcb allocates replies with malloc and leaves them to the caller, hence `free` as the deleter.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom_named(xcb_connection_t* connection, const char* name) {
    // The 1 asks only for an atom that already exists; otherwise the reply holds XCB_ATOM_NONE.
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

std::vector<WId> desktop_stacking_order() {
    // The interface is null when Qt does not run on X11.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return {};
    const xcb_atom_t stacking = atom_named(connection, "_NET_CLIENT_LIST_STACKING");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (stacking == XCB_ATOM_NONE || screen == nullptr) return {};
    // A list longer than any desktop holds is read in one request.
    constexpr std::uint32_t most_windows = 4096;
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, screen->root, stacking, XCB_ATOM_WINDOW, 0, most_windows),
            nullptr),
        &std::free);
    // A property that is not set comes back with format 0, not as a null reply.
    if (reply == nullptr || reply->format != 32) return {};
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes are 3 windows.
    const int count = xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_window_t));
    // The ids are copied out before `reply` frees the memory they lie in.
    return {windows, windows + count};
}

} // namespace qt_host
