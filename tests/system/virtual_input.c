// One virtual keyboard and one virtual pointer on a wlroots compositor (sway), kept for as long as
// this program runs, driven by commands on standard input, one a line:
//   type TEXT          types the characters of TEXT (a key for each, with Shift where the keymap needs it)
//   key NAME           presses and releases a key by its XKB name (Return, Escape, F1, Tab, ...), with
//                      modifiers before it: key ctrl+q, key shift+Tab
//   click X Y          moves the pointer to X,Y of the layout, presses the left button and, once the
//                      compositor has handled the press, releases it
//   click-together X Y the same, with press and release sent at once, as a busy program receives them
//   move X Y           only moves the pointer
// Each command is answered on standard output with "ok" once the compositor has handled it (after a
// round trip), or "error: ..." when it cannot be done.
//   virtual_input WIDTH HEIGHT      (the size of the layout, for absolute pointer positions)
// A new keyboard for every key sequence would make the compositor send the window leave and enter
// each time, and keys typed around it would be lost: hence one keyboard for the whole run.
#define _GNU_SOURCE
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

static struct wl_seat* seat;
static struct zwp_virtual_keyboard_manager_v1* keyboardManager;
static struct zwlr_virtual_pointer_manager_v1* pointerManager;
static struct wl_display* display;
static struct zwp_virtual_keyboard_v1* keyboard;
static struct zwlr_virtual_pointer_v1* pointer;
static struct xkb_keymap* keymap;
static unsigned layoutWidth, layoutHeight;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    (void)data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && seat == NULL)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        keyboardManager = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        pointerManager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void globalRemove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {global, globalRemove};

static uint32_t now(void)
{
    struct timespec time;
    clock_gettime(CLOCK_MONOTONIC, &time);
    return (uint32_t)(time.tv_sec * 1000 + time.tv_nsec / 1000000);
}

static int sendKeymap(void)
{
    struct xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_rule_names names = {.rules = "evdev", .model = "pc105", .layout = "us"};
    keymap = context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : NULL;
    if (keymap == NULL)
        return -1;
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const size_t size = strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != (ssize_t)size)
        return -1;
    free(text);
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, (uint32_t)size);
    close(fd);
    return 0;
}

// The key (evdev code) and whether Shift is needed for a keysym, from the keymap's first layout.
static int findKey(xkb_keysym_t symbol, uint32_t* code, int* shifted)
{
    for (xkb_keycode_t keycode = xkb_keymap_min_keycode(keymap); keycode <= xkb_keymap_max_keycode(keymap); ++keycode) {
        for (xkb_level_index_t level = 0; level < 2; ++level) {
            const xkb_keysym_t* symbols;
            const int count = xkb_keymap_key_get_syms_by_level(keymap, keycode, 0, level, &symbols);
            for (int i = 0; i < count; ++i) {
                if (symbols[i] == symbol) {
                    *code = keycode - 8;
                    *shifted = level == 1;
                    return 0;
                }
            }
        }
    }
    return -1;
}

static uint32_t modifierMask(const char* name)
{
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
    return index == XKB_MOD_INVALID ? 0 : 1u << index;
}

static void pressKey(uint32_t code, uint32_t modifiers)
{
    static const struct {
        const char* name;
        uint32_t code;
    } modifierKeys[]
        = {{XKB_MOD_NAME_SHIFT, KEY_LEFTSHIFT}, {XKB_MOD_NAME_CTRL, KEY_LEFTCTRL}, {XKB_MOD_NAME_ALT, KEY_LEFTALT}};
    uint32_t held = 0;
    for (size_t i = 0; i < sizeof modifierKeys / sizeof *modifierKeys; ++i) {
        const uint32_t mask = modifierMask(modifierKeys[i].name);
        if (modifiers & mask) {
            zwp_virtual_keyboard_v1_key(keyboard, now(), modifierKeys[i].code, WL_KEYBOARD_KEY_STATE_PRESSED);
            held |= mask;
            zwp_virtual_keyboard_v1_modifiers(keyboard, held, 0, 0, 0);
        }
    }
    zwp_virtual_keyboard_v1_key(keyboard, now(), code, WL_KEYBOARD_KEY_STATE_PRESSED);
    zwp_virtual_keyboard_v1_key(keyboard, now(), code, WL_KEYBOARD_KEY_STATE_RELEASED);
    for (size_t i = 0; i < sizeof modifierKeys / sizeof *modifierKeys; ++i) {
        const uint32_t mask = modifierMask(modifierKeys[i].name);
        if (held & mask) {
            zwp_virtual_keyboard_v1_key(keyboard, now(), modifierKeys[i].code, WL_KEYBOARD_KEY_STATE_RELEASED);
            held &= ~mask;
            zwp_virtual_keyboard_v1_modifiers(keyboard, held, 0, 0, 0);
        }
    }
}

