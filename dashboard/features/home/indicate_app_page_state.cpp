/*
 * Builds the invitation to the app and the reasons shown beside it. The reasons are put together
 * once, in the constructor, while the message is composed anew on each share from the configured
 * site address.
 */
#include "dashboard/features/home/indicate_app_page_state.h"

#include "core/shared/configs/deployment_settings.h"
#include "core/shared/presenter/share_text.h"
#include "core/shared/presenter/ui_feedback.h"

namespace velmar::home {

QString invitationText(const QString& websiteUrl) {
    // Trailing slashes are removed so that the joined path has exactly one: an address ending in
    // "//" still ends in "/indicacao". An empty address leaves "/indicacao" alone on the last
    // line.
    QString site = websiteUrl;
    while (site.endsWith(QLatin1Char('/'))) site.chop(1);
    return QStringList{
        QStringLiteral("*Experimente o App da Velmar como eu!* 🙌"),
        QString(),
        QStringLiteral("Faça parte de uma comunidade que conecta pessoas às suas igrejas locais de forma simples e "
                       "moderna. Com o Velmar, você pode acompanhar eventos, participar de transmissões ao vivo, se "
                       "envolver em atividades da sua igreja e muito mais!"),
        QString(),
        QStringLiteral("Baixe o app agora e comece a viver essa conexão:"),
        site + QStringLiteral("/indicacao"),
    }.join(QLatin1Char('\n'));
}

IndicateAppPageState::IndicateAppPageState(QObject* parent) : PageController(parent) {
    const std::pair<const char*, const char*> rows[] = {
        {"Leve a Palavra Mais Longe", "Ao indicar o app, você ajuda a expandir a palavra de Deus para mais pessoas."},
        {"Transforme Vidas com Simplicidade",
         "Um gesto simples como compartilhar o Velmar pode ajudar alguém a se aproximar de Deus e da igreja local."},
        {"Fortaleça Sua Comunidade",
         "Cada novo usuário no Velmar é uma oportunidade de fortalecer laços e unir mais pessoas à igreja."},
        {"Fácil de Compartilhar",
         "Envie o app para seus contatos e mostre como é simples participar da sua igreja e acessar recursos "
         "incríveis."},
    };
    // The table holds narrow literals with accented letters, so they are decoded as UTF-8; reading
    // them as Latin-1 would garble "Fácil".
    for (const auto& [title, description] : rows)
        m_items.append(QVariantMap{{QStringLiteral("title"), QString::fromUtf8(title)},
                                   {QStringLiteral("description"), QString::fromUtf8(description)}});
}

QVariantList IndicateAppPageState::items() const { return m_items; }

// The task captures nothing from the page and reads the site address when it runs. Failures are
// presented silently.
void IndicateAppPageState::share() {
    run([] { return presenter::shareText(invitationText(DeploymentSettings::websiteUrl()), kSubject,
                                         QStringLiteral("Mensagem copiada")); },
        RunOptions{Presentation::Silent, false, {}});
}

}  // namespace velmar::home

#include "moc_indicate_app_page_state.cpp"
