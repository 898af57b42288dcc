/* The X keyboard extension's detectable auto-repeat on one XCB connection:
 * a held key's repeats come as presses alone.  Returns nonzero where the
 * server has taken the setting.  A server without the extension is left
 * alone: a request of an extension the server lacks closes the connection. */
#include <stdlib.h>
#include <xcb/xkb.h>

int xkb_repeat_without_release(void* connection) {
    xcb_connection_t* c = connection;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_xkb_id);
    if (!extension || !extension->present) return 0;

    xcb_xkb_use_extension_reply_t* use = xcb_xkb_use_extension_reply(
        c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), NULL);
    const int usable = use && use->supported;
    free(use);
    if (!usable) return 0;

    const uint32_t detectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_xkb_per_client_flags_reply_t* flags = xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, detectable, detectable, 0, 0, 0),
        NULL);
    const int taken = flags && (flags->value & detectable);
    free(flags);
    return taken;
}
