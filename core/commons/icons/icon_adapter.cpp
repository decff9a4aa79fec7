/*
 * Resolves icon names such as "EvaIcons.trash2" to a code point and font family. On first use
 * table() scans the code point lists of both fonts, resolves each name of IconAdapter::names() and
 * keeps the result for the rest of the program. registerIconFonts() replaces the preset family
 * names with those the font database reports. The table copies the family names while it is built,
 * so the fonts have to be registered before the first getIcon() or map() call for the reported
 * names to reach it.
 */
#include "core/commons/icons/icon_adapter.h"

#include <QFile>
#include <QFontDatabase>
#include <QResource>

#include <cctype>
#include <cstring>
#include <optional>

namespace velmar {

namespace {

const QString kMaterialFont = QStringLiteral(":/velmar/icons/MaterialIcons-Regular.ttf");
const QString kEvaFont = QStringLiteral(":/velmar/icons/Eva-Icons.ttf");

QString g_materialFamily = QStringLiteral("Material Icons");
QString g_evaFamily = QStringLiteral("Eva-Icons");

// The bytes of a file of the program's resources, read where the library holds them when it
// holds them as they are: no copy on the heap, and only the pages used come into memory (the
// fonts' glyphs are read as they are drawn).
QByteArray resource(const QString& path) {
    // The uncompressed case returns a view that does not own its bytes, so the resource must stay
    // registered while the array or a copy of it is in use. A file that cannot be read gives an
    // empty array.
    const QResource stored(path);
    if (stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()), qsizetype(stored.size()));
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the code point lists by hand: they are parsed at the first icon of a start, and
// expressions over the whole text took a few milliseconds of it.
class Scanner {
public:
    explicit Scanner(const QByteArray& text) : m_text(text) {}
    bool find(const char* literal) {
        const qsizetype at = m_text.indexOf(literal, m_at);
        if (at < 0) return false;
        m_at = at + qsizetype(qstrlen(literal));
        return true;
    }
    bool expect(const char* literal) {
        if (!QByteArrayView(m_text).sliced(m_at).startsWith(literal)) return false;
        m_at += qsizetype(qstrlen(literal));
        return true;
    }
    // `literal` after any white space.
    bool spaced(const char* literal) {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
        return expect(literal);
    }
    // The longest run of characters from `set`, empty when there is none.
    QByteArrayView take(const char* set) {
        // The test for a zero byte is needed because strchr also matches the terminator of the
        // set, so a NUL in the text would otherwise count as a member.
        const qsizetype from = m_at;
        while (m_at < m_text.size() && m_text[m_at] != 0 && std::strchr(set, m_text[m_at])) ++m_at;
        return QByteArrayView(m_text).sliced(from, m_at - from);
    }
    qsizetype position() const { return m_at; }
    void moveTo(qsizetype at) { m_at = at; }

private:
    const QByteArray& m_text;
    qsizetype m_at = 0;
};

constexpr const char* kHex = "0123456789abcdef";

// toUInt gives 0 when the digits do not fit 32 bits.
char32_t codePointOf(QByteArrayView hex) { return char32_t(hex.toUInt(nullptr, 16)); }

// Names of a code point list, each a view of the list's own text, which they share.
struct CodePoints {
    // byName holds views into this buffer, so text must not be modified while the map is used.
    // Copying or moving the struct is fine, since the array's data is shared and stays where it
    // is.
    QByteArray text;
    QHash<QByteArrayView, char32_t> byName;
    std::optional<char32_t> find(const QString& name) const {
        // Characters outside Latin-1 become a question mark, which no listed name contains, so
        // such a name is simply not found.
        const QByteArray key = name.toLatin1();
        const auto it = byName.find(QByteArrayView(key));
        return it == byName.end() ? std::nullopt : std::optional(*it);
    }
};

// "name": e9e4 lines of the Material font's code point list.
CodePoints materialCodePoints() {
    CodePoints out{resource(QStringLiteral(":/velmar/icons/material-codepoints.scss")), {}};
    Scanner in(out.text);
    while (in.find("\"")) {
        // The position after the opening quote is kept, so that a failed match resumes there and
        // does not skip an entry that begins inside the rejected text.
        const qsizetype after = in.position();
        const QByteArrayView name = in.take("abcdefghijklmnopqrstuvwxyz0123456789_");
        // spaced("") only skips white space, as the empty literal matches anywhere. For "name":
        // e9e4 the digits are then read as 0xE9E4, which is 59876.
        const bool ok = !name.isEmpty() && in.expect("\":") && in.spaced("");
        const QByteArrayView hex = ok ? in.take(kHex) : QByteArrayView();
        if (!hex.isEmpty()) out.byName.insert(name, codePointOf(hex));
        else in.moveTo(after);
    }
    return out;
}

// .eva-name::before { content: "\ea01"; } rules of the Eva stylesheet.
CodePoints evaCodePoints() {
    CodePoints out{resource(QStringLiteral(":/velmar/icons/eva-icons.css")), {}};
    Scanner in(out.text);
    while (in.find(".eva-")) {
        const qsizetype after = in.position();
        const QByteArrayView name = in.take("abcdefghijklmnopqrstuvwxyz0123456789-");
        const bool ok = !name.isEmpty() && in.expect("::before") && in.spaced("{") && in.spaced("content:") &&
                        in.spaced("\"\\");
        const QByteArrayView hex = ok ? in.take(kHex) : QByteArrayView();
        // The closing quote has to follow the digits, so a content value with further characters
        // is not taken for a code point.
        if (!hex.isEmpty() && in.expect("\"")) out.byName.insert(name, codePointOf(hex));
        else in.moveTo(after);
    }
    return out;
}

// "arrowIosBackOutline" -> "arrow-ios-back-outline", "trash2" -> "trash-2".
QString evaCssName(const QString& name) {
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // Only the first digit of a run gets a hyphen, so "a12" becomes "a-12". A digit at the
        // very start gets none.
        const bool digitStart = c.isDigit() && i > 0 && !name[i - 1].isDigit();
        if (c.isUpper() || digitStart) out.append(u'-');
        out.append(c.toLower());
    }
    return out;
}

struct Table {
    std::vector<std::pair<QString, IconGlyph>> ordered;
    QHash<QString, IconGlyph> byName;
};

// Built once, on the first call. A name that its list does not contain keeps the fallback glyph,
// so each name still has an entry; ordered follows the order of names() and byName serves the
// lookups.
const Table& table() {
    static const Table t = [] {
        Table out;
        const auto material = materialCodePoints();
        const auto eva = evaCodePoints();
        const IconGlyph fallback = IconAdapter::defaultIcon();
        out.ordered.reserve(IconAdapter::names().size());
        for (QStringView key : IconAdapter::names()) {
            IconGlyph glyph = fallback;
            if (key.startsWith(u"EvaIcons.")) {
                // mid(9) cuts off "EvaIcons.", so "EvaIcons.trash2Outline" is looked up as
                // "trash-2-outline". The Material branch cuts the 6 characters of "Icons." in the
                // same way.
                if (const auto point = eva.find(evaCssName(IconAdapter::evaGlyphName(key.mid(9).toString()))))
                    glyph = {*point, g_evaFamily, QStringLiteral("eva-icons")};
            } else if (key.startsWith(u"Icons.")) {
                if (const auto point = material.find(IconAdapter::materialGlyphName(key.mid(6).toString())))
                    glyph = {*point, g_materialFamily, QString()};
            }
            const QString name = key.toString();  // one copy, shared by both
            out.ordered.emplace_back(name, glyph);
            out.byName.insert(name, glyph);
        }
        return out;
    }();
    return t;
}

}  // namespace

