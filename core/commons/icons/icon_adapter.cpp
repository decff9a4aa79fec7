#include "icon_adapter.h"

#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>

namespace velmar {

namespace {

const QString kMaterialFont = QStringLiteral(":/velmar/icons/MaterialIcons-Regular.ttf");
const QString kEvaFont = QStringLiteral(":/velmar/icons/Eva-Icons.ttf");

QString g_materialFamily = QStringLiteral("Material Icons");
QString g_evaFamily = QStringLiteral("Eva-Icons");

QByteArray resource(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "name": e9e4 lines of the Material font's code point list.
QHash<QString, char32_t> materialCodePoints() {
    QHash<QString, char32_t> out;
    static const QRegularExpression re(QStringLiteral(R"re("([a-z0-9_]+)":\s*([0-9a-f]+))re"));
    const QString text = QString::fromUtf8(resource(QStringLiteral(":/velmar/icons/material-codepoints.scss")));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out.insert(m.captured(1), char32_t(m.captured(2).toUInt(nullptr, 16)));
    }
    return out;
}

// .eva-name::before { content: "\ea01"; } rules of the Eva stylesheet.
QHash<QString, char32_t> evaCodePoints() {
    QHash<QString, char32_t> out;
    static const QRegularExpression re(QStringLiteral(R"re(\.eva-([a-z0-9-]+)::before\s*\{\s*content:\s*"\\([0-9a-f]+)")re"));
    const QString text = QString::fromUtf8(resource(QStringLiteral(":/velmar/icons/eva-icons.css")));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out.insert(m.captured(1), char32_t(m.captured(2).toUInt(nullptr, 16)));
    }
    return out;
}

// "arrowIosBackOutline" -> "arrow-ios-back-outline", "trash2" -> "trash-2".
QString evaCssName(QString name) {
    if (name == u"const") name = QStringLiteral("activity");
    else if (name == u"moreHorizotnalOutline") name = QStringLiteral("moreHorizontalOutline");
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool digitStart = c.isDigit() && i > 0 && !name[i - 1].isDigit();
        if (c.isUpper() || digitStart) out.append(u'-');
        out.append(c.toLower());
    }
    return out;
}

// The Material font carries one style: outlined and rounded names use their base glyph.
QString materialGlyphName(QString name) {
    if (name == u"attachMoney") return QStringLiteral("attach_money");
    if (name == u"attachMoneyOutline" || name == u"pointOfSaleOutlined")
        name = name == u"attachMoneyOutline" ? QStringLiteral("attach_money") : QStringLiteral("point_of_sale");
    static const QRegularExpression style(QStringLiteral("_(outlined|rounded)$"));
    name.remove(style);
    return name;
}

struct Table {
    std::vector<std::pair<QString, IconGlyph>> ordered;
    QHash<QString, IconGlyph> byName;
};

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
                if (const auto it = eva.find(evaCssName(key.mid(9).toString())); it != eva.end())
                    glyph = {*it, g_evaFamily, QStringLiteral("eva-icons")};
            } else if (key.startsWith(u"Icons.")) {
                if (const auto it = material.find(materialGlyphName(key.mid(6).toString())); it != material.end())
                    glyph = {*it, g_materialFamily, QString()};
            }
            out.ordered.emplace_back(key.toString(), glyph);
            out.byName.insert(key.toString(), glyph);
        }
        return out;
    }();
    return t;
}

}  // namespace

IconGlyph IconAdapter::defaultIcon() { return {0xEA01, g_evaFamily, QStringLiteral("eva-icons")}; }

IconGlyph IconAdapter::getIcon(const QString& name) {
    const Table& t = table();
    const auto it = t.byName.find(name);
    return it == t.byName.end() ? defaultIcon() : *it;
}

const std::vector<std::pair<QString, IconGlyph>>& IconAdapter::map() { return table().ordered; }

QString IconAdapter::materialFamily() { return g_materialFamily; }
QString IconAdapter::evaFamily() { return g_evaFamily; }

bool registerIconFonts() {
    static const bool ok = [] {
        bool all = true;
        for (auto [path, family] : {std::pair{kMaterialFont, &g_materialFamily}, std::pair{kEvaFont, &g_evaFamily}}) {
            const int id = QFontDatabase::addApplicationFont(path);
            const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
            if (families.isEmpty()) all = false;
            else *family = families.first();
        }
        return all;
    }();
    return ok;
}

}  // namespace velmar
