/*
 * Turns XML layout files into node trees and timelines. loadFile resolves a name, parses and
 * checks the document, and keeps it in a cache by full path; createNode then builds a fresh tree
 * from the cached XML on each call, while createTimeline makes a timeline over the shared data.
 * Bad attribute values are logged by Reader and replaced with defaults, so one wrong value doesn't
 * fail the file. Percent and pin values are stored in LayoutInfo components during the build and
 * take effect when doLayout runs on the tree.
 */
#include "engine/ui/LayoutLoader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "LayoutInfo.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace engine::ui {
namespace {

// Deeper trees are refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 128;
// Far above any editor's rate; beyond some rate a frame is shorter than the
// playhead's clock can count and a looping range would never finish a tick.
constexpr float kMaxFps = 1000;

// root is a handle into doc and is valid only as long as doc lives, so the two stay together;
// sharing the struct as const lets many builds read one parse.
struct ParsedFile {
    pugi::xml_document doc;
    pugi::xml_node root;                           // the one root <node>
    std::shared_ptr<const TimelineData> timeline;  // null when the file has none
};

std::map<std::string, std::shared_ptr<const ParsedFile>>& cache() {
    static auto* files = new std::map<std::string, std::shared_ptr<const ParsedFile>>;
    return *files;
}

// ---- attribute values (locale-independent) -------------------------------------

// Reads values of one file, logging the bad ones with the file's name.
class Reader {
  public:
    explicit Reader(const std::string& file) : file_(file) {}

    std::optional<float> number(const pugi::xml_node& n, const char* attr) const {
        pugi::xml_attribute a = n.attribute(attr);
        // An absent or empty attribute counts as unset and gives null silently; text that isn't a
        // number is logged as well.
        if (!a || !*a.value()) return std::nullopt;
        if (auto v = parseNumber(a.value())) return v;
        bad(attr, a.value());
        return std::nullopt;
    }
    float number(const pugi::xml_node& n, const char* attr, float fallback) const {
        return number(n, attr).value_or(fallback);
    }
    int integer(const pugi::xml_node& n, const char* attr, int fallback) const {
        std::optional<float> v = number(n, attr);
        if (!v) return fallback;
        // The 2e9 bound keeps the cast within int, whose maximum is 2147483647; 2.5 and 3e9 are
        // both logged and give the fallback.
        if (*v != std::floor(*v) || std::fabs(*v) > 2e9f) {
            bad(attr, n.attribute(attr).value());
            return fallback;
        }
        return static_cast<int>(*v);
    }
    bool boolean(const pugi::xml_node& n, const char* attr, bool fallback) const {
        pugi::xml_attribute a = n.attribute(attr);
        if (!a) return fallback;
        // Unlike in number, an attribute that is present but empty is a bad value here and is
        // logged.
        if (auto v = parseBool(a.value())) return *v;
        bad(attr, a.value());
        return fallback;
    }
    std::string text(const pugi::xml_node& n, const char* attr) const { return n.attribute(attr).value(); }
    /// A picture or font name; "" when unset or refused (out of the assets).
    std::string asset(const pugi::xml_node& n, const char* attr) const {
        return FileUtils::getInstance().assetName(text(n, attr), file_);
    }
    /// "r,g,b" or "r,g,b,a", each 0-255.
    std::optional<Color4> color(const pugi::xml_node& n, const char* attr) const {
        pugi::xml_attribute a = n.attribute(attr);
        if (!a) return std::nullopt;
        std::vector<float> v = parseList(a.value());
        bool ok = (v.size() == 3 || v.size() == 4) &&
                  std::all_of(v.begin(), v.end(), [](float c) { return c >= 0 && c <= 255; });
        if (!ok) {
            bad(attr, a.value());
            return std::nullopt;
        }
        // The range check above keeps the narrowing exact apart from rounding: 127.5 gives 128,
        // while an unchecked 256 would wrap to 0.
        auto byte = [](float c) { return static_cast<uint8_t>(std::lround(c)); };
        return Color4(byte(v[0]), byte(v[1]), byte(v[2]), v.size() == 4 ? byte(v[3]) : 255);
    }

