// tripeaks-portalpick [--title TEXT]
//
// Opens the desktop portal's file chooser (org.freedesktop.portal.FileChooser) for
// one PNG or JPEG picture and prints the picked file's path on one line. It stays
// connected to the session bus until the portal answers, as the portal requires.
// Exit status: 0 picked, 1 cancelled, 2 failed, 3 no portal on this desktop (the
// game then tries its next chooser).

#include <dbus/dbus.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

constexpr int Picked = 0, Cancelled = 1, Failed = 2, NoPortal = 3;

// "file:///home/a%20b.png" -> "/home/a b.png"; empty for any other URI.
std::string PathOfUri(const char* uri) {
    const char* prefix = "file://";
    if (std::strncmp(uri, prefix, std::strlen(prefix)) != 0) return {};
    std::string path;
    for (const char* p = uri + std::strlen(prefix); *p; ++p) {
        // The tests run left to right and a terminating zero is no hex digit, so a \"%\" near the
        // end never leads to a read past the string. A \"%\" without two hex digits is copied as
        // it is.
        if (*p == '%' && std::isxdigit(static_cast<unsigned char>(p[1])) && std::isxdigit(static_cast<unsigned char>(p[2]))) {
            char hex[3] = {p[1], p[2], 0};
            // Yields one byte, not one character: %C3%A9 becomes the two UTF-8 bytes of a single
            // letter.
            path += static_cast<char>(std::strtol(hex, nullptr, 16));
            // The loop's own step passes the third character of the escape.
            p += 2;
        } else {
            path += *p;
        }
    }
    return path;
}

// Appends {key: variant of string} to an open a{sv} container.
void AddString(DBusMessageIter* dict, const char* key, const char* value) {
    // Containers are opened from the outside in and must be closed in reverse order. A variant has
    // to be told its content type, \"s\", while a dict entry takes no signature. Basic values are
    // passed by address, hence &key for a pointer.
    DBusMessageIter entry, variant;
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant);
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// Appends the "filters" option: one filter "Pictures" of two globs and two types.
void AddFilters(DBusMessageIter* dict) {
    // One iterator per level of a(sa(us)): the dict entry, its variant, the array of filters, one
    // filter struct, and that filter's array of patterns. The signature given at each level must
    // match what is appended inside it.
    DBusMessageIter entry, variant, filters, filter, patterns;
    const char* key = "filters";
    const char* name = "Pictures";
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "a(sa(us))", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "(sa(us))", &filters);
    dbus_message_iter_open_container(&filters, DBUS_TYPE_STRUCT, nullptr, &filter);
    dbus_message_iter_append_basic(&filter, DBUS_TYPE_STRING, &name);
    dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &patterns);
    const struct {
        dbus_uint32_t kind;  // 0 glob, 1 media type
        const char* text;
    } items[] = {{0, "*.png"}, {0, "*.jpg"}, {0, "*.jpeg"}, {1, "image/png"}, {1, "image/jpeg"}};
    for (const auto& item : items) {
        DBusMessageIter pattern;
        dbus_message_iter_open_container(&patterns, DBUS_TYPE_STRUCT, nullptr, &pattern);
        // The number goes first and the text second, as the struct type (us) demands.
        dbus_message_iter_append_basic(&pattern, DBUS_TYPE_UINT32, &item.kind);
        dbus_message_iter_append_basic(&pattern, DBUS_TYPE_STRING, &item.text);
        dbus_message_iter_close_container(&patterns, &pattern);
    }
    dbus_message_iter_close_container(&filter, &patterns);
    dbus_message_iter_close_container(&filters, &filter);
    dbus_message_iter_close_container(&variant, &filters);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// The first URI of a Response's results (a{sv} with "uris" as). Empty when none.
