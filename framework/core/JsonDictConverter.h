#pragma once

#include <string>

#include "engine/core/Containers.h"

struct cJSON;

/// A JSON number or boolean, in both of the forms in which the game reads numbers.
class JsonDictNumber : public engine::Object {
public:
    static engine::Ref<JsonDictNumber> create(double value) { return engine::make<JsonDictNumber>(value); }
    explicit JsonDictNumber(double value);

    /// Cut towards zero, and held within the range of an int.
    int intValue() const { return m_intValue; }
    double doubleValue() const { return m_doubleValue; }

private:
    int m_intValue;
    double m_doubleValue;
};

/// A JSON null.
class JsonDictNull : public engine::Object {};

/// Converts between JSON and the engine's Dictionary, Array and String, with JsonDictNumber and JsonDictNull for the
/// rest. Level files come in this way. There is one shared instance.
class JsonDictConverter : public engine::Object {
public:
    static JsonDictConverter* sharedConverter();

    /// Null unless the text is a JSON object. Of two members with one name, the later wins.
    engine::Ref<engine::Dictionary> dictionaryFrom(const std::string& json) const;
    engine::Ref<engine::Dictionary> dictionaryFromFile(const std::string& path) const;
    engine::Ref<engine::Object> getJsonObj(const cJSON* json) const;
    /// Both empty the container first.
    void convertJsonToDictionary(const cJSON* json, engine::Dictionary* dictionary) const;
    void convertJsonToArray(const cJSON* json, engine::Array* array) const;

    /// With line breaks and tabs. Objects of other classes are left out.
    std::string strFrom(const engine::Dictionary* dictionary) const;
    /// A new node that the caller owns; null for an object that has no JSON form.
    cJSON* getObjJson(engine::Object* object) const;
    void convertDictionaryToJson(const engine::Dictionary* dictionary, cJSON* json) const;
    void convertArrayToJson(const engine::Array* array, cJSON* json) const;
};
