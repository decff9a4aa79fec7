import QtQuick
import Velmar.App.Support

// "/suporte/ai/biblia": the chat with the bible assistant, opened with a question to finish
// when the navigation carries one.
Item {
    id: page
    required property var record
    readonly property string question: SupportAgents.prefilledQuestion(record)

    AssistantChat {
        anchors.fill: parent
        agent: SupportAgents.lumenAi
        senderLabel: "Assistente Bíblico"
        question: "Como posso te ajudar com a bíblia?"
        helperLine: "Nosso Assistente Bíblico pode cometer erros. Considere verificar informações importantes."
        greetingCentered: true
        prefilled: page.question
        chips: page.question !== "" ? [] : [
            { label: "Qual versículo fala sobre amor?", text: "Qual versículo fala sobre amor?" },
            { label: "Faça um estudo bíblico sobre os frutos do espírito", text: "Faça um estudo bíblico sobre os frutos do espírito" },
            { label: "O que Jesus faria em determinada situação", text: "O que Jesus faria em determinada situação" }
        ]
    }
}
