#include "framework/core/JsonDictConverter.h"

#include <cjson/cJSON.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "framework/core/Saturate.h"

using namespace engine;

namespace {

using JsonTree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

void reportUnrecognisedType() {
    log::warning("JsonDictConverter met an unrecognised type");
}

}  // namespace

JsonDictNumber::JsonDictNumber(double value) : m_intValue(saturatedInt(value)), m_doubleValue(value) {}

JsonDictConverter* JsonDictConverter::sharedConverter() {
    static JsonDictConverter converter;
    return &converter;
}

Ref<Dictionary> JsonDictConverter::dictionaryFrom(const std::string& json) const {
    const JsonTree tree(cJSON_Parse(json.c_str()), cJSON_Delete);
    if (!cJSON_IsObject(tree.get())) return nullptr;
    return as<Dictionary>(getJsonObj(tree.get()));
}

Ref<Dictionary> JsonDictConverter::dictionaryFromFile(const std::string& path) const {
    return dictionaryFrom(Files::instance().read(path).value_or(""));
}

Ref<Object> JsonDictConverter::getJsonObj(const cJSON* json) const {
    if (cJSON_IsBool(json)) return JsonDictNumber::create(cJSON_IsTrue(json) ? 1 : 0);
    if (cJSON_IsNumber(json)) return JsonDictNumber::create(json->valuedouble);
    if (cJSON_IsNull(json)) return make<JsonDictNull>();
    if (cJSON_IsString(json)) return String::create(json->valuestring);
    if (cJSON_IsArray(json)) {
        const Ref<Array> array = Array::create();
        convertJsonToArray(json, array);
        return array;
    }
    if (cJSON_IsObject(json)) {
        const Ref<Dictionary> dictionary = Dictionary::create();
        convertJsonToDictionary(json, dictionary);
        return dictionary;
    }
    reportUnrecognisedType();
    return nullptr;
}

void JsonDictConverter::convertJsonToDictionary(const cJSON* json, Dictionary* dictionary) const {
    dictionary->clear();
    if (!cJSON_IsObject(json)) return;
    for (const cJSON* member = json->child; member; member = member->next) {
        dictionary->set(member->string, getJsonObj(member));
    }
}

void JsonDictConverter::convertJsonToArray(const cJSON* json, Array* array) const {
    array->clear();
    if (!cJSON_IsArray(json)) return;
    for (const cJSON* element = json->child; element; element = element->next) array->add(getJsonObj(element));
}

std::string JsonDictConverter::strFrom(const Dictionary* dictionary) const {
    const JsonTree tree(cJSON_CreateObject(), cJSON_Delete);
    if (dictionary) convertDictionaryToJson(dictionary, tree.get());
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_Print(tree.get()), cJSON_free);
    return text ? text.get() : "";
}

cJSON* JsonDictConverter::getObjJson(Object* object) const {
    if (const auto* text = as<String>(object)) return cJSON_CreateString(text->text().c_str());
    if (const auto* number = as<JsonDictNumber>(object)) return cJSON_CreateNumber(number->doubleValue());
    if (as<JsonDictNull>(object)) return cJSON_CreateNull();
    if (const auto* array = as<Array>(object)) {
        cJSON* json = cJSON_CreateArray();
        convertArrayToJson(array, json);
        return json;
    }
    if (const auto* dictionary = as<Dictionary>(object)) {
        cJSON* json = cJSON_CreateObject();
        convertDictionaryToJson(dictionary, json);
        return json;
    }
    reportUnrecognisedType();
    return nullptr;
}

void JsonDictConverter::convertDictionaryToJson(const Dictionary* dictionary, cJSON* json) const {
    for (const auto& [key, value] : *dictionary) {
        if (cJSON* member = getObjJson(value)) cJSON_AddItemToObject(json, key.c_str(), member);
    }
}

void JsonDictConverter::convertArrayToJson(const Array* array, cJSON* json) const {
    for (const Ref<Object>& value : *array) {
        if (!value) break;
        if (cJSON* element = getObjJson(value)) cJSON_AddItemToArray(json, element);
    }
}
