#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QColor>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace velmar::church_profile {

// "Complementares" of the church profile: institutional video, main colour, category,
// characteristics and tags of the open church, saved through the one church update.
class EditComplementarDataPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString video READ video NOTIFY formChanged)
    Q_PROPERTY(QString videoError READ videoError NOTIFY formChanged)
    // The chosen colour; a stored colour outside the ten offered matches no disc.
    Q_PROPERTY(QColor colour READ colour NOTIFY formChanged)
    // The ten discs: {"colour", "selected"}.
    Q_PROPERTY(QVariantList colours READ colours NOTIFY formChanged)
    // Member name of the chosen category; empty: none (there is no way back to none).
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY formChanged)
    // {"value", "label"} for the dropdown, in declaration order.
    Q_PROPERTY(QVariantList categoryOptions READ categoryOptions CONSTANT)
    // The nineteen chips: {"name", "label", "selected"}.
    Q_PROPERTY(QVariantList featureChips READ featureChips NOTIFY formChanged)
    // Member names of the chosen characteristics, in the order chosen.
    Q_PROPERTY(QStringList features READ features NOTIFY formChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY formChanged)
    Q_PROPERTY(QString tagInput READ tagInput NOTIFY formChanged)
    Q_PROPERTY(QString tagError READ tagError NOTIFY formChanged)
    // "5/32" under the tag field and "3/10 tags" under the chips.
    Q_PROPERTY(QString tagCounter READ tagCounter NOTIFY formChanged)
    Q_PROPERTY(QString tagsCounter READ tagsCounter NOTIFY formChanged)
    // Ten tags: the count turns to the error colour.
    Q_PROPERTY(bool tagsFull READ tagsFull NOTIFY formChanged)
public:
    explicit EditComplementarDataPageController(QObject* parent = nullptr);

    QString video() const { return m_video; }
    QString videoError() const { return m_videoError; }
    QColor colour() const { return m_colour; }
    QVariantList colours() const;
    QString category() const { return m_category; }
    void setCategory(const QString& name);
    static QVariantList categoryOptions();
    QVariantList featureChips() const;
    QStringList features() const { return m_features; }
    QStringList tags() const { return m_tags; }
    QString tagInput() const { return m_tagInput; }
    QString tagError() const { return m_tagError; }
    QString tagCounter() const;
    QString tagsCounter() const;
    bool tagsFull() const;

    // Copies the open church into the form.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void editVideo(const QString& text);
    Q_INVOKABLE void chooseColour(int index);
    // Selects or deselects a characteristic by its member name.
    Q_INVOKABLE void toggleFeature(const QString& name);
    Q_INVOKABLE void editTag(const QString& text);
    // The "+" of the tag field.
    Q_INVOKABLE void addTag();
    Q_INVOKABLE void removeTag(int index);
    // Runs the checks and shows their errors and dialog; true: saving may go on.
    Q_INVOKABLE bool isValid();
    // "Atualizar dados complementares".
    Q_INVOKABLE void save();

signals:
    void formChanged();

private:
    QString m_id, m_video, m_videoError, m_category, m_tagInput, m_tagError;
    QColor m_colour;
    QStringList m_features, m_tags;
};

}  // namespace velmar::church_profile