    static std::optional<float> parseNumber(std::string_view s) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        // from_chars ignores the locale but takes no leading plus, so one is removed first. The
        // whole text must be used up, which refuses "12px", and the finite test refuses "inf" and
        // "nan", which from_chars accepts.
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        float v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
            return std::nullopt;
        return v;
    }
    static std::optional<bool> parseBool(std::string_view s) {
        if (s == "true" || s == "1") return true;
        if (s == "false" || s == "0") return false;
        return std::nullopt;
    }
    /// Comma-separated numbers; empty when any part is not a number.
    static std::vector<float> parseList(std::string_view s) {
        std::vector<float> out;
        for (;;) {
            size_t comma = s.find(',');
            // Without a comma, substr takes the rest of the text. An empty part isn't a number, so
            // "1,2," gives an empty list, not two values.
            std::optional<float> v = parseNumber(s.substr(0, comma));
            if (!v) return {};
            out.push_back(*v);
            if (comma == std::string_view::npos) return out;
            s.remove_prefix(comma + 1);
        }
    }

    void bad(const char* attr, const char* value) const {
        warn("LayoutLoader: bad value %s=\"%s\" in %s", attr, value, file_.c_str());
    }
    const std::string& file() const { return file_; }

  private:
    std::string file_;
};

// ---- timeline ---------------------------------------------------------------------

