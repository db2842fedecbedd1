/*
 * Builds a tree of nodes from a layout's JSON. For each entry readNode has readKind make the node
 * by its type, then applies the properties that all nodes share, then those of widgets, and last
 * reads the children by recursion. The readers keep no state, and a missing key reads as null,
 * which turns into zero, false or a given fallback. Whatever is thrown at any depth ends in
 * loadLayout, so one bad entry gives up the whole layout.
 */
#include "engine/ui/Layout.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Json::Value;

Size readSize(const Value& value) {
    const Vec2 pair = json::vec2(value);
    return {pair.x, pair.y};
}

/// For enumerations that run start, centre, end.
template <class Enum>
Enum readAlignment(const Value& value, Enum fallback) {
    // Only a missing value takes the fallback. A word that is not listed below, "left" and "top"
    // among them, means the start.
    if (value.isNull()) return fallback;
    const std::string word = value.asString();
    enum { Start, Centre, End };
    if (word == "center") return static_cast<Enum>(Centre);
    // The cast relies on the enumeration's values being 0, 1 and 2 in that order: "bottom" gives
    // 2, which is TextVerticalAlign::Bottom.
    return static_cast<Enum>(word == "right" || word == "bottom" || word == "end" ? End : Start);
}

std::optional<Slice> readSlice(const Value& value) {
    if (value.isNull()) return std::nullopt;
    // An array with fewer than four numbers gives 0 for the rest.
    return Slice{value[0].asFloat(), value[1].asFloat(), value[2].asFloat(), value[3].asFloat()};
}

struct PictureName {
    std::string name;
    PictureSource source;
};

PictureName readPicture(const Value& value) {
    constexpr std::string_view kFilePrefix = "file:";
    const std::string name = value.asString();
    // "file:ui/logo.png" names the file ui/logo.png, while "logo.png" names a frame.
    if (name.starts_with(kFilePrefix)) return {name.substr(kFilePrefix.size()), PictureSource::File};
    return {name, PictureSource::Frame};
}

TextStyle readStyle(const Value& entry, TextStyle style) {
    // The style passed in fills the gaps for the font size, the colours and the alignments. The
    // font, box, fit, outline width and shadow offset are overwritten even when the entry lacks
    // them.
    style.font = entry["font"].asString();
    style.fontSize = entry.get("fontSize", style.fontSize).asFloat();
    style.color = json::color(entry["textColor"], style.color);
    style.align = readAlignment(entry["align"], style.align);
    style.verticalAlign = readAlignment(entry["valign"], style.verticalAlign);
    style.box = readSize(entry["size"]);
    style.fit = readSize(entry["fit"]);
    // A missing outline or shadow is null, and a key looked up in null gives null again, so the
    // nested lookups need no test.
    style.outlineColor = json::color(entry["outline"]["color"], style.outlineColor);
    style.outlineWidth = entry["outline"]["width"].asFloat();
    style.shadowColor = json::color(entry["shadow"]["color"], style.shadowColor);
    style.shadowOffset = json::vec2(entry["shadow"]["offset"]);
    return style;
}

Ref<Node> readSprite(const Value& entry) {
    const auto [name, source] = readPicture(entry["picture"]);
    const Ref<Sprite> sprite = Sprite::create();
    sprite->setFrame(findPicture(name, source));
    sprite->setFlippedX(entry["flipX"].asBool());
    sprite->setFlippedY(entry["flipY"].asBool());
    return sprite;
}

Ref<Node> fillPanel(const Ref<Panel>& panel, const Value& entry, bool clipsByDefault) {
    const auto [name, source] = readPicture(entry["picture"]);
    panel->setBackgroundPicture(name, source);
    panel->setBackgroundColor(json::color(entry["background"], {0, 0, 0, 0}));
    panel->setSlice(readSlice(entry["slice"]));
    // The entry's word beats the default, so a list can be told not to clip.
    panel->setClipping(entry.get("clip", clipsByDefault).asBool());
    return panel;
}

Ref<Node> readList(const Value& entry) {
    const Ref<ListView> list = ListView::create();
    list->setDirection(entry["direction"] == "horizontal" ? ListDirection::Horizontal : ListDirection::Vertical);
    list->setGravity(readAlignment(entry["gravity"], ListGravity::Start));
    list->setMargin(entry["margin"].asFloat());
    list->setBounces(entry["bounce"].asBool());
    return fillPanel(list, entry, true);
}

Ref<Node> readImage(const Value& entry) {
    const auto [name, source] = readPicture(entry["picture"]);
    const Ref<ImageView> image = ImageView::create(name, source);
    image->setSlice(readSlice(entry["slice"]));
    image->setFlipX(entry["flipX"].asBool());
    image->setFlipY(entry["flipY"].asBool());
    // Without this block the image's data() stays null, which lets the game tell absent data from
    // zeros.
    if (const Value& data = entry["data"]; !data.isNull()) {
        // The values are matched by position, so they must keep the order of ImageData's fields.
        image->setData({data["text"].asString(), data["float"].asFloat(), data["double"].asDouble(),
                        data["int"].asInt(), data["bool"].asBool(), json::color(data["color"], {}),
                        data["resourceType"].asInt(), data["resourcePath"].asString()});
    }
    return image;
}