static const char* typeText(const char* text)
{
    // Only the characters of the US layout, which is all the tests type.
    for (const char* p = text; *p; ++p) {
        uint32_t code;
        int shifted;
        if (findKey(xkb_utf32_to_keysym((unsigned char)*p), &code, &shifted) != 0)
            return "a character the keymap lacks";
        pressKey(code, shifted ? modifierMask(XKB_MOD_NAME_SHIFT) : 0);
    }
    return NULL;
}

static const char* keyCommand(char* combination)
{
    uint32_t modifiers = 0;
    char* name = combination;
    for (char* plus; (plus = strchr(name, '+')) != NULL && plus[1] != '\0'; name = plus + 1) {
        *plus = '\0';
        if (strcasecmp(name, "shift") == 0)
            modifiers |= modifierMask(XKB_MOD_NAME_SHIFT);
        else if (strcasecmp(name, "ctrl") == 0)
            modifiers |= modifierMask(XKB_MOD_NAME_CTRL);
        else if (strcasecmp(name, "alt") == 0)
            modifiers |= modifierMask(XKB_MOD_NAME_ALT);
        else
            return "unknown modifier";
    }
    const xkb_keysym_t symbol = xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS);
    uint32_t code;
    int shifted;
    if (symbol == XKB_KEY_NoSymbol || findKey(symbol, &code, &shifted) != 0)
        return "unknown key";
    pressKey(code, modifiers | (shifted ? modifierMask(XKB_MOD_NAME_SHIFT) : 0));
    return NULL;
}

static const char* pointerCommand(const char* command, const char* arguments)
{
    unsigned x, y;
    if (sscanf(arguments, "%u %u", &x, &y) != 2 || x >= layoutWidth || y >= layoutHeight)
        return "expected X Y inside the layout";
    zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, layoutWidth, layoutHeight);
    zwlr_virtual_pointer_v1_frame(pointer);
    if (strcmp(command, "move") == 0)
        return NULL;
    zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    if (strcmp(command, "click") == 0 && wl_display_roundtrip(display) < 0)
        return "the compositor went away";
    zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
    return NULL;
}

int main(int argc, char** argv)
{
    if (argc != 3 || sscanf(argv[1], "%u", &layoutWidth) != 1 || sscanf(argv[2], "%u", &layoutHeight) != 1) {
        fputs("usage: virtual_input WIDTH HEIGHT\n", stderr);
        return 2;
    }
    display = wl_display_connect(NULL);
    if (display == NULL) {
        fputs("virtual_input: no Wayland display\n", stderr);
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    wl_display_roundtrip(display);
    if (seat == NULL || keyboardManager == NULL || pointerManager == NULL) {
        fputs("virtual_input: the compositor offers no virtual keyboard or pointer\n", stderr);
        return 1;
    }
    keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboardManager, seat);
    pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointerManager, seat);
    if (sendKeymap() != 0 || wl_display_roundtrip(display) < 0) {
        fputs("virtual_input: the keymap could not be set\n", stderr);
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    puts("ready");

    char* line = NULL;
    size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&line, &capacity, stdin)) >= 0) {
        if (length > 0 && line[length - 1] == '\n')
            line[--length] = '\0';
        char* arguments = strchr(line, ' ');
        if (arguments != NULL)
            *arguments++ = '\0';
        else
            arguments = line + length;
        const char* failure = NULL;
        if (strcmp(line, "type") == 0)
            failure = typeText(arguments);
        else if (strcmp(line, "key") == 0)
            failure = keyCommand(arguments);
        else if (strcmp(line, "click") == 0 || strcmp(line, "click-together") == 0 || strcmp(line, "move") == 0)
            failure = pointerCommand(line, arguments);
        else
            failure = "unknown command";
        if (wl_display_roundtrip(display) < 0) {
            fputs("virtual_input: the compositor went away\n", stderr);
            return 1;
        }
        if (failure != NULL)
            printf("error: %s\n", failure);
        else
            puts("ok");
    }
    free(line);
    zwp_virtual_keyboard_v1_destroy(keyboard);
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