std::optional<TimelineData::Property> propertyNamed(std::string_view s) {
    using P = TimelineData::Property;
    static const std::map<std::string_view, P> names{
        {"position", P::POSITION}, {"scale", P::SCALE}, {"rotation", P::ROTATION}, {"opacity", P::OPACITY},
        {"visible", P::VISIBLE},   {"color", P::COLOR}, {"texture", P::TEXTURE}};
    auto it = names.find(s);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

std::optional<TimelineData::Ease> easeNamed(std::string_view s) {
    using E = TimelineData::Ease;
    // The empty name stands for an absent ease attribute, so a key without one is linear and
    // nothing is logged.
    static const std::map<std::string_view, E> names{{"", E::LINEAR},          {"linear", E::LINEAR},
                                                     {"step", E::STEP},        {"quadIn", E::QUAD_IN},
                                                     {"quadOut", E::QUAD_OUT}, {"quadInOut", E::QUAD_IN_OUT}};
    auto it = names.find(s);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

// The key's value for the property; false when it does not fit.
bool readKeyValue(TimelineData::Property p, const char* value, TimelineData::Key& key) {
    using P = TimelineData::Property;
    if (p == P::TEXTURE) {
        key.text = value;
        return true;
    }
    if (p == P::VISIBLE) {
        std::optional<bool> b = Reader::parseBool(value);
        if (b) key.v[0] = *b ? 1 : 0;
        return b.has_value();
    }
    // Counts must match exactly: position and scale take two numbers, colour three, rotation and
    // opacity one. "10,20" fits a position, "10" does not. This also keeps the copy below within
    // the values the property uses.
    size_t want = (p == P::POSITION || p == P::SCALE) ? 2 : p == P::COLOR ? 3 : 1;
    std::vector<float> v = Reader::parseList(value);
    if (v.size() != want) return false;
    std::copy(v.begin(), v.end(), key.v);
    return true;
}

std::shared_ptr<const TimelineData> readTimeline(const pugi::xml_node& t, const Reader& r) {
    auto data = std::make_shared<TimelineData>();
    data->duration = std::max(0, r.integer(t, "duration", 0));
    data->fps = r.number(t, "fps", 60);
    // Zero, negative and too high rates fall back to 60; text that isn't a number was already
    // logged and replaced by number.
    if (data->fps <= 0 || data->fps > kMaxFps) {
        r.bad("fps", t.attribute("fps").value());
        data->fps = 60;
    }
    for (pugi::xml_node a : t.children("animation")) {
        std::string name = r.text(a, "name");
        if (name.empty() || !a.attribute("start") || !a.attribute("end")) {
            warn("LayoutLoader: animation without name or range in %s", r.file().c_str());
            continue;
        }
        // Two animations with the same name: the later one in the file replaces the earlier.
        data->animations[name] = {r.integer(a, "start", 0), r.integer(a, "end", 0)};
    }
    for (pugi::xml_node tr : t.children("track")) {
        TimelineData::Track track;
        track.target = r.text(tr, "target");
        std::optional<TimelineData::Property> p = propertyNamed(tr.attribute("property").value());
        if (!p) {
            r.bad("property", tr.attribute("property").value());
            continue;
        }
        track.property = *p;
        for (pugi::xml_node k : tr.children("key")) {
            TimelineData::Key key;
            key.frame = r.integer(k, "frame", 0);
            std::optional<TimelineData::Ease> ease = easeNamed(k.attribute("ease").value());
            if (!ease) r.bad("ease", k.attribute("ease").value());
            // An unknown ease is logged but the key survives as linear; a value that doesn't fit
            // its property drops the key.
            key.ease = ease.value_or(TimelineData::Ease::LINEAR);
            if (!readKeyValue(track.property, k.attribute("value").value(), key)) {
                r.bad("value", k.attribute("value").value());
                continue;
            }
            // A picture out of the assets is refused (logged) and its key dropped.
            if (track.property == TimelineData::Property::TEXTURE && !key.text.empty() &&
                r.asset(k, "value").empty())
                continue;
            track.keys.push_back(std::move(key));
        }
        // Puts the keys in frame order whatever their order in the file; stable, so keys on the
        // same frame keep their file order.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const auto& a, const auto& b) { return a.frame < b.frame; });
        data->tracks.push_back(std::move(track));
    }
    for (pugi::xml_node e : t.children("event"))
        data->events.push_back({r.integer(e, "frame", 0), r.text(e, "name")});
    std::stable_sort(data->events.begin(), data->events.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return data;
}

// ---- files ---------------------------------------------------------------------------

int depthOf(const pugi::xml_node& n, int limit) {
    int deepest = 0;
    for (pugi::xml_node c : n.children("node")) {
        // Giving up when the limit runs out keeps this check from recursing past the depth it
        // guards. From a limit of 128, the 128th nested child runs with limit 0; if it has a child
        // too, 129 is returned and grows on the way up, so the caller sees more than kMaxDepth. A
        // root without children gives 0.
        if (limit <= 0) return kMaxDepth + 1;
        deepest = std::max(deepest, 1 + depthOf(c, limit - 1));
    }
    return deepest;
}

std::shared_ptr<const ParsedFile> loadFile(const std::string& name) {
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (path.empty()) {
        warn("LayoutLoader: load failed: %s", name.c_str());
        return nullptr;
    }
    // Keyed by the resolved path, so different names for one file share an entry.
    auto& files = cache();
    if (auto it = files.find(path); it != files.end()) return it->second;

    std::string text = FileUtils::getInstance().readText(path);
    auto file = std::make_shared<ParsedFile>();
    // load_buffer copies the text, so the local string may go away while the document lives on.
    pugi::xml_parse_result parsed =
        file->doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    pugi::xml_node layout = file->doc.child("layout");
    if (!parsed || !layout) {
        warn("LayoutLoader: parse failed: %s", name.c_str());
        return nullptr;
    }
    auto roots = layout.children("node");
    if (std::distance(roots.begin(), roots.end()) != 1) {
        warn("LayoutLoader: parse failed (needs one root node): %s", name.c_str());
        return nullptr;
    }
    file->root = *roots.begin();
    if (depthOf(file->root, kMaxDepth) > kMaxDepth) {
        warn("LayoutLoader: parse failed (nested too deep): %s", name.c_str());
        return nullptr;
    }
    // The timeline is read here, once per parse, so its warnings appear on the first load and not
    // with each node tree.
    if (pugi::xml_node t = layout.child("timeline")) file->timeline = readTimeline(t, Reader(name));
    // Reached after the checks above, so a file that fails isn't cached and is read again, with
    // its warning, at the next call.
    files[path] = file;
    return file;
}

// ---- nodes ---------------------------------------------------------------------------

void readParameters(const pugi::xml_node& n, const Reader& r, LayoutInfo& info) {
    if (pugi::xml_node p = n.child("percent")) {
        info.percentX = r.number(p, "x");
        info.percentY = r.number(p, "y");
        info.percentWidth = r.number(p, "width");
        info.percentHeight = r.number(p, "height");
    }
    if (pugi::xml_node p = n.child("pin")) {
        info.pinLeft = r.number(p, "left");
        info.pinRight = r.number(p, "right");
        info.pinBottom = r.number(p, "bottom");
        info.pinTop = r.number(p, "top");
        // layoutNode would let right overwrite left, so one of two opposite pins is cleared here
        // and at most one per axis reaches it.
        if (info.pinLeft && info.pinRight) {
            warn("LayoutLoader: pin left and right in %s: left kept", r.file().c_str());
            info.pinRight.reset();
        }
        if (info.pinBottom && info.pinTop) {
            warn("LayoutLoader: pin bottom and top in %s: bottom kept", r.file().c_str());
            info.pinTop.reset();
        }
    }
}

// The node of the kind with its kind attributes; `centred` tells whether the
// kind's default anchor is its centre.
Node* makeKind(const std::string& kind, const pugi::xml_node& n, const Reader& r, bool& centred) {
    centred = true;
    if (kind == "Sprite") {
        std::string file = r.asset(n, "texture");
        Sprite* sprite = file.empty() ? nullptr : Sprite::create(file);
        if (!file.empty() && !sprite) warn("LayoutLoader: picture load failed: %s", file.c_str());
        // A sprite whose picture is missing still becomes an empty sprite, so its name, position
        // and children have a node to sit on.
        return sprite ? sprite : Sprite::create();
    }
    if (kind == "ImageView") {
        ImageView* v = ImageView::create();
        if (std::string file = r.asset(n, "texture"); !file.empty()) v->loadTexture(file);
        return v;
    }
    if (kind == "Button") {
        Button* b = Button::create();
        b->loadTextures(r.asset(n, "normal"), r.asset(n, "pressed"), r.asset(n, "disabled"));
        b->setPressedZoom(r.boolean(n, "pressedZoom", false));
        b->setZoomScale(r.number(n, "zoomScale", 0.1f));
        return b;
    }
    if (kind == "CheckBox") {
        CheckBox* c = CheckBox::create();
        c->loadTextures(r.asset(n, "background"), r.asset(n, "backgroundSelected"), r.asset(n, "cross"),
                        r.asset(n, "backgroundDisabled"), r.asset(n, "crossDisabled"));
        c->setSelected(r.boolean(n, "selected", false));
        return c;
    }
    if (kind == "Text") {
        Text* t = Text::create();
        t->setFontName(r.asset(n, "font"));
        t->setFontSize(r.number(n, "fontSize", 20));
        if (auto c = r.color(n, "textColor")) t->setTextColor(*c);
        std::string h = r.text(n, "hAlign"), v = r.text(n, "vAlign");
        t->setTextHorizontalAlignment(h == "center"  ? TextHAlign::CENTER
                                      : h == "right" ? TextHAlign::RIGHT
                                                     : TextHAlign::LEFT);
        t->setTextVerticalAlignment(v == "center"   ? TextVAlign::CENTER
                                    : v == "bottom" ? TextVAlign::BOTTOM
                                                    : TextVAlign::TOP);
        t->setTextAreaSize(Size(r.number(n, "areaWidth", 0), r.number(n, "areaHeight", 0)));
        t->setString(r.text(n, "text"));
        return t;
    }
    // The kinds above return before this; the ones below anchor at the lower left corner by
    // default.
    centred = false;
    if (kind == "Layout" || kind == "ScrollView") {
        // A ScrollView is a Layout, so both share the attributes below; clipping defaults to on
        // for a scroll view and off for a layout.
        Layout* l = kind == "Layout" ? Layout::create() : ScrollView::create();
        l->setClippingEnabled(r.boolean(n, "clip", kind == "ScrollView"));
        // The opacity comes from bgOpacity, not from a fourth number in bgColor, and is clamped so
        // that 300 gives 255 instead of wrapping to 44.
        if (auto c = r.color(n, "bgColor"))
            l->setBackgroundColor(c->rgb(), uint8_t(std::clamp(r.integer(n, "bgOpacity", 255), 0, 255)));
        if (std::string file = r.asset(n, "bgImage"); !file.empty()) l->setBackgroundImage(file);
        return l;
    }
    if (kind != "Node")
        warn("LayoutLoader: unknown kind \"%s\" in %s: loaded as Node", kind.c_str(), r.file().c_str());
    return Node::create();
}

void applyScrollAttributes(ScrollView* s, const pugi::xml_node& n, const Reader& r) {
    std::string d = r.text(n, "direction");
    s->setDirection(d == "horizontal" ? ScrollView::Direction::HORIZONTAL
                    : d == "both"     ? ScrollView::Direction::BOTH
                                      : ScrollView::Direction::VERTICAL);
    s->setBounceEnabled(r.boolean(n, "bounce", false));
    // The inner size defaults to the view's own size, so this has to run after buildNode has set
    // width and height.
    const Size& view = s->getContentSize();
    s->setInnerContainerSize(
        Size(r.number(n, "innerWidth", view.width), r.number(n, "innerHeight", view.height)));
}

Node* buildNode(const pugi::xml_node& n, const Reader& r) {
    std::string kind = n.attribute("kind").value();
    bool centred = false;
    Node* node = makeKind(kind, n, r, centred);
    node->setName(r.text(n, "name"));
    node->setTag(r.integer(n, "tag", -1));
    float anchor = centred ? 0.5f : 0;
    node->setAnchorPoint(Vec2(r.number(n, "anchorX", anchor), r.number(n, "anchorY", anchor)));
    std::optional<float> w = r.number(n, "width"), h = r.number(n, "height");
    // Untouched without width or height, because setContentSize on an image view or check box
    // would stop its pictures from setting the size. With just one of them given, the other keeps
    // the node's own value.
    if (w || h) {
        const Size& own = node->getContentSize();
        node->setContentSize(Size(w.value_or(own.width), h.value_or(own.height)));
    }
    if (auto* scroll = dynamic_cast<ScrollView*>(node)) applyScrollAttributes(scroll, n, r);
    node->setPosition(Vec2(r.number(n, "x", 0), r.number(n, "y", 0)));
    node->setScale(r.number(n, "scaleX", 1), r.number(n, "scaleY", 1));
    node->setRotation(r.number(n, "rotation", 0));
    node->setVisible(r.boolean(n, "visible", true));
    // A group fades and tints as one, as the layout's author sees it.
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(true);
    node->setOpacity(uint8_t(std::clamp(r.integer(n, "opacity", 255), 0, 255)));
    if (auto c = r.color(n, "color")) node->setColor(c->rgb());
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        // Applied to each widget, so a kind missing from this list ends up without touch unless
        // the file asks for it, whatever its constructor chose.
        bool touchDefault = kind == "Button" || kind == "CheckBox" || kind == "ScrollView";
        widget->setEnabled(r.boolean(n, "enabled", true));
        widget->setTouchEnabled(r.boolean(n, "touchEnabled", touchDefault));
        widget->setSwallowTouches(r.boolean(n, "swallow", true));
    }

    LayoutInfo* info = LayoutInfo::create();
    info->id = n.attribute("id") ? r.text(n, "id") : node->getName();
    readParameters(n, r, *info);
    // Attached just when it says more than the name does; LayoutInfo::idOf falls back to the name
    // for a node without one.
    if (info->id != node->getName() || info->hasParameters()) node->addComponent(info);

    // The z value is read from the child's element but used here, as the parent's addChild takes
    // the order. The child's subtree is complete before it is attached.
    for (pugi::xml_node c : n.children("node")) node->addChild(buildNode(c, r), r.integer(c, "z", 0));
    return node;
}

void layoutNode(Node* node) {
    Node* parent = node->getParent();
    LayoutInfo* info = LayoutInfo::of(node);
    // The root of a freshly built tree has no parent, so its own percent and pin values wait until
    // it is added somewhere and doLayout runs.
    if (!parent || !info || !info->hasParameters()) return;
    const Size& ps = parent->getContentSize();
    // Size is settled before position, because the pins below measure from the final width and
    // height.
    Size size = node->getContentSize();
    if (info->percentWidth) size.width = ps.width * *info->percentWidth;
    if (info->percentHeight) size.height = ps.height * *info->percentHeight;
    // Skipped when nothing changed, since the call would fix the size of an image view or check
    // box.
    if (size != node->getContentSize()) node->setContentSize(size);

    Vec2 p = node->getPosition();
    if (info->percentX) p.x = ps.width * *info->percentX;
    if (info->percentY) p.y = ps.height * *info->percentY;
    const Vec2& a = node->getAnchorPoint();
    float w = size.width * node->getScaleX(), h = size.height * node->getScaleY();
    // Pins come after percent and win on the same axis. The position is that of the anchor, so the
    // anchor's share of the scaled size counts: with a parent 400 wide, a node 100 wide, scale 1,
    // anchor 0.5 and a right pin of 10, x is 400 - 10 - 50 = 340 and the right edge lies at 390.
    if (info->pinLeft) p.x = *info->pinLeft + a.x * w;
    if (info->pinRight) p.x = ps.width - *info->pinRight - (1 - a.x) * w;
    if (info->pinBottom) p.y = *info->pinBottom + a.y * h;
    if (info->pinTop) p.y = ps.height - *info->pinTop - (1 - a.y) * h;
    node->setPosition(p);
}

void layoutTree(Node* node) {
    // Parents before children: a child's percent and pins read the size its parent has just been
    // given.
    layoutNode(node);
    for (Node* child : node->getChildren()) layoutTree(child);
}

}  // namespace

Node* LayoutLoader::createNode(const std::string& name) {
    // Holding the shared pointer keeps the parsed file alive through the build, even if the cache
    // is cleared meanwhile.
    std::shared_ptr<const ParsedFile> file = loadFile(name);
    if (!file) return nullptr;
    return buildNode(file->root, Reader(name));
}

Timeline* LayoutLoader::createTimeline(const std::string& name) {
    std::shared_ptr<const ParsedFile> file = loadFile(name);
    if (!file) return nullptr;
    if (!file->timeline) {
        warn("LayoutLoader: no timeline in %s", name.c_str());
        return nullptr;
    }
    return Timeline::create(file->timeline);
}

void LayoutLoader::doLayout(Node* root) {
    if (root) layoutTree(root);
}

void LayoutLoader::clearCache() {
    // Drops the cache's references, so the next request for a file reads it again; parsed data
    // still referenced elsewhere stays alive.
    cache().clear();
}

}  // namespace engine::ui