std::string FirstUri(DBusMessageIter* results) {
    // Expects the iterator to stand on the dictionary itself; a message that ended earlier has
    // another type here and gives an empty result.
    if (dbus_message_iter_get_arg_type(results) != DBUS_TYPE_ARRAY) return {};
    DBusMessageIter dict;
    dbus_message_iter_recurse(results, &dict);
    for (; dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&dict)) {
        DBusMessageIter entry, variant, uris;
        dbus_message_iter_recurse(&dict, &entry);
        const char* key = nullptr;
        if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
        dbus_message_iter_get_basic(&entry, &key);
        // For the wanted key, the second test also moves the entry from its key to its value,
        // which the next line opens.
        if (std::strcmp(key, "uris") != 0 || !dbus_message_iter_next(&entry)) continue;
        dbus_message_iter_recurse(&entry, &variant);
        // A \"uris\" value that is not an array of strings, or is an empty array, ends the search
        // with an empty result.
        if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) return {};
        dbus_message_iter_recurse(&variant, &uris);
        if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) return {};
        const char* uri = nullptr;
        dbus_message_iter_get_basic(&uris, &uri);
        return uri ? uri : "";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const char* title = "Choose a picture";
    // The bound leaves a trailing --title without text unused, so the default title stays. If the
    // option is repeated, the last one counts.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--title") == 0) title = argv[i + 1];
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS") && !std::getenv("XDG_RUNTIME_DIR")) return NoPortal;

    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this program alone, so it has to be closed before its last
    // reference is dropped, as is done below.
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus) {
        dbus_error_free(&error);
        return NoPortal;
    }
    // libdbus would otherwise end the process when the bus goes away, and the caller would not get
    // one of the statuses above.
    dbus_connection_set_exit_on_disconnect(bus, FALSE);

    // The request object the portal will answer on, known before the call so the
    // answer cannot be missed: .../request/<sender without ':' and '.' as '_'>/<token>.
    std::string token = "tripeaks" + std::to_string(getpid());
    // The unique name starts with a colon, which + 1 skips: \":1.42\" becomes \"1.42\", then
    // \"1_42\", and the path ends in /request/1_42/ and the token.
    std::string sender = dbus_bus_get_unique_name(bus) + 1;
    for (char& c : sender)
        if (c == '.') c = '_';
    std::string requestPath = "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;
    std::string rule = "type='signal',interface='org.freedesktop.portal.Request',member='Response',path='" +
                       requestPath + "'";
    // With an error argument this call waits for the bus to reply, so the rule is in force before
    // OpenFile is sent.
    dbus_bus_add_match(bus, rule.c_str(), &error);
    if (dbus_error_is_set(&error)) {
        dbus_error_free(&error);
        return Failed;
    }

    DBusMessage* call = dbus_message_new_method_call("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                                     "org.freedesktop.portal.FileChooser", "OpenFile");
    DBusMessageIter args, options;
    const char* parent = "";
    // The arguments go in the order OpenFile takes them: parent window, title, then the options
    // dictionary.
    dbus_message_iter_init_append(call, &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &parent);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &title);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &options);
    // Has to be the token used in requestPath; with another one the answer would come on a path
    // the loop below does not accept.
    AddString(&options, "handle_token", token.c_str());
    AddFilters(&options);
    dbus_message_iter_close_container(&args, &options);
    // The ten seconds cover only the portal's acceptance of the request. The user's choice comes
    // later as the Response signal, for which there is no time limit.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, 10000, &error);
    dbus_message_unref(call);
    if (!reply) {
        // No portal service (or no file chooser in it) on this desktop.
        dbus_error_free(&error);
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        return NoPortal;
    }
    dbus_message_unref(reply);

    // Stays Failed unless an answer changes it, so losing the bus, which makes the read below
    // return false and ends the loop, counts as a failure.
    int status = Failed;
    bool answered = false;
    while (!answered && dbus_connection_read_write(bus, -1)) {
        while (DBusMessage* message = dbus_connection_pop_message(bus)) {
            // Other messages also arrive on this connection, so the path is compared too; whatever
            // does not match is released and skipped.
            if (dbus_message_is_signal(message, "org.freedesktop.portal.Request", "Response") &&
                requestPath == dbus_message_get_path(message)) {
                answered = true;
                DBusMessageIter it;
                // Starts at 2 so that a Response without a leading number ends as Failed.
                dbus_uint32_t response = 2;
                if (dbus_message_iter_init(message, &it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_UINT32) {
                    dbus_message_iter_get_basic(&it, &response);
                    // Moves on to the results dictionary, where FirstUri expects the iterator.
                    dbus_message_iter_next(&it);
                }
                if (response == 0) {
                    std::string path = PathOfUri(FirstUri(&it).c_str());
                    if (!path.empty()) {
                        std::printf("%s\n", path.c_str());
                        status = Picked;
                    }
                } else {
                    status = response == 1 ? Cancelled : Failed;
                }
            }
            // Each popped message is owned here and released before the break, the answer
            // included. The path was already copied out of it.
            dbus_message_unref(message);
            if (answered) break;
        }
    }
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return status;
}
