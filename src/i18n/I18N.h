// Translations: the table of every translatable text (a key per row, a language code per
// column), the current language, lookups with placeholders and the language-changed event.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/Event.h"
#include "framework/Singleton.h"
#include "i18n/CSVReader.h"

namespace Tovrel {

// A translation that is not a valid composite format for its parameters.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Composite formatting with text arguments: "{0}" is the first argument, "{{" and "}}" are
// literal braces, "{0,5}" / "{0,-5}" pad; a missing argument or a lone brace throws FormatError.
std::string FormatStrict(std::string_view pattern, const std::vector<std::string>& args);

class I18N : public engine::ComponentT<I18N, SingletonComponent<I18N>> {
public:
    static constexpr const char* kTypeName = "I18N";
    using LanguageChange = std::string;  // the event carries the new language code

    // Editor values: the table's text and the starting language.
    std::string assetLang;
    std::string defaultLang = "EN";

    // Handlers run synchronously inside SetLang, in the order they subscribed.
    static engine::Event<const LanguageChange&>& OnLanguageChanged() {
        static engine::Event<const LanguageChange&> e;
        return e;
    }

    void SetLang(const std::string& lang);
    const std::string& GetLang() const { return defaultLang; }
    // Throw std::out_of_range for an unknown key or language, FormatError for a bad pattern.
    std::string GetValue(const std::string& key) const;
    std::string GetValue(const std::string& key, const std::vector<std::string>& langParams) const;
    const CSVObject& csv() const { return m_csv; }

protected:
    void OnAwake() override;

private:
    CSVObject m_csv;
};

// Puts the translation of langKey into the text label on its own node and keeps it current.
class I18NText : public engine::ComponentT<I18NText> {
public:
    I18NText() = default;
    I18NText(const I18NText& o) : ComponentT(o), langKey(o.langKey), langParams(o.langParams) {}

    std::string langKey;                  // "": the component leaves the label alone
    std::vector<std::string> langParams;  // values for {0}, {1}, ...

    void SetLangKey(const std::string& key);
    void SetLangParams(const std::vector<std::string>& param);
    // A lookup that fails is logged and the label keeps its previous text.
    void UpdateTranslation();

    void Start() override;
    void OnDestroy() override;

private:
    int m_listener = 0;
};

}  // namespace Tovrel