// Replaces names that the stylesheet lookup could not match as spelled; the result is still camel
// case and goes through evaCssName next.
QString IconAdapter::evaGlyphName(QString name) {
    if (name == u"const") return QStringLiteral("activity");
    if (name == u"moreHorizotnalOutline") return QStringLiteral("moreHorizontalOutline");
    return name;
}

QString IconAdapter::materialGlyphName(QString name) {
    if (name == u"attachMoney" || name == u"attachMoneyOutline") return QStringLiteral("attach_money");
    if (name == u"pointOfSaleOutlined") return QStringLiteral("point_of_sale");
    // The style suffix is dropped because the plain name is looked up in the regular font:
    // "home_outlined" becomes "home". At most one suffix goes, and "_outline" is left in place.
    for (QLatin1StringView style : {QLatin1StringView("_outlined"), QLatin1StringView("_rounded"), QLatin1StringView("_sharp")})
        if (name.endsWith(style)) {
            name.chop(style.size());
            break;
        }
    return name;
}

IconGlyph IconAdapter::defaultIcon() { return {0xEA01, g_evaFamily, QStringLiteral("eva-icons")}; }

QString IconAdapter::defaultIconName() { return QStringLiteral("EvaIcons.activity"); }

// An unknown name gives the default icon, so the caller cannot tell from the result alone that
// nothing was found.
IconGlyph IconAdapter::getIcon(const QString& name) {
    const Table& t = table();
    const auto it = t.byName.find(name);
    return it == t.byName.end() ? defaultIcon() : *it;
}

const std::vector<std::pair<QString, IconGlyph>>& IconAdapter::map() { return table().ordered; }

QString IconAdapter::materialFamily() { return g_materialFamily; }
QString IconAdapter::evaFamily() { return g_evaFamily; }

// Runs once and returns the remembered result afterwards. QFontDatabase needs the GUI application
// object to exist first. The result is false if either font fails, but the other one is still
// registered.
bool registerIconFonts() {
    static const bool ok = [] {
        bool all = true;
        for (auto [path, family] : {std::pair{kMaterialFont, &g_materialFamily}, std::pair{kEvaFont, &g_evaFamily}}) {
            const int id = QFontDatabase::addApplicationFontFromData(resource(path));
            const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
            // A font that did not load leaves its preset family name unchanged.
            if (families.isEmpty()) all = false;
            else *family = families.first();
        }
        return all;
    }();
    return ok;
}

}  // namespace velmar