Ref<Node> readButton(const Value& entry) {
    const Ref<Button> button = Button::create();
    // The title's own style is the fallback, so a title without "align" keeps the centring that
    // the button's constructor gave it.
    button->title()->setStyle(readStyle(entry["title"], button->title()->style()));
    button->setTitleText(entry["title"]["text"].asString());
    button->setTitleOffset(json::vec2(entry["titleOffset"]));
    for (const auto& [state, key] : {std::pair{ButtonState::Normal, "picture"},
                                     {ButtonState::Pressed, "pressed"},
                                     {ButtonState::Disabled, "disabled"}}) {
        const auto [name, source] = readPicture(entry[key]);
        button->setPicture(state, name, source);
    }
    button->setSlice(readSlice(entry["slice"]));
    return button;
}

Ref<Node> readText(const Value& entry) {
    const Ref<Text> text = Text::create();
    text->setStyle(readStyle(entry, {}));
    text->setText(entry["text"].asString());
    return text;
}

Ref<Node> readAtlasText(const Value& entry) {
    const auto [name, source] = readPicture(entry["picture"]);
    const Ref<AtlasText> text = AtlasText::create();
    // Only the first byte of "firstChar" counts.
    text->setGlyphs(name, source, readSize(entry["glyphSize"]), entry.get("firstChar", "0").asString()[0]);
    text->setText(entry["text"].asString());
    return text;
}

Ref<Node> readLoadingBar(const Value& entry) {
    const auto [name, source] = readPicture(entry["picture"]);
    const Ref<LoadingBar> bar = LoadingBar::create();
    bar->setPicture(name, source);
    bar->setSlice(readSlice(entry["slice"]));
    bar->setGrowsLeftwards(entry["direction"] == "left");
    // A bar without a percentage is full.
    bar->setPercent(entry.get("percent", 100).asFloat());
    return bar;
}

Ref<Node> readKind(const Value& entry) {
    const std::string type = entry["type"].asString();
    if (type == "node") return Node::create();
    if (type == "sprite") return readSprite(entry);
    if (type == "particles") return ParticleSystem::create(entry["file"].asString());
    if (type == "panel") return fillPanel(Panel::create(), entry, false);
    if (type == "list") return readList(entry);
    if (type == "image") return readImage(entry);
    if (type == "button") return readButton(entry);
    if (type == "text") return readText(entry);
    if (type == "atlasText") return readAtlasText(entry);
    if (type == "loadingBar") return readLoadingBar(entry);
    // Throwing, rather than skipping the entry, makes a misspelt type show up in the log with its
    // name.
    throw std::runtime_error("unknown type \"" + type + "\"");
}

void fillWidget(Widget& widget, const Value& entry) {
    // A written size is meant to last, so the widget must no longer take its size from its
    // content.
    if (entry.isMember("size")) widget.setAdaptsToContent(false);
    if (entry.isMember("positionPercent")) widget.setPositionPercent(json::vec2(entry["positionPercent"]));
    if (entry.isMember("sizePercent")) widget.setSizePercent(json::vec2(entry["sizePercent"]));
    // A missing "touch" keeps what the kind starts with: a button stays touchable, as its
    // constructor made it. "swallow" is on unless switched off.
    widget.setTouchEnabled(entry.get("touch", widget.isTouchEnabled()).asBool());
    widget.setSwallowsTouches(entry.get("swallow", true).asBool());
}

Ref<Node> readNode(const Value& entry) {
    Ref<Node> node = readKind(entry);
    if (!node) return nullptr;
    node->setName(entry["name"].asString());
    node->setTag(entry.get("tag", Node::kNoTag).asInt());
    node->setZOrder(entry["z"].asInt());
    node->setPosition(json::vec2(entry["position"]));
    // A missing anchor keeps the one that the kind set for itself.
    node->setAnchor(json::vec2(entry["anchor"], node->anchor()));
    const Vec2 scale = json::vec2(entry["scale"], {1, 1});
    node->setScale(scale.x, scale.y);
    node->setRotation(entry["rotation"].asFloat());
    node->setVisible(entry.get("visible", true).asBool());
    // Opacity is a whole number from 0 to 255, not a fraction: 0.5 would read as 0.
    node->setOpacity(static_cast<uint8_t>(entry.get("opacity", 255).asInt()));
    // The colour's alpha is dropped, as opacity has a key of its own.
    node->setColor(json::color(entry["color"], withAlpha(kWhite)).rgb());
    if (entry.isMember("size")) node->setContentSize(readSize(entry["size"]));
    if (auto* widget = as<Widget>(node)) fillWidget(*widget, entry);

    auto* list = as<ListView>(node);
    // A list's items belong in its content node, where items() looks for them. This goes round
    // addItem, which would lay out the list again for each child.
    for (const Value& child : entry["children"]) (list ? list->content() : node.get())->addChild(readNode(child));
    // Comes after the loop, when every item has its final size, scale and anchor.
    if (list) list->layOutItems();
    return node;
}

}  // namespace

Ref<Widget> loadLayout(const std::string& file) {
    // This only reports the file. Whether to give up is decided by the parse result below.
    if (!Files::instance().exists(file)) log::missingAsset("layout", file);
    const std::optional<Value> parsed = json::readFile(file);
    if (!parsed) return nullptr;
    try {
        const Value& entry = *parsed;
        // Comes before the tree is read, as its entries may name frames from these sheets.
        FrameCache::instance().loadSheets(entry["sheets"]);
        if (auto* root = as<Widget>(readNode(entry["root"]))) return root;
        // Thrown, so that it reaches the same log line as the other faults.
        throw std::runtime_error("its root is no widget");
    } catch (const std::exception& fault) {
        log::error("the layout %s is malformed: %s", file.c_str(), fault.what());
        return nullptr;
    }
}

}  // namespace engine
