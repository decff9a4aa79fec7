#pragma once

#include "core/shared/presenter/state/paged_list_controller.h"

#include <QTimer>

namespace velmar::support {

// "/suporte/search": questions matching the typed text, 30 a page. Typing waits 1.5 s of quiet
// before it searches (Enter searches at once); fewer than 3 characters clear the results. When
// a search ends and the text has settled on something else, that text is searched: the latest
// text wins.
class SearchPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::PagedListController* list READ list CONSTANT)
    // The field's text, as typed.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // A search (first page, refresh or next page) is running: the placeholder replaces the body.
    Q_PROPERTY(bool loading READ loading NOTIFY viewChanged)
    // "results", "card" (no results, a text of 3 or more characters after trimming) or "prompt".
    Q_PROPERTY(QString view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY viewChanged)
    Q_PROPERTY(bool signedIn READ signedIn CONSTANT)
    Q_PROPERTY(int debounceMs READ debounceMs WRITE setDebounceMs NOTIFY debounceMsChanged)
public:
    static constexpr int kPageSize = 30;

    explicit SearchPageController(QObject* parent = nullptr);

    presenter::PagedListController* list() const { return m_list; }
    QString text() const { return m_text; }
    // A change by the user: restarts the wait; an emptied field clears the results at once.
    void setText(const QString& text);
    bool loading() const;
    QString view() const;
    bool canLoadMore() const { return m_list->canLoadMore(); }
    static bool signedIn();
    int debounceMs() const { return m_debounce.interval(); }
    void setDebounceMs(int ms);
    // The query of the results shown ("" when none).
    QString searchedQuery() const { return m_searched; }

    // Enter in the field.
    Q_INVOKABLE void submit(const QString& text);
    // The clear button: empties the field; the prompt follows when the wait ends.
    Q_INVOKABLE void clear();
    // Pull to refresh: the field's text again from the first page.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE QVariant recordAt(int row, const QString& id) const;
    Q_INVOKABLE QString pathAt(int row, const QString& id) const;

signals:
    void textChanged();
    void viewChanged();
    void debounceMsChanged();

private:
    void changed();
    void settle();
    void search(const QString& query);
    void clearResults();
    void afterLoad();

    presenter::PagedListController* m_list;
    QTimer m_debounce;
    QString m_text;
    QString m_searched;
};

// The assistant's card above the search results: asks the platform assistant the search text
// (15 characters or more, signed in) and shows the beginning of the first answer. A new query
// supersedes the old one; one that arrives while a conversation is being opened runs after.
class AiSearchCardController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // The card takes space: signed in and a query of at least 15 characters.
    Q_PROPERTY(bool shown READ shown NOTIFY queryChanged)
    // The conversation is being opened.
    Q_PROPERTY(bool asking READ asking NOTIFY stateChanged)
    Q_PROPERTY(bool hasAnswer READ hasAnswer NOTIFY stateChanged)
    Q_PROPERTY(QString answer READ answer NOTIFY stateChanged)
    // "Carregando sua resposta..." or "Sua resposta está pronta".
    Q_PROPERTY(QString heading READ heading NOTIFY stateChanged)
    Q_PROPERTY(int pollIntervalMs READ pollIntervalMs WRITE setPollIntervalMs NOTIFY pollIntervalMsChanged)
public:
    static constexpr int kMinQuery = 15;
    static constexpr int kMaxPolls = 30;

    explicit AiSearchCardController(QObject* parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    bool shown() const;
    bool asking() const { return m_asking; }
    bool hasAnswer() const { return m_answer.has_value(); }
    QString answer() const { return m_answer.value_or(QString()); }
    QString heading() const;
    QString conversationId() const { return m_conversationId; }
    int pollIntervalMs() const { return m_pollMs; }
    void setPollIntervalMs(int ms);

signals:
    void queryChanged();
    void stateChanged();
    void pollIntervalMsChanged();

private:
    void getAiResponse(const QString& query);
    QCoro::Task<void> pollAiResponse(presenter::RequestGuard guard, QString id);
    void finishAsking();

    QString m_query;
    std::optional<QString> m_answer;
    std::optional<QString> m_pending;  // arrived while asking
    QString m_conversationId;
    int m_pollMs = 2000;
    bool m_asking = false;
};

}  // namespace velmar::support
