import QtQuick
import Velmar.App.Support

// "/suporte/ai/nerio": the chat with the platform assistant.
Item {
    id: page

    AssistantChat {
        anchors.fill: parent
        agent: SupportAgents.nerio
        senderLabel: "Nerio • AI"
        helperLine: "Nerio pode cometer erros. Considere verificar informações importantes."
        supportChat: true
        chips: [
            { label: "Quais as principais funcionalidade?", text: "Quais as principais funcionalidades da plataforma?" },
            { label: "Como instalar uma funcionalidade?", text: "Como instalar uma funcionalidade que estou precisando?" },
            { label: "Gerenciar permissões de acesso", text: "Como gerencio as pessoas que têm permissão na minha igreja?" }
        ]
    }
}
