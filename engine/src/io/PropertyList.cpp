/*
 * Converts between XML property lists and trees of Value. Parsing checks size and signature, lets
 * pugixml build a document from the bytes, then walks its elements recursively through a Reader,
 * whose failure flag stops the walk and turns the whole result into null. Writing goes the other
 * way: serialize wraps a recursive walk that appends each value's markup to one shared string.
 * Both directions keep no state between calls, and elements or values with no usable counterpart
 * are left out rather than failing the list.
 */
#include "engine/io/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Utf8.h"

#include <cstring>
#include <pugixml.hpp>

namespace engine {

namespace {

// Whitespace-only text is kept when it is an element's only content, so
// "<string> </string>" stays a blank; entities and character references are
// decoded; no DOCTYPE or external entity is ever expanded.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Joins the direct text children, because a CDATA section or a comment splits content into several
// nodes: ab<![CDATA[c]]> gives "abc". Text inside nested elements is not collected.
std::string textOf(const pugi::xml_node& element) {
    std::string text;
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

int base64Digit(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

/// Decodes base64, skipping whitespace and stopping at the padding.
std::string decodeBase64(const std::string& text) {
    std::string out;
    // The low count bits of this buffer are still waiting for output. At most 12 are pending at
    // once, so the old high bits that each shift pushes out have already been written. For "TWE=",
    // digits 19 and 22 give 1238 with 12 bits, and 1238 >> 4 is 'M'; digit 4 then completes 'a',
    // and the padding ends the loop.
    unsigned bits = 0;
    int count = 0;
    for (unsigned char c : text) {
        if (c == '=') break;
        int digit = base64Digit(c);
        // Any byte outside the alphabet is skipped, not just whitespace.
        if (digit < 0) continue;
        bits = (bits << 6) | static_cast<unsigned>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

// State of one parse. The source name is held by reference, so it must outlive the Reader. Once
// failed is set it stays set, and the loops in readDict and readArray end on it.
struct Reader {
    const std::string& source;
    bool failed = false;

    void fail(const char* why) {
        // Only the first reason is logged, since later ones would be consequences of it.
        if (!failed) warn("plist: parse failed: %s (%s)", source.c_str(), why);
        failed = true;
    }

    static bool isElement(const pugi::xml_node& n) { return n.type() == pugi::node_element; }

    // Turns one element into a Value; depth counts the containers around it. A null result has two
    // meanings: with failed set the parse is over, otherwise the element is unknown and the
    // enclosing container drops it.
    Value read(const pugi::xml_node& element, int depth) {
        const char* name = element.name();
        if (std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0) {
            // Bounds the recursion, and with it the stack used by hostile or broken input. The
            // root is read at depth 0, so with a limit of 2 a dict inside a dict is accepted and a
            // third level fails.
            if (depth >= PropertyList::kMaxDepth) {
                fail("nested too deeply");
                return Value();
            }
            // Only "dict" and "array" get here, so the first letter is enough to tell them apart.
            return name[0] == 'd' ? readDict(element, depth + 1) : readArray(element, depth + 1);
        }
        // A date is kept as its plain text, so writing it back gives a string element.
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) return Value(textOf(element));
        if (std::strcmp(name, "data") == 0) return Value::data(decodeBase64(textOf(element)));
        if (std::strcmp(name, "true") == 0) return Value(true);
        if (std::strcmp(name, "false") == 0) return Value(false);
        if (std::strcmp(name, "integer") == 0) {
            std::int64_t v;
            if (!parseIntegerOrHexPrefix(textOf(element), v))
                warn("plist: bad integer in %s", source.c_str());
            return Value(v);
        }
        if (std::strcmp(name, "real") == 0) {
            double v;
            if (!parseRealPrefix(textOf(element), v)) warn("plist: bad real in %s", source.c_str());
            return Value(v);
        }
        warn("plist: unknown element <%s> in %s", name, source.c_str());
        return Value();
    }

    // Walks the siblings as key and value pairs, stepping over anything that is not an element.
    // The depth passed in already includes this dict.
    Value readDict(const pugi::xml_node& dict, int depth) {
        ValueMap map;
        pugi::xml_node child = dict.first_child();
        // Testing failed here makes an error deep in the tree end every enclosing loop as well.
        while (child && !failed) {
            if (!isElement(child)) {
                child = child.next_sibling();
                continue;
            }
            if (std::strcmp(child.name(), "key") != 0) {
                fail("value without a key");
                break;
            }
            std::string key = textOf(child);
            // Whatever element comes next is taken as the value. In <key>a</key><key>b</key> the
            // second key is read as the value of "a", reported as unknown, and "a" is left out.
            pugi::xml_node value = child.next_sibling();
            while (value && !isElement(value)) value = value.next_sibling();
            if (!value) {
                fail("key without a value");
                break;
            }
            Value v = read(value, depth);
            // Duplicate keys: the last one wins. Unknown elements leave the key out.
            if (!v.isNull()) map[key] = std::move(v);
            // Resumes after the value, not after the key; otherwise the value would be met again
            // as an element without a key.
            child = value.next_sibling();
        }
        return Value(std::move(map));
    }

    // Unknown elements take no slot, so later items move down: an integer, an unknown element and
    // another integer give a vector of two.
    Value readArray(const pugi::xml_node& array, int depth) {
        ValueVector vector;
        for (pugi::xml_node child : array.children()) {
            if (failed) break;
            if (!isElement(child)) continue;
            Value v = read(child, depth);
            if (!v.isNull()) vector.push_back(std::move(v));
        }
        return Value(std::move(vector));
    }
};

/// Text XML can hold, escaped: markup characters as entities, and a carriage
/// return as a reference, so it survives the reader's line-end normalisation.
void escapeInto(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                out += c;
        }
    }
}

// Writes four digits for each three bytes and pads a shorter tail. "Ma" leaves two bytes, whose
// bits split into 19, 22 and 4, giving "TWE="; a single byte gives two digits and two padding
// signs.
std::string encodeBase64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                     (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += digits[(v >> 6) & 63];
        out += digits[v & 63];
    }
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Appends the value and its children to out, one tab deeper per level. A null value writes
// nothing, so nulls in a vector vanish and the items after them move down.
void writeValue(std::string& out, const Value& value, int indent) {
    std::string pad(static_cast<size_t>(indent), '\t');
    switch (value.getType()) {
        case Value::Type::NONE:
            return;
        case Value::Type::BOOLEAN:
            out += pad + (value.asBool() ? "<true/>\n" : "<false/>\n");
            return;
        case Value::Type::INTEGER:
        // Both integer types share one tag, so the output does not record which of them the value
        // had; the two real types below do the same.
        case Value::Type::UNSIGNED:
            out += pad + "<integer>" + value.asString() + "</integer>\n";
            return;
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE:
            out += pad + "<real>" + value.asString() + "</real>\n";
            return;
        case Value::Type::STRING:
            // Text XML cannot hold goes out as data, which reads back as the same bytes.
            if (PropertyList::isXmlText(value.asString())) {
                out += pad + "<string>";
                escapeInto(out, value.asString());
                out += "</string>\n";
                return;
            }
            [[fallthrough]];
        case Value::Type::DATA:
            out += pad + "<data>" + encodeBase64(value.asString()) + "</data>\n";
            return;
        case Value::Type::VECTOR:
            out += pad + "<array>\n";
            for (const Value& v : value.asValueVector()) writeValue(out, v, indent + 1);
            out += pad + "</array>\n";
            return;
        case Value::Type::MAP:
            out += pad + "<dict>\n";
            for (const auto& [key, v] : value.asValueMap()) {
                // Has to come before the key is written: a key with nothing after it would be
                // paired with the next key when read back.
                if (v.isNull()) continue;
                // A key has no data form: one XML cannot hold is left out.
                if (!PropertyList::isXmlText(key)) {
                    warn("plist: key left out, not text XML can hold");
                    continue;
                }
                out += pad + "\t<key>";
                escapeInto(out, key);
                out += "</key>\n";
                writeValue(out, v, indent + 1);
            }
            out += pad + "</dict>\n";
            return;
    }
}

}  // namespace

// Returns null on every failure, with the reason already logged. The size and signature tests run
// before pugixml, so oversized input is never parsed and a binary list gets a clear message
// instead of an XML error.
Value PropertyList::parse(std::string_view bytes, const std::string& source) {
    Reader reader{source};
    if (bytes.size() > kMaxInputBytes) {
        reader.fail("too large");
        return Value();
    }
    if (bytes.substr(0, 6) == "bplist") {
        reader.fail("binary property list");
        return Value();
    }
    pugi::xml_document doc;
    // The encoding as other readers find it: UTF-8, or UTF-16 or UTF-32 by the
    // byte-order mark or the first characters; text comes out as UTF-8.
    pugi::xml_parse_result result =
        doc.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_auto);
    if (!result) {
        reader.fail(result.description());
        return Value();
    }
    pugi::xml_node root = doc.document_element();
    // The plist wrapper is optional: a document whose root is directly a dict or another value is
    // read too. A wrapper without any element inside ends as "empty list".
    if (std::strcmp(root.name(), "plist") == 0) {
        root = root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    }
    if (!root) {
        reader.fail("empty list");
        return Value();
    }
    Value value = reader.read(root, 0);
    // A failed walk may have built part of a tree, which is dropped here so that callers never see
    // half a list.
    return reader.failed ? Value() : value;
}

namespace {

/// The root when it has the wanted type, else null (logged).
Value rootOfType(std::string_view bytes, const std::string& source, Value::Type type, const char* what) {
    Value root = PropertyList::parse(bytes, source);
    // A null root passes through silently because parse or read has already logged why; only a
    // wrong type is reported below.
    if (root.isNull() || root.getType() == type) return root;
    warn("plist: parse failed: %s (root is not %s)", source.c_str(), what);
    return Value();
}

}  // namespace

ValueMap PropertyList::parseMap(std::string_view bytes, const std::string& source) {
    // The temporary root lives until the returned map has been built, so the call must stay a
    // single expression.
    return rootOfType(bytes, source, Value::Type::MAP, "a dict").asValueMap();
}

ValueVector PropertyList::parseVector(std::string_view bytes, const std::string& source) {
    return rootOfType(bytes, source, Value::Type::VECTOR, "an array").asValueVector();
}

// Tells whether XML can carry the text unchanged as characters: valid UTF-8 without control
// characters other than tab, line feed and carriage return. Empty text passes.
bool PropertyList::isXmlText(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t length = decodeUtf8At(text, i, cp);
        const bool allowed = cp >= 0x20 || cp == '\t' || cp == '\n' || cp == '\r';
        // A length of 0 must end the loop, since i would otherwise never advance.
        if (length == 0 || !allowed || isSurrogate(cp) || cp == 0xFFFE || cp == 0xFFFF) return false;
        i += length;
    }
    return true;
}

std::string PropertyList::decodeBase64(const std::string& text) {
    // The qualification is needed: a bare decodeBase64 would name this member and call itself
    // forever.
    return engine::decodeBase64(text);
}

std::string PropertyList::serialize(const ValueMap& map) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    writeValue(out, Value(map), 0);
    out += "</plist>\n";
    return out;
}

}  // namespace engine
