#pragma once

#include "core/shared/presenter/state/paged_list_controller.h"

namespace velmar::support {

// A help-centre list (the categories, a category's questions): "Carregar mais" pages, pull to
// refresh from the first page with the placeholder meanwhile, and a failure that shows the error
// dialog and then closes the page. A page with nothing to go back to offers "Tentar novamente"
// instead of closing.
class FaqListController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the help centre's list pages")
    Q_PROPERTY(velmar::presenter::PagedListController* list READ list CONSTANT)
    // The first page has arrived since the last start (false: the placeholder is shown).
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // The load failed and the page cannot close: the retry box is shown.
    Q_PROPERTY(bool showsRetry READ showsRetry NOTIFY showsRetryChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY showsRetryChanged)
    Q_PROPERTY(bool signedIn READ signedIn CONSTANT)
    // "Como podemos ajudar, <first name>?"
    Q_PROPERTY(QString searchPrompt READ searchPrompt CONSTANT)
public:
    presenter::PagedListController* list() const { return m_list; }
    bool loaded() const { return m_loaded; }
    bool showsRetry() const { return m_showsRetry; }
    QString failure() const { return m_failure; }
    static bool signedIn();
    static QString searchPrompt();

    // The first page (the page's start, pull to refresh and the retry box).
    Q_INVOKABLE void start();
    Q_INVOKABLE void loadMore();
    // The record of a row while the row still holds the record with that id, for the route.
    Q_INVOKABLE QVariant recordAt(int row, const QString& id) const;
    // The route a tap on that row opens ("" when the row changed meanwhile).
    Q_INVOKABLE QString pathAt(int row, const QString& id) const;

signals:
    void loadedChanged();
    void showsRetryChanged();

protected:
    FaqListController(int pageSize, presenter::PagedListController::Fetch fetch, QObject* parent);
    virtual QString pathOf(const QVariant& record) const = 0;

private:
    void afterFailureDialog();
    void setLoaded(bool on);
    void setShowsRetry(bool on);

    presenter::PagedListController* m_list;
    QString m_failure;
    bool m_loaded = false;
    bool m_showsRetry = false;
};

// "/suporte/home": the help centre's categories, 60 a page, for the user (kind "user") or the
// current church.
class SupportHomePageController : public FaqListController {
    Q_OBJECT
    QML_ELEMENT
    // "user", or any other text for the church's help centre.
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(bool whatsappShown READ whatsappShown CONSTANT)
public:
    explicit SupportHomePageController(QObject* parent = nullptr);

    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    bool whatsappShown() const;
    // The owner the categories are listed for: the user's or the church's id, "null" without one.
    QString ownerId() const;

    Q_INVOKABLE void openWhatsapp();

signals:
    void kindChanged();

protected:
    QString pathOf(const QVariant& record) const override;

private:
    QString m_kind = QStringLiteral("user");
};

// "/suporte/c/:categoryId/questions": the category's questions, 60 a page.
class QuestionsPageController : public FaqListController {
    Q_OBJECT
    QML_ELEMENT
    // The FaqCategory the route carries.
    Q_PROPERTY(QVariant category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(QString title READ title NOTIFY categoryChanged)
public:
    explicit QuestionsPageController(QObject* parent = nullptr);

    QVariant category() const { return m_category; }
    void setCategory(const QVariant& category);
    QString title() const;
    // The category's id as the request sends it ("null" without one).
    QString categoryIdText() const;

signals:
    void categoryChanged();

protected:
    QString pathOf(const QVariant& record) const override;

private:
    QVariant m_category;
};

// The answer page: the question the route carries, its title line and its answer.
class AnswerPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant question READ question WRITE setQuestion NOTIFY questionChanged)
    // questionContent when it holds text, else the category's title.
    Q_PROPERTY(QString barTitle READ barTitle NOTIFY questionChanged)
    Q_PROPERTY(QString title READ title NOTIFY questionChanged)
    Q_PROPERTY(QString answer READ answer NOTIFY questionChanged)
public:
    explicit AnswerPageController(QObject* parent = nullptr) : QObject(parent) {}
    QVariant question() const { return m_question; }
    void setQuestion(const QVariant& question);
    QString barTitle() const;
    QString title() const;
    QString answer() const;

signals:
    void questionChanged();

private:
    QVariant m_question;
};

// The record of a list row while the row still holds the record with that id; none otherwise.
QVariant recordOfRow(const presenter::RecordListModel& model, int row, const QString& id);

// "/suporte/c/<category>/questions", and with a question "/suporte/c/<category>/questions/<question>";
// the ids percent-encoded.
QString questionsPath(const QString& categoryId);
QString answerPath(const QString& categoryId, const QString& questionId);


}  // namespace velmar::support
