/*
 * Loads the table of web addresses from JSON, checks it strictly and opens one of them by id. A
 * link file is taken whole or refused with the line at fault; link_table() keeps the result for
 * the rest of the run, and open_link() looks ids up in it.
 */
#include "game/menus/links.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/json_lines.h"

namespace vid {
namespace {

constexpr int first_link = 1;
// The refusal text in load_link_table() spells out "1 to 6", so it has to change with these
// bounds.
constexpr int last_link = 6;

// Only ordinary web pages: the address goes to the system's browser opener, so nothing in it may
// turn it into a local file, another program's scheme or extra arguments.
bool is_web_address(const std::string& a) {
    const bool scheme = a.rfind("https://", 0) == 0 || a.rfind("http://", 0) == 0;
    if (!scheme) return false;
    const std::size_t host = a.find("://") + 3;
    if (host >= a.size() || a[host] == '/') return false;
    // Read as unsigned: as negative chars, the bytes of non-ASCII letters would count as control
    // characters.
    for (unsigned char c : a)
        if (c <= ' ' || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>')
            return false;
    return true;
}

// Returns false in every case, so a check can fail with a single return statement.
bool refuse(const std::string& path, const JsonDoc& doc, const std::string& pointer, const std::string& what,
            std::string& error) {
    error = path + ":" + std::to_string(doc.line_of(pointer)) + ": " + what;
    return false;
}

}  // namespace

bool load_link_table(const std::string& path, LinkTable& out, std::string& error) {
    JsonDoc doc;
    if (!load_json_file(path, doc, error)) return false;
    const auto& root = doc.root;
    if (!root.is_object()) return refuse(path, doc, "", "expected an object", error);
    for (auto& [key, value] : root.items())
        if (key != "about" && key != "links") return refuse(path, doc, "/" + key, "unknown key \"" + key + "\"", error);
    if (!root.contains("links") || !root["links"].is_object())
        return refuse(path, doc, "", "\"links\" must be an object of link ids", error);

    // Filled apart from `out`, which keeps its old content when a later entry is refused.
    LinkTable table;
    for (auto& [key, entry] : root["links"].items()) {
        const std::string at = "/links/" + key;
        int id = 0;
        try {
            std::size_t used = 0;
            id = std::stoi(key, &used);
            // stoi stops at the first non-digit: "2x" gives 2 with used = 1 of 2 characters, and
            // becomes 0, which the range check refuses.
            if (used != key.size()) id = 0;
        } catch (const std::exception&) {
            // No number at all, or one too large for int.
            id = 0;
        }
        if (id < first_link || id > last_link)
            return refuse(path, doc, at, "link id \"" + key + "\" is not one of 1 to 6", error);
        if (!entry.is_object()) return refuse(path, doc, at, "expected {\"role\": ..., \"address\": ...}", error);
        for (auto& [field, v] : entry.items()) {
            if (field != "role" && field != "address")
                return refuse(path, doc, at + "/" + field, "unknown field \"" + field + "\"", error);
            if (!v.is_string()) return refuse(path, doc, at + "/" + field, "\"" + field + "\" must be a string", error);
        }
        // "role" may be left out, "address" may not.
        if (!entry.contains("address")) return refuse(path, doc, at, "\"address\" is missing", error);
        const std::string address = entry["address"];
        if (!address.empty() && !is_web_address(address))
            return refuse(path, doc, at + "/address", "\"address\" must be empty or an http(s) web address", error);
        table.addresses[id] = address;
    }
    out = std::move(table);
    return true;
}

const LinkTable& link_table() {
    // Read once, on the first call; later edits to the file show after a restart.
    static const LinkTable table = [] {
        LinkTable t;
        const std::string path = (std::filesystem::path(engine().content_root()) / "links.json").string();
        std::string error;
        if (!load_link_table(path, t, error)) log("links refused, none will open: ", error);
        return t;
    }();
    return table;
}

void open_link(int id) {
    if (id < first_link || id > last_link) return;  // not a link: the button only clicks
    const auto& addresses = link_table().addresses;
    const auto it = addresses.find(id);
    if (it == addresses.end() || it->second.empty()) {
        log("link ", id, " not configured");
        return;
    }
    engine().open_url(it->second);
}

}  // namespace vid
