/*
 * Keeps one entry per key, found or added by its code, whose down flag and last release time
 * decide whether a press repeats; forget_all_but prunes entries against the X keymap.
 */
#include "platform/held_keys.h"

#include <QKeyEvent>

#include <algorithm>

namespace platform {

HeldKeys::Key& HeldKeys::key_of(const QKeyEvent& key) {
    // A scan code of 0 means none was given, so the Qt key stands in.
    const quint32 code = key.nativeScanCode() ? key.nativeScanCode() : quint32(key.key());
    const auto known = std::find_if(keys_.begin(), keys_.end(),
                                    [code](const Key& k) { return k.code == code; });
    if (known != keys_.end()) return *known;
    Key& added = keys_.emplace_back();
    added.code = code;
    return added;
}

HeldKeys::Stroke HeldKeys::take(const QKeyEvent& event, QWidget* to) {
    Key& key = key_of(event);
    if (event.type() == QEvent::KeyRelease) {
        key.down = false;
        key.released_at = event.timestamp();
        return {.repeat = false, .went_down_on = key.went_down_on};
    }
    // Already down, or pressed at the very time of its last release: released at 5000 and pressed
    // at 5000 is a repeat.
    const bool repeat =
        key.down || (key.released_at != 0 && event.timestamp() == key.released_at);
    key.down = true;
    // A repeat keeps the widget its first press went to.
    if (!repeat) key.went_down_on = to;
    return {.repeat = repeat, .went_down_on = key.went_down_on};
}

void HeldKeys::forget_all_but(std::span<const std::uint8_t> keymap) {
    const auto down = [keymap](quint32 code) {
        return code / 8 < keymap.size() && (keymap[code / 8] >> (code % 8) & 1);
    };
    std::erase_if(keys_, [&down](const Key& key) { return !down(key.code); });
}

}  // namespace platform
