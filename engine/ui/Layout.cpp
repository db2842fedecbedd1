#include "engine/ui/Layout.h"

#include <json/json.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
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

Vec2 readPair(const Value& value, Vec2 fallback = {}) {
    if (value.isNull()) return fallback;
    if (value.isNumeric()) return {value.asFloat(), value.asFloat()};
    return {value[0].asFloat(), value[1].asFloat()};
}

Size readSize(const Value& value) {
    return {readPair(value).x, readPair(value).y};
}

Color4 readColor(const Value& value, Color4 fallback) {
    if (value.isNull()) return fallback;
    const auto channel = [&](Json::ArrayIndex i) { return static_cast<uint8_t>(value.get(i, 255).asInt()); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

/// For enumerations that run start, centre, end.
template <class Enum>
Enum readAlignment(const Value& value, Enum fallback) {
    if (value.isNull()) return fallback;
    const std::string word = value.asString();
    return static_cast<Enum>(word == "center" ? 1 : word == "right" || word == "bottom" || word == "end" ? 2 : 0);
}

std::optional<Slice> readSlice(const Value& value) {
    if (value.isNull()) return std::nullopt;
    return Slice{value[0].asFloat(), value[1].asFloat(), value[2].asFloat(), value[3].asFloat()};
}

struct PictureName {
    std::string name;
    PictureSource source;
};

PictureName readPicture(const Value& value) {
    constexpr std::string_view kFilePrefix = "file:";
    const std::string name = value.asString();
    if (name.starts_with(kFilePrefix)) return {name.substr(kFilePrefix.size()), PictureSource::File};
    return {name, PictureSource::Frame};
}

TextStyle readStyle(const Value& json, TextStyle style) {
    style.font = json["font"].asString();
    style.fontSize = json.get("fontSize", style.fontSize).asFloat();
    style.color = readColor(json["textColor"], style.color);
    style.align = readAlignment(json["align"], style.align);
    style.verticalAlign = readAlignment(json["valign"], style.verticalAlign);
    style.box = readSize(json["size"]);
    style.fit = readSize(json["fit"]);
    style.outlineColor = readColor(json["outline"]["color"], style.outlineColor);
    style.outlineWidth = json["outline"]["width"].asFloat();
    style.shadowColor = readColor(json["shadow"]["color"], style.shadowColor);
    style.shadowOffset = readPair(json["shadow"]["offset"]);
    return style;
}

Ref<Node> readSprite(const Value& json) {
    const auto [name, source] = readPicture(json["picture"]);
    const Ref<Sprite> sprite = Sprite::create();
    sprite->setFrame(findPicture(name, source));
    sprite->setFlippedX(json["flipX"].asBool());
    sprite->setFlippedY(json["flipY"].asBool());
    return sprite;
}

Ref<Node> fillPanel(const Ref<Panel>& panel, const Value& json, bool clipsByDefault) {
    const auto [name, source] = readPicture(json["picture"]);
    panel->setBackgroundPicture(name, source);
    panel->setBackgroundColor(readColor(json["background"], {0, 0, 0, 0}));
    panel->setSlice(readSlice(json["slice"]));
    panel->setClipping(json.get("clip", clipsByDefault).asBool());
    return panel;
}

Ref<Node> readList(const Value& json) {
    const Ref<ListView> list = ListView::create();
    list->setDirection(json["direction"] == "horizontal" ? ListDirection::Horizontal : ListDirection::Vertical);
    list->setGravity(readAlignment(json["gravity"], ListGravity::Start));
    list->setMargin(json["margin"].asFloat());
    list->setBounces(json["bounce"].asBool());
    return fillPanel(list, json, true);
}

Ref<Node> readImage(const Value& json) {
    const auto [name, source] = readPicture(json["picture"]);
    const Ref<ImageView> image = ImageView::create(name, source);
    image->setSlice(readSlice(json["slice"]));
    image->setFlipX(json["flipX"].asBool());
    image->setFlipY(json["flipY"].asBool());
    if (const Value& data = json["data"]; !data.isNull()) {
        image->setData({data["text"].asString(), data["float"].asFloat(), data["double"].asDouble(),
                        data["int"].asInt(), data["bool"].asBool(), readColor(data["color"], {}),
                        data["resourceType"].asInt(), data["resourcePath"].asString()});
    }
    return image;
}

Ref<Node> readButton(const Value& json) {
    const Ref<Button> button = Button::create();
    button->title()->setStyle(readStyle(json["title"], button->title()->style()));
    button->setTitleText(json["title"]["text"].asString());
    button->setTitleOffset(readPair(json["titleOffset"]));
    for (const auto& [state, key] : {std::pair{ButtonState::Normal, "picture"},
                                     {ButtonState::Pressed, "pressed"},
                                     {ButtonState::Disabled, "disabled"}}) {
        const auto [name, source] = readPicture(json[key]);
        button->setPicture(state, name, source);
    }
    button->setSlice(readSlice(json["slice"]));
    return button;
}

Ref<Node> readText(const Value& json) {
    const Ref<Text> text = Text::create();
    text->setStyle(readStyle(json, {}));
    text->setText(json["text"].asString());
    return text;
}

Ref<Node> readAtlasText(const Value& json) {
    const auto [name, source] = readPicture(json["picture"]);
    const Ref<AtlasText> text = AtlasText::create();
    text->setGlyphs(name, source, readSize(json["glyphSize"]), json.get("firstChar", "0").asString()[0]);
    text->setText(json["text"].asString());
    return text;
}

Ref<Node> readLoadingBar(const Value& json) {
    const auto [name, source] = readPicture(json["picture"]);
    const Ref<LoadingBar> bar = LoadingBar::create();
    bar->setPicture(name, source);
    bar->setSlice(readSlice(json["slice"]));
    bar->setGrowsLeftwards(json["direction"] == "left");
    bar->setPercent(json.get("percent", 100).asFloat());
    return bar;
}

Ref<Node> readKind(const Value& json) {
    const std::string type = json["type"].asString();
    if (type == "node") return Node::create();
    if (type == "sprite") return readSprite(json);
    if (type == "particles") return ParticleSystem::create(json["file"].asString());
    if (type == "panel") return fillPanel(Panel::create(), json, false);
    if (type == "list") return readList(json);
    if (type == "image") return readImage(json);
    if (type == "button") return readButton(json);
    if (type == "text") return readText(json);
    if (type == "atlasText") return readAtlasText(json);
    if (type == "loadingBar") return readLoadingBar(json);
    throw std::runtime_error("unknown type \"" + type + "\"");
}

void fillWidget(Widget& widget, const Value& json) {
    if (json.isMember("size")) widget.setAdaptsToContent(false);
    if (json.isMember("positionPercent")) widget.setPositionPercent(readPair(json["positionPercent"]));
    if (json.isMember("sizePercent")) widget.setSizePercent(readPair(json["sizePercent"]));
    widget.setTouchEnabled(json.get("touch", widget.isTouchEnabled()).asBool());
    widget.setSwallowsTouches(json.get("swallow", true).asBool());
}

Ref<Node> readNode(const Value& json) {
    Ref<Node> node = readKind(json);
    if (!node) return nullptr;
    node->setName(json["name"].asString());
    node->setTag(json.get("tag", Node::kNoTag).asInt());
    node->setZOrder(json["z"].asInt());
    node->setPosition(readPair(json["position"]));
    node->setAnchor(readPair(json["anchor"], node->anchor()));
    const Vec2 scale = readPair(json["scale"], {1, 1});
    node->setScale(scale.x, scale.y);
    node->setRotation(json["rotation"].asFloat());
    node->setVisible(json.get("visible", true).asBool());
    node->setOpacity(static_cast<uint8_t>(json.get("opacity", 255).asInt()));
    node->setColor(readColor(json["color"], withAlpha(kWhite)).rgb());
    if (json.isMember("size")) node->setContentSize(readSize(json["size"]));
    if (auto* widget = as<Widget>(node)) fillWidget(*widget, json);

    auto* list = as<ListView>(node);
    for (const Value& child : json["children"]) (list ? list->content() : node.get())->addChild(readNode(child));
    if (list) list->layOutItems();
    return node;
}

}  // namespace

Ref<Widget> loadLayout(const std::string& file) {
    const std::optional<std::string> text = Files::instance().read(file);
    if (!text) {
        log::missingAsset("layout", file);
        return nullptr;
    }
    try {
        Value parsed;
        std::istringstream(*text) >> parsed;
        const Value& json = parsed;
        FrameCache::instance().loadSheets(json["sheets"]);
        if (auto* root = as<Widget>(readNode(json["root"]))) return root;
        throw std::runtime_error("its root is no widget");
    } catch (const std::exception& fault) {
        log::error("the layout %s is malformed: %s", file.c_str(), fault.what());
        return nullptr;
    }
}

}  // namespace engine
