/*
 * Turns translation keys into text in the current language and pushes a change of language out to
 * the labels. OnAwake reads the table, which has to happen before SetLang, since a language is
 * recognized by its column there. SetLang then updates the platform language and layout direction
 * and raises the event, on which started I18NText labels look their keys up again. Lookups report
 * failure by throwing; the label refresh and the tips catch that, so a bad row costs one text
 * only.
 */
#include "i18n/I18N.h"

#include <exception>

#include <charconv>
#include <cstdlib>

#include "framework/LayoutDirection.h"
#include "platform/Format.h"
#include "platform/Language.h"
#include "platform/Log.h"
#include "i18n/Tips.h"

namespace Tovrel {

// One pass from left to right. Arguments are appended and not scanned again, so braces inside an
// argument come out as they are. Padding counts bytes, not characters: "{0,5}" with "ab" gives
// three spaces and then "ab", "{0,-5}" puts the spaces after it.
std::string FormatStrict(std::string_view p, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(p.size() + 16);
    size_t i = 0, n = p.size();
    auto fail = [&](const char* why) {
        throw FormatError(std::string("format: ") + why + " in \"" + std::string(p) + "\"");
    };
    while (i < n) {
        char c = p[i];
        // A placeholder's own closing brace is skipped together with it, so a brace seen here
        // stands outside one. In "{0}}}" the first closes the placeholder and the other two give a
        // literal brace.
        if (c == '}') {
            if (i + 1 < n && p[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            fail("lone '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && p[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t close = p.find('}', i + 1);
        if (close == std::string_view::npos) fail("lone '{'");
        std::string_view inner = p.substr(i + 1, close - i - 1);
        std::string_view format;  // what follows the colon means nothing to a text argument
        // Cut before the comma is looked for, so that a comma inside the format is not taken for
        // an alignment: "{0:#,##0}" leaves just "0".
        if (auto colon = inner.find(':'); colon != std::string_view::npos) {
            format = inner.substr(colon + 1);
            inner = inner.substr(0, colon);
        }
        (void)format;
        long width = 0;
        if (auto comma = inner.find(','); comma != std::string_view::npos) {
            std::string_view w = inner.substr(comma + 1);
            inner = inner.substr(0, comma);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            while (!w.empty() && w.back() == ' ') w.remove_suffix(1);
            auto [q, ec] = std::from_chars(w.data(), w.data() + w.size(), width);
            // The whole text must be a number, and the limit bounds how much padding a table row
            // can ask for.
            if (w.empty() || ec != std::errc() || q != w.data() + w.size() || std::labs(width) > 10000)
                fail("bad alignment");
        }
        while (!inner.empty() && inner.back() == ' ') inner.remove_suffix(1);
        size_t idx = 0;
        // The unsigned index makes a minus sign fail. Spaces are dropped only behind the number,
        // so "{0 }" passes and "{ 0}" throws.
        auto [q, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), idx);
        if (inner.empty() || ec != std::errc() || q != inner.data() + inner.size()) fail("bad placeholder");
        if (idx >= args.size()) fail("placeholder index beyond the parameters");
        const std::string& a = args[idx];
        // Compared before subtracting, because the unsigned difference would wrap for an argument
        // longer than the width.
        size_t pad = static_cast<size_t>(std::labs(width)) > a.size() ? static_cast<size_t>(std::labs(width)) - a.size() : 0;
        if (width > 0) out.append(pad, ' ');
        out += a;
        if (width < 0) out.append(pad, ' ');
        i = close + 1;
    }
    return out;
}

void I18N::OnAwake() {
    try {
        m_csv = CSVReader::Read(assetLang);
    } catch (const std::exception& e) {
        // A broken table must not stop the game: texts stay as the templates wrote them.
        m_csv = CSVObject();
        platform::Log::Error(std::string("[I18N] translation table not loaded: ") + e.what());
    }
}

// An unknown code keeps the previous language, yet the steps below still run and listeners are
// told that language again. The event comes last so that handlers already see the new number rules
// and direction.
void I18N::SetLang(const std::string& lang) {
    if (m_csv.HasColumn(lang)) {
        defaultLang = lang;
    } else {
        platform::Log::Error(platform::Format("Language {0} not recognized! Using default language.", lang));
    }
    // Numbers and line breaks follow the language the player reads.
    platform::SetCurrentLanguage(defaultLang);
    LayoutDirection::SetRightToLeft(platform::IsRightToLeftLanguage(defaultLang));
    if (OnLanguageChanged().Count() > 0) OnLanguageChanged().Invoke(defaultLang);
}

std::string I18N::GetValue(const std::string& key) const { return CSVValueToString(m_csv.GetVal(defaultLang, key)); }

// Formats even with an empty list, so doubled braces collapse here, while the overload without
// parameters returns them untouched.
std::string I18N::GetValue(const std::string& key, const std::vector<std::string>& langParams) const {
    return FormatStrict(GetValue(key), langParams);
}

void I18NText::SetLangKey(const std::string& key) {
    langKey = key;
    UpdateTranslation();
}

void I18NText::SetLangParams(const std::vector<std::string>& param) {
    langParams = param;
    UpdateTranslation();
}

void I18NText::UpdateTranslation() {
    if (langKey.empty()) return;
    auto* label = node() ? node()->GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    I18N* i18n = I18N::Instance();
    if (!i18n) return;
    try {
        label->SetText(langParams.empty() ? i18n->GetValue(langKey) : i18n->GetValue(langKey, langParams));
    } catch (const std::exception& e) {
        // Caught here so one missing key does not stop the other labels' refresh.
        platform::Log::Error("[I18NText] " + node()->name() + ": " + e.what());
    }
}

void I18NText::Start() {
    // The event is static and outlives labels, so the handler holds a weak reference instead of a
    // bare pointer.
    engine::WeakRef<I18NText> self(this);
    m_listener = I18N::OnLanguageChanged().AddListener([self](const std::string&) {
        if (I18NText* t = self.get()) t->UpdateTranslation();
    });
    // Changes made before this subscription were not heard, so the label catches up now.
    UpdateTranslation();
}

void I18NText::OnDestroy() {
    // Zero means Start never subscribed.
    if (m_listener) I18N::OnLanguageChanged().RemoveListener(m_listener);
    m_listener = 0;
}

std::string tips::Text(const Tip& tip) {
    // Exists is asked first because Instance would search the scenes and log a warning when there
    // is none.
    if (I18N* i18n = I18N::Exists() ? I18N::Instance() : nullptr) {
        try {
            return i18n->GetValue(tip.key);
        } catch (const std::exception& e) {
            platform::Log::Warning(std::string("[I18N] no translation of ") + tip.key + ": " + e.what());
        }
    }
    return tip.chinese;
}

}  // namespace Tovrel
